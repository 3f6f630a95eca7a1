#pragma once
// The menu builder on a QMenu: each item is a QAction appended at the end of the menu, carrying
// the station UID in its data and triggering the shared action when chosen.
//
// How the shared action's handler learns which item fired: while the item triggers the shared
// action, the shared action's data() holds the item's UID (TriggeredUID) and TriggeringItem names
// the item; both are cleared again when the handler returns. The item's own data() is its UID
// (ItemUID).
// Threading: main thread only.

#include "clsMenuBuilder.h"

#include <QList>
#include <QPointer>

class QMenu;

class TVCLMenuBuilder : public TMenuBuilder {
public:
    // Items go under `aParentMenuItem`, are owned by `aItemOwner` (the menu when null) and
    // trigger `aAction`; they are enabled exactly while `aAction` is. None of the three is owned.
    TVCLMenuBuilder(QMenu* aParentMenuItem, QObject* aItemOwner, QAction* aAction);
    ~TVCLMenuBuilder() override;

    QMenu* ParentMenuItem() const { return FParentMenuItem; }

    // The UID of a created item; 0 for anything else.
    static Cardinal ItemUID(const QAction* item);
    // While the shared action is being triggered by an item: that item's UID (else 0) ...
    static Cardinal TriggeredUID(const QAction* sharedAction);
    // ... and the item itself (else null).
    static QAction* TriggeringItem(const QAction* sharedAction);

protected:
    void AddMenuItem(Cardinal uid, const QString& caption) override;
    void RemoveMenuItems() override;

private:
    void TriggerFrom(QAction* item);
    QPointer<QMenu> FParentMenuItem;
    QList<QPointer<QAction>> FItems;
    int FTriggerDepth = 0;
};
