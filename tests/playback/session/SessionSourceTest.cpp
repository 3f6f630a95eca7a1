/*
 * Checks how a station's sources become a session's tree of trial nodes. TSessionSourceList copies
 * the station's sources into a top-level chain sorted for trial. During a pre-order walk,
 * AddChildSource hangs generated nodes under the current node, and those are visited before the
 * next top-level node. Reset drops every child and rewinds the walk. Further tests pin how
 * TSessionSource copies carry their attempt and result, and how TLinkItem links, unlinks and frees
 * siblings and children.
 */
#include "StationMaker.h"
#include "clsSessionSource.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <tuple>

namespace {

using testsupport::MakeStation;
using testsupport::TSourceRow;

// Follows only the Next links from First, so generated children never appear and the result is
// just the top-level trial order.
QStringList TopLevel(const TSessionSourceList& list) {
    QStringList names;
    for (TLinkItem* item = list.First(); item != nullptr; item = item->Next())
        names << item->SessionSource().Location();
    return names;
}

// Calls MoveToNext until it returns false, so it collects from wherever the cursor stands. Once a
// walk has run off the end, the next call starts again at the first node.
QStringList Walk(TSessionSourceList& list) {
    QStringList names;
    while (list.MoveToNext())
        names << list.CurrentSource()->Location();
    return names;
}

// Empty title and bit rate 0. Once such a source sits under a parent in a tree, the node reports
// IsGenerated.
std::unique_ptr<TSessionSource> Generated(const char* location) {
    return std::make_unique<TSessionSource>(QString::fromLatin1(location), QString(), 0);
}

} // namespace

// Rows are UID, location, error count, bit rate and, when given, the reported-failing flag. In the
// first case A has 1 error while B and C have 0, and C's 128 beats B's 64, giving C, B, A. A
// Preferred value naming a UID moves that node to the front and leaves the rest in place, so
// Preferred 1 gives A, C, B.
TEST(SessionSourceList, OrderOfTrial) {
    struct Case {
        const char* Name;
        std::vector<TSourceRow> Sources;
        Cardinal Preferred;
        QStringList Expected;
    };
    // The tie cases pin the sort's own placement of equal rows so any change to it shows up. In
    // "negative values" the error count -1 sorts before 0, and bit rate 5 beats -5. In the
    // reported-failing case A and D go after B despite B's 3 errors, and A's 320 puts it before D.
    const Case cases[] = {
        {"errors first, then bit rate",
         {{1, "A", 1, 128}, {2, "B", 0, 64}, {3, "C", 0, 128}},
         0,
         {"C", "B", "A"}},
        {"preferred source moved to the front, others keep their order",
         {{1, "A", 1, 128}, {2, "B", 0, 64}, {3, "C", 0, 128}},
         1,
         {"A", "C", "B"}},
        {"preferred source already first",
         {{1, "A", 1, 128}, {2, "B", 0, 64}, {3, "C", 0, 128}},
         3,
         {"C", "B", "A"}},
        {"unknown preferred source changes nothing",
         {{1, "A", 1, 128}, {2, "B", 0, 64}, {3, "C", 0, 128}},
         99,
         {"C", "B", "A"}},
        {"two equal sources come out reversed", {{1, "A", 0, 64}, {2, "B", 0, 64}}, 0, {"B", "A"}},
        {"ties among several", // the quicksort's own order of equal elements
         {{1, "A", 0, 64}, {2, "B", 0, 64}, {3, "C", 0, 64}, {4, "D", 0, 64}, {5, "E", 0, 64}},
         0,
         {"D", "E", "C", "A", "B"}},
        {"mixed ties",
         {{1, "A", 2, 64},
          {2, "B", 0, 32},
          {3, "C", 0, 128},
          {4, "D", 2, 64},
          {5, "E", 0, 32},
          {6, "F", 1, 320}},
         0,
         {"C", "E", "B", "F", "A", "D"}},
        {"negative values compare as signed",
         {{1, "A", -1, 0}, {2, "B", 0, -5}, {3, "C", 0, 5}},
         0,
         {"A", "C", "B"}},
        {"single source", {{1, "A", 5, 5}}, 1, {"A"}},
        {"reported failing goes last, before errors and bit rate",
         {{1, "A", 0, 320, true}, {2, "B", 3, 32}, {3, "C", 0, 128}, {4, "D", 0, 64, true}},
         0,
         {"C", "B", "A", "D"}},
        {"preferred source tried first even when reported failing",
         {{1, "A", 0, 128, true}, {2, "B", 0, 64}},
         1,
         {"A", "B"}},
    };
    // Each case builds a fresh station with UID 7. The list must keep that UID, count its
    // top-level nodes, and end its chain at the last expected name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto station =
            MakeStation({.UID = 7, .Sources = c.Sources, .PreferredSource = c.Preferred});
        TSessionSourceList list(*station);
        EXPECT_EQ(TopLevel(list), c.Expected);
        EXPECT_EQ(list.TopLevelCount(), c.Expected.size());
        EXPECT_EQ(list.StationUID(), 7u);
        EXPECT_EQ(list.Last()->SessionSource().Location(), c.Expected.back());
    }
}

