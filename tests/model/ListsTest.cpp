/*
 * Checks the two list classes: TStationStubList, which holds UID and name pairs under a capacity
 * rule, and TUIDList, a plain ordered list of UIDs. Both raise EListError for indexes outside
 * their items.
 */
#include "clsStationStub.h"
#include "clsUIDList.h"

#include <gtest/gtest.h>

// A capacity of 0 means 250, and a capacity below the item count becomes count + 5. So 10 with 30
// items gives 35, and 0 with 260 items gives 265.
TEST(StationStubList, CapacityRule) {
    TStationStubList list(0);
    EXPECT_EQ(list.Capacity(), 250);
    list.Clear(50);
    EXPECT_EQ(list.Capacity(), 50);

    for (Cardinal uid = 1; uid <= 30; ++uid)
        list.Add(uid, QStringLiteral("s%1").arg(uid));
    list.SetCapacity(10); // below the count: count + 5
    EXPECT_EQ(list.Capacity(), 35);
    EXPECT_EQ(list.Count(), 30);
    list.SetCapacity(100);
    EXPECT_EQ(list.Capacity(), 100);

    for (Cardinal uid = 31; uid <= 260; ++uid)
        list.Add(uid, QString());
    // Adding past the capacity grows the list.
    EXPECT_GE(list.Capacity(), list.Count());
    list.SetCapacity(0); // 0 means 250, but more than 250 stubs are held
    EXPECT_EQ(list.Capacity(), 265);
    EXPECT_EQ(list.Items(259).UID(), 260u); // nothing lost while growing

    list.Clear(7);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 7);
}

TEST(StationStubList, AddAndFind) {
    TStationStubList list(50);
    EXPECT_EQ(list.Add(10, QStringLiteral("Ten")), 0);
    EXPECT_EQ(list.Add(20, QStringLiteral("Twenty")), 1);
    // IndexOf returns the first match.
    EXPECT_EQ(list.Add(10, QStringLiteral("Ten again")), 2); // no duplicate check
    EXPECT_EQ(list.IndexOf(10), 0);
    EXPECT_EQ(list.IndexOf(20), 1);
    EXPECT_EQ(list.IndexOf(30), -1);
    EXPECT_TRUE(list.SuidExists(20));
    EXPECT_FALSE(list.SuidExists(0));
    EXPECT_EQ(list[2].Name(), QStringLiteral("Ten again"));
    EXPECT_THROW(list.Items(3), EListError);
}

TEST(UIDList, KeepsOrderAndDuplicates) {
    TUIDList list(16);
    EXPECT_EQ(list.BaseCapacity(), 16);
    EXPECT_EQ(list.Add(5), 0);
    EXPECT_EQ(list.Add(5), 1);
    EXPECT_EQ(list.Add(3), 2);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(2), 3u);
    EXPECT_EQ(list[0], 5u);
    EXPECT_THROW(list.Items(3), EListError);
    EXPECT_THROW(list.Items(-1), EListError);
    // Clear empties the list but keeps the capacity given to the constructor.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.BaseCapacity(), 16);
}
