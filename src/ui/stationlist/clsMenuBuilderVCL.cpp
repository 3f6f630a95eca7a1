/*
 * Puts built items on a QMenu as QActions that carry their UID and mirror the shared action's
 * enabled state. An item's trigger goes through TriggerFrom, which stores the item and its UID on
 * the shared action for the length of the trigger, where the static readers find them. A depth
 * counter lets RemoveMenuItems defer deleting items while a trigger is running.
 */
#include "clsMenuBuilderVCL.h"

#include <QAction>
#include <QMenu>

namespace {

const char* const TriggeringItemProperty = "quorvanelTriggeringItem";

// A caption as menu text: '&' shown as itself, no tab (which would start a shortcut column).
QString MenuText(const QString& caption) {
    QString text = caption;
    // "Rock & Roll" becomes "Rock && Roll", which the menu shows with one ampersand.
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}

} // namespace

TVCLMenuBuilder::TVCLMenuBuilder(QMenu* aParentMenuItem, QObject* aItemOwner, QAction* aAction)
    : TMenuBuilder(aAction, aItemOwner), FParentMenuItem(aParentMenuItem) {}

TVCLMenuBuilder::~TVCLMenuBuilder() {
    try {
        RemoveMenuItems();
    } catch (...) {
        // Items left behind belong to their owner and go with it.
    }
}

Cardinal TVCLMenuBuilder::ItemUID(const QAction* item) {
    return item != nullptr ? item->data().toUInt() : 0;
}

Cardinal TVCLMenuBuilder::TriggeredUID(const QAction* sharedAction) {
    return sharedAction != nullptr ? sharedAction->data().toUInt() : 0;
}

QAction* TVCLMenuBuilder::TriggeringItem(const QAction* sharedAction) {
    if (sharedAction == nullptr)
        return nullptr;
    return qobject_cast<QAction*>(sharedAction->property(TriggeringItemProperty).value<QObject*>());
}

void TVCLMenuBuilder::AddMenuItem(Cardinal uid, const QString& caption) {
    if (FParentMenuItem == nullptr)
        throw ERadioInternalError(
            QStringLiteral("TVCLMenuBuilder.AddMenuItem: the parent menu is gone"));
    // Without an item owner, the menu owns the items.
    QObject* owner = ItemOwner() != nullptr ? ItemOwner() : FParentMenuItem.data();
    auto* item = new QAction(MenuText(caption), owner);
    item->setData(QVariant::fromValue(uid));
    if (QAction* shared = Action()) {
        item->setEnabled(shared->isEnabled());
        // Connected in the item's context, so the update stops once the item is deleted.
        QObject::connect(shared, &QAction::changed, item,
                         [item, shared] { item->setEnabled(shared->isEnabled()); });
    }
    QObject::connect(item, &QAction::triggered, item, [this, item] { TriggerFrom(item); });
    FParentMenuItem->addAction(item);
    FItems.append(item);
}

void TVCLMenuBuilder::RemoveMenuItems() {
    // Works from the end of the list; an item already deleted elsewhere shows as null and is only
    // counted down.
    while (FCreatedItemCount > 0 && !FItems.isEmpty()) {
        QPointer<QAction> item = FItems.takeLast();
        --FCreatedItemCount;
        if (item == nullptr)
            continue;
        if (FParentMenuItem != nullptr)
            FParentMenuItem->removeAction(item);
        item->disconnect();
        // An item whose activation is still running is freed once it has returned.
        if (FTriggerDepth > 0)
            item->deleteLater();
        else
            delete item;
    }
    FCreatedItemCount = 0;
    FItems.clear();
}

void TVCLMenuBuilder::TriggerFrom(QAction* item) {
    QAction* shared = Action();
    // A disabled shared action is not triggered, even if the item's own state lags behind.
    if (shared == nullptr || !shared->isEnabled())
        return;
    struct TDepth {
        int& depth;
        QPointer<QAction> action;
        ~TDepth() {
            --depth;
            if (action != nullptr) {
                action->setProperty(TriggeringItemProperty, QVariant());
                action->setData(QVariant());
            }
        }
    } guard{++FTriggerDepth, shared};
    shared->setProperty(TriggeringItemProperty, QVariant::fromValue<QObject*>(item));
    shared->setData(item->data());
    shared->trigger();
}
