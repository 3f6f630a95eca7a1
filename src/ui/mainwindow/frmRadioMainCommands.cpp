// The main window's Preferences, Add Station, Edit Station, Browse Stations, Favorites and
// History commands: their handlers, the windows they open and what the window refreshes after a
// change (menus, readout, search results, the options it uses while running).

#include "Format.h"
#include "clsConfig.h"
#include "clsOptions.h"
#include "clsRadioDB.h"
#include "clsRadioSession.h"
#include "clsReadoutController.h"
#include "clsStation.h"
#include "clsStationMenuLoader.h"
#include "frmBrowseStations.h"
#include "frmPreferences.h"
#include "frmRadioMain.h"
#include "frmSearch.h"
#include "frmStationEdit.h"
#include "frmStationManager.h"
#include "uiApplication.h"
#include "uiWindowUtil.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>

void TRadioMainForm::ConnectCommandHandlers() {
    // These six actions were made with an empty handler, and so are disabled. This must follow
    // CreateActions' make calls, which assign the pointers.
    const std::pair<QAction*, std::function<void()>> handlers[] = {
        {FActions.aPreferences, [this] { ShowPreferences(); }},
        {FActions.aStationAdd, [this] { AddStation(); }},
        {FActions.aStationEdit, [this] { EditStation(); }},
        {FActions.aBrowseStations, [this] { ShowBrowseStations(); }},
        {FActions.aFavorites, [this] { ShowStationManager(true); }},
        {FActions.aHistory, [this] { ShowStationManager(false); }},
    };
    for (const auto& [action, handler] : handlers)
        connect(action, &QAction::triggered, this, [handler] { GuardedCall(handler); });
    // Preferences work from the start; the others need the catalogue (stage "Database").
    FActions.aPreferences->setEnabled(true);
}

void TRadioMainForm::EnableCommandActions() {
    // Browse Stations, Favorites and History follow whether the catalogue is open; Add and Edit
    // Station are not in this list.
    for (QAction* action : {FActions.aBrowseStations, FActions.aFavorites, FActions.aHistory})
        action->setEnabled(FRadioDB->IsOpen());
}

// ---- Preferences -----------------------------------------------------------------------------

void TRadioMainForm::ShowPreferences() {
    TPreferencesForm form(FConfig.Options(), this);
    // A rejected dialog leaves the options neither applied nor saved.
    if (form.exec() != QDialog::Accepted)
        return;
    // The options are applied before the write check, so they take effect for this run even when
    // they cannot be saved.
    ApplyOptions();
    if (FConfig.ConfigFileUnreadable() || !FConfig.CanWriteConfig()) {
        ShowNotification(tr("The settings apply until the program ends: the options file cannot "
                            "be written"),
                         nsWarning);
        return;
    }
    FConfig.SaveConfig();
}

void TRadioMainForm::ApplyOptions() {
    TRadioOptions& options = FConfig.Options();
    FPlayTimer->setInterval(options.Display()->VUMeterRefreshIntervalMS());
    // Either menu loader may be null. Each one that exists gets its options and rebuilds its menu.
    if (FFavoritesMenuLoader) {
        FFavoritesMenuLoader->SetOptions(*options.FavoritesMenu());
        FFavoritesMenuLoader->UpdateUI();
    }
    if (FHistoryMenuLoader) {
        FHistoryMenuLoader->SetOptions(*options.HistoryMenu());
        FHistoryMenuLoader->UpdateUI();
    }
    // qobject_cast gives null when no search window is open, so only an open one rereads its
    // options.
    if (auto* search = qobject_cast<TRadioSearchForm*>(FSearchWindow.data()))
        search->RefreshOptions();
}

// ---- Add and Edit Station --------------------------------------------------------------------

TStation* TRadioMainForm::PlayingStation() const {
    return FFront ? FFront->PlayingStation() : nullptr;
}

