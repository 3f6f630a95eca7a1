/*
 * Runs the search window: it builds the actions, panels, result list and status panes, then keeps
 * them in step with the search options that RadioOptions().Search() holds. The getters derive
 * effective options from the stored ones and the mode, and each setter writes the stored option
 * and calls RefreshOptions to redraw captions, checks, panes and colours. Typing arms a
 * zero-interval single-shot timer whose timeout calls RunSearch; Enter or the find button call
 * RunSearch directly. RunSearch hands directory searches to TSearchDirectoryPart, and otherwise
 * asks the catalogue finder for UIDs and passes them to the list controller with a row reader. A
 * pick goes through ReportStation, which offers it to the directory part first and then raises
 * OnStationSelected and StationSelected.
 */
#include "frmSearch.h"

#include "Exception.h"
#include "clsOptions.h"
#include "clsRadioDB.h"
#include "clsStationListModel.h"
#include "clsStationListView.h"
#include "dmMaster.h"
#include "frmSearchDirectory.h"
#include "frmSearchPanels.h"
#include "gfLogEx.h"
#include "uiThemeTint.h"
#include "uiWindowUtil.h"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// The hourglass for the length of a search, also when it fails.
class TWaitCursor {
public:
    // Override cursors stack, and the destructor pops this one, so every exit from the search
    // scope restores the cursor, including one made by an exception.
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// A magnifying glass in the text colour, sharp at every scale.
QIcon FindIcon(const QColor& color) {
    QIcon icon;
    // Draws one pixmap for each of the ratios 1 to 3 and sets that device pixel ratio, so the
    // painter keeps working in 16 logical units: at scale 2 the pixmap is 32 by 32 and the 8-unit
    // ring covers 16 pixels.
    for (int scale = 1; scale <= 3; ++scale) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(color, 1.6);
        painter.setPen(pen);
        painter.drawEllipse(QRectF(2.5, 2.5, 8, 8));
        pen.setWidthF(2.4);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(9.8, 9.8), QPointF(13.5, 13.5));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Minimum height shared by the top and bottom gradient panels.
constexpr int PanelHeight = 43;

} // namespace

// With SearchFormOnTaskbar set, the base gets no parent, and Qt::Window keeps the widget a
// top-level window either way.
TRadioSearchForm::TRadioSearchForm(QWidget* owner, TRadioDBReader* reader)
    : QWidget(RadioOptions().Display()->SearchFormOnTaskbar() ? nullptr : owner, Qt::Window),
      FDBReader(reader), FSearchListController(std::make_unique<TStationsFrameController>()) {
    setObjectName(QStringLiteral("RadioSearchForm"));
    setWindowTitle(QStringLiteral("RadioSearchForm"));
    // parentWidget() is null here only when the task bar option dropped the owner; with a parent,
    // Qt already deletes the child together with it.
    if (owner && !parentWidget()) {
        // A window with its own task bar button still closes with the main window.
        connect(owner, &QObject::destroyed, this, [this] { delete this; });
    }
    // The 8 pt form font is inherited by the children that do not set their own; the search box
    // later switches to 10 pt bold.
    QFont formFont = font();
    formFont.setPointSizeF(8);
    setFont(formFont);

    // BuildActions has to run first, because BuildLayout attaches aMsgCopy to the message line,
    // takes btnPlay's caption from aSelectAndPlay and hangs both popup menus on their buttons.
    BuildActions();
    BuildLayout();

    // The result list fills the client area between the two panels.
    FSearchListController->OnStationSelected = [this](const void*, Cardinal uid) {
        ReportStation(uid);
    };
    // FListHost exists only after BuildLayout, so the list is connected here and not earlier.
    FSearchListController->Connect(FListHost, TFrameAlign::faClient);

    // Fills the qualifier menu that BuildActions created and BuildLayout attached to btQualifier.
    BuildQualifierMenu();
    // With a zero interval, the timeout comes only after the events already queued have been
    // handled. Restarting it on every key while it is pending still yields a single timeout.
    FInstantSearchTimer.setSingleShot(true);
    FInstantSearchTimer.setInterval(0);
    connect(&FInstantSearchTimer, &QTimer::timeout, this, [this] {
        // The text may have become too short again since the search was asked for.
        if (InstantSearchWanted(edSearchBox->text()))
            RunSearch();
    });
    // Needs the actions, buttons and panes built above, and it also puts the help text into the
    // message line.
    RefreshOptions();
    UpdateActions();
    spResults->SetText(QStringLiteral("0"));

    // The default size comes before RestoreFormState, so a stored geometry overrides it.
    resize(837, 486);
    TMasterDataModule::Instance().RestoreFormState(this, FormStateSection());
    edSearchBox->setFocus(Qt::OtherFocusReason);
}

