/*
 * Shows log messages in a two-column list of level and message, backed by TVisualLogModel. The
 * model keeps the rows in a vector and colours the level cells from its stored palette. Callers
 * add rows with AddPacket, optionally inside BeginUpdate/EndUpdate brackets: many appends then
 * become one model reset, and the last row is made current once the outermost bracket closes. The
 * current level is stored in the debug options. SetLevel writes it there, RefreshLevel shows it on
 * the button and in both menus, and OnLogLevelChange is called last. The window restores and saves
 * its geometry under one section, frees itself on close and calls OnDestroyEvent from its
 * destructor.
 */
#include "frmVisualLog.h"

#include "clsOptions.h"
#include "dmMaster.h"
#include "uiAppTitle.h"
#include "uiThemeTint.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const QString FormStateSection = QStringLiteral("TVisualLogForm");
constexpr int LevelCount = 4;
// Gives the item order of both level menus. FLevelMenuItems itself is indexed by each level's
// integer value.
constexpr TLogLevel AllLevels[LevelCount] = {lvDebug, lvNotice, lvWarning, lvError};

// Captions for the menu items only; the button text and the list cells use LogLevelName.
QString LevelCaption(TLogLevel level) {
    switch (level) {
    case lvDebug:
        return QStringLiteral("Debug");
    case lvNotice:
        return QStringLiteral("Notice");
    case lvWarning:
        return QStringLiteral("Warning");
    case lvError:
        return QStringLiteral("Error");
    }
    // A value outside the four levels gets an empty caption.
    return {};
}

QFont RowFont(bool bold, int pointSize) {
    // Starts from the application font rather than the form's 8-point font, so list cells get
    // their own sizes from the model.
    QFont font = QApplication::font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

// Rows as high as their wrapped message: the list measures each cell at its column's width
// (the tree view itself measures without a width, so nothing would wrap).
class TWrappingDelegate : public QStyledItemDelegate {
public:
    // The delegate is a child of the view it measures against.
    explicit TWrappingDelegate(QTreeView* view) : QStyledItemDelegate(view), FView(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem measured(option);
        const int width = FView->header()->sectionSize(index.column());
        // A zero width, as for a hidden section, keeps the option's own rectangle and so the
        // unwrapped measure.
        if (width > 0) // a valid rectangle: the style wraps only within one
            measured.rect = QRect(0, 0, width, QWIDGETSIZE_MAX);
        return QStyledItemDelegate::sizeHint(measured, index);
    }

private:
    QTreeView* FView;
};

} // namespace

// ---- TVisualLogModel ----

TVisualLogModel::TVisualLogModel(QObject* parent) : QAbstractTableModel(parent) {}

int TVisualLogModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : int(FRows.size());
}

int TVisualLogModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant TVisualLogModel::data(const QModelIndex& index, int role) const {
    // Rows past the end, which a view may still ask for during a bracketed update, get no data.
    if (!index.isValid() || index.row() >= int(FRows.size()))
        return {};
    const TRow& row = FRows[std::size_t(index.row())];
    const bool levelColumn = index.column() == colLevel;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // Screen readers get the same text as the display.
        return levelColumn ? LogLevelName(row.Level) : row.Text;
    case Qt::FontRole:
        if (!levelColumn)
            return RowFont(false, 9);
        // Level cells are bold, with Notice one point smaller; message cells are 9-point plain.
        return RowFont(true, row.Level == lvNotice ? 8 : 9);
    case Qt::ForegroundRole:
        if (!levelColumn)
            return {};
        switch (row.Level) {
        case lvDebug:
            return themetint::Text(QColor(148, 148, 148), FPalette);
        case lvNotice:
            // Notice uses the palette's own text colour; the other levels pass a fixed colour
            // through themetint::Text with the stored palette.
            return FPalette.color(QPalette::WindowText);
        case lvWarning:
            return themetint::Text(QColor(204, 102, 0), FPalette);
        case lvError:
            return themetint::Text(QColor(159, 0, 0), FPalette);
        }
        return {};
    case Qt::BackgroundRole:
        // Warning and error level cells get a tinted background. The other cells of odd rows are
        // striped, from AlternateBase on a dark palette and a fixed grey otherwise. For example,
        // row 3 with a warning has a tinted level cell and a striped message cell.
        if (levelColumn && row.Level == lvWarning)
            return themetint::Background(QColor(255, 255, 215), FPalette);
        if (levelColumn && row.Level == lvError)
            return themetint::Background(QColor(255, 225, 240), FPalette);
        if (index.row() % 2 == 1)
            return themetint::IsDarkPalette(FPalette) ? FPalette.color(QPalette::AlternateBase)
                                                      : QColor(238, 238, 238);
        return {};
    default:
        return {};
    }
}

