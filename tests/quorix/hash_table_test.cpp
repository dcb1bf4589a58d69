// Transposition table sizes, refusals, stores and generations.
#include "quorix/hash_table.h"

#include <gtest/gtest.h>

namespace corvane::quorix {
namespace {

    TEST(HashTable, SizesInUnitsAndRefusesNonsense)
    {
        HashTable table;
        EXPECT_FALSE(table.allocated()) << "a table starts without slots";
        // A lookup has to cope with a table that has no slots and report nothing found.
        EXPECT_EQ(table.find(12), nullptr);
        ASSERT_TRUE(table.resize(1));
        // One unit is 131072 slots, which is 2 to the power of 17.
        EXPECT_EQ(table.size(), 131072u);
        for (int units : { 0, -3, 4097 }) {
            // A refused size also gives up the slots held before: the table had one unit when the
            // loop began and has none after the first refusal.
            EXPECT_FALSE(table.resize(units)) << units;
            EXPECT_FALSE(table.allocated()) << units;
        }
    }

    TEST(HashTable, FindsWhatWasStoredUntilCleared)
    {
        HashTable table;
        table.store(5, 10, 20, 1, 3, 77); // dropped: no table
        ASSERT_TRUE(table.resize(1));
        EXPECT_EQ(table.find(0), nullptr) << "a new table's zeroed slots hold no position";
        // This is 1179653, which leaves 5 when divided by the 131072 slots. It therefore shares a
        // slot with key 5, and only comparing the stored key tells them apart.
        const std::uint64_t key = 131072u * 9 + 5;
        table.store(key, 10, 20, 1, 3, 77);
        const HashEntry* entry = table.find(key);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->from, 10);
        EXPECT_EQ(entry->to, 20);
        EXPECT_EQ(entry->depth, 3);
        EXPECT_EQ(entry->score, 77);
        EXPECT_EQ(table.find(5), nullptr) << "another position in the same slot";

        table.clear();
        EXPECT_EQ(table.find(key), nullptr) << "an earlier generation reads as empty";
        // The slot can be filled again after clearing, and a negative score must come back with
        // its sign.
        table.store(key, 11, 21, 0, 4, -5);
        ASSERT_NE(table.find(key), nullptr);
        EXPECT_EQ(table.find(key)->score, -5);

        ASSERT_TRUE(table.resize(2));
        EXPECT_EQ(table.find(key), nullptr) << "a new table holds nothing of the old one";
    }

} // namespace
} // namespace corvane::quorix