TRadioSearchForm::~TRadioSearchForm() {
    // Stops a pending instant search, so none starts while the window is being torn down.
    FInstantSearchTimer.stop();
    if (OnDestroyEvent)
        OnDestroyEvent(this);
    Q_EMIT AboutToBeDestroyed();
    TMasterDataModule::Instance().SaveFormState(this, FormStateSection());
    // Freed here, after the notifications and the form-state save above, so their handlers can
    // still use SearchList().
    FSearchListController.reset();
}

void TRadioSearchForm::ShowSearchWindow() {
    ShowRestoredAndActivate(this);
}

// ---- Building ---------------------------------------------------------------------------------

void TRadioSearchForm::BuildActions() {
    // Each action is added to the window with a window-wide shortcut context, so its key works
    // from any child widget. The object name allows lookup by name.
    auto make = [this](const char* name, const QString& text, const QKeySequence& shortcut) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    aWaitForEnter =
        make("aWaitForEnter", tr("Wait for Enter Key"), QKeySequence(Qt::CTRL | Qt::Key_E));
    aInstantSearch =
        make("aInstantSearch", tr("Instant Search"), QKeySequence(Qt::CTRL | Qt::Key_I));
    aAutoWildcardsToggle =
        make("aAutoWildcardsToggle", tr("Automatic Wildcards"), QKeySequence(Qt::CTRL | Qt::Key_W));
    aBasicSearch = make("aBasicSearch", tr("Basic Search"), QKeySequence(Qt::CTRL | Qt::Key_B));
    aAdvancedSearch =
        make("aAdvancedSearch", tr("Advanced Search"), QKeySequence(Qt::CTRL | Qt::Key_A));
    // Its caption is set by RefreshOptions; aEscape gets none because only its shortcut is used.
    aSearchModeToggle = make("aSearchModeToggle", QString(), QKeySequence(Qt::Key_F4));
    aMsgCopy = make("aMsgCopy", tr("Copy message"), QKeySequence(Qt::CTRL | Qt::Key_M));
    aSelectAndPlay = make("aSelectAndPlay", tr("&Select and Play"), QKeySequence());
    auto* escape = make("aEscape", QString(), QKeySequence(Qt::Key_Escape));

    // Both action groups below are exclusive by default, so checking one member unchecks the
    // other.
    for (QAction* action :
         {aWaitForEnter, aInstantSearch, aAutoWildcardsToggle, aBasicSearch, aAdvancedSearch})
        action->setCheckable(true);
    auto* behaviour = new QActionGroup(this);
    behaviour->addAction(aWaitForEnter);
    behaviour->addAction(aInstantSearch);
    auto* mode = new QActionGroup(this);
    mode->addAction(aBasicSearch);
    mode->addAction(aAdvancedSearch);

    // The handlers store the option, and RefreshOptions then redraws the checks from the effective
    // values.
    connect(aWaitForEnter, &QAction::triggered, this, [this] { SetOptWaitForEnter(true); });
    connect(aInstantSearch, &QAction::triggered, this, [this] { SetOptWaitForEnter(false); });
    // The toggle is enabled only in advanced mode, where OptAutoWildcards returns the stored
    // value, so negating it flips that stored value.
    connect(aAutoWildcardsToggle, &QAction::triggered, this,
            [this] { SetOptAutoWildcards(!OptAutoWildcards()); });
    connect(aBasicSearch, &QAction::triggered, this, [this] { SetOptSearchMode(smBasic); });
    connect(aAdvancedSearch, &QAction::triggered, this, [this] { SetOptSearchMode(smAdvanced); });
    // F4 flips the mode, for example basic to advanced; with that mode set, RefreshOptions
    // disables the behaviour choice.
    connect(aSearchModeToggle, &QAction::triggered, this,
            [this] { SetOptSearchMode(OptSearchMode() == smAdvanced ? smBasic : smAdvanced); });
    connect(aMsgCopy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(lbMsg->text()); });
    connect(aSelectAndPlay, &QAction::triggered, this, [this] {
        // Reports a station only when the tree exists and has a valid current row, and uses the
        // tree's focused UID.
        if (FSearchListController->Tree() &&
            FSearchListController->Tree()->currentIndex().isValid())
            ReportStation(FSearchListController->Tree()->FocusedUID());
    });
    connect(escape, &QAction::triggered, this, &TRadioSearchForm::EscapePressed);

    // The menu shares the same action objects, so its check marks always match the toolbar state
    // and the status panes.
    FSearchPopupMenu = new QMenu(this);
    FSearchPopupMenu->setObjectName(QStringLiteral("SearchPopupMenu"));
    FSearchPopupMenu->addAction(aInstantSearch);
    FSearchPopupMenu->addAction(aWaitForEnter);
    FSearchPopupMenu->addSeparator();
    FSearchPopupMenu->addAction(aAutoWildcardsToggle);
    FSearchPopupMenu->addSeparator();
    FSearchPopupMenu->addAction(aBasicSearch);
    FSearchPopupMenu->addAction(aAdvancedSearch);

    // Left empty here; BuildQualifierMenu adds one entry per station field.
    FQualifiersPopupMenu = new QMenu(this);
    FQualifiersPopupMenu->setObjectName(QStringLiteral("QualifiersPopupMenu"));
}