QVariant TVisualLogModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == colLevel ? tr("Level") : tr("Message");
}

Qt::ItemFlags TVisualLogModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TVisualLogModel::Append(TLogLevel level, const QString& text) {
    // Inside a bracket the closing reset informs the views, so the row is pushed without an insert
    // notice.
    if (InUpdate()) {
        FRows.push_back({level, text});
        return;
    }
    const int row = int(FRows.size());
    beginInsertRows({}, row, row);
    FRows.push_back({level, text});
    endInsertRows();
}

void TVisualLogModel::Clear() {
    // Inside a bracket the closing reset covers the clearing; outside, the views are reset at
    // once.
    if (InUpdate()) {
        FRows.clear();
        return;
    }
    beginResetModel();
    FRows.clear();
    endResetModel();
}

void TVisualLogModel::BeginUpdate() {
    // The views are told once, when the outermost bracket closes.
    if (FUpdateCount++ == 0)
        beginResetModel();
}

void TVisualLogModel::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored, so the count never goes below zero.
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0)
        endResetModel();
}

void TVisualLogModel::SetPalette(const QPalette& palette) {
    FPalette = palette;
    // A palette only changes what data returns, so every existing cell is reported changed; inside
    // a bracket the closing reset covers it.
    if (!FRows.empty() && !InUpdate())
        Q_EMIT dataChanged(index(0, 0), index(int(FRows.size()) - 1, 1));
}

// ---- TVisualLogForm ----

