/*
 * Adds the online station directory as a second search source to the search window. A combo box
 * picks between the catalogue and the directory; choosing the directory shows a filter row and
 * three buttons. RunSearch turns the text and filters into a TDirectorySearch, and Start hands it
 * to a TDirectoryClient that is created on first use. The reply comes back through Replied, which
 * appends new stations to FResults; ShowResults then writes them into the shared station list
 * under row UIDs counted from DirectoryRowUIDBase. Result maps such a UID back to its record,
 * which is how Play and AddSelected work from the current row. FJob holds the pending request, or
 * 0 when idle, and governs cancelling and More Results.
 */
#include "frmSearchDirectory.h"

#include "Exception.h"
#include "clsOptions.h"
#include "clsRadioDB.h"
#include "clsRadioDBWriter.h"
#include "clsStationListView.h"
#include "clsStationsFrameController.h"
#include "frmSearch.h"
#include "frmSearchPanels.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Stations asked for per request; a reply that accounts for a whole page is taken as a sign that
// more pages exist.
constexpr int PageSize = 200;

// Adds a caption and a line edit to `row` and returns the edit. The label is its buddy, so the
// caption's & mnemonic focuses the box. The accessible name drops '&' and ':', so "C&ountry:"
// becomes "Country". Stretch 1 lets the boxes share the row's spare width.
QLineEdit* FilterBox(QWidget* parent, QHBoxLayout* row, const QString& caption, const QString& name,
                     int width) {
    auto* label = new QLabel(caption, parent);
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    box->setClearButtonEnabled(true);
    box->setMinimumWidth(width);
    label->setBuddy(box);
    row->addWidget(label);
    row->addWidget(box, 1);
    return box;
}

} // namespace

// The form is the QObject parent, so this part is deleted with the form; every widget is parented
// to the form or to the filter panel.
TSearchDirectoryPart::TSearchDirectoryPart(TRadioSearchForm& form, TStationsFrameController& list,
                                           QBoxLayout* searchRow, QBoxLayout* column,
                                           int filterIndex, QBoxLayout* buttonRow)
    : QObject(&form), FForm(form), FList(list) {
    cbSource = new QComboBox(&form);
    cbSource->setObjectName(QStringLiteral("cbSource"));
    cbSource->setAccessibleName(tr("Search in"));
    cbSource->addItem(tr("Catalogue"));
    cbSource->addItem(tr("Directory"));
    cbSource->setToolTip(tr("Search the stations of the catalogue, or the community station "
                            "directory on the internet"));
    // Index 0 puts the source choice ahead of whatever the search row already holds.
    searchRow->insertWidget(0, cbSource);

    FFilters = new QWidget(&form);
    FFilters->setObjectName(QStringLiteral("panelDirectoryFilters"));
    auto* row = new QHBoxLayout(FFilters);
    row->setContentsMargins(6, 2, 6, 4);
    row->setSpacing(4);
    edTag = FilterBox(FFilters, row, tr("&Tag:"), QStringLiteral("edTag"), 60);
    edCountry = FilterBox(FFilters, row, tr("C&ountry:"), QStringLiteral("edCountry"), 40);
    edCountry->setToolTip(tr("A two-letter country code (DE, FR, US...) or a country's name"));
    edLanguage = FilterBox(FFilters, row, tr("&Language:"), QStringLiteral("edLanguage"), 50);
    edCodec = FilterBox(FFilters, row, tr("Co&dec:"), QStringLiteral("edCodec"), 40);
    auto* bitrateLabel = new QLabel(tr("&Min. kbit/s:"), FFilters);
    sbMinBitrate = new QSpinBox(FFilters);
    sbMinBitrate->setObjectName(QStringLiteral("sbMinBitrate"));
    sbMinBitrate->setAccessibleName(tr("Minimum bit rate"));
    sbMinBitrate->setRange(0, 1000);
    // The arrows move in steps of 32 kbit/s: 0, 32, 64 and so on, up to the range's top of 1000.
    sbMinBitrate->setSingleStep(32);
    bitrateLabel->setBuddy(sbMinBitrate);
    row->addWidget(bitrateLabel);
    row->addWidget(sbMinBitrate);
    auto* orderLabel = new QLabel(tr("O&rder:"), FFilters);
    cbOrder = new QComboBox(FFilters);
    cbOrder->setObjectName(QStringLiteral("cbOrder"));
    cbOrder->setAccessibleName(tr("Order"));
    // The item order matters: RunSearch maps index 1 to Clicks, 2 to Name and any other index to
    // Votes.
    cbOrder->addItem(tr("Votes"));
    cbOrder->addItem(tr("Clicks"));
    cbOrder->addItem(tr("Name"));
    orderLabel->setBuddy(cbOrder);
    row->addWidget(orderLabel);
    row->addWidget(cbOrder);
    column->insertWidget(filterIndex, FFilters);
    // Enter in a filter searches, as in the search box.
    for (QLineEdit* box : {edTag, edCountry, edLanguage, edCodec})
        connect(box, &QLineEdit::returnPressed, this, [this] { FForm.RunSearch(); });

    btnMore = new QPushButton(tr("&More Results"), &form);
    btnMore->setObjectName(QStringLiteral("btnMoreResults"));
    btnAdd = new QPushButton(tr("&Add to Catalogue"), &form);
    btnAdd->setObjectName(QStringLiteral("btnAddToCatalogue"));
    btnFavorite = new QPushButton(tr("Add to Fa&vorites"), &form);
    btnFavorite->setObjectName(QStringLiteral("btnAddToFavorites"));
    // Each button is inserted at position 0 in reverse order, so the row reads More, Add,
    // Favorites.
    buttonRow->insertWidget(0, btnFavorite);
    buttonRow->insertWidget(0, btnAdd);
    buttonRow->insertWidget(0, btnMore);
    connect(btnMore, &QPushButton::clicked, this, &TSearchDirectoryPart::MoreResults);
    connect(btnAdd, &QPushButton::clicked, this, [this] { AddSelected(false); });
    connect(btnFavorite, &QPushButton::clicked, this, [this] { AddSelected(true); });

    // A change of source in either direction drops the running query and all results. The list is
    // emptied and the count reset to "0" before the form is told, so it never shows stale rows for
    // the other source.
    connect(cbSource, &QComboBox::currentIndexChanged, this, [this](int) {
        if (FClient && FJob != 0)
            FClient->Cancel(FJob);
        FJob = 0;
        FResults.clear();
        FList.ClearView();
        FForm.ResultsPane()->SetText(QStringLiteral("0"));
        UpdateControls();
        Q_EMIT ActiveChanged(Active());
        Q_EMIT ResultsChanged();
    });
    // The source starts at index 0 (Catalogue), so the filters and buttons begin hidden.
    UpdateControls();
}