void TRadioSearchForm::BuildLayout() {
    // From top to bottom: search panel, result list host (stretch 1, so it takes the spare
    // height), button panel and status bar.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Search box, options and field menu.
    auto* panelSearchBox = new TSearchGradientPanel(this);
    panelSearchBox->setObjectName(QStringLiteral("panelSearchBox"));
    panelSearchBox->setMinimumHeight(PanelHeight);
    auto* top = new QHBoxLayout(panelSearchBox);
    top->setContentsMargins(6, 6, 6, 6);
    top->setSpacing(6);
    edSearchBox = new QLineEdit(panelSearchBox);
    edSearchBox->setObjectName(QStringLiteral("edSearchBox"));
    edSearchBox->setAccessibleName(tr("Search text"));
    edSearchBox->setClearButtonEnabled(true);
    QFont boxFont = edSearchBox->font();
    boxFont.setPointSizeF(10);
    boxFont.setBold(true);
    edSearchBox->setFont(boxFont);
    // The icon uses the current text colour, and ApplyColors redraws it when the palette changes.
    FFindAction = edSearchBox->addAction(FindIcon(palette().color(QPalette::Text)),
                                         QLineEdit::TrailingPosition);
    FFindAction->setObjectName(QStringLiteral("aFind"));
    FFindAction->setToolTip(tr("Search"));
    connect(FFindAction, &QAction::triggered, this, &TRadioSearchForm::RunSearch);
    connect(edSearchBox, &QLineEdit::textChanged, this, &TRadioSearchForm::SearchTextChanged);
    // The filter in eventFilter takes Enter, the arrow keys and the shortcut override for the
    // search box.
    edSearchBox->installEventFilter(this);
    top->addWidget(edSearchBox, 1);
    btnSearchOptions = new QPushButton(panelSearchBox);
    btnSearchOptions->setObjectName(QStringLiteral("btnSearchOptions"));
    btnSearchOptions->setMenu(FSearchPopupMenu);
    top->addWidget(btnSearchOptions);
    btQualifier = new QPushButton(tr("&Field"), panelSearchBox);
    btQualifier->setObjectName(QStringLiteral("btQualifier"));
    btQualifier->setMenu(FQualifiersPopupMenu);
    FitButton(btQualifier, 60);
    top->addWidget(btQualifier);
    root->addWidget(panelSearchBox);

    // The result list.
    FListHost = new QWidget(this);
    FListHost->setObjectName(QStringLiteral("SearchListHost"));
    root->addWidget(FListHost, 1);

    // Message line and buttons.
    auto* panelButtons = new TSearchGradientPanel(this);
    panelButtons->setObjectName(QStringLiteral("panelButtons"));
    panelButtons->setMinimumHeight(PanelHeight);
    auto* bottom = new QHBoxLayout(panelButtons);
    bottom->setContentsMargins(6, 4, 6, 4);
    bottom->setSpacing(6);
    lbMsg = new QLabel(panelButtons);
    lbMsg->setObjectName(QStringLiteral("lbMsg"));
    lbMsg->setAccessibleName(tr("Message"));
    lbMsg->setAlignment(Qt::AlignCenter);
    lbMsg->setWordWrap(true);
    lbMsg->setTextFormat(Qt::PlainText);
    lbMsg->setAttribute(Qt::WA_TranslucentBackground);
    // Right-clicking the message line offers its only action, "Copy message".
    lbMsg->setContextMenuPolicy(Qt::ActionsContextMenu);
    lbMsg->addAction(aMsgCopy);
    // An Ignored horizontal policy lets a long message wrap instead of widening the window.
    lbMsg->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bottom->addWidget(lbMsg, 1);
    btnPlay = new QPushButton(aSelectAndPlay->text(), panelButtons);
    btnPlay->setObjectName(QStringLiteral("btnPlay"));
    FitButton(btnPlay, 157);
    // The button fires the action, and the action's changed signal keeps the button's enabled
    // state in step with it.
    connect(btnPlay, &QPushButton::clicked, aSelectAndPlay, &QAction::trigger);
    connect(aSelectAndPlay, &QAction::changed, btnPlay,
            [this] { btnPlay->setEnabled(aSelectAndPlay->isEnabled()); });
    bottom->addWidget(btnPlay);
    btnClose = new QPushButton(tr("Close"), panelButtons);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(btnClose);
    root->addWidget(panelButtons);

    // Status bar with four labelled panes.
    auto* statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("RzStatusBar1"));
    statusBar->setSizeGripEnabled(true);
    spInstantSearch = new TSearchStatusPane(tr("Behavior:"), 145, statusBar);
    spInstantSearch->setObjectName(QStringLiteral("spInstantSearch"));
    spSearchMode = new TSearchStatusPane(tr("Mode:"), 124, statusBar);
    spSearchMode->setObjectName(QStringLiteral("spSearchMode"));
    spWildcards = new TSearchStatusPane(tr("Wildcards:"), 120, statusBar);
    spWildcards->setObjectName(QStringLiteral("spWildcards"));
    spResults = new TSearchStatusPane(tr("Results:"), 124, statusBar);
    spResults->setObjectName(QStringLiteral("spResults"));
    spResults->SetTextBold(true);
    for (TSearchStatusPane* pane : {spInstantSearch, spSearchMode, spWildcards, spResults})
        statusBar->addWidget(pane);
    root->addWidget(statusBar);

    setTabOrder(edSearchBox, btnSearchOptions);
    setTabOrder(btnSearchOptions, btQualifier);

    // The directory part gets the form, the list controller and the layouts to add its own
    // controls to. While it is active the field button is disabled, and a change in its results
    // refreshes the Play state.
    FDirectoryPart = new TSearchDirectoryPart(*this, *FSearchListController, top, root, 1, bottom);
    connect(FDirectoryPart, &TSearchDirectoryPart::ActiveChanged, this,
            [this](bool directory) { btQualifier->setEnabled(!directory); });
    connect(FDirectoryPart, &TSearchDirectoryPart::ResultsChanged, this,
            &TRadioSearchForm::UpdateActions);
}