TVisualLogForm::TVisualLogForm(QWidget* owner, TRadioOptions* options)
    : QWidget(owner, Qt::Window), FOptions(options) {
    setObjectName(QStringLiteral("frmVisualLog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Quorvanel Radio activity log"));
    setWindowIcon(TMasterDataModule::Instance().AppIcon());
    setAccessibleName(tr("Activity log"));
    QFont formFont = font();
    // The 8-point form font applies to the panel and header; the model's FontRole sets the list
    // cells' sizes.
    formFont.setPointSize(8);
    setFont(formFont);

    FModel = new TVisualLogModel(this);
    // The model needs the palette before the first row is drawn; ApplyPalette repeats this on
    // every palette change.
    FModel->SetPalette(palette());

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    FLogDisplay = new QTreeView(this);
    FLogDisplay->setObjectName(QStringLiteral("LogDisplay"));
    FLogDisplay->setAccessibleName(tr("Log messages"));
    FLogDisplay->setModel(FModel);
    FLogDisplay->setItemDelegate(new TWrappingDelegate(FLogDisplay));
    FLogDisplay->setRootIsDecorated(false);
    FLogDisplay->setItemsExpandable(false);
    FLogDisplay->setUniformRowHeights(false);
    FLogDisplay->setWordWrap(true);
    FLogDisplay->setSortingEnabled(false);
    FLogDisplay->setAllColumnsShowFocus(true);
    FLogDisplay->setSelectionBehavior(QAbstractItemView::SelectRows);
    FLogDisplay->setSelectionMode(QAbstractItemView::SingleSelection);
    FLogDisplay->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FLogDisplay->setTextElideMode(Qt::ElideNone);
    FLogDisplay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FLogDisplay->setContextMenuPolicy(Qt::CustomContextMenu);
    QHeaderView* header = FLogDisplay->header();
    header->setStretchLastSection(true);
    header->setSectionsMovable(false);
    header->resizeSection(TVisualLogModel::colLevel, 100);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    root->addWidget(FLogDisplay, 1);

    // Wrapped rows change their height with the column's width.
    auto* relayout = new QTimer(this);
    relayout->setSingleShot(true);
    relayout->setInterval(50);
    connect(relayout, &QTimer::timeout, FLogDisplay, &QTreeView::doItemsLayout);
    connect(header, &QHeaderView::sectionResized, relayout, qOverload<>(&QTimer::start));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panelControl"));
    panel->setFixedHeight(41);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(8, 6, 8, 6);
    FLevelButton = new QPushButton(panel);
    FLevelButton->setObjectName(QStringLiteral("btLogOptions"));
    FLevelButton->setAutoDefault(false);
    panelLayout->addWidget(FLevelButton);
    panelLayout->addStretch(1);
    FCloseButton = new QPushButton(tr("Close"), panel);
    FCloseButton->setObjectName(QStringLiteral("btnClose"));
    FCloseButton->setAccessibleName(tr("Close"));
    FCloseButton->setAutoDefault(false);
    FCloseButton->setMinimumWidth(110);
    panelLayout->addWidget(FCloseButton);
    root->addWidget(panel);

    // Actions.
    FCloseAction = new QAction(tr("Close"), this);
    FCloseAction->setObjectName(QStringLiteral("aClose"));
    FCloseAction->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(FCloseAction, &QAction::triggered, this, &QWidget::close);
    // The button triggers the action, so Escape and the button close the same way.
    connect(FCloseButton, &QPushButton::clicked, FCloseAction, &QAction::trigger);

    FShowAtStartupAction = new QAction(tr("Show Log on Startup"), this);
    FShowAtStartupAction->setObjectName(QStringLiteral("aShowAtStartup"));
    FShowAtStartupAction->setCheckable(true);
    // Toggles the stored option instead of reading the action's checked state, then RefreshLevel
    // sets the check mark from the option.
    connect(FShowAtStartupAction, &QAction::triggered, this, [this] {
        auto* debug = Options().Debug();
        debug->SetShowLogWindowOnStartup(!debug->ShowLogWindowOnStartup());
        RefreshLevel();
    });

    FCycleLevelAction = new QAction(tr("Next Level"), this);
    FCycleLevelAction->setObjectName(QStringLiteral("aCycleLogLevel"));
    FCycleLevelAction->setShortcut(QKeySequence(Qt::Key_F4));
    // F4 steps Debug, Notice, Warning, Error and back to Debug, through NextLevel.
    connect(FCycleLevelAction, &QAction::triggered, this, [this] { SetLevel(NextLevel(Level())); });

    FCopyAction = new QAction(tr("Copy"), this);
    FCopyAction->setObjectName(QStringLiteral("aCopyEntry"));
    FCopyAction->setShortcut(QKeySequence::Copy);
    connect(FCopyAction, &QAction::triggered, this, &TVisualLogForm::CopyEntry);

    // Shortcuts take effect only for actions added to a widget. WindowShortcut keeps them working
    // while any child has focus. The startup action is only in the pop-up menu.
    for (QAction* action : {FCloseAction, FCycleLevelAction, FCopyAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }

    // Menus: the list's pop-up menu and the level button's menu.
    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("LogPopupMenu"));
    FPopupMenu->addAction(FCopyAction);
    FPopupMenu->addSeparator();
    FPopupMenu->addAction(FShowAtStartupAction);
    FPopupMenu->addSeparator();
    FButtonMenu = new QMenu(this);
    FButtonMenu->setObjectName(QStringLiteral("LogButtonMenu"));
    // Each menu has its own exclusive group, so each shows one checked level; RefreshLevel keeps
    // both in step.
    auto* popupGroup = new QActionGroup(this);
    auto* buttonGroup = new QActionGroup(this);
    for (TLogLevel level : AllLevels) {
        FLevelMenuItems[0][level] = MakeLevelItem(FPopupMenu, popupGroup, level);
        FLevelMenuItems[1][level] = MakeLevelItem(FButtonMenu, buttonGroup, level);
    }
    FLevelButton->setMenu(FButtonMenu);
    connect(FLogDisplay, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The point arrives in viewport coordinates, so the viewport maps it to the screen.
        FPopupMenu->popup(FLogDisplay->viewport()->mapToGlobal(at));
    });

    // Copy is enabled only while a row is current. A model reset clears the current index, so Copy
    // is updated then too.
    connect(FLogDisplay->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdateCopyAction(); });
    connect(FModel, &QAbstractItemModel::modelReset, this, [this] { UpdateCopyAction(); });

    // ApplyPalette must run after the panel exists, since it looks it up by object name.
    ApplyPalette();
    RefreshLevel();
    UpdateCopyAction();
    setTabOrder(FLogDisplay, FLevelButton);
    setTabOrder(FLevelButton, FCloseButton);
    FLogDisplay->setFocus(Qt::OtherFocusReason);

    resize(554, 290);
    // Restored after the default size, so saved geometry overrides it.
    TMasterDataModule::Instance().RestoreFormState(this, FormStateSection);
}