TSearchDirectoryPart::~TSearchDirectoryPart() = default;

bool TSearchDirectoryPart::Active() const {
    // Index 1 is the "Directory" item added in the constructor.
    return cbSource->currentIndex() == 1;
}

void TSearchDirectoryPart::SetActive(bool directory) {
    cbSource->setCurrentIndex(directory ? 1 : 0);
}

void TSearchDirectoryPart::SetDatabase(TRadioDB* db) {
    FDB = db;
    UpdateControls();
}

void TSearchDirectoryPart::SetSettingsForTesting(const TDirectorySettings& settings) {
    // From here on Settings returns this copy instead of reading the options.
    FTestSettings = std::make_unique<TDirectorySettings>(settings);
}

TDirectorySettings TSearchDirectoryPart::Settings() const {
    // Called on every Start, so changed options apply to the next query without recreating the
    // client.
    return FTestSettings ? *FTestSettings : TDirectorySettings::FromOptions();
}

void TSearchDirectoryPart::UpdateControls() {
    const bool active = Active();
    FFilters->setVisible(active);
    btnMore->setVisible(active);
    btnAdd->setVisible(active);
    btnFavorite->setVisible(active);
    // More is enabled only when the last reply filled a page and no request is pending.
    btnMore->setEnabled(FMoreAvailable && FJob == 0);
    // SelectedRowUID is 0 when the directory is inactive or the current row is not a directory
    // result, which disables both add buttons.
    const bool selected = SelectedRowUID() != 0;
    btnAdd->setEnabled(FDB && FDB->CanWrite() && selected);
    btnFavorite->setEnabled(FDB && FDB->CanWrite() && selected);
}

