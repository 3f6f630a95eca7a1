/*
 * Builds the Favorites or History station menu on demand. DoBuildUI clears the stub list, lets the
 * subclass append stubs through LoadStubs and resets the cursor. It then starts the builder, which
 * pulls one item at a time through the NextItem callback until stop is set. SetOptions copies new
 * options into the loader's own copy and rebuilds only while the menu is built.
 */
#include "clsStationMenuLoader.h"

#include "clsOptions.h"
#include "clsRadioDB.h"

namespace {
constexpr Integer InitialStubCapacity = 50;
}

TStationMenuLoader::TStationMenuLoader(TRadioDBReader* aDBReader,
                                       std::unique_ptr<TMenuBuilder> aBuilder)
    : TUILoader(aDBReader), FOptions(std::make_unique<TAuxMenuOptions>()),
      FStubs(InitialStubCapacity), FBuilder(std::move(aBuilder)) {
    // The base options are reset here; subclass constructors then assign their own menu options
    // over them.
    FOptions->Reset();
    if (!FBuilder)
        throw ERadioInternalError(QStringLiteral("TStationMenuLoader.Create: no menu builder"));
    // The callback captures this. The destructor clears it, so the builder never calls into a
    // destroyed loader.
    FBuilder->SetOnItem([this](TMenuBuilder*, Cardinal& uid, QString& caption, bool& stop) {
        NextItem(uid, caption, stop);
    });
}

TStationMenuLoader::~TStationMenuLoader() {
    // Exceptions from RemoveUI are swallowed, because a destructor must not throw.
    try {
        RemoveUI();
    } catch (...) {
        // The builder frees what is left of its items below.
    }
    FBuilder->SetOnItem(nullptr);
}

void TStationMenuLoader::SetOptions(const TAuxMenuOptions& value) {
    FOptions->Assign(&value);
    UpdateUI();
}

void TStationMenuLoader::DoBuildUI() {
    FStubs.Clear(FOptions->MaxMenuItemCount() + 1);
    if (DBReader() == nullptr)
        throw ERadioDBError(QStringLiteral("TStationMenuLoader.LoadStubs: Database is not open"));
    LoadStubs(*DBReader(), FStubs);
    // -1 so that the builder's first request moves to stub 0.
    FCurStubIdx = -1;
    try {
        FBuilder->BuildMenu();
    } catch (...) {
        // No half-built menu stays behind: the loader is inactive after a failed build.
        FBuilder->KillMenu();
        throw;
    }
}

void TStationMenuLoader::DoRemoveUI() {
    FBuilder->KillMenu();
}

void TStationMenuLoader::NextItem(Cardinal& uid, QString& caption, bool& stop) {
    ++FCurStubIdx;
    // With 3 stubs, requests get indexes 0, 1 and 2; the fourth request sets stop.
    if (FCurStubIdx >= FStubs.Count()) {
        stop = true;
        return;
    }
    const TStationStub& stub = FStubs[FCurStubIdx];
    uid = stub.UID();
    // A station without a name gets no item; numbers always give the position in the list.
    if (stub.Name().isEmpty()) {
        caption.clear();
        return;
    }
    caption = FOptions->NumberAuxMenuItems()
                  ? QStringLiteral("%1 %2").arg(FCurStubIdx + 1).arg(stub.Name())
                  : stub.Name();
}

// ---- Favorites and History -----------------------------------------------------------------

TFavoritesMenuLoader::TFavoritesMenuLoader(TRadioDBReader* aDBReader,
                                           std::unique_ptr<TMenuBuilder> aBuilder)
    : TStationMenuLoader(aDBReader, std::move(aBuilder)) {
    // Starts from the program's favourites-menu options; the history loader does the same with the
    // history-menu options.
    MutableOptions().Assign(RadioOptions().FavoritesMenu());
}

void TFavoritesMenuLoader::LoadStubs(TRadioDBReader& reader, TStationStubList& stubs) {
    reader.Auxiliary().FavoritesMenu(stubs, Options().ItemSelectionMethod(),
                                     Options().MaxMenuItemCount());
}

THistoryMenuLoader::THistoryMenuLoader(TRadioDBReader* aDBReader,
                                       std::unique_ptr<TMenuBuilder> aBuilder)
    : TStationMenuLoader(aDBReader, std::move(aBuilder)) {
    MutableOptions().Assign(RadioOptions().HistoryMenu());
}

void THistoryMenuLoader::LoadStubs(TRadioDBReader& reader, TStationStubList& stubs) {
    reader.Auxiliary().HistoryMenu(stubs, Options().ItemSelectionMethod(),
                                   Options().MaxMenuItemCount());
}
