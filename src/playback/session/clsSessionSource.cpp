/*
 * Builds and walks the tree of candidates for one play session. The station's sources are copied
 * into session nodes, put in their order of trial by the quicksort, and moved so that the
 * preferred source comes first. They are then chained as top-level link items. The list's first
 * item owns the rest through the sibling and child links, so deleting it frees the whole tree.
 * Children are added under the cursor's current item and dropped again by Reset. The cursor moves
 * through the tree in pre-order.
 */
#include "clsSessionSource.h"

#include "clsStation.h"

#include <vector>

// ---- TSourceResult ------------------------------------------------------------------------

void TSourceResult::Reset() {
    TResultInfo::Reset();
    FIsPlaying = false;
}

void TSourceResult::Assign(const TResultInfo& source) {
    if (&source == this)
        return;
    // The source UID is taken only from another TSourceResult; a plain TResultInfo leaves this
    // result's UID as it was.
    if (const auto* other = dynamic_cast<const TSourceResult*>(&source))
        FSourceUID = other->FSourceUID;
    TResultInfo::Assign(source);
}

// ---- TSessionSource -----------------------------------------------------------------------

TSessionSource::TSessionSource(const TSource& fromSource)
    : TSource(fromSource.UID()), FResultInfo(std::make_unique<TSourceResult>(fromSource.UID())) {
    SetLocation(fromSource.Location()); // the playlist format is detected again
    SetBitrate(fromSource.Bitrate());
    SetErrorCount(fromSource.ErrorCount());
    SetReportedFailing(fromSource.ReportedFailing());
    // The copy constructor delegates here, so copying a session node also carries its title,
    // result and attempt ID. The link item is not copied, so the copy starts outside any tree.
    if (const auto* other = dynamic_cast<const TSessionSource*>(&fromSource)) {
        FTitle = other->FTitle;
        FResultInfo->Assign(*other->FResultInfo);
        FAttemptID = other->FAttemptID;
    }
}

TSessionSource::TSessionSource(const QString& aLocation, const QString& aTitle, Integer aBitrate)
    : TSource(0), FTitle(aTitle), FResultInfo(std::make_unique<TSourceResult>(0)) {
    SetLocation(aLocation);
    SetBitrate(aBitrate);
}

TSessionSource::~TSessionSource() = default;

bool TSessionSource::IsGenerated() const {
    // A node that has no link item yet counts as not generated.
    return FLinkItem != nullptr && FLinkItem->HasParent();
}

void TSessionSource::UIDChanged() {
    TSource::UIDChanged();
    // Keeps the result's UID equal to the node's UID whenever the UID changes.
    FResultInfo->FSourceUID = UID();
}

// ---- TLinkItem ----------------------------------------------------------------------------

TLinkItem::TLinkItem(std::unique_ptr<TSessionSource> aSessionSource)
    : FSessionSource(std::move(aSessionSource)) {
    // The back-pointer lets a node find its place in the tree; the destructor clears it before the
    // source itself is destroyed.
    FSessionSource->FLinkItem = this;
}

TLinkItem::~TLinkItem() {
    ClearChildren();
    TLinkItem* next = FNext;
    // FNext is cleared before the chain is destroyed, so this item no longer reaches the siblings
    // being freed.
    FNext = nullptr;
    DestroyChain(next);
    FSessionSource->FLinkItem = nullptr;
}

void TLinkItem::DestroyChain(TLinkItem* item) {
    while (item != nullptr) {
        TLinkItem* next = item->FNext;
        // Each item's links are cut before it is deleted, so its destructor finds no siblings. The
        // chain is therefore freed by this loop rather than by nested destructor calls.
        item->FNext = nullptr;
        item->FPrev = nullptr;
        delete item;
        item = next;
    }
}

void TLinkItem::AddSibling(TLinkItem* newLinkItem) {
    newLinkItem->FParent = FParent;
    newLinkItem->FPrev = this;
    newLinkItem->FNext = FNext;
    if (FNext != nullptr)
        FNext->FPrev = newLinkItem;
    FNext = newLinkItem;
}

void TLinkItem::AddLastSibling(TLinkItem* newLinkItem) {
    TLinkItem* last = this;
    while (last->FNext != nullptr)
        last = last->FNext;
    last->AddSibling(newLinkItem);
}

// The first child gets fresh sibling links; later children are appended after the last existing
// one.
void TLinkItem::AddChild(TLinkItem* newLinkItem) {
    if (FFirstChild == nullptr) {
        newLinkItem->FPrev = nullptr;
        newLinkItem->FNext = nullptr;
        FFirstChild = newLinkItem;
    } else {
        FFirstChild->AddLastSibling(newLinkItem);
    }
    newLinkItem->FParent = this;
}

void TLinkItem::Extract() {
    if (FPrev != nullptr)
        FPrev->FNext = FNext;
    if (FNext != nullptr)
        FNext->FPrev = FPrev;
    FPrev = nullptr;
    FNext = nullptr;
}

void TLinkItem::ClearChildren() {
    TLinkItem* child = FFirstChild;
    FFirstChild = nullptr;
    DestroyChain(child);
}

TLinkItem* TLinkItem::TopLevelParent() {
    TLinkItem* item = this;
    while (item->FParent != nullptr)
        item = item->FParent;
    return item;
}

// ---- Order of trial -----------------------------------------------------------------------