// The location is trimmed of spaces, and the .pls ending sets the playlist format. A nonzero UID
// makes the node StoredInDB and is copied into its result. A fresh node has AttemptID 0.
TEST(SessionSourceList, NodesAreCopiesOfTheSources) {
    auto station = MakeStation({.UID = 7, .Sources = {{11, "  http://a/x.pls ", 3, 96}}});
    TSessionSourceList list(*station);
    ASSERT_TRUE(list.MoveToNext());
    TSessionSource& node = *list.CurrentSource();
    EXPECT_EQ(node.UID(), 11u);
    EXPECT_EQ(node.ResultInfo().SourceUID(), 11u);
    EXPECT_EQ(node.Location(), QStringLiteral("http://a/x.pls"));
    EXPECT_EQ(node.PlaylistFormat(), plPls);
    EXPECT_EQ(node.ErrorCount(), 3);
    EXPECT_EQ(node.Bitrate(), 96);
    EXPECT_EQ(node.AttemptID(), 0u);
    EXPECT_TRUE(node.StoredInDB());
    EXPECT_FALSE(node.IsGenerated());

    // Changing the node leaves the station's source alone.
    node.SetErrorCount(4);
    EXPECT_EQ(station->Sources()[0].ErrorCount(), 3);
}

// With no current node there is nothing to attach a child to, so AddChildSource throws. Reset on
// an empty list must stay harmless.
TEST(SessionSourceList, EmptyStation) {
    auto station = MakeStation({.UID = 7});
    TSessionSourceList list(*station);
    EXPECT_EQ(list.TopLevelCount(), 0);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    EXPECT_FALSE(list.MoveToNext());
    EXPECT_EQ(list.CurrentSource(), nullptr);
    EXPECT_THROW(list.AddChildSource(Generated("x")), ERadioInternalError);
    list.Reset();
    EXPECT_FALSE(list.MoveToNext());
}

// Children added to the current node are walked next, in the order added. A2's child A2a therefore
// comes before B, which is a pre-order walk.
TEST(SessionSourceList, PreOrderWalkAndReset) {
    auto station = MakeStation({.UID = 7, .Sources = {{1, "A", 0, 128}, {2, "B", 0, 64}}});
    TSessionSourceList list(*station);

    // Grow A(A1, A2(A2a)) while walking, as a session does.
    ASSERT_TRUE(list.MoveToNext());
    ASSERT_EQ(list.CurrentSource()->Location(), QStringLiteral("A"));
    list.AddChildSource(Generated("A1"));
    list.AddChildSource(Generated("A2"));
    ASSERT_TRUE(list.MoveToNext());
    ASSERT_EQ(list.CurrentSource()->Location(), QStringLiteral("A1"));
    EXPECT_TRUE(list.CurrentSource()->IsGenerated());
    ASSERT_TRUE(list.MoveToNext());
    ASSERT_EQ(list.CurrentSource()->Location(), QStringLiteral("A2"));
    list.AddChildSource(Generated("A2a"));
    ASSERT_TRUE(list.MoveToNext());
    TSessionSource* grandchild = list.CurrentSource();
    EXPECT_EQ(grandchild->Location(), QStringLiteral("A2a"));
    EXPECT_TRUE(grandchild->IsGenerated());
    EXPECT_EQ(grandchild->LinkItem()->TopLevelParent()->SessionSource().Location(),
              QStringLiteral("A"));
    TSessionSource* db = nullptr;
    // FindDatabaseSource climbs from the grandchild to its top-level parent A and hands back that
    // stored node, UID 1.
    EXPECT_TRUE(list.FindDatabaseSource(*grandchild, db));
    EXPECT_EQ(db->UID(), 1u);

    ASSERT_TRUE(list.MoveToNext());
    EXPECT_EQ(list.CurrentSource()->Location(), QStringLiteral("B"));
    EXPECT_FALSE(list.CurrentSource()->IsGenerated());
    // Past the last node, the cursor holds no source until the next walk restarts from A.
    EXPECT_FALSE(list.MoveToNext());
    EXPECT_EQ(list.CurrentSource(), nullptr);

    // The whole tree again from the start.
    EXPECT_EQ(Walk(list), (QStringList{"A", "A1", "A2", "A2a", "B"}));

    // Reset removes the generated children, so the next walk sees only the station's two sources.
    list.Reset();
    EXPECT_FALSE(list.First()->HasChildren());
    EXPECT_EQ(Walk(list), (QStringList{"A", "B"}));
}

// The top-level node has UID 0, so it is not stored, and FindDatabaseSource fails without touching
// db.
TEST(SessionSourceList, FindDatabaseSourceNeedsAStoredTopLevelNode) {
    auto station = MakeStation({.UID = 7, .Sources = {{0, "unsaved", 0, 0}}});
    TSessionSourceList list(*station);
    ASSERT_TRUE(list.MoveToNext());
    list.AddChildSource(Generated("child"));
    ASSERT_TRUE(list.MoveToNext());
    TSessionSource* db = nullptr;
    EXPECT_FALSE(list.FindDatabaseSource(*list.CurrentSource(), db));
    EXPECT_EQ(db, nullptr);

    // The copy has no LinkItem. It has no tree parent to find, and it no longer counts as
    // generated even though its original does.
    TSessionSource loose(*list.CurrentSource()); // a copy belongs to no tree
    EXPECT_FALSE(list.FindDatabaseSource(loose, db));
    EXPECT_FALSE(loose.IsGenerated());
}

