/*
 * Lets the listener narrow the catalogue by choosing one value in each facet list and shows the
 * stations that carry every choice. FFilter holds the choices. FillFacet rebuilds a list from the
 * facet reader's counts under that filter and drops a choice that is no longer present.
 * ApplyRowFilter hides rows that do not match a list's filter box, and FillStations lists the
 * stations for the whole filter. A click reaches Choose through FacetClicked, and FFilling marks
 * row changes made by code so they are not taken as clicks.
 */
#include "frmBrowseStations.h"

#include "clsOptions.h"
#include "clsRadioDB.h"
#include "clsStation.h"
#include "clsUIDList.h"
#include "dmMaster.h"
#include "gfLogEx.h"
#include "uiWindowSize.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Row data. ValueRole holds the raw value, which is an empty string for the "(none)" row; it is
// unset on row 0, and that is how "(All)" is told apart. KeyRole holds BrowseValueKey of the shown
// text, the same form ApplyRowFilter makes of the filter box text.
constexpr int ValueRole = Qt::UserRole; // the facet value; invalid for "(All)"
constexpr int CountRole = Qt::UserRole + 1;
constexpr int KeyRole = Qt::UserRole + 2; // the shown value as the filter box compares it

struct TFacetCaption {
    const char* Label;
    const char* Filter; // the filter box's accessible name
};
// Taken by the facet's number in BuildLayout. The strings are only marked for translation here and
// are translated with tr() where used, in the TBrowseStationsForm context.
const TFacetCaption FacetCaptions[BrowseFacetCount] = {
    {QT_TRANSLATE_NOOP("TBrowseStationsForm", "&Genre"),
     QT_TRANSLATE_NOOP("TBrowseStationsForm", "Filter genres")},
    {QT_TRANSLATE_NOOP("TBrowseStationsForm", "&Country"),
     QT_TRANSLATE_NOOP("TBrowseStationsForm", "Filter countries")},
    {QT_TRANSLATE_NOOP("TBrowseStationsForm", "&Language"),
     QT_TRANSLATE_NOOP("TBrowseStationsForm", "Filter languages")},
};

// Two values count as the same when their BrowseValueKey forms are equal.
bool SameValue(const QString& a, const QString& b) {
    return BrowseValueKey(a) == BrowseValueKey(b);
}

} // namespace

// With BrowserFormOnTaskbar the window gets no parent, so Qt would not delete it with the owner;
// the destroyed connection below does that instead. WA_DeleteOnClose makes closing the window free
// it.
TBrowseStationsForm::TBrowseStationsForm(QWidget* owner, TRadioDBReader* reader)
    : QWidget(RadioOptions().Display()->BrowserFormOnTaskbar() ? nullptr : owner, Qt::Window),
      FReader(reader), FStations(std::make_unique<TStationsFrameController>()) {
    setObjectName(QStringLiteral("BrowseStationsForm"));
    if (owner && !parentWidget()) {
        // A window with its own task bar button still closes with the main window.
        connect(owner, &QObject::destroyed, this, [this] { delete this; });
    }
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Browse Stations"));
    FFacets = FReader->AttachReader<TRadioDBFacetReader>();
    FOrder = RadioOptions().Extras()->BrowseSortByName() ? TBrowseOrder::boByName
                                                         : TBrowseOrder::boByCount;
    BuildLayout();
    ResizeWithinScreen(this, QSize(760, 560));
    TMasterDataModule::Instance().RestoreFormState(this, FormStateSection());
    // The lists must exist before they are filled. Facets are filled before the station list
    // because FillFacet may drop a choice that FillStations would otherwise use.
    FillFacets();
    FillStations();
    FFilters[0]->setFocus(Qt::OtherFocusReason);
}

// FReader is not owned, so only the attachment to it is undone; FFacets is checked for null first.
TBrowseStationsForm::~TBrowseStationsForm() {
    FStations->Disconnect();
    if (FFacets)
        FReader->DetachReader(FFacets);
}

