// The Settings tab's sections and rows: order, counts, labels, heights and picker choices,
// written out literally.
#include "settings/settings_rows.h"

#include "platform/device_idiom.h"
#include "session/support/idiom_guard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::settings {
namespace {

    using session::testing::IdiomGuard;

    TEST(SettingsRows, SevenSectionsInOrderWithTheirLabels)
    {
        struct Expected {
            const char* title;
            std::vector<std::string> labels;
        };
        const Expected expected[] = {
            { "Console",
                { "font size is ", "Lock Chat", "Set Channel and Text Colors",
                    "Tells in Game Console", "Notify in Game Console", "Channels in Game Console",
                    "Split Board", "Timestamp Chat", "Show Double Tap Status",
                    "Channel List Style" } },
            { "Playing", { "Auto Queen", "Drag Move", "PreMove", "Challenge Popups" } },
            { "Board",
                { "Light Square Color", "Dark Square Color", "Choose Pieces", "Board Colors",
                    "Board Background Colors" } },
            { "Sound", { "Game Sounds", "Other Sounds", "Observe Board Sounds" } },
            { "Observing", { "Observation Board Size" } },
            { "Help",
                { "Send 'iloggedonipad' to alias", "Disable Screen Locking", "Privacy Policy" } },
            { "Server",
                { "Server Domain", "Server Domain Port", "Alternate Host", "Alternate Host Port",
                    "Secondary Host", "Secondary Host Port" } },
        };
        const auto sections = settingsSections();
        ASSERT_EQ(sections.size(), std::size(expected));
        for (std::size_t s = 0; s < sections.size(); ++s) {
            EXPECT_EQ(sections[s].title, expected[s].title);
            std::vector<std::string> labels;
            for (const auto& row : sections[s].rows)
                labels.push_back(rowLabel(row));
            EXPECT_EQ(labels, expected[s].labels) << expected[s].title;
        }
        EXPECT_FALSE(sections[4].localizedTitle) << "Observing is shown as it stands";
    }

    TEST(SettingsRows, TheAliasRowNamesTheIdiomsLine)
    {
        const SettingsRow& alias = settingsSections()[5].rows[0];
        IdiomGuard phone(platform::DeviceIdiom::Phone);
        EXPECT_EQ(rowLabel(alias), "Send iloggedonipod to alias");
    }

    TEST(SettingsRows, FontLabelCutsTheFractionOff)
    {
        EXPECT_EQ(fontSizeLabel(18.7), "font size is 18");
        EXPECT_EQ(fontSizeLabel(30.9), "font size is 30");
        EXPECT_EQ(fontSizeLabel(7), "font size is 7");
    }

    TEST(SettingsRows, HeightsByIdiom)
    {
        using Id = SettingsRowId;
        struct Row {
            const char* name;
            Id id;
            int pad;
            int phone;
        };
        const Row rows[] = {
            { "font", Id::FontSize, 114, 52 },
            { "timestamp has the font row's height", Id::TimeStampChat, 114, 52 },
            { "light square", Id::LightSquareColor, 82, 65 },
            { "dark square", Id::DarkSquareColor, 82, 65 },
            { "pieces", Id::Pieces, 175, 165 },
            { "board colours", Id::BoardColors, 175, 165 },
            { "background", Id::BoardBackground, 175, 165 },
            { "observation size", Id::ObservationBoardSize, 145, 135 },
            { "switch", Id::LockChat, 82, 46 },
            { "privacy", Id::PrivacyPolicy, 82, 46 },
            { "server", Id::ServerMainPort, 82, 46 },
        };
        for (const auto& row : rows) {
            {
                IdiomGuard pad(platform::DeviceIdiom::Pad);
                EXPECT_EQ(rowHeight(row.id), row.pad) << row.name;
            }
            IdiomGuard phone(platform::DeviceIdiom::Phone);
            EXPECT_EQ(rowHeight(row.id), row.phone) << row.name;
        }
    }

    TEST(SettingsRows, PickerChoicesAndTheValuesTheyStandFor)
    {
        using Id = SettingsRowId;
        struct Row {
            const char* name;
            Id id;
            std::vector<std::string_view> titles;
            bool localized;
            int storedOffset;
        };
        const Row rows[] = {
            { "pieces", Id::Pieces,
                { "Fantasy", "Spatial", "Eyes", "Merida", "Alpha", "USCF", "Merida-2", "Alpha-2",
                    "USCF-2" },
                false, 1 },
            { "board colours", Id::BoardColors,
                { "Custom", "Default", "Green", "Purple", "Gray", "Tan", "Green-2", "Tan-2" }, true,
                0 },
            { "background", Id::BoardBackground,
                { "Blue", "White", "Green", "Gray", "Yellow", "Black", "Beige", "Blanched",
                    "Wood Grain", "Wood Grain 2" },
                true, 1 },
            { "observation size", Id::ObservationBoardSize, { "Small", "Medium", "Large", "Super" },
                true, 1 },
            { "not a picker", Id::AutoQueen, {}, false, 0 },
        };
        for (const auto& row : rows) {
            const PickerChoices choices = pickerChoices(row.id);
            EXPECT_EQ(std::vector(choices.titles.begin(), choices.titles.end()), row.titles)
                << row.name;
            EXPECT_EQ(choices.localized, row.localized) << row.name;
            EXPECT_EQ(choices.storedOffset, row.storedOffset) << row.name;
        }
    }

} // namespace
} // namespace corvane::settings