void TSearchDirectoryPart::RunSearch(const QString& text) {
    // Resetting the whole search also resets Offset, so a new search starts again at the first
    // page.
    FSearch = TDirectorySearch();
    FSearch.Text = text;
    FSearch.Tag = edTag->text();
    FSearch.CountryCode = edCountry->text();
    FSearch.Language = edLanguage->text();
    FSearch.Codec = edCodec->text();
    FSearch.MinBitrate = sbMinBitrate->value();
    FSearch.Order = cbOrder->currentIndex() == 1   ? TDirectoryOrder::Clicks
                    : cbOrder->currentIndex() == 2 ? TDirectoryOrder::Name
                                                   : TDirectoryOrder::Votes;
    FSearch.Limit = PageSize;
    // Old results are discarded before anything is sent, so a failed or empty query leaves an
    // empty list.
    FResults.clear();
    FReceived = 0;
    FMoreAvailable = false;
    FList.ClearView();
    FForm.ResultsPane()->SetText(QStringLiteral("0"));
    // An empty search sends nothing; any pending request is cancelled so its late reply cannot
    // refill the list.
    if (FSearch.IsEmpty()) {
        if (FClient && FJob != 0)
            FClient->Cancel(FJob);
        FJob = 0;
        UpdateControls();
        return;
    }
    Start();
}

void TSearchDirectoryPart::MoreResults() {
    if (!FMoreAvailable || FJob != 0)
        return;
    // The offset is FReceived, which counts every entry sent, dropped and repeated ones included.
    // For example, a first page of 200 entries with 5 dropped keeps 195 stations, yet the next
    // page starts at offset 200.
    FSearch.Offset = FReceived;
    Start();
}

void TSearchDirectoryPart::Start() {
    // The first query builds the client with the current settings; later queries cancel any
    // pending job and push fresh settings into the existing client.
    if (!FClient)
        FClient = std::make_unique<TDirectoryClient>(Settings());
    else {
        if (FJob != 0)
            FClient->Cancel(FJob); // a new query replaces the one still running
        FClient->SetSettings(Settings());
    }
    FForm.ShowSearchMessage(false, tr("Searching the station directory..."));
    // The callback captures this and leads to Replied; FJob stays nonzero until that reply
    // arrives.
    FJob = FClient->Search(FSearch, [this](const TDirectoryReply& reply) { Replied(reply); });
    UpdateControls();
}

void TSearchDirectoryPart::Replied(const TDirectoryReply& reply) {
    // FJob is cleared first, so the UpdateControls calls below can re-enable More on every path.
    FJob = 0;
    if (!reply.Ok) {
        FForm.ShowSearchMessage(
            true, tr("The station directory could not be searched: %1").arg(reply.Error));
        UpdateControls();
        return;
    }
    // Remembers which server answered, for later queries.
    RadioOptions().Extras()->SetDirectoryLastServer(reply.Server);
    // Counts every entry the server sent, not only the usable ones. With a Limit of 200: 150 kept
    // + 30 dropped + 20 repeated = 200 means more may exist; 120 in total means the results are
    // exhausted.
    const int sent =
        int(reply.Result.Stations.size()) + reply.Result.Dropped + reply.Result.Repeated;
    FReceived += sent;
    FMoreAvailable = sent >= FSearch.Limit;
    // Drops stations whose StationUuid already appears in an earlier page; each check scans all
    // results so far.
    for (const TDirectoryStation& s : reply.Result.Stations) {
        const bool known = std::any_of(FResults.begin(), FResults.end(), [&](const auto& r) {
            return r->Directory().StationUuid == s.StationUuid;
        });
        if (!known)
            FResults.push_back(std::make_unique<TDirectoryStationRecord>(s));
    }
    ShowResults();
    Q_EMIT ResultsChanged();
    // An empty message clears the message shown while searching.
    FForm.ShowSearchMessage(false, FResults.empty() ? tr("No station of the directory matches")
                                                    : QString());
    UpdateControls();
}

void TSearchDirectoryPart::ShowResults() {
    // Taken before the rebuild, because BeginList/EndList replace the rows.
    const Cardinal keep = SelectedRowUID();
    FList.BeginList();
    for (std::size_t i = 0; i < FResults.size(); ++i) {
        // The row's UID names the result; the record itself stays outside the catalogue.
        TDirectoryStationRecord& r = *FResults[i];
        // Row i gets UID DirectoryRowUIDBase + i only while AddStation copies it into the list;
        // resetting to 0 afterwards leaves the record itself without a UID.
        r.SetUID(DirectoryRowUIDBase + Cardinal(i));
        FList.AddStation(r);
        r.SetUID(0);
    }
    FList.EndList();
    // Finds the row whose UID role equals the remembered one, so the selection survives a More
    // Results.
    if (keep != 0 && FList.Tree()) {
        // After "More Results" the selection stays where it was.
        auto* model = FList.Tree()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data(StationUIDRole).value<Cardinal>() == keep) {
                FList.Tree()->setCurrentIndex(index);
                break;
            }
        }
    }
    // The count gets a "+" while more pages exist, e.g. "200+".
    FForm.ResultsPane()->SetText(QLocale().toString(qlonglong(FResults.size())) +
                                 (FMoreAvailable ? QStringLiteral("+") : QString()));
    // The connection is made on every call; Qt::UniqueConnection keeps it to one per selection
    // model.
    if (FList.Tree() && FList.Tree()->selectionModel())
        connect(FList.Tree()->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &TSearchDirectoryPart::UpdateControls, Qt::UniqueConnection);
}

