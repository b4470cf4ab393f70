/*
 * Tests RouteEntry defaults and EntryList, an indexed list of entries that checks its bounds,
 * inserts, truncates, exchanges out-of-order neighbours, and sorts before deriving linked fields.
 * SortAndLink orders entries by loop and then by mile. It then carries speed forward and fills
 * loopBase and routeMile from earlier entries. A bubble sort built only on SwapIfOutOfOrder gives
 * the reference order, and the fast sort must match it exactly, including the order of entries
 * with equal keys.
 */
#include "route/entry_list.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace vr {
namespace {

// Sets only the fields that sorting and linking read. The speed defaults to 18, the same as a
// fresh RouteEntry.
RouteEntry Entry(std::int32_t action, std::int32_t loop, std::int32_t mile,
                 std::int32_t speed = 18) {
    RouteEntry e;
    e.action = action;
    e.loop = loop;
    e.mile = mile;
    e.speed = speed;
    return e;
}

TEST(RouteEntry, DefaultsAndReset) {
    RouteEntry e;
    EXPECT_EQ(e.action, 0);
    EXPECT_EQ(e.loop, 1);
    EXPECT_EQ(e.speed, 18);
    EXPECT_EQ(e.time, 0);
    // A note is set as well as the numbers, so the equality check shows that Reset clears every
    // field back to its default.
    e = Entry(kNote, 3, 500);
    e.note = "Turn";
    e.Reset();
    EXPECT_EQ(e, RouteEntry{});
}

TEST(EntryList, IndexOutsideTheListThrows) {
    EntryList list;
    EXPECT_THROW(list.At(0), std::out_of_range);
    list.Add(Entry(kSpeed, 1, 0));
    EXPECT_NO_THROW(list.At(0));
    EXPECT_THROW(list.At(1), std::out_of_range);
    // SwapIfOutOfOrder(i) reads both i and i + 1, so index 0 is already out of range in a
    // one-entry list.
    EXPECT_THROW(list.SwapIfOutOfOrder(0), std::out_of_range);
    // InsertAt accepts an index up to size, so 2 throws in a one-entry list. Inserting two copies
    // at 0 then pushes the speed to index 2.
    EXPECT_THROW(list.InsertAt(2, RouteEntry{}), std::out_of_range);
    EXPECT_THROW(list.Truncate(2), std::out_of_range);
    list.InsertAt(0, Entry(kKnown, 1, 5), 2);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].action, kSpeed);
    list.Truncate(1);
    EXPECT_EQ(list.size(), 1u);
}

// Returns 1 when it exchanged the pair and 0 otherwise. Equal loop and mile count as in order,
// which keeps the sort stable.
TEST(EntryList, SwapIfOutOfOrderNeverExchangesEqualKeys) {
    EntryList list;
    list.Add(Entry(kKnown, 1, 100));
    list.Add(Entry(kStart, 1, 100));
    EXPECT_EQ(list.SwapIfOutOfOrder(0), 0);
    EXPECT_EQ(list[0].action, kKnown);
    list.Add(Entry(kEnd, 1, 50));
    EXPECT_EQ(list.SwapIfOutOfOrder(1), 1);
    EXPECT_EQ(list[1].action, kEnd);
    list.Add(Entry(kEnd, 2, 0));
    list.Add(Entry(kEnd, 1, 9999));
    EXPECT_EQ(list.SwapIfOutOfOrder(3), 1); // a higher loop goes after, whatever the mile
}

// The speed of 30 at mile 500 carries forward to the reset_0 at 1200 and to the start in loop 2,
// replacing their 99. The reset_0 closes loop 1, so loop 2's loopBase is 1200, and its start at
// mile 0 gets routeMile 1200 + 0.
TEST(EntryList, SortAndLinkOrdersAndDerives) {
    EntryList list;
    list.Add(Entry(kSpeed, 1, 500, 30));
    list.Add(Entry(kSpeed, 1, 0, 24));
    list.Add(Entry(kStart, 2, 0, 99));
    list.Add(Entry(kReset0, 1, 1200, 99));
    list.SortAndLink();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].mile, 0);
    EXPECT_EQ(list[1].mile, 500);
    EXPECT_EQ(list[2].action, kReset0);
    EXPECT_EQ(list[2].speed, 30);
    EXPECT_EQ(list[2].loopBase, 0);
    EXPECT_EQ(list[2].routeMile, 1200);
    EXPECT_EQ(list[3].action, kStart);
    EXPECT_EQ(list[3].speed, 30);
    EXPECT_EQ(list[3].loopBase, 1200);
    EXPECT_EQ(list[3].routeMile, 1200);
}

// A known entry at 250 with no speed before it gets speed 0. With loopBase 0, its routeMile equals
// its own mile.
TEST(EntryList, EntriesBeforeTheFirstSpeedGetZeroAndASingleEntryIsLinked) {
    EntryList list;
    list.SortAndLink();
    EXPECT_TRUE(list.empty());
    list.Add(Entry(kKnown, 1, 250, 40));
    list.SortAndLink();
    EXPECT_EQ(list[0].speed, 0);
    EXPECT_EQ(list[0].routeMile, 250);
    list.Add(Entry(kSpeed, 1, 300, 24));
    list.Add(Entry(kReset, 1, 400, 1));
    list.SortAndLink();
    EXPECT_EQ(list[0].speed, 0);
    EXPECT_EQ(list[2].speed, 24);
    EXPECT_EQ(list[2].loopBase, 0); // a plain reset does not start a loop
}

// The order of repeated passes of neighbour exchanges, as the list was
// always sorted: the fast sort must give exactly this order.
void BubbleSort(EntryList& list) {
    if (list.size() < 2)
        return;
    // Whole passes repeat until one makes no exchange, so the result is sorted from any starting
    // order. Only neighbours move, so equal keys never change places.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < list.size(); ++i)
            swapped |= list.SwapIfOutOfOrder(i) == 1;
    }
}

TEST(EntryList, SortGivesTheBubbleSortOrderOnRandomLists) {
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        EntryList list;
        // Sizes from 0 to 39 include empty and one-entry lists. Miles in steps of 50 up to 250 and
        // loops 1 to 3 make equal keys frequent.
        const int size = static_cast<int>(random() % 40);
        for (int i = 0; i < size; ++i) {
            RouteEntry e = Entry(static_cast<std::int32_t>(kSpeed + random() % 11),
                                 static_cast<std::int32_t>(1 + random() % 3),
                                 static_cast<std::int32_t>(random() % 6) * 50, 18);
            e.note = std::to_string(i); // tells equal keys apart
            list.Add(e);
        }
        // The copy is taken before either sort, so both sorts start from the same order.
        EntryList expected = list;
        BubbleSort(expected);
        list.SortAndLink();
        ASSERT_EQ(list.size(), expected.size());
        // Notes are compared instead of keys, which catches a sort that reorders entries with
        // equal keys.
        for (std::size_t i = 0; i < list.size(); ++i)
            ASSERT_EQ(list[i].note, expected[i].note) << "round " << round << " index " << i;
    }
}

} // namespace
} // namespace vr