TVisualLogForm::~TVisualLogForm() {
    TMasterDataModule::Instance().SaveFormState(this, FormStateSection);
    // Cleared before OnDestroyEvent runs. OnDestroyEvent is moved out first, so the member is
    // already empty while the handler executes.
    OnLogLevelChange = nullptr;
    if (OnDestroyEvent) {
        const auto handler = std::move(OnDestroyEvent);
        handler();
    }
}

TRadioOptions& TVisualLogForm::Options() const {
    // Without options given to the constructor, the global RadioOptions() are used.
    return FOptions ? *FOptions : RadioOptions();
}

QAction* TVisualLogForm::MakeLevelItem(QMenu* menu, QActionGroup* group, TLogLevel level) {
    auto* item = new QAction(LevelCaption(level), this);
    item->setCheckable(true);
    item->setData(int(level));
    group->addAction(item);
    menu->addAction(item);
    connect(item, &QAction::triggered, this, [this, level] { SetLevel(level); });
    return item;
}

QAction* TVisualLogForm::LevelItem(int menu, TLogLevel level) const {
    // Menu 0 is the pop-up menu and 1 the button's menu, as filled by the constructor.
    return FLevelMenuItems[std::size_t(menu)][std::size_t(level)];
}

TLogLevel TVisualLogForm::NextLevel(TLogLevel level) {
    // Error wraps to Debug; every other level steps to the next enum value.
    return level == lvError ? lvDebug : TLogLevel(int(level) + 1);
}

TLogLevel TVisualLogForm::Level() const {
    return Options().Debug()->VisualLogLevel();
}

void TVisualLogForm::SetLevel(TLogLevel level) {
    Options().Debug()->SetVisualLogLevel(level);
    RefreshLevel();
    if (OnLogLevelChange) {
        // The handler may replace itself; keep this one alive while it runs.
        const auto handler = OnLogLevelChange;
        handler();
    }
}

void TVisualLogForm::SetOnLogLevelChange(std::function<void()> handler) {
    OnLogLevelChange = std::move(handler);
}