void TRadioMainForm::AddStation() {
    if (!FRadioDB->IsOpen())
        return;
    TStationEditForm form(*FRadioDB, nullptr, this);
    // A station typed in as an address is offered for keeping.
    TStation* playing = PlayingStation();
    // Only a playing station that is not in the catalogue and has at least one source counts as
    // typed in. Its first source and its name are prefilled.
    const bool keepCustom = playing && !playing->StoredInDB() && playing->Sources().Count() > 0;
    if (keepCustom) {
        form.AddSourceAddress(playing->Sources()[0].Location(), playing->Sources()[0].Bitrate());
        form.Field(sfName)->setText(playing->Name());
        // The name is selected so that typing replaces it.
        form.Field(sfName)->selectAll();
    }
    RunStationDialog(form, keepCustom);
}

void TRadioMainForm::EditStation() {
    if (!FRadioDB->IsOpen())
        return;
    // Zero means that no station has been chosen yet.
    Cardinal uid = 0;
    // The search window's selected station while that window is the active one.
    auto* search = qobject_cast<TRadioSearchForm*>(FSearchWindow.data());
    // The search selection wins only while that window is active; otherwise the playing station is
    // used.
    if (search && search->isActiveWindow())
        uid = search->SelectedStationUID();
    TStation* playing = PlayingStation();
    if (uid == 0 && playing) {
        // A playing station outside the catalogue has no stored record to load, so Edit turns into
        // Add with the prefilled fields.
        if (!playing->StoredInDB()) {
            AddStation(); // a custom station is edited by keeping it
            return;
        }
        uid = playing->UID();
    }
    if (uid == 0) {
        ShowNotification(tr("Play or select a station to edit it"), nsWarning);
        return;
    }
    std::unique_ptr<TStation> stored;
    // A failed lookup or a null result ends with a warning that names the UID.
    if (!FRadioDB->Reader().Stations().StationComplete(uid, true, stored) || !stored) {
        ShowNotification(Format(tr("Could not access requested station: ID %d does not "
                                   "exist in database."),
                                {uid}),
                         nsWarning);
        return;
    }
    TStationEditForm form(*FRadioDB, std::move(stored),
                          search && search->isActiveWindow() ? static_cast<QWidget*>(search)
                                                             : this);
    RunStationDialog(form, false);
}

void TRadioMainForm::RunStationDialog(TStationEditForm& form, bool keepsPlayingStation) {
    // Testing a source in the dialog starts that station through the front.
    form.OnTestSource = [this](std::unique_ptr<TStation> station) {
        FFront->StartStation(std::move(station), true);
    };
    // Cancelling, or closing with nothing written, changes nothing and skips the catalogue notice.
    if (form.exec() != QDialog::Accepted || !form.Written())
        return;
    const Cardinal uid = form.SavedUID();
    // The playing station takes the stored texts (and, when it was typed in, its new UID).
    TStation* playing = PlayingStation();
    // The playing copy is updated when it has the saved UID, or when it is the typed-in station
    // that Add just kept, which then takes the saved UID.
    if (playing && (playing->UID() == uid || (keepsPlayingStation && !playing->StoredInDB()))) {
        std::unique_ptr<TStation> stored;
        // If reloading the stored station fails, the playing copy stays as it was.
        if (FRadioDB->Reader().Stations().StationComplete(uid, false, stored) && stored) {
            playing->SetUID(uid);
            playing->SetName(stored->Name());
            playing->SetGenre(stored->Genre());
            playing->SetNetwork(stored->Network());
            playing->SetCountry(stored->Country());
            playing->SetRegion(stored->Region());
            playing->SetCity(stored->City());
            playing->SetArea(stored->Area());
            playing->SetLanguage(stored->Language());
            playing->SetTagline(stored->Tagline());
            playing->SetWebsite(stored->Website());
            playing->SetUserMode(stored->UserMode());
            playing->UserInfo().SetIsFavorite(stored->UserInfo().IsFavorite());
            FReadout->ShowStation(playing);
            StationFieldsChanged(*playing);
            UpdateFavoriteAction();
        }
    }
    // Every written save is reported to the front, whether or not the playing copy changed.
    FFront->CatalogueEdited();
}

