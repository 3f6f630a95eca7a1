#include "frmBrowseStations.h"

#include "clsOptions.h"
#include "clsRadioDB.h"
#include "clsStation.h"
#include "clsUIDList.h"
#include "dmMaster.h"
#include "uiWindowSize.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr int ValueRole = Qt::UserRole; // the facet value; invalid for "(All)"
constexpr int CountRole = Qt::UserRole + 1;

const char* const FacetCaptions[BrowseFacetCount] = {"&Genre", "&Country", "&Language"};

} // namespace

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
    BuildLayout();
    ResizeWithinScreen(this, QSize(760, 560));
    TMasterDataModule::Instance().RestoreFormState(this, FormStateSection());
    Refresh();
    FLists[0]->setFocus(Qt::OtherFocusReason);
}

TBrowseStationsForm::~TBrowseStationsForm() {
    FStations->Disconnect();
    if (FFacets)
        FReader->DetachReader(FFacets);
}

void TBrowseStationsForm::BuildLayout() {
    auto* root = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    auto* facets = new QWidget(splitter);
    auto* facetRow = new QHBoxLayout(facets);
    facetRow->setContentsMargins(0, 0, 0, 0);
    for (int f = 0; f < BrowseFacetCount; ++f) {
        auto* column = new QVBoxLayout;
        auto* list = new QListWidget(facets);
        list->setObjectName(QStringLiteral("lbFacet%1").arg(f));
        auto* label = new QLabel(tr(FacetCaptions[f]), facets);
        label->setBuddy(list);
        list->setAccessibleName(QString(tr(FacetCaptions[f])).remove(QLatin1Char('&')));
        list->setUniformItemSizes(true);
        column->addWidget(label);
        column->addWidget(list, 1);
        facetRow->addLayout(column, 1);
        FLists[f] = list;
        const auto facet = TBrowseFacet(f);
        connect(list, &QListWidget::currentRowChanged, this, [this, facet] {
            if (!FFilling)
                FacetClicked(facet);
        });
    }
    auto* host = new QWidget(splitter);
    host->setObjectName(QStringLiteral("panelStations"));
    FStations->Connect(host);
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

void TBrowseStationsForm::Refresh() {
    for (int f = 0; f < BrowseFacetCount; ++f)
        FillFacet(TBrowseFacet(f));
    FillStations();
}

void TBrowseStationsForm::FillFacet(TBrowseFacet facet) {
    QListWidget* list = FLists[int(facet)];
    const auto values = FFacets->Values(facet, FFilter);
    FFilling = true;
    list->clear();
    Integer total = 0;
    for (const auto& v : values)
        total += v.Count;
    auto* all = new QListWidgetItem(tr("(All) (%1)").arg(total), list);
    all->setData(CountRole, total);
    int current = 0;
    const auto& chosen = FFilter[facet];
    for (const auto& v : values) {
        const QString shown = v.Value.isEmpty() ? tr("(none)") : v.Value;
        auto* item = new QListWidgetItem(QStringLiteral("%1 (%2)").arg(shown).arg(v.Count), list);
        item->setData(ValueRole, v.Value);
        item->setData(CountRole, v.Count);
        item->setToolTip(item->text());
        if (chosen && QString::compare(*chosen, v.Value, Qt::CaseInsensitive) == 0)
            current = list->count() - 1;
    }
    // A choice that no station has any more is dropped.
    if (chosen && current == 0)
        FFilter[facet].reset();
    list->setCurrentRow(current);
    FFilling = false;
}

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
    TUIDList uids;
    FFacets->Stations(FFilter, uids);
    std::vector<std::unique_ptr<TStation>> stations;
    FReader->Stations().StationListFromUIDs(uids, stations);
    FStations->DisplayStations(stations);
    lbStatus->setText(stations.size() == 1 ? tr("1 station")
                                           : tr("%1 stations").arg(stations.size()));
    btPlay->setEnabled(!stations.empty());
}

void TBrowseStationsForm::FacetClicked(TBrowseFacet facet) {
    QListWidgetItem* item = FLists[int(facet)]->currentItem();
    std::optional<QString> value;
    if (item && item->data(ValueRole).isValid())
        value = item->data(ValueRole).toString();
    Choose(facet, value);
}

void TBrowseStationsForm::Choose(TBrowseFacet facet, const std::optional<QString>& value) {
    FFilter[facet] = value;
    // The other facets follow the choice; the chosen one keeps its rows and position.
    for (int f = 0; f < BrowseFacetCount; ++f)
        if (TBrowseFacet(f) != facet)
            FillFacet(TBrowseFacet(f));
    // Show the choice also when it was made in code.
    QListWidget* list = FLists[int(facet)];
    FFilling = true;
    for (int row = 0; row < list->count(); ++row) {
        const QVariant data = list->item(row)->data(ValueRole);
        const bool match = value ? data.isValid() && QString::compare(data.toString(), *value,
                                                                      Qt::CaseInsensitive) == 0
                                 : !data.isValid();
        if (match) {
            list->setCurrentRow(row);
            break;
        }
    }
    FFilling = false;
    FillStations();
}

QStringList TBrowseStationsForm::FacetRows(TBrowseFacet facet) const {
    QStringList rows;
    const QListWidget* list = FLists[int(facet)];
    for (int row = 0; row < list->count(); ++row)
        rows << list->item(row)->text();
    return rows;
}

void TBrowseStationsForm::PlaySelected() {
    TStationListView* tree = FStations->Tree();
    if (!tree || !tree->currentIndex().isValid())
        return;
    const Cardinal uid = tree->currentIndex().data(StationUIDRole).value<Cardinal>();
    if (OnStationSelected && uid != 0)
        OnStationSelected(this, uid);
}

void TBrowseStationsForm::closeEvent(QCloseEvent* event) {
    TMasterDataModule::Instance().SaveFormState(this, FormStateSection());
    QWidget::closeEvent(event);
}