void TRadioSearchForm::BuildQualifierMenu() {
    // Walks the TStationField values from sfName through sfCity inclusive and stores each value in
    // its menu item.
    for (int field = sfName; field <= sfCity; ++field) {
        const QString column = StationFieldColumnName(TStationField(field));
        QAction* item = FQualifiersPopupMenu->addAction(column);
        item->setObjectName(QStringLiteral("aInsertQualifier"));
        item->setData(field);
        connect(item, &QAction::triggered, this, [this, field] { InsertQualifier(field); });
    }
}

void TRadioSearchForm::FitButton(QPushButton* button, int width) {
    // The width never drops below the size hint: a request of 60 with a hint of 75 gives 75, so a
    // longer caption is not clipped.
    button->setFixedWidth(std::max(width, button->sizeHint().width()));
}

// ---- Options ----------------------------------------------------------------------------------

TSearchMode TRadioSearchForm::OptSearchMode() const {
    return RadioOptions().Search()->SearchMode();
}

void TRadioSearchForm::SetOptSearchMode(TSearchMode value) {
    RadioOptions().Search()->SetSearchMode(value);
    RefreshOptions();
}

bool TRadioSearchForm::OptWaitForEnter() const {
    // Advanced mode forces a wait for Enter: with the stored flag false and the mode advanced, the
    // result is true.
    return RadioOptions().Search()->WaitForEnter() || OptSearchMode() == smAdvanced;
}

