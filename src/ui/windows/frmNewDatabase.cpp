/*
 * Shows a fixed-size modal dialog that creates an SQLite catalogue with TDatabaseGenerator and,
 * when asked, fills it with TXmlDistributionDBImport, all on the calling thread. Both workers
 * report through OnProgress into ReportProgress, which moves the bar and lets the event loop run
 * about every RepaintIntervalMs so the window repaints. SetStatus also lets the event loop run, so
 * the status line shows before the next long step. Because events run during the work, Close, Esc
 * and the close box are all refused while FIsWorking is set. showEvent sizes and centres the
 * window and, with AutoStart, queues CreateDatabase once; RunFirstRun asks the user's choice first
 * and then runs the dialog modally.
 */
#include "frmNewDatabase.h"

#include "Exception.h"
#include "clsDatabaseGenerator.h"
#include "clsXMLExchange.h"
#include "dmMaster.h"
#include "gfLogEx.h"
#include "uiThemeTint.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The smallest size of the window; showEvent grows it when the layout needs more room.
constexpr int FormWidth = 564;
constexpr int FormHeight = 195;
// Repaint at most this often while the work runs (milliseconds).
constexpr int RepaintIntervalMs = 30;

// A function-local static, so one flag is shared by every window of the process. Only the
// constructor reads it, so a change affects only windows built afterwards.
bool& CloseWhenDoneForAll() {
    static bool value = false;
    return value;
}

// The message of any error, with the name of its class when it is one of ours.
QString ErrorText(const std::exception& e) {
    // dynamic_cast checks the runtime type. For example, a std::runtime_error("disk full") gives
    // "Exception :: disk full".
    if (const auto* ours = dynamic_cast<const Exception*>(&e))
        return QStringLiteral("%1 :: %2").arg(ours->ClassName(), ours->Message());
    return QStringLiteral("%1 :: %2").arg(QStringLiteral("Exception"), QString::fromUtf8(e.what()));
}

} // namespace

TNewDatabaseForm::TNewDatabaseForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmNewDatabase"));
    setWindowTitle(tr("Create a new Quorvanel Radio database"));
    setWindowIcon(TMasterDataModule::Instance().AppIcon());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setAccessibleName(windowTitle());
    // Copied once, so a later SetCloseWhenDoneForAll leaves this window unchanged.
    CloseWhenDone = CloseWhenDoneForAll();

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    FHeader = new QFrame(this);
    FHeader->setObjectName(QStringLiteral("newDatabaseHeader"));
    auto* headerLayout = new QVBoxLayout(FHeader);
    headerLayout->setContentsMargins(12, 10, 12, 10);
    FHeaderLabel = new QLabel(FHeader);
    FHeaderLabel->setWordWrap(true);
    FHeaderLabel->setAlignment(Qt::AlignCenter);
    FHeaderLabel->setTextFormat(Qt::PlainText);
    FHeaderLabel->setText(tr("Before you can use Quorvanel Radio, we must create a "
                             "database where radio stations are stored. ") +
                          QLatin1Char('\n') +
                          tr("The process may take a few moments to complete."));
    FHeaderLabel->setAccessibleName(FHeaderLabel->text());
    headerLayout->addWidget(FHeaderLabel);
    root->addWidget(FHeader);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 6, 12, 10);
    body->setSpacing(6);
    FCurTask = new QLabel(this);
    FCurTask->setObjectName(QStringLiteral("lbCurTask"));
    FCurTask->setWordWrap(true);
    FCurTask->setAlignment(Qt::AlignCenter);
    FCurTask->setTextFormat(Qt::PlainText);
    // Keeps room for a few wrapped lines of status or error text, because the window's size is
    // fixed once it is shown.
    FCurTask->setMinimumHeight(60);
    QFont bold = FCurTask->font();
    bold.setBold(true);
    FCurTask->setFont(bold);
    body->addWidget(FCurTask);

    FProgress = new QProgressBar(this);
    FProgress->setObjectName(QStringLiteral("RzProgressBar"));
    // Holds only until the first progress report with a positive max replaces the maximum.
    FProgress->setRange(0, 100);
    FProgress->setValue(0);
    FProgress->setTextVisible(false);
    FProgress->setAccessibleName(tr("Progress"));
    body->addWidget(FProgress);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FClose = new QPushButton(tr("Close"), this);
    FClose->setObjectName(QStringLiteral("btClose"));
    FClose->setDefault(true);
    FClose->setAccessibleName(tr("Close"));
    FClose->setMinimumWidth(90);
    buttons->addWidget(FClose);
    body->addLayout(buttons);
    root->addLayout(body, 1);

    connect(FClose, &QPushButton::clicked, this, [this] {
        // The button is also disabled during the work; this check covers clicks that arrive while
        // events are processed in between.
        if (!FIsWorking)
            accept();
    });

    // FIsWorking is still false here, so SetStatus only sets the text and does not process events.
    SetStatus(tr("Ready"));
    // Colours the header for the current palette; changeEvent applies it again whenever the
    // palette changes.
    ApplyPalette();
}

