/*
 * Implements the Assign/AssignTo double dispatch. Assign asks the source to copy itself into the
 * destination, and the base AssignTo throws EConvertError naming both classes. TStringList and
 * TCollection override Assign to copy their own kind and fall back to the base for anything else.
 */
#include "Persistent.h"

void TPersistent::Assign(const TPersistent* source) {
    if (source) {
        source->AssignTo(this);
        return;
    }
    // A null source throws with "nil" as the source name.
    AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* dest) const {
    dest->AssignError(this);
}

// For example, assigning a TStringList to a TCollection reaches here through the source's AssignTo
// and throws "Cannot assign a TStringList to a TCollection".
void TPersistent::AssignError(const TPersistent* source) const {
    const QString sourceName = source ? source->ClassName() : QStringLiteral("nil");
    throw EConvertError(
        TLocalText("TPlatform", "Cannot assign a %1 to a %2").arg(sourceName, ClassName()));
}

void TStringList::Assign(const TPersistent* source) {
    if (const auto* list = qobject_cast<const TStringList*>(source)) {
        FLines = list->FLines;
        return;
    }
    TPersistent::Assign(source);
}

// Checked against Count(); e.g. index 3 of a three-item collection throws EListError.
TCollectionItem* TCollection::Item(int index) const {
    if (index < 0 || index >= Count())
        throw EListError(TLocalText("TPlatform", "List index out of bounds (%1)").arg(index));
    return FItems[static_cast<std::size_t>(index)].get();
}

TCollectionItem* TCollection::Add() {
    FItems.push_back(FFactory());
    return FItems.back().get();
}

void TCollection::Assign(const TPersistent* source) {
    if (const auto* other = qobject_cast<const TCollection*>(source)) {
        // The collection is cleared first. Each copy is then made by this collection's own factory
        // and filled through that item's Assign, so the items keep this collection's class.
        Clear();
        for (int i = 0; i < other->Count(); ++i)
            Add()->Assign(other->Item(i));
        return;
    }
    TPersistent::Assign(source);
}