namespace {

// Reported-failing sources sort last, then fewer errors, then higher bit rate. For example, A (0
// errors, 128), B (0 errors, 320) and C (2 errors, 320) are ordered B, A, C.
int CompareSources(const TSessionSource* a, const TSessionSource* b) {
    if (a->ReportedFailing() != b->ReportedFailing())
        return a->ReportedFailing() ? 1 : -1;
    if (a->ErrorCount() != b->ErrorCount())
        return a->ErrorCount() < b->ErrorCount() ? -1 : 1;
    if (a->Bitrate() != b->Bitrate())
        return a->Bitrate() > b->Bitrate() ? -1 : 1;
    return 0;
}

// The in-place quicksort with the middle element as pivot; its order of equal elements is part
// of the behaviour (two equal sources come out in the reverse of their catalogue order).
void QuickSort(std::vector<TSessionSource*>& list, std::ptrdiff_t l, std::ptrdiff_t r) {
    // The left part is sorted by recursion, and the right part by setting l = i and looping. For
    // two equal entries: the pivot is list[0], both scans stop at once, and i=0, j=1, so the two
    // entries are swapped and come out reversed.
    std::ptrdiff_t i = 0;
    do {
        i = l;
        std::ptrdiff_t j = r;
        const TSessionSource* pivot = list[std::size_t((l + r) / 2)];
        do {
            while (CompareSources(list[std::size_t(i)], pivot) < 0)
                ++i;
            while (CompareSources(list[std::size_t(j)], pivot) > 0)
                --j;
            if (i <= j) {
                if (i != j)
                    std::swap(list[std::size_t(i)], list[std::size_t(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j)
            QuickSort(list, l, j);
        l = i;
    } while (i < r);
}

} // namespace

void SortSessionSources(std::vector<TSessionSource*>& list) {
    // Lists of 0 or 1 entries return early, so QuickSort never receives r = -1.
    if (list.size() > 1)
        QuickSort(list, 0, std::ptrdiff_t(list.size()) - 1);
}

// ---- TSessionSourceList -------------------------------------------------------------------

TSessionSourceList::TSessionSourceList(const TStation& station) : FStationUID(station.UID()) {
    // owned holds the nodes while order is sorted by pointer; each node is matched back to its
    // owner when it is linked into the chain.
    std::vector<std::unique_ptr<TSessionSource>> owned;
    std::vector<TSessionSource*> order;
    const TSourceList& sources = station.Sources();
    for (Integer i = 0; i < sources.Count(); ++i) {
        owned.push_back(std::make_unique<TSessionSource>(sources[i]));
        order.push_back(owned.back().get());
    }
    SortSessionSources(order);

    // A preferred UID of 0 means none. If the UID matches no source, the order stays as it was. A
    // match is moved to the front even if it is reported failing.
    if (station.PreferredSource() != 0) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i]->UID() == station.PreferredSource()) {
                TSessionSource* preferred = order[i];
                order.erase(order.begin() + std::ptrdiff_t(i));
                order.insert(order.begin(), preferred);
                break;
            }
        }
    }

    for (TSessionSource* node : order) {
        std::unique_ptr<TSessionSource> item;
        for (auto& o : owned) {
            if (o.get() == node) {
                item = std::move(o);
                break;
            }
        }
        auto* link = new TLinkItem(std::move(item));
        if (FFirst == nullptr)
            FFirst = link;
        else
            FFirst->AddLastSibling(link);
        ++FTopLevelCount;
    }
}

TSessionSourceList::~TSessionSourceList() {
    // Deleting the first item frees every top-level item, and with them all children, through the
    // ownership chain.
    FCurrent = nullptr;
    delete FFirst;
}

void TSessionSourceList::AddChildSource(std::unique_ptr<TSessionSource> newSource) {
    if (FCurrent == nullptr)
        throw ERadioInternalError(
            QStringLiteral("TSessionSourceList.AddChildSource: current source not assigned"));
    FCurrent->AddChild(new TLinkItem(std::move(newSource)));
}

bool TSessionSourceList::MoveToNext() {
    if (FCurrent == nullptr) {
        FCurrent = FFirst;
    } else if (FCurrent->HasChildren()) {
        FCurrent = FCurrent->FirstChild();
    } else {
        TLinkItem* item = FCurrent;
        // The loop climbs until it finds an ancestor that has a next sibling; past the last
        // top-level item the cursor becomes null.
        while (item != nullptr && item->Next() == nullptr)
            item = item->Parent();
        FCurrent = item != nullptr ? item->Next() : nullptr;
    }
    return FCurrent != nullptr;
}

void TSessionSourceList::Reset() {
    FCurrent = nullptr;
    // Only top-level items keep their places; deeper nodes go with their ancestors' children.
    for (TLinkItem* item = FFirst; item != nullptr; item = item->Next())
        item->ClearChildren();
}

TSessionSource* TSessionSourceList::CurrentSource() const {
    return FCurrent != nullptr ? &FCurrent->SessionSource() : nullptr;
}

TLinkItem* TSessionSourceList::Last() const {
    TLinkItem* item = FFirst;
    while (item != nullptr && item->Next() != nullptr)
        item = item->Next();
    return item;
}

bool TSessionSourceList::FindDatabaseSource(const TSessionSource& source,
                                            TSessionSource*& dbSource) const {
    dbSource = nullptr;
    // A node outside any tree has no top-level item, so there is no catalogue source to find.
    if (source.LinkItem() == nullptr)
        return false;
    TSessionSource& top = source.LinkItem()->TopLevelParent()->SessionSource();
    if (!top.StoredInDB())
        return false;
    dbSource = &top;
    return true;
}