TNewDatabaseForm::~TNewDatabaseForm() = default;

void TNewDatabaseForm::SetCloseWhenDoneForAll(bool value) {
    CloseWhenDoneForAll() = value;
}

QString TNewDatabaseForm::StatusText() const {
    return FCurTask->text();
}

int TNewDatabaseForm::ProgressValue() const {
    return FProgress->value();
}

int TNewDatabaseForm::ProgressMaximum() const {
    return FProgress->maximum();
}

// Processes events only while the work runs and the window is visible. It also records the time,
// so ReportProgress waits a full interval before its next repaint.
void TNewDatabaseForm::SetStatus(const QString& text) {
    FCurTask->setText(text);
    FCurTask->setAccessibleName(text);
    if (FIsWorking && isVisible()) {
        FLastRepaint = QDateTime::currentMSecsSinceEpoch();
        QCoreApplication::processEvents();
    }
}

// A max of 0 or less keeps the previous maximum. current is clamped into [0, maximum], so with max
// 200 a current of 250 shows 200. Events run once 30 ms have passed, or on the last step (current
// >= max), so the last step always shows; when max is 0 or less, every current of at least max
// lets events run.
void TNewDatabaseForm::ReportProgress(int current, int max) {
    if (max > 0)
        FProgress->setMaximum(max);
    FProgress->setValue(std::clamp(current, 0, FProgress->maximum()));
    // Let the window repaint now and then; closing is refused meanwhile.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (isVisible() && (now - FLastRepaint >= RepaintIntervalMs || current >= max)) {
        FLastRepaint = now;
        QCoreApplication::processEvents();
    }
}

void TNewDatabaseForm::CreateDatabase() {
    // A guard against re-entry, since the event processing inside a run could deliver a second
    // start.
    if (FIsWorking)
        return;
    FIsWorking = true;
    FFailed = false;
    FImportedStationsCount = 0;
    FClose->setEnabled(false);
    // The wait cursor is pushed once here and popped exactly once, either in the error path or
    // after the try block; cursorRestored tells which.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool cursorRestored = false;
    try {
        SetStatus(tr("Generating a new, empty database..."));
        TDatabaseGenerator generator(SQLiteFilename);
        generator.OnProgress = [this](const void*, Integer current, Integer max) {
            ReportProgress(current, max);
        };
        generator.CreateNewDatabase(true);
        SetStatus(tr("Finished generating new database. Click Close to continue."));

        if (ImportBuiltInStations) {
            SetStatus(tr("Importing default radio stations..."));
            TXmlDistributionDBImport importer;
            importer.XMLFilename = XMLFilename;
            importer.SqliteFilename = SQLiteFilename;
            importer.OnProgress = [this](const void*, Integer current, Integer max) {
                ReportProgress(current, max);
            };
            importer.Execute();
            // The count is kept before the message, which uses %n to choose the plural form from
            // it.
            FImportedStationsCount = importer.ImportedStationsCount();
            SetStatus(tr("Finished importing %n radio stations. Click Close to continue.", nullptr,
                         int(FImportedStationsCount)));
        }
        // Shows a full bar at the end, whatever the last reported value was.
        FProgress->setValue(FProgress->maximum());
    } catch (const std::exception& e) {
        FFailed = true;
        // The text is set directly rather than through SetStatus, so no events are processed on
        // the error path.
        FCurTask->setText(ErrorText(e));
        FCurTask->setAccessibleName(FCurTask->text());
        // The handler may show an error box: not under the hourglass.
        QApplication::restoreOverrideCursor();
        cursorRestored = true;
        // Anything the handler throws is swallowed, so the cleanup below still clears FIsWorking
        // and enables Close.
        try {
            if (OnException)
                OnException(e);
            else
                LogException(e);
        } catch (...) {
            // the handler's own failure must not keep the window working
        }
    }
    FIsWorking = false;
    if (!cursorRestored)
        QApplication::restoreOverrideCursor();
    FClose->setEnabled(true);
    if (isVisible())
        FClose->setFocus(Qt::OtherFocusReason);
    // Also closes after a failure; the error has already gone to OnException or the log.
    if (CloseWhenDone)
        accept();
}

