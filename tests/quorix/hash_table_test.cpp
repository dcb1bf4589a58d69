// Transposition table sizes, refusals and stores.
#include "quorix/hash_table.h"

#include <gtest/gtest.h>

namespace corvane::quorix {
namespace {

    TEST(HashTable, SizesInUnitsAndRefusesNonsense)
    {
        HashTable table;
        EXPECT_FALSE(table.allocated()) << "a table starts without slots";
        EXPECT_EQ(table.probe(12), nullptr);
        ASSERT_TRUE(table.resize(1));
        EXPECT_EQ(table.size(), 131072u);
        for (int units : { 0, -3, 4097 }) {
            EXPECT_FALSE(table.resize(units)) << units;
            EXPECT_FALSE(table.allocated()) << units;
        }
    }

    TEST(HashTable, StoreProbeAndClear)
    {
        HashTable table;
        table.store(5, 10, 20, 1, 3, 77); // dropped: no table
        ASSERT_TRUE(table.resize(1));
        const std::uint64_t key = 131072u * 9 + 5;
        table.store(key, 10, 20, 1, 3, 77);
        const HashEntry* entry = table.probe(5);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->key, key);
        EXPECT_EQ(entry->from, 10);
        EXPECT_EQ(entry->score, 77);
        table.clear();
        EXPECT_EQ(table.probe(key)->key, 0u);
    }

} // namespace
} // namespace corvane::quorix
