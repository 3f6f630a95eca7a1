#pragma once
// The station lists at the end of the Favorites and History menus: station stubs read from the
// catalogue, handed one at a time to a menu builder.
// Threading: main thread only.

#include "clsMenuBuilder.h"
#include "clsOptionGroups.h"
#include "clsStationStub.h"
#include "clsUILoader.h"

#include <memory>

class TStationMenuLoader : public TUILoader {
public:
    // Takes ownership of `aBuilder` and becomes its item source.
    TStationMenuLoader(TRadioDBReader* aDBReader, std::unique_ptr<TMenuBuilder> aBuilder);
    ~TStationMenuLoader() override;

    // The loader's own copy of the menu options. Writing copies the values and rebuilds.
    const TAuxMenuOptions& Options() const { return *FOptions; }
    void SetOptions(const TAuxMenuOptions& value);

    TMenuBuilder& Builder() const { return *FBuilder; }
    // The stations of the current menu, in menu order.
    const TStationStubList& Stubs() const { return FStubs; }

protected:
    void DoBuildUI() override;
    void DoRemoveUI() override;
    // Appends at most MaxMenuItemCount stubs of this menu's stations to `stubs`.
    virtual void LoadStubs(TRadioDBReader& reader, TStationStubList& stubs) = 0;

    TAuxMenuOptions& MutableOptions() const { return *FOptions; }

private:
    void NextItem(Cardinal& uid, QString& caption, bool& stop);

    std::unique_ptr<TAuxMenuOptions> FOptions;
    TStationStubList FStubs;
    std::unique_ptr<TMenuBuilder> FBuilder;
    Integer FCurStubIdx = -1;
};

// Favourite stations, with the program's favourites-menu options.
class TFavoritesMenuLoader : public TStationMenuLoader {
public:
    TFavoritesMenuLoader(TRadioDBReader* aDBReader, std::unique_ptr<TMenuBuilder> aBuilder);

protected:
    void LoadStubs(TRadioDBReader& reader, TStationStubList& stubs) override;
};

// Recently played stations, with the program's history-menu options.
class THistoryMenuLoader : public TStationMenuLoader {
public:
    THistoryMenuLoader(TRadioDBReader* aDBReader, std::unique_ptr<TMenuBuilder> aBuilder);

protected:
    void LoadStubs(TRadioDBReader& reader, TStationStubList& stubs) override;
};