// The front's CatalogueChanged: the station menus are rebuilt, the windows that show stations
// read them again.
void TRadioMainForm::CatalogueChanged(TCatalogueChanges changes) {
    if (changes.testFlag(TCatalogueChange::Favorites)) {
        // Open menus are cancelled before the loader rebuilds; a null loader is skipped.
        CancelOpenMenus();
        if (FFavoritesMenuLoader)
            FFavoritesMenuLoader->UpdateUI();
    }
    if (changes.testFlag(TCatalogueChange::History)) {
        CancelOpenMenus();
        if (FHistoryMenuLoader)
            FHistoryMenuLoader->UpdateUI();
    }
    // Windows are refreshed only for the Stations flag, and a search with an empty pattern is not
    // run again.
    if (!changes.testFlag(TCatalogueChange::Stations))
        return;
    if (auto* search = qobject_cast<TRadioSearchForm*>(FSearchWindow.data()))
        if (!search->Pattern().isEmpty())
            search->RunSearch();
    if (auto* browse = qobject_cast<TBrowseStationsForm*>(FBrowseWindow.data()))
        browse->Refresh();
    for (QWidget* window : {FFavoritesWindow.data(), FHistoryWindow.data()})
        if (auto* manager = qobject_cast<TStationManagerForm*>(window))
            manager->Refresh();
}

// ---- Browse Stations, Favorites and History ----------------------------------------------

void TRadioMainForm::ShowBrowseStations() {
    if (!FRadioDB->IsOpen())
        return;
    // Made once. The QPointer turns null when the window is destroyed, and the next call builds a
    // new one.
    if (!FBrowseWindow) {
        auto* form = new TBrowseStationsForm(this, &FRadioDB->Reader());
        // The callback's first argument is ignored; the chosen UID plays through GuardedCall.
        form->OnStationSelected = [this](const void*, Cardinal uid) {
            GuardedCall([this, uid] { FFront->PlayStationByUID(uid, true); });
        };
        FBrowseWindow = form;
    }
    ShowRestoredAndActivate(FBrowseWindow);
}

void TRadioMainForm::ShowStationManager(bool favorites) {
    if (!FRadioDB->IsOpen())
        return;
    // This is a reference to the member, so storing the new form below fills the right QPointer.
    QPointer<QWidget>& window = favorites ? FFavoritesWindow : FHistoryWindow;
    if (!window) {
        auto* form = new TStationManagerForm(this, *FRadioDB,
                                             favorites ? TStationManagerKind::smFavorites
                                                       : TStationManagerKind::smHistory);
        form->OnStationSelected = [this](const void*, Cardinal uid) {
            GuardedCall([this, uid] { FFront->PlayStationByUID(uid, true); });
        };
        // A change from the Favorites manager clears the playing copy's favorite flag. A change
        // from History zeroes its play count, play time and last-played value.
        form->OnChanged = [this](TStationManagerKind kind, Cardinal uid) {
            // The playing station's copy follows what was stored.
            TStation* playing = PlayingStation();
            // A UID of zero matches any station, so a stored playing copy is then reset whatever
            // its UID.
            if (playing && playing->StoredInDB() && (uid == 0 || playing->UID() == uid)) {
                if (kind == TStationManagerKind::smFavorites) {
                    playing->UserInfo().SetIsFavorite(false);
                    StationFieldsChanged(*playing);
                } else {
                    playing->History().SetPlayCount(0);
                    playing->History().SetPlayTime(0);
                    playing->History().SetLastPlayed(0);
                }
            }
            // The front hears of the edit even when the playing copy was not touched.
            FFront->CatalogueEdited();
        };
        window = form;
    }
    ShowRestoredAndActivate(window);
}