const TDirectoryStationRecord* TSearchDirectoryPart::Result(Cardinal rowUID) const {
    // The first test keeps the unsigned subtraction from wrapping; UIDs below the base, such as
    // catalogue UIDs, give nullptr.
    if (rowUID < DirectoryRowUIDBase || rowUID - DirectoryRowUIDBase >= FResults.size())
        return nullptr;
    return FResults[rowUID - DirectoryRowUIDBase].get();
}

Cardinal TSearchDirectoryPart::SelectedRowUID() const {
    if (!Active() || !FList.Tree())
        return 0;
    const QModelIndex index = FList.Tree()->currentIndex();
    const Cardinal uid = index.isValid() ? index.data(StationUIDRole).value<Cardinal>() : 0;
    // A row that does not map to a current result reports 0, so callers treat it as no selection.
    return Result(uid) ? uid : 0;
}

bool TSearchDirectoryPart::Play(Cardinal rowUID) {
    const TDirectoryStationRecord* r = Result(rowUID);
    if (!r)
        return false;
    if (OnPlay)
        OnPlay(std::make_unique<TDirectoryStationRecord>(r->Directory()));
    return true;
}

void TSearchDirectoryPart::AddSelected(bool favorite) {
    const TDirectoryStationRecord* r = Result(SelectedRowUID());
    // With nothing selected or no writable database, nothing happens and no message is shown.
    if (!r || !FDB || !FDB->CanWrite())
        return;
    try {
        // A station the catalogue already has (by any of its addresses) is not added again.
        Cardinal existing = 0;
        // Tries each stream address of the result until one matches a catalogue station;
        // `existing` is the out value that ends the loop.
        for (const QString& address : r->Directory().StreamAddresses()) {
            Cardinal srcuid = 0;
            FDB->Reader().Search().StationUIDFromSourceLocation(address, existing, srcuid);
            if (existing != 0)
                break;
        }
        TRadioDBWriter& writer = FDB->Writer();
        // For a station that is already stored, only the favourite flag may change. It is written
        // only when asked for and not yet set; otherwise the user is just told the station is
        // present.
        if (existing != 0) {
            std::unique_ptr<TStation> stored;
            if (favorite && FDB->Reader().Stations().StationComplete(existing, false, stored) &&
                stored && !stored->UserInfo().IsFavorite()) {
                stored->UserInfo().SetIsFavorite(true);
                writer.Station().UserInfo(*stored);
                FForm.ShowSearchMessage(false, tr("\"%1\" is in the catalogue already and is now "
                                                  "one of the Favorites")
                                                   .arg(stored->Name()));
            } else
                FForm.ShowSearchMessage(false, tr("\"%1\" is in the catalogue already")
                                                   .arg(stored ? stored->Name() : r->Name()));
        } else {
            // A copy takes the favourite flag, so the listed result stays unchanged.
            TDirectoryStationRecord copy(r->Directory());
            copy.UserInfo().SetIsFavorite(favorite);
            // The attached writer is detached on both paths; the inner catch detaches and then
            // rethrows, so the outer handler still reports the error.
            auto* editWriter = writer.AttachWriter<TRadioDBStationEditWriter>();
            try {
                editWriter->AddStation(copy);
            } catch (...) {
                writer.DetachWriter(editWriter);
                throw;
            }
            writer.DetachWriter(editWriter);
            FForm.ShowSearchMessage(
                false, favorite ? tr("\"%1\" was added to Favorites").arg(copy.Name())
                                : tr("\"%1\" was added to the catalogue").arg(copy.Name()));
        }
        // Runs after either branch, including the one that wrote nothing.
        if (OnCatalogueChanged)
            OnCatalogueChanged();
    } catch (const std::exception& e) {
        // Any std::exception from lookup or writing ends up as a search message instead of leaving
        // this slot.
        FForm.ShowSearchMessage(
            true, tr("The station could not be added: %1").arg(ExceptionShownMessage(e)));
    }
}