void TRadioSearchForm::SetOptWaitForEnter(bool value) {
    RadioOptions().Search()->SetWaitForEnter(value);
    RefreshOptions();
}

bool TRadioSearchForm::OptAutoWildcards() const {
    // Basic mode forces automatic wildcards, whatever the stored flag says.
    return RadioOptions().Search()->AutoWildcards() || OptSearchMode() != smAdvanced;
}

void TRadioSearchForm::SetOptAutoWildcards(bool value) {
    RadioOptions().Search()->SetAutoWildcards(value);
    RefreshOptions();
}

void TRadioSearchForm::RefreshOptions() {
    const bool waitForEnter = OptWaitForEnter();
    const TSearchMode mode = OptSearchMode();
    const bool advanced = mode == smAdvanced;
    // The exclusive group unchecks the other behaviour action.
    if (waitForEnter)
        aWaitForEnter->setChecked(true);
    else
        aInstantSearch->setChecked(true);
    spInstantSearch->SetText(waitForEnter ? tr("On Enter key") : tr("Instant"));

    aAutoWildcardsToggle->setChecked(OptAutoWildcards());
    aAutoWildcardsToggle->setEnabled(advanced);
    // Shows "Auto" whenever the toggle is disabled, that is, in basic mode.
    spWildcards->SetText(OptAutoWildcards() || !aAutoWildcardsToggle->isEnabled() ? tr("Auto")
                                                                                  : tr("Manual"));

    ApplyColors();
    if (advanced)
        aAdvancedSearch->setChecked(true);
    else
        aBasicSearch->setChecked(true);

    // The mode's display name goes through tr, and the same text is used for the button, the F4
    // action and the pane.
    const QString modeName = tr(SearchModeDisplayName(mode).toUtf8().constData());
    btnSearchOptions->setText(tr("&Options (%1)").arg(modeName));
    // Refitted on each refresh because the caption's length changes with the mode name.
    FitButton(btnSearchOptions, 157);
    aSearchModeToggle->setText(tr("Search mode: %1").arg(modeName));
    spSearchMode->SetText(modeName);

    // Wait-for-Enter is forced in advanced mode, so the behaviour choice is disabled there, while
    // the field button is enabled only in that mode.
    aWaitForEnter->setEnabled(!advanced);
    aInstantSearch->setEnabled(!advanced);
    btQualifier->setEnabled(advanced);

    // Replaces any earlier message with the help text for the new options.
    ShowSearchMessage(false, {});
}

// ---- Messages ---------------------------------------------------------------------------------

QString TRadioSearchForm::HelpText() const {
    // The first sentence depends on the behaviour, and the hints after it depend on the mode.
    QString text = OptWaitForEnter() ? tr("Enter text to search for and press Enter.")
                                     : tr("Type text to search for.");
    if (OptSearchMode() == smBasic) {
        text += tr(" All fields will be searched for the exact text you type.");
        text += tr(" Search term may contain ? and * wildcards.");
    } else {
        text += tr(" Use AND, OR and NOT operators, wrap phrases in double quotes.");
        text += tr(" Use optional field specifiers, e.g. genre:jazz or region:\"North America\".");
        text += tr(" Field specifiers can be abbreviated: g:jazz or r:\"North America\".");
        text += tr(" Search terms may contains ? and * wildcards.");
    }
    return text;
}

