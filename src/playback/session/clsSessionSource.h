#pragma once
// The candidates a play session walks: a tree whose top level holds the station's own sources in
// the order of trial, and whose children are the addresses found while trying a node (playlist
// entries, redirection targets). Every node carries the result of its last attempt.
// Threading: main thread only.

#include "clsResultInfo.h"
#include "clsSource.h"

#include <memory>

class TStation;
class TLinkItem;

// The result of one attempt on a node, tied to the catalogue source it belongs to.
class TSourceResult : public TResultInfo {
public:
    explicit TSourceResult(Cardinal aSourceUID = 0) : FSourceUID(aSourceUID) {}

    Cardinal SourceUID() const { return FSourceUID; }
    bool IsPlaying() const { return FIsPlaying; }
    void SetIsPlaying(bool value) { FIsPlaying = value; }

    // Resets the result fields and the playing flag; the source UID stays.
    void Reset() override;
    // Copies the source UID when `source` is a TSourceResult, then the four result fields.
    void Assign(const TResultInfo& source) override;

private:
    friend class TSessionSource;
    Cardinal FSourceUID;
    bool FIsPlaying = false;
};

class TSessionSource : public TSource {
public:
    // A copy of a catalogue source: UID, location, bit rate and error count, no attempt, an empty
    // result. A TSessionSource also gives its title, result and attempt ID. The copy belongs to
    // no tree until one takes it.
    explicit TSessionSource(const TSource& fromSource);
    TSessionSource(const TSessionSource& fromSource)
        : TSessionSource(static_cast<const TSource&>(fromSource)) {}
    TSessionSource& operator=(const TSessionSource&) = delete;
    // A node found while trying another one: UID 0, error count 0, no attempt.
    TSessionSource(const QString& aLocation, const QString& aTitle, Integer aBitrate);
    ~TSessionSource() override;

    Cardinal AttemptID() const { return FAttemptID; } // 0 = no attempt pending
    void SetAttemptID(Cardinal value) { FAttemptID = value; }
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& value) { FTitle = value; }
    TSourceResult& ResultInfo() { return *FResultInfo; }
    const TSourceResult& ResultInfo() const { return *FResultInfo; }
    bool StoredInDB() const { return UID() != 0; }
    // True for nodes below the top level of a tree.
    bool IsGenerated() const;
    TLinkItem* LinkItem() const { return FLinkItem; }

protected:
    void UIDChanged() override;

private:
    friend class TLinkItem;
    Cardinal FAttemptID = 0;
    QString FTitle;
    TLinkItem* FLinkItem = nullptr;
    std::unique_ptr<TSourceResult> FResultInfo;
};

// One item of the tree. An item owns its session source, its children and the siblings that
// follow it; destroying it destroys the children first, then the following siblings, then the
// source.
class TLinkItem {
public:
    explicit TLinkItem(std::unique_ptr<TSessionSource> aSessionSource);
    ~TLinkItem();
    TLinkItem(const TLinkItem&) = delete;
    TLinkItem& operator=(const TLinkItem&) = delete;

    // Inserts the item directly after this one, with this item's parent; takes ownership.
    void AddSibling(TLinkItem* newLinkItem);
    // Appends the item after the last sibling of this item's chain; takes ownership.
    void AddLastSibling(TLinkItem* newLinkItem);
    // Appends the item as the last child of this one; takes ownership.
    void AddChild(TLinkItem* newLinkItem);
    // Unlinks the item from its siblings; the parent's first-child link is left alone. The
    // caller owns the item and its children afterwards (but no longer the following siblings).
    void Extract();
    // Destroys every child.
    void ClearChildren();

    TSessionSource& SessionSource() const { return *FSessionSource; }
    bool HasChildren() const { return FFirstChild != nullptr; }
    bool HasParent() const { return FParent != nullptr; }
    bool IsTopLevel() const { return FParent == nullptr; }
    TLinkItem* TopLevelParent();

    TLinkItem* Next() const { return FNext; }
    void SetNext(TLinkItem* value) { FNext = value; }
    TLinkItem* Prev() const { return FPrev; }
    void SetPrev(TLinkItem* value) { FPrev = value; }
    TLinkItem* Parent() const { return FParent; }
    void SetParent(TLinkItem* value) { FParent = value; }
    TLinkItem* FirstChild() const { return FFirstChild; }
    void SetFirstChild(TLinkItem* value) { FFirstChild = value; }

private:
    // Destroys `item` and every sibling after it, one after another (no deep recursion on long
    // sibling chains).
    static void DestroyChain(TLinkItem* item);

    std::unique_ptr<TSessionSource> FSessionSource;
    TLinkItem* FPrev = nullptr;
    TLinkItem* FNext = nullptr;
    TLinkItem* FParent = nullptr;
    TLinkItem* FFirstChild = nullptr;
};

// The tree of one session with its cursor.
class TSessionSourceList {
public:
    // The top level: the station's sources, fewest errors first, then highest bit rate, with the
    // station's preferred source moved to the front.
    explicit TSessionSourceList(const TStation& station);
    ~TSessionSourceList();
    TSessionSourceList(const TSessionSourceList&) = delete;
    TSessionSourceList& operator=(const TSessionSourceList&) = delete;

    // Adds the node as the last child of the current item and takes it over. Raises
    // ERadioInternalError when there is no current item.
    void AddChildSource(std::unique_ptr<TSessionSource> newSource);
    // Pre-order step: the first child, else the next sibling of the item or of its nearest
    // ancestor that has one; the first top-level item when there is no current item. Returns
    // whether there is a current item afterwards.
    bool MoveToNext();
    // No current item, and every generated node is gone.
    void Reset();

    TSessionSource* CurrentSource() const;
    TLinkItem* Current() const { return FCurrent; }
    TLinkItem* First() const { return FFirst; }
    TLinkItem* Last() const;
    Integer TopLevelCount() const { return FTopLevelCount; }
    Cardinal StationUID() const { return FStationUID; }

    // True, with the top-level node above `source`, when that node is stored in the catalogue.
    bool FindDatabaseSource(const TSessionSource& source, TSessionSource*& dbSource) const;

private:
    Cardinal FStationUID;
    TLinkItem* FFirst = nullptr;
    TLinkItem* FCurrent = nullptr;
    Integer FTopLevelCount = 0;
};

// The order of trial of a station's sources (exposed for tests): fewer errors first, then the
// higher bit rate, sorted by the in-place quicksort whose tie order the player has always had.
void SortSessionSources(std::vector<TSessionSource*>& list);