void TNewDatabaseForm::reject() {
    // Esc: the same as the close box.
    if (!FIsWorking)
        QDialog::reject();
}

void TNewDatabaseForm::closeEvent(QCloseEvent* event) {
    // The window's close box is ignored while the work runs.
    if (FIsWorking)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TNewDatabaseForm::showEvent(QShowEvent* event) {
    // Fixed size, grown where the desktop's font needs more room; centred on the screen.
    QLayout* lay = layout();
    // Activating first makes the size hints reflect the current widgets and font.
    lay->activate();
    const int width = std::max(FormWidth, lay->totalMinimumSize().width());
    // The height is the largest of 195, the height the word-wrapped labels need at the chosen
    // width, and the minimum height.
    const int height =
        std::max({FormHeight, lay->totalHeightForWidth(width), lay->totalMinimumSize().height()});
    setFixedSize(width, height);
    if (QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // Uses the frame geometry, so the window decorations are centred too.
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    QDialog::showEvent(event);
    // showEvent runs on every show; FStarted makes the work start only once. The zero-delay timer
    // starts it after the first paint.
    if (!FStarted && AutoStart) {
        FStarted = true;
        // After the window has been painted once.
        QTimer::singleShot(0, this, [this] { CreateDatabase(); });
    }
}

void TNewDatabaseForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ApplyPalette();
}

void TNewDatabaseForm::ApplyPalette() {
    const QPalette& pal = palette();
    // On a dark palette the gradient's top is the window colour lightened by 30%; on a light
    // palette it is white.
    const QColor top = themetint::IsDarkPalette(pal) ? pal.color(QPalette::Window).lighter(130)
                                                     : QColor(255, 255, 255);
    const QColor bottom = themetint::Background(QColor(214, 226, 242), pal);
    // The ID selector matches only the frame whose object name is newDatabaseHeader, not its child
    // label.
    FHeader->setStyleSheet(
        QStringLiteral("#newDatabaseHeader { background: qlineargradient(x1:0, y1:0, x2:0, "
                       "y2:1, stop:0 %1, stop:1 %2); }")
            .arg(top.name(), bottom.name()));
}

bool RunFirstRun(QWidget* parent, const QString& xmlFilename, const QString& sqliteFilename,
                 const TExceptionEvent& onException) {
    // Passed by reference to the choice, which can change it; it starts as true.
    bool importBuiltIn = true;
    if (!TMasterDataModule::Instance().RunNewDatabaseChoice(parent, importBuiltIn))
        return false;
    TNewDatabaseForm form(parent);
    form.AutoStart = true;
    form.XMLFilename = xmlFilename;
    form.SQLiteFilename = sqliteFilename;
    form.ImportBuiltInStations = importBuiltIn;
    form.OnException = onException;
    // Blocks until the dialog closes. With AutoStart set, the work starts once the window is
    // shown, and true is returned whether or not the work succeeded.
    form.exec();
    return true;
}