void TRadioSearchForm::ShowSearchMessage(bool isError, const QString& text) {
    // The label keeps its error state in the "isError" property, and the colour is reapplied only
    // when that state changes.
    if (lbMsg->property("isError").toBool() != isError) {
        lbMsg->setProperty("isError", isError);
        ApplyMessageColor();
    }
    lbMsg->setText(text.isEmpty() ? HelpText() : text);
    // Tells accessibility clients that the label's name changed, so a screen reader announces the
    // new message.
    QAccessibleEvent event(lbMsg, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TRadioSearchForm::ApplyColors() {
    const QPalette formPalette = palette();
    // Advanced mode shows a pale yellow field (a tint of the base colour on a dark desktop).
    QPalette boxPalette = edSearchBox->palette();
    boxPalette.setColor(QPalette::Base,
                        OptSearchMode() == smAdvanced
                            ? themetint::Background(QColor(255, 255, 240), formPalette)
                            : formPalette.color(QPalette::Base));
    edSearchBox->setPalette(boxPalette);
    FFindAction->setIcon(FindIcon(formPalette.color(QPalette::Text)));
    ApplyMessageColor();
}

void TRadioSearchForm::ApplyMessageColor() {
    // Errors in red; otherwise the quiet colour of inactive captions.
    const QPalette formPalette = palette();
    QPalette labelPalette = lbMsg->palette();
    labelPalette.setColor(QPalette::WindowText,
                          lbMsg->property("isError").toBool()
                              ? themetint::Text(QColor(210, 0, 0), formPalette)
                              : themetint::Blend(formPalette.color(QPalette::WindowText),
                                                 formPalette.color(QPalette::Window), 0.3));
    lbMsg->setPalette(labelPalette);
}

// ---- Searching --------------------------------------------------------------------------------

QString TRadioSearchForm::Pattern() const {
    return edSearchBox->text();
}

void TRadioSearchForm::SetPattern(const QString& value) {
    edSearchBox->setText(value);
}

void TRadioSearchForm::SearchTextChanged(const QString& text) {
    // Typing only schedules the search: keys that arrive while one runs are taken in first,
    // so a burst of typing costs one search, not one per key.
    if (InstantSearchWanted(text))
        FInstantSearchTimer.start();
}

bool TRadioSearchForm::InstantSearchWanted(const QString& text) const {
    // The directory is asked only on Enter: not once per key over the internet.
    if (FDirectoryPart && FDirectoryPart->Active())
        return false;
    // With a minimum of 3 characters, "ab" schedules nothing and "abc" schedules a search.
    return !OptWaitForEnter() && text.size() >= RadioOptions().Search()->MinCharsForInstantSearch();
}

void TRadioSearchForm::RunSearch() {
    // Stops a scheduled instant search, so pressing Enter right after typing does not search
    // twice.
    FInstantSearchTimer.stop();
    ShowSearchMessage(false, {});
    const QString text = edSearchBox->text().trimmed();
    // Directory searches leave the result count pane untouched here.
    if (FDirectoryPart->Active()) {
        FDirectoryPart->RunSearch(text);
        UpdateActions();
        return;
    }
    TStationsFrameController& list = *FSearchListController;
    // The text is trimmed, so a box holding only spaces clears the list and resets the count to 0.
    if (text.isEmpty()) {
        list.ClearView();
        spResults->SetText(QStringLiteral("0"));
        UpdateActions();
        return;
    }
    // Counts only catalogue searches, including those that fail.
    ++FSearchCount;
    {
        // The block ends the wait cursor before the count pane is updated.
        TWaitCursor wait;
        try {
            // A missing reader becomes an exception, which the outer catch shows as an error
            // message and logs.
            if (!FDBReader)
                throw Exception(QStringLiteral("TRadioSearchForm.RunSearch: No catalogue is open"));
            TFinderDBReader& finder = FDBReader->Finder();
            // The finder receives the effective wildcard option before each search.
            finder.SetAutoWildcards(OptAutoWildcards());
            // The list holds the UIDs found and reads a row's fields when it is first shown.
            std::vector<Cardinal> uids;
            // Moves the UIDs into the list, so it runs exactly once: either in the error path or
            // after a successful search.
            const auto show = [this, &list, &uids] {
                list.DisplayUIDs(std::move(uids), [this](Cardinal uid, TStation& station) {
                    // Asked while painting: a row that cannot be read shows empty.
                    try {
                        return FDBReader && FDBReader->Finder().ReadFoundStation(uid, station);
                    } catch (const std::exception& e) {
                        LogException(e);
                        return false;
                    }
                });
            };
            try {
                finder.FindStationUIDs(OptSearchMode(), text, uids);
            } catch (...) {
                // What was found before the error stays listed.
                show();
                // Rethrown after the partial list is shown, so the outer catch can still report
                // the error.
                throw;
            }
            show();
        } catch (const std::exception& e) {
            ShowSearchMessage(true, ExceptionShownMessage(e));
            LogException(e);
        }
    }
    // Counts the rows the list holds, so results kept after an error are included.
    spResults->SetText(QLocale().toString(list.ItemCount()));
    UpdateActions();
}

void TRadioSearchForm::UpdateActions() {
    // Play is enabled only when the list has at least one row.
    aSelectAndPlay->setEnabled(FSearchListController->ItemCount() > 0);
    btnPlay->setEnabled(aSelectAndPlay->isEnabled());
}

void TRadioSearchForm::ReportStation(Cardinal uid) {
    // The directory part gets the pick first; when it reports true, no station event is raised.
    if (FDirectoryPart->Play(uid))
        return;
    if (OnStationSelected)
        OnStationSelected(this, uid);
    Q_EMIT StationSelected(uid);
}

// ---- Keys, qualifiers, closing ------------------------------------------------------------------

void TRadioSearchForm::InsertQualifier(int tag) {
    // Menu data outside the station field range is ignored.
    if (tag < sfName || tag > sfCity)
        return;
    const QString qualifier = StationFieldColumnName(TStationField(tag)) + QLatin1Char(':');
    edSearchBox->insert(qualifier); // replaces the selection, caret after the inserted text
    // Clears any selection left after the insert, with the caret after the colon.
    edSearchBox->deselect();
    edSearchBox->setFocus(Qt::OtherFocusReason);
}

void TRadioSearchForm::EscapePressed() {
    const QString text = edSearchBox->text();
    // True only when the selection covers the whole text, for example all of "jazz".
    const bool allSelected = edSearchBox->hasSelectedText() && edSearchBox->selectedText() == text;
    // The first Escape focuses the box and selects all of its text. A second Escape, or one on an
    // empty focused box, closes the window.
    if (edSearchBox->hasFocus() && (text.isEmpty() || allSelected)) {
        close();
        return;
    }
    edSearchBox->setFocus(Qt::ShortcutFocusReason);
    edSearchBox->selectAll();
    ShowSearchMessage(false, {});
}

bool TRadioSearchForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edSearchBox)
        return QWidget::eventFilter(watched, event);
    // Filtering an override keeps the line edit from claiming the key, so the key reaches the
    // window's shortcut. Only enabled actions with a matching shortcut qualify.
    if (event->type() == QEvent::ShortcutOverride) {
        // The window's own shortcuts come before the edit's (Ctrl+A is Advanced Search here,
        // not Select All).
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (QAction* action : actions())
            if (action->isEnabled() && !action->shortcut().isEmpty() &&
                action->shortcut() == pressed)
                return true;
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad modifier is masked out, so the keypad's Enter counts as a plain Enter.
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                RunSearch();
                return true;
            // Up and Down move focus into the result list instead of moving the caret.
            case Qt::Key_Up:
            case Qt::Key_Down:
                FSearchListController->GiveFocus();
                return true;
            default:
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TRadioSearchForm::closeEvent(QCloseEvent* event) {
    // Kept: hidden with its text and results. Otherwise destroyed, and the main window makes
    // a new one next time.
    setAttribute(Qt::WA_DeleteOnClose, !RadioOptions().Search()->KeepSearchWindow());
    event->accept();
}

void TRadioSearchForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // When the window is activated, focus returns to the search box unless the box already has it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !edSearchBox->hasFocus())
        edSearchBox->setFocus(Qt::ActiveWindowFocusReason);
    // lbMsg is null until BuildLayout has run, and palette changes before that are skipped.
    if (event->type() == QEvent::PaletteChange && lbMsg)
        ApplyColors();
}

Cardinal TRadioSearchForm::SelectedStationUID() const {
    const TStationListView* tree = FSearchListController->Tree();
    const QModelIndex index = tree ? tree->currentIndex() : QModelIndex();
    // The UID comes from the row's StationUIDRole data. With no tree or no current row the result
    // is 0.
    return index.isValid() ? index.data(StationUIDRole).value<Cardinal>() : 0;
}