void TBrowseStationsForm::BuildLayout() {
    auto* root = new QVBoxLayout(this);
    auto* orderRow = new QHBoxLayout;
    cbOrder = new QComboBox(this);
    cbOrder->setObjectName(QStringLiteral("cbOrder"));
    cbOrder->addItem(tr("Most stations first"));
    cbOrder->addItem(tr("By name"));
    cbOrder->setCurrentIndex(FOrder == TBrowseOrder::boByName ? 1 : 0);
    cbOrder->setAccessibleName(tr("Order of the values"));
    auto* orderLabel = new QLabel(tr("&Order of the values:"), this);
    orderLabel->setBuddy(cbOrder);
    connect(cbOrder, &QComboBox::activated, this, &TBrowseStationsForm::OrderChanged);
    orderRow->addWidget(orderLabel);
    orderRow->addWidget(cbOrder);
    orderRow->addStretch(1);
    root->addLayout(orderRow);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    auto* facets = new QWidget(splitter);
    auto* facetRow = new QHBoxLayout(facets);
    facetRow->setContentsMargins(0, 0, 0, 0);
    for (int f = 0; f < BrowseFacetCount; ++f) {
        auto* column = new QVBoxLayout;
        // The filter box first: it comes before its list in the tab order.
        auto* filter = new QLineEdit(facets);
        filter->setObjectName(QStringLiteral("edFilter%1").arg(f));
        filter->setPlaceholderText(tr("Filter"));
        filter->setClearButtonEnabled(true);
        filter->setAccessibleName(tr(FacetCaptions[f].Filter));
        filter->installEventFilter(this);
        FFilters[f] = filter;
        auto* list = new QListWidget(facets);
        list->setObjectName(QStringLiteral("lbFacet%1").arg(f));
        const QString caption = tr(FacetCaptions[f].Label);
        auto* label = new QLabel(caption, facets);
        label->setBuddy(filter);
        list->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
        list->setUniformItemSizes(true);
        column->addWidget(label);
        column->addWidget(filter);
        column->addWidget(list, 1);
        facetRow->addLayout(column, 1);
        FLists[f] = list;
        const auto facet = TBrowseFacet(f);
        // Code that moves the current row sets FFilling, as FillFacet and Choose do. Without this
        // check such a move would call Choose again and refill lists in the middle of a refill.
        connect(list, &QListWidget::currentRowChanged, this, [this, facet] {
            if (!FFilling)
                FacetClicked(facet);
        });
        connect(filter, &QLineEdit::textChanged, this, [this, facet] { ApplyRowFilter(facet); });
    }
    auto* host = new QWidget(splitter);
    host->setObjectName(QStringLiteral("panelStations"));
    FStations->Connect(host);
    // A UID of 0 is not passed on.
    FStations->OnStationSelected = [this](const void*, Cardinal uid) {
        if (OnStationSelected && uid != 0)
            OnStationSelected(this, uid);
    };
    splitter->addWidget(facets);
    splitter->addWidget(host);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    root->addWidget(splitter, 1);

    auto* bottom = new QHBoxLayout;
    lbStatus = new QLabel(this);
    lbStatus->setObjectName(QStringLiteral("lbStatus"));
    bottom->addWidget(lbStatus, 1);
    btPlay = new QPushButton(tr("&Play"), this);
    btPlay->setObjectName(QStringLiteral("btPlay"));
    connect(btPlay, &QPushButton::clicked, this, &TBrowseStationsForm::PlaySelected);
    bottom->addWidget(btPlay);
    auto* btClose = new QPushButton(tr("Close"), this);
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(btClose);
    root->addLayout(bottom);
}

// The reader is reloaded first so the counts are fresh. Facets come before stations so that
// choices no station carries any more are dropped before the station query.
void TBrowseStationsForm::Refresh() {
    FFacets->Reload();
    FillFacets();
    FillStations();
}

void TBrowseStationsForm::FillFacets() {
    for (int f = 0; f < BrowseFacetCount; ++f)
        FillFacet(TBrowseFacet(f));
}

