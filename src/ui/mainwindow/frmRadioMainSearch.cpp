// The search window as the main window opens it: one at a time, created on first use, playing
// the station the user picks.

#include "clsRadioDB.h"
#include "frmRadioMain.h"
#include "frmSearch.h"
#include "frmSearchDirectory.h"
#include "uiApplication.h"

void TRadioMainForm::ShowSearchWindow() {
    if (!FSearchWindow) {
        auto* form = new TRadioSearchForm(this, &FRadioDB->Reader());
        form->OnDestroyEvent = [this](const void*) { FSearchWindow = nullptr; };
        form->OnStationSelected = [this](const void*, Cardinal uid) {
            if (uid != 0)
                GuardedCall([this, uid] { FFront->PlayStationByUID(uid, true); });
        };
        // Stations of the station directory play without being stored.
        form->DirectoryPart()->SetDatabase(FRadioDB.get());
        form->DirectoryPart()->OnPlay = [this](std::unique_ptr<TStation> station) {
            GuardedCall([this, &station] { FFront->StartStation(std::move(station), true); });
        };
        form->DirectoryPart()->OnCatalogueChanged = [this] { FFront->FavoritesEdited(); };
        // Edit Station (F2) also edits the station selected in the search window.
        form->addAction(FActions.aStationEdit);
        FSearchWindow = form;
    }
    static_cast<TRadioSearchForm*>(FSearchWindow.data())->ShowSearchWindow();
}
