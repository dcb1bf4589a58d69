#include "openings/eco_names.h"

#include "openings/support/fixture_databases.h"
#include "platform/device_idiom.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    TEST(EcoNames, ShortAndFullForms)
    {
        testing::TemporaryFolder folder;
        testing::writeEco(folder.path() / "eco.db",
            { { "111", "C60", "Ruy Lopez" }, { "222", "B00", "King's pawn" },
                { "222", "B00", "King's pawn opening" } });
        const auto eco
            = SqliteDatabase::open(folder.path() / "eco.db", SqliteDatabase::Mode::ReadOnly);
        struct Row {
            const char* name;
            platform::DeviceIdiom idiom;
            bool compact;
            bool full;
            const char* text;
        };
        const Row rows[] = {
            { "tablet short", platform::DeviceIdiom::Pad, false, false, "C60 Ruy Lopez" },
            { "tablet compact", platform::DeviceIdiom::Pad, true, false, "C60" },
            { "phone short", platform::DeviceIdiom::Phone, false, false, "C60" },
            { "phone full", platform::DeviceIdiom::Phone, true, true, "C60 Ruy Lopez" },
        };
        for (const Row& row : rows) {
            platform::setDeviceIdiom(row.idiom);
            EXPECT_EQ(ecoName(eco, "111", row.compact, row.full), row.text) << row.name;
        }
        platform::setDeviceIdiom(platform::DeviceIdiom::Pad);
        EXPECT_EQ(ecoName(eco, "222", false, true), "B00 King's pawn opening");
        EXPECT_EQ(ecoName(eco, "333", false, true), "");
        EXPECT_EQ(ecoName(eco, "1 OR 1", false, true), "");
    }

} // namespace
} // namespace corvane::openings