// Row 0 is "(All)" with counts.Stations, followed by one row per value in the reader's order.
// Example: counts.Stations 17, with values Rock 12 and Jazz 5 and Jazz chosen, gives "(All) (17)",
// "Rock (12)", "Jazz (5)", and current becomes 2.
void TBrowseStationsForm::FillFacet(TBrowseFacet facet) {
    QListWidget* list = FLists[int(facet)];
    const TBrowseFacetCounts counts = FFacets->Values(facet, FFilter, FOrder);
    FFilling = true;
    list->setUpdatesEnabled(false);
    list->clear();
    auto* all =
        new QListWidgetItem(tr("(All) (%1)").arg(QLocale().toString(counts.Stations)), list);
    all->setData(CountRole, counts.Stations);
    int current = 0;
    const auto& chosen = FFilter[facet];
    const QString chosenKey = chosen ? BrowseValueKey(*chosen) : QString();
    for (const auto& v : counts.Values) {
        const QString shown = v.Value.isEmpty() ? tr("(none)") : v.Value;
        auto* item = new QListWidgetItem(
            QStringLiteral("%1 (%2)").arg(shown, QLocale().toString(v.Count)), list);
        item->setData(ValueRole, v.Value);
        item->setData(CountRole, v.Count);
        item->setData(KeyRole, BrowseValueKey(shown));
        item->setToolTip(item->text());
        // A current of 0 still means "not found", since row 0 is never a value row; the first
        // matching value wins.
        if (chosen && current == 0 && BrowseValueKey(v.Value) == chosenKey)
            current = list->count() - 1;
    }
    // A choice that no station has any more is dropped.
    if (chosen && current == 0)
        FFilter[facet].reset();
    list->setCurrentRow(current);
    ApplyRowFilter(facet);
    list->setUpdatesEnabled(true);
    FFilling = false;
}

// Row 0 is skipped, and an empty filter shows every row. Hiding the current row does not change
// the selection or the choice; it is only scrolled to while it stays visible.
void TBrowseStationsForm::ApplyRowFilter(TBrowseFacet facet) {
    QListWidget* list = FLists[int(facet)];
    const QString wanted = BrowseValueKey(FFilters[int(facet)]->text());
    // "(All)" always stays.
    for (int row = 1; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        item->setHidden(!wanted.isEmpty() && !item->data(KeyRole).toString().contains(wanted));
    }
    if (QListWidgetItem* current = list->currentItem(); current && !current->isHidden())
        list->scrollToItem(current);
}