void TVisualLogForm::RefreshLevel() {
    FShowAtStartupAction->setChecked(Options().Debug()->ShowLogWindowOnStartup());
    const TLogLevel level = Level();
    FLevelButton->setText(tr("&Level (%1)").arg(LogLevelName(level)));
    FLevelButton->setAccessibleName(tr("Level (%1)").arg(LogLevelName(level)));
    // Checking one item in an exclusive group unchecks the rest, so one item per menu is enough to
    // move both menus to the stored level.
    for (const auto& items : FLevelMenuItems)
        items[std::size_t(level)]->setChecked(true);
}

void TVisualLogForm::AddPacket(const TLogMsgPacket& packet) {
    FModel->Append(packet.Level(), packet.Text());
    // Inside a bracket, EndUpdate moves to the last row once instead of after every row.
    if (FModel->InUpdate())
        return;
    const QModelIndex last = FModel->index(FModel->rowCount() - 1, TVisualLogModel::colMessage);
    // The newest row becomes current and is scrolled into view, so the list follows new messages.
    FLogDisplay->selectionModel()->setCurrentIndex(last, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
    FLogDisplay->scrollTo(last);
}

void TVisualLogForm::ClearDisplay() {
    FModel->Clear();
}

void TVisualLogForm::BeginUpdate() {
    FModel->BeginUpdate();
}

void TVisualLogForm::EndUpdate() {
    FModel->EndUpdate();
    // Only the outermost EndUpdate moves to the last row, and only when rows exist; it does so
    // even if the bracket added none.
    if (FModel->InUpdate() || FModel->rowCount() == 0)
        return;
    const QModelIndex last = FModel->index(FModel->rowCount() - 1, TVisualLogModel::colMessage);
    FLogDisplay->selectionModel()->setCurrentIndex(last, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
    FLogDisplay->scrollTo(last);
}

void TVisualLogForm::FocusList() {
    FLogDisplay->setFocus(Qt::OtherFocusReason);
}

int TVisualLogForm::RowCount() const {
    return FModel->rowCount();
}

QString TVisualLogForm::RowText(int row) const {
    return FModel->RowText(row);
}

TLogLevel TVisualLogForm::RowLevel(int row) const {
    return FModel->RowLevel(row);
}

int TVisualLogForm::FocusedRow() const {
    const QModelIndex current = FLogDisplay->currentIndex();
    // -1 means no row is current.
    return current.isValid() ? current.row() : -1;
}

void TVisualLogForm::UpdateCopyAction() {
    FCopyAction->setEnabled(FocusedRow() >= 0);
}

void TVisualLogForm::CopyEntry() {
    const int row = FocusedRow();
    if (row < 0)
        return;
    // Only the message text is copied, not the level.
    QGuiApplication::clipboard()->setText(FModel->RowText(row));
}

void TVisualLogForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Runs after the base handler so palette() already returns the new palette.
    if (event->type() == QEvent::PaletteChange)
        ApplyPalette();
}

void TVisualLogForm::ApplyPalette() {
    // The selected row keeps the highlight colours when the list is not focused.
    QPalette listPalette = palette();
    // Copies the active highlight colours into the inactive group.
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        listPalette.setColor(QPalette::Inactive, role, listPalette.color(QPalette::Active, role));
    FLogDisplay->setPalette(listPalette);
    FModel->SetPalette(palette());
    const QPalette& pal = palette();
    // The panel's gradient runs from a lighter to a darker shade of the window colour, lightened
    // more on a dark palette (125 against 104 percent).
    const QColor top =
        pal.color(QPalette::Window).lighter(themetint::IsDarkPalette(pal) ? 125 : 104);
    const QColor bottom =
        pal.color(QPalette::Window).darker(themetint::IsDarkPalette(pal) ? 110 : 108);
    // Looks up the panel created in the constructor by the object name the style sheet also uses.
    findChild<QFrame*>(QStringLiteral("panelControl"))
        ->setStyleSheet(QStringLiteral("#panelControl { background: qlineargradient(x1:0, y1:0, "
                                       "x2:0, y2:1, stop:0 %1, stop:1 %2); }")
                            .arg(top.name(), bottom.name()));
}