// The constructor leaves UID 0, so the node is not stored. The .m3u ending selects plM3u.
TEST(SessionSource, CopyOfASessionSourceKeepsItsAttempt) {
    TSessionSource node(QStringLiteral(" http://x/y.m3u "), QStringLiteral("Title"), 64);
    EXPECT_EQ(node.UID(), 0u);
    EXPECT_FALSE(node.StoredInDB());
    EXPECT_EQ(node.PlaylistFormat(), plM3u);
    node.SetAttemptID(12);
    node.ResultInfo().SetAs(trHttpError, 404, QString(), QStringLiteral("more"));
    node.SetUID(33); // the result follows the UID
    EXPECT_EQ(node.ResultInfo().SourceUID(), 33u);

    // A copy keeps UID, title, attempt and the whole result, but not the tree link.
    TSessionSource copy(node);
    EXPECT_EQ(copy.UID(), 33u);
    EXPECT_EQ(copy.Title(), QStringLiteral("Title"));
    EXPECT_EQ(copy.AttemptID(), 12u);
    EXPECT_EQ(copy.ResultInfo().TaskResult(), trHttpError);
    EXPECT_EQ(copy.ResultInfo().ErrorCode(), 404);
    EXPECT_EQ(copy.ResultInfo().MoreInfo(), QStringLiteral("more"));
    EXPECT_EQ(copy.ResultInfo().SourceUID(), 33u);
    EXPECT_EQ(copy.LinkItem(), nullptr);

    // A plain result assigned to a node's result keeps the node's UID; Reset too.
    TResultInfo plain;
    plain.SetAs(trBassError, 2, QString(), QString());
    copy.ResultInfo().SetIsPlaying(true);
    // Assigning a plain TResultInfo replaces the outcome but keeps the node's UID 33. Reset also
    // clears the playing flag and keeps the UID.
    copy.ResultInfo().Assign(plain);
    EXPECT_EQ(copy.ResultInfo().SourceUID(), 33u);
    EXPECT_EQ(copy.ResultInfo().TaskResult(), trBassError);
    copy.ResultInfo().Reset();
    EXPECT_EQ(copy.ResultInfo().TaskResult(), trOK);
    EXPECT_FALSE(copy.ResultInfo().IsPlaying());
    EXPECT_EQ(copy.ResultInfo().SourceUID(), 33u);

    // Assigning from a node's source result copies its UID too, replacing the 5 given at
    // construction.
    TSourceResult other(5);
    other.Assign(copy.ResultInfo());
    EXPECT_EQ(other.SourceUID(), 33u);
}

// AddSibling inserts directly after its item, so b lands between a and c. The root has no parent,
// so it is b's top-level parent.
TEST(LinkItem, SiblingsChildrenAndExtract) {
    auto item = [](const char* name) { return new TLinkItem(Generated(name)); };
    TLinkItem root(Generated("root"));
    TLinkItem* a = item("a");
    root.AddChild(a);
    TLinkItem* c = item("c");
    root.AddChild(c);
    TLinkItem* b = item("b");
    a->AddSibling(b); // between a and c
    EXPECT_EQ(root.FirstChild(), a);
    EXPECT_EQ(a->Next(), b);
    EXPECT_EQ(b->Next(), c);
    EXPECT_EQ(c->Prev(), b);
    EXPECT_EQ(b->Parent(), &root);
    EXPECT_TRUE(b->SessionSource().IsGenerated());
    EXPECT_EQ(b->TopLevelParent(), &root);

    // Extract relinks a and c around b and clears b's own links. The test then deletes b itself,
    // and ClearChildren removes the rest.
    b->Extract();
    EXPECT_EQ(a->Next(), c);
    EXPECT_EQ(c->Prev(), a);
    EXPECT_EQ(b->Next(), nullptr);
    delete b;

    root.ClearChildren();
    EXPECT_FALSE(root.HasChildren());
}

// A million siblings under one node. Reset has to free them without one nested call per link, or
// the stack would run out.
TEST(LinkItem, LongChainsAreDestroyedWithoutDeepRecursion) {
    auto station = MakeStation({.UID = 7, .Sources = {{1, "A", 0, 0}}});
    TSessionSourceList list(*station);
    ASSERT_TRUE(list.MoveToNext());
    list.AddChildSource(Generated("entry"));
    TLinkItem* last = list.First()->FirstChild();
    for (int i = 0; i < 1000000; ++i) {
        auto* next = new TLinkItem(Generated("entry"));
        last->AddSibling(next);
        last = next;
    }
    list.Reset();
    EXPECT_FALSE(list.First()->HasChildren());
}
