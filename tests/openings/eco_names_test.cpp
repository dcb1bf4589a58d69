/*
 * Looks up opening names by position key in a small database written for the test, expecting code
 * and name joined by a space.
 */
#include "openings/eco_names.h"

#include "openings/support/fixture_databases.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    TEST(EcoNames, CodeAndName)
    {
        testing::TemporaryFolder folder;
        testing::writeEco(folder.path() / "eco.db",
            { { "111", "C60", "Ruy Lopez" }, { "222", "B00", "King's pawn" },
                { "222", "B00", "King's pawn opening" } });
        const auto eco
            = SqliteDatabase::open(folder.path() / "eco.db", SqliteDatabase::Mode::ReadOnly);
        EXPECT_EQ(ecoName(eco, "111"), "C60 Ruy Lopez");
        // When a key has two rows, the later one wins.
        EXPECT_EQ(ecoName(eco, "222"), "B00 King's pawn opening");
        EXPECT_EQ(ecoName(eco, "333"), "");
        // The key is compared as a value; read as SQL, this text would match every row.
        EXPECT_EQ(ecoName(eco, "1 OR 1"), "");
    }

} // namespace
} // namespace corvane::openings
