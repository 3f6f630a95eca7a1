#pragma once
// Builds a run of menu items one at a time from an item source (OnItem) and removes them again.
// Descendants put the items into a concrete menu.
// Threading: main thread only.

#include "clsUILoader.h"

class QAction;
class QObject;

class TMenuBuilder {
public:
    // `aAction` is the action every created item triggers; `aItemOwner` owns the created items.
    // Neither is owned.
    TMenuBuilder(QAction* aAction, QObject* aItemOwner);
    virtual ~TMenuBuilder() = default;
    TMenuBuilder(const TMenuBuilder&) = delete;
    TMenuBuilder& operator=(const TMenuBuilder&) = delete;

    // Asks OnItem for items until it says stop; items with an empty caption are skipped.
    // Raises ERadioInternalError when items of an earlier build are still there.
    void BuildMenu();
    // Removes the items of the last build.
    void KillMenu();

    const TMenuBuilderItemEvent& OnItem() const { return FOnItem; }
    void SetOnItem(TMenuBuilderItemEvent handler) { FOnItem = std::move(handler); }
    QAction* Action() const { return FAction; }
    QObject* ItemOwner() const { return FItemOwner; }
    // Items created by the last build and not removed yet.
    Integer CreatedItemCount() const { return FCreatedItemCount; }

protected:
    virtual void BeginBuild() {}
    virtual void EndBuild() {}
    virtual void BeginKill() {}
    virtual void EndKill() {}
    virtual void AddMenuItem(Cardinal uid, const QString& caption) = 0;
    virtual void RemoveMenuItems() = 0;

    Integer FCreatedItemCount = 0;

private:
    TMenuBuilderItemEvent FOnItem;
    QAction* FAction;
    QObject* FItemOwner;
};
