#pragma once
// The search window's second source: the community station directory. Beside the search box
// the user chooses "Catalogue" or "Directory"; for the directory a row of filters appears (tag,
// country, language, codec, minimum bit rate, order) and buttons to fetch more results and to
// add the selected station to the catalogue or to Favorites. Results fill the window's station
// list; a row plays the directory's station at once, without storing it.
// Threading: main thread only; the directory client's workers post back to it.

#include "clsDirectoryClient.h"
#include "clsDirectoryStationRecord.h"
#include "glbDecl.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QBoxLayout;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;
class TRadioDB;
class TRadioSearchForm;
class TStation;
class TStationsFrameController;

// Rows of directory results carry UIDs from here up; catalogue stations never reach them.
constexpr Cardinal DirectoryRowUIDBase = 0xF0000000u;

class TSearchDirectoryPart : public QObject {
    Q_OBJECT
public:
    // Puts the source choice at the start of `searchRow`, the filter row into `column` after
    // the panel at `filterIndex`, and the buttons at the start of `buttonRow`.
    TSearchDirectoryPart(TRadioSearchForm& form, TStationsFrameController& list,
                         QBoxLayout* searchRow, QBoxLayout* column, int filterIndex,
                         QBoxLayout* buttonRow);
    ~TSearchDirectoryPart() override;

    // The directory is the chosen source.
    bool Active() const;
    void SetActive(bool directory);

    // Starts a search with the search text and the filters; a running one is cancelled.
    void RunSearch(const QString& text);
    // Fetches the next page of the last search.
    void MoreResults();
    // Plays the result of this row UID (false when it is none of this part's rows).
    bool Play(Cardinal rowUID);
    // Adds the selected result to the catalogue, as a favourite when asked; a station whose
    // address the catalogue has already is not added twice (it only becomes a favourite).
    void AddSelected(bool favorite);

    // Where added stations go; not owned. Without it the add buttons are disabled.
    void SetDatabase(TRadioDB* db);
    // Replaces the settings the client takes from the options (tests).
    void SetSettingsForTesting(const TDirectorySettings& settings);

    // Plays a station that is not in the catalogue.
    std::function<void(std::unique_ptr<TStation> station)> OnPlay;
    // Stations were added or became favourites.
    std::function<void()> OnCatalogueChanged;

    bool Busy() const { return FJob != 0; }
    int ResultCount() const { return int(FResults.size()); }
    const TDirectoryStationRecord* Result(Cardinal rowUID) const;

    QComboBox* SourceBox() const { return cbSource; }
    QWidget* FilterPanel() const { return FFilters; }
    QLineEdit* TagBox() const { return edTag; }
    QLineEdit* CountryBox() const { return edCountry; }
    QLineEdit* LanguageBox() const { return edLanguage; }
    QLineEdit* CodecBox() const { return edCodec; }
    QSpinBox* MinBitrateBox() const { return sbMinBitrate; }
    QComboBox* OrderBox() const { return cbOrder; }
    QPushButton* MoreButton() const { return btnMore; }
    QPushButton* AddButton() const { return btnAdd; }
    QPushButton* FavoriteButton() const { return btnFavorite; }

Q_SIGNALS:
    // The source changed (the form refreshes its own controls).
    void ActiveChanged(bool directory);
    // The rows of the list were replaced.
    void ResultsChanged();

private:
    void Start();
    void Replied(const TDirectoryReply& reply);
    void ShowResults();
    void UpdateControls();
    Cardinal SelectedRowUID() const;
    TDirectorySettings Settings() const;

    TRadioSearchForm& FForm;
    TStationsFrameController& FList;
    TRadioDB* FDB = nullptr;
    std::unique_ptr<TDirectoryClient> FClient;
    std::unique_ptr<TDirectorySettings> FTestSettings;
    TDirectorySearch FSearch;
    quint32 FJob = 0;
    bool FMoreAvailable = false;
    int FReceived = 0; // entries the directory sent for the search so far, unusable ones too
    std::vector<std::unique_ptr<TDirectoryStationRecord>> FResults;

    QComboBox* cbSource = nullptr;
    QWidget* FFilters = nullptr;
    QLineEdit* edTag = nullptr;
    QLineEdit* edCountry = nullptr;
    QLineEdit* edLanguage = nullptr;
    QLineEdit* edCodec = nullptr;
    QSpinBox* sbMinBitrate = nullptr;
    QComboBox* cbOrder = nullptr;
    QPushButton* btnMore = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnFavorite = nullptr;
};