bool TBrowseStationsForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // f equals BrowseFacetCount when watched is not one of the filter boxes; such key presses go
    // on to the base class.
    const int f =
        int(std::find(std::begin(FFilters), std::end(FFilters), watched) - std::begin(FFilters));
    if (f >= BrowseFacetCount)
        return QWidget::eventFilter(watched, event);
    QListWidget* list = FLists[f];
    auto* key = static_cast<QKeyEvent*>(event);
    const auto firstMatch = [list] {
        for (int row = 1; row < list->count(); ++row)
            if (!list->item(row)->isHidden())
                return row;
        return -1;
    };
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Chooses the first value that matches the filter and goes on in the list.
        const int row = firstMatch();
        // A visible current value row is kept. Only when nothing usable is current (no row, a
        // hidden row, or "(All)") is the first visible value chosen. With FFilling false that
        // change runs Choose like a click. With no match (-1) only the focus moves.
        if (row > 0 &&
            (!list->currentItem() || list->currentItem()->isHidden() || list->currentRow() == 0))
            list->setCurrentRow(row);
        list->setFocus(Qt::TabFocusReason);
        return true;
    }
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        // The list takes the key, as if it had the focus.
        list->setFocus(Qt::TabFocusReason);
        QCoreApplication::sendEvent(list, event);
        // Returning true keeps the line edit from handling the key as well.
        return true;
    case Qt::Key_Escape:
        // Escape in a non-empty box only clears it; in an empty box it goes on to the default
        // handling.
        if (!FFilters[f]->text().isEmpty()) {
            FFilters[f]->clear();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Saves the order as the option and rebuilds every facet list in that order.
void TBrowseStationsForm::OrderChanged() {
    FOrder = cbOrder->currentIndex() == 1 ? TBrowseOrder::boByName : TBrowseOrder::boByCount;
    RadioOptions().Extras()->SetBrowseSortByName(FOrder == TBrowseOrder::boByName);
    FillFacets();
}

// Without any choice the station list is emptied and Play is disabled, instead of listing the
// whole catalogue.
void TBrowseStationsForm::FillStations() {
    bool anyChoice = false;
    for (const auto& value : FFilter.Values)
        anyChoice = anyChoice || value.has_value();
    if (!anyChoice) {
        FStations->ClearView();
        lbStatus->setText(tr("Choose a genre, country or language."));
        btPlay->setEnabled(false);
        return;
    }
    // The list holds the UIDs and reads a row's fields when it is first shown.
    TUIDList found;
    FFacets->Stations(FFilter, found);
    std::vector<Cardinal> uids(found.begin(), found.end());
    const std::size_t count = uids.size();
    FStations->DisplayUIDs(std::move(uids), [this](Cardinal, TStation& station) {
        // Asked while painting: a row that cannot be read shows empty.
        try {
            return FReader->Stations().StationMain(station);
        } catch (const std::exception& e) {
            LogException(e);
            return false;
        }
    });
    // %Ln lets the translation pick the plural form for the count.
    lbStatus->setText(count == 1 ? tr("1 station") : tr("%Ln stations", nullptr, int(count)));
    btPlay->setEnabled(count > 0);
}

// The "(All)" row has no ValueRole, so choosing it yields no value and clears this facet's choice.
void TBrowseStationsForm::FacetClicked(TBrowseFacet facet) {
    QListWidgetItem* item = FLists[int(facet)]->currentItem();
    std::optional<QString> value;
    if (item && item->data(ValueRole).isValid())
        value = item->data(ValueRole).toString();
    Choose(facet, value);
}

// The chosen facet's own list is not refilled, so its counts stay those from before the choice.
// Refilling the others can drop their choices, which is why FillStations runs last. A value not
// found among the rows leaves the current row as it was, while FFilter still holds the value.
void TBrowseStationsForm::Choose(TBrowseFacet facet, const std::optional<QString>& value) {
    FFilter[facet] = value;
    // The other facets follow the choice; the chosen one keeps its rows and position.
    for (int f = 0; f < BrowseFacetCount; ++f)
        if (TBrowseFacet(f) != facet)
            FillFacet(TBrowseFacet(f));
    // Show the choice also when it was made in code.
    QListWidget* list = FLists[int(facet)];
    // Keeps setCurrentRow here from re-entering Choose through FacetClicked.
    FFilling = true;
    for (int row = 0; row < list->count(); ++row) {
        const QVariant data = list->item(row)->data(ValueRole);
        const bool match =
            value ? data.isValid() && SameValue(data.toString(), *value) : !data.isValid();
        if (match) {
            list->setCurrentRow(row);
            break;
        }
    }
    FFilling = false;
    FillStations();
}

// Hidden rows are included, and the texts carry the locale-formatted counts.
QStringList TBrowseStationsForm::FacetRows(TBrowseFacet facet) const {
    QStringList rows;
    const QListWidget* list = FLists[int(facet)];
    for (int row = 0; row < list->count(); ++row)
        rows << list->item(row)->text();
    return rows;
}

// Uses the tree's current index; with no valid index or a UID of 0 nothing happens.
void TBrowseStationsForm::PlaySelected() {
    TStationListView* tree = FStations->Tree();
    if (!tree || !tree->currentIndex().isValid())
        return;
    const Cardinal uid = tree->currentIndex().data(StationUIDRole).value<Cardinal>();
    if (OnStationSelected && uid != 0)
        OnStationSelected(this, uid);
}

// The state is saved on every close; WA_DeleteOnClose then deletes the window.
void TBrowseStationsForm::closeEvent(QCloseEvent* event) {
    TMasterDataModule::Instance().SaveFormState(this, FormStateSection());
    QWidget::closeEvent(event);
}
