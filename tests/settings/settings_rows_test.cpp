// The Settings tab's sections and rows: order, counts, labels, heights and picker choices,
// written out literally.
#include "settings/settings_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::settings {
namespace {

    TEST(SettingsRows, SevenSectionsInOrderWithTheirLabels)
    {
        struct Expected {
            const char* title;
            std::vector<std::string> labels;
        };
        // The first label ends in a blank because the size is added to it when the row is shown,
        // as in "font size is 18".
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
        // ASSERT_EQ ends the test on a mismatch; the loop below uses one index for both lists and
        // could otherwise run past the end of expected.
        ASSERT_EQ(sections.size(), std::size(expected));
        for (std::size_t s = 0; s < sections.size(); ++s) {
            EXPECT_EQ(sections[s].title, expected[s].title);
            // Collecting the labels first lets a single comparison check their number, order and
            // wording.
            std::vector<std::string> labels;
            for (const auto& row : sections[s].rows)
                labels.push_back(rowLabel(row));
            EXPECT_EQ(labels, expected[s].labels) << expected[s].title;
        }
        EXPECT_FALSE(sections[4].localizedTitle) << "Observing is shown as it stands";
    }

    // Cutting off differs from rounding in the first two cases: 18.7 would round to 19 and 30.9 to
    // 31. A whole size is shown without a decimal point.
    TEST(SettingsRows, FontLabelCutsTheFractionOff)
    {
        EXPECT_EQ(fontSizeLabel(18.7), "font size is 18");
        EXPECT_EQ(fontSizeLabel(30.9), "font size is 30");
        EXPECT_EQ(fontSizeLabel(7), "font size is 7");
    }

    TEST(SettingsRows, Heights)
    {
        using Id = SettingsRowId;
        struct Row {
            const char* name;
            Id id;
            int height;
        };
        // Height goes by the row and not by its kind. Lock Chat and Timestamp Chat are both
        // switches but have 82 and 114, and the board size picker has 145 where the other pickers
        // have 175.
        const Row rows[] = {
            { "font", Id::FontSize, 114 },
            { "timestamp has the font row's height", Id::TimeStampChat, 114 },
            { "light square", Id::LightSquareColor, 82 },
            { "dark square", Id::DarkSquareColor, 82 },
            { "pieces", Id::Pieces, 175 },
            { "board colours", Id::BoardColors, 175 },
            { "background", Id::BoardBackground, 175 },
            { "observation size", Id::ObservationBoardSize, 145 },
            { "switch", Id::LockChat, 82 },
            { "privacy", Id::PrivacyPolicy, 82 },
            { "server", Id::ServerMainPort, 82 },
        };
        for (const auto& row : rows)
            EXPECT_EQ(rowHeight(row.id), row.height) << row.name;
    }

    TEST(SettingsRows, PickerChoicesAndTheValuesTheyStandFor)
    {
        using Id = SettingsRowId;
        struct Row {
            const char* name;
            Id id;
            std::vector<std::string_view> titles;
            bool localized;
            // Added to a row number to get the setting's value: with 1, row 4 of the pieces
            // (Alpha) is 5, and with 0, row 7 of the board colours (Tan-2) stays 7.
            int storedOffset;
        };
        // Stored numbers stand for positions in these lists, so putting a title in the middle
        // would change what saved choices mean. Board colours can't simply grow at the end either:
        // a ninth title would be row 8, the number under which Custom is stored.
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
            // A row without a picker gives empty choices, so a caller can ask about it and see
            // that there is nothing to show.
            const PickerChoices choices = pickerChoices(row.id);
            // Copied into a vector so that both sides have the same type for the comparison.
            EXPECT_EQ(std::vector(choices.titles.begin(), choices.titles.end()), row.titles)
                << row.name;
            EXPECT_EQ(choices.localized, row.localized) << row.name;
            EXPECT_EQ(choices.storedOffset, row.storedOffset) << row.name;
        }
    }

} // namespace
} // namespace corvane::settings
