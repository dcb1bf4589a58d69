/*
 * Checks the settings object in memory, with no store behind it. A fresh object and a fresh seek
 * form are first compared with literal defaults. The other tests change settings through the
 * setters and read back what is derived from them: channel rows that follow the radio channel's
 * name, a chat lock worked out from guest status and recorded agreement, and square colours
 * selected by the colour type. Tests share no state, since each builds its own objects.
 */
#include "settings/shared_settings.h"

#include "settings/seek_form_values.h"

#include <gtest/gtest.h>

namespace corvane::settings {
namespace {

    // Every field of the settings table with its built-in default, written out literally so that
    // a wrong default fails here.
    TEST(SharedSettings, StartsWithTheBuiltInDefaults)
    {
        // Being const, the object allows only const getters, so filling the tables below cannot
        // disturb the defaults they record.
        const SharedSettings s;
        struct Flag {
            const char* name;
            bool value;
            bool expected;
        };
        // lockChat appears twice because it takes the guest status as an argument: the same
        // untouched object answers true for a member and false for a guest.
        const Flag flags[] = {
            { "dragMove", s.dragMove(), true },
            { "preMove", s.preMove(), false },
            { "autoQueen", s.autoQueen(), true },
            { "gameSounds", s.gameSounds(), true },
            { "otherSounds", s.otherSounds(), true },
            { "observationSounds", s.observationSounds(), false },
            { "showStatusBar", s.showStatusBar(), true },
            { "sendILoggedOn", s.sendILoggedOn(), false },
            { "saveNamePass", s.saveNamePass(), true },
            { "lockScreen", s.lockScreen(), true },
            { "enginePlay", s.enginePlay(), true },
            { "showControlBar", s.showControlBar(), false },
            { "useChannelsList", s.useChannelsList(), true },
            { "showCoordinates", s.showCoordinates(), false },
            { "showLegalMoves", s.showLegalMoves(), true },
            { "showThinking", s.showThinking(), false },
            { "showBookMoves", s.showBookMoves(), false },
            { "announceEmpty", s.announceEmpty(), true },
            { "showPopups", s.showPopups(), true },
            { "tellsInGameConsole", s.tellsInGameConsole(), false },
            { "notifyInGameConsole", s.notifyInGameConsole(), false },
            { "splitBoard", s.splitBoard(), false },
            { "channelsInGameConsole", s.channelsInGameConsole(), false },
            { "timeStampChat", s.timeStampChat(), true },
            { "lockChat of a member", s.lockChat(false), true },
            { "lockChat of a guest", s.lockChat(true), false },
            { "agreedToEula", s.agreedToEula(), false },
        };
        for (const auto& flag : flags)
            EXPECT_EQ(flag.value, flag.expected) << flag.name;

        // Values are held as double so that the font size and the int settings share one table.
        // Whole numbers this small convert exactly, so comparing with EXPECT_EQ is sound.
        struct Number {
            const char* name;
            double value;
            double expected;
        };
        const Number numbers[] = {
            { "fontSize", s.fontSize(), 22 },
            { "fontMaxSize", SharedSettings::fontMaxSize(), 48 },
            { "fontMinSize", SharedSettings::fontMinSize(), 7 },
            { "pieceType", double(s.pieceType()), 5 },
            { "boardColorType", double(s.boardColorType()), 7 },
            { "boardColorMax", double(SharedSettings::boardColorMax()), 7 },
            { "boardBackground", double(s.boardBackground()), 9 },
            { "boardBackgroundMax", double(SharedSettings::boardBackgroundMax()), 10 },
            { "maxPieces", double(SharedSettings::maxPieces()), 9 },
            { "largeObservedBoards", double(s.largeObservedBoards()), 3 },
            { "openingStatsColorType", double(s.openingStatsColorType()), 0 },
        };
        for (const auto& number : numbers)
            EXPECT_EQ(number.value, number.expected) << number.name;

        // Listed in the order of their numbers, which start at 1 and not 0. The fifth entry,
        // alpha_pieces, must be 5, which is also the default piece type.
        const int pieceSets[] = { SharedSettings::fantasy_pieces(),
            SharedSettings::spatial_pieces(), SharedSettings::eyes_pieces(),
            SharedSettings::merida_pieces(), SharedSettings::alpha_pieces(),
            SharedSettings::uscf_pieces(), SharedSettings::merida2_pieces(),
            SharedSettings::alpha2_pieces(), SharedSettings::uscf2_pieces() };
        // The bound has to match the length of the array above and the 9 expected from maxPieces;
        // a new piece set means changing all three.
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(pieceSets[k], k + 1) << "piece set " << k;

        struct Text {
            const char* name;
            std::string value;
            std::string expected;
        };
        const Text texts[] = {
            { "radioChannelName", s.radioChannelName(), "Radio Show" },
        };
        for (const auto& text : texts)
            EXPECT_EQ(text.value, text.expected) << text.name;

        // The custom pair has its own defaults even though colour type 7, a built-in scheme, is
        // the one selected.
        EXPECT_EQ(s.lightSquareColor(), (platform::Color { 220, 240, 255, 255 }));
        EXPECT_EQ(s.darkSquareColor(), (platform::Color { 14, 114, 199, 255 }));
        // The light and dark lists need the same length, equal to boardColorMax, because one
        // colour type selects from both.
        EXPECT_EQ(s.boardLightSquareColors().size(), 7u);
        EXPECT_EQ(s.boardDarkSquareColors().size(), 7u);
        // A row and its command are matched by index alone, so these two sizes have to change
        // together.
        EXPECT_EQ(s.channels().size(), 23u);
        EXPECT_EQ(s.commands().size(), 23u);

        // The find-a-game form's values before the user changes any.
        const SeekFormValues seek;
        // Time and increment are kept as text, as in a form field, while the rating limits below
        // are numbers.
        EXPECT_EQ(seek.time(), "10");
        EXPECT_EQ(seek.inc(), "0");
        EXPECT_EQ(seek.minSeek(), 0);
        EXPECT_EQ(seek.maxSeek(), 4000);
        EXPECT_TRUE(seek.rated());
        EXPECT_TRUE(seek.formula());
        EXPECT_EQ(seek.wild(), "0");
        EXPECT_EQ(seek.seekViewChoice(), 1);
    }

    TEST(SharedSettings, ChannelListPairsEachRowWithItsValue)
    {
        SharedSettings settings;
        // ASSERT stops the test here if a list is short; the checks below index up to 22, which
        // would read past its end.
        ASSERT_EQ(settings.channels().size(), 23u);
        ASSERT_EQ(settings.commands().size(), 23u);
        EXPECT_EQ(settings.channels()[0], "Click the channel you want to enter");
        EXPECT_EQ(settings.commands()[1], "");
        EXPECT_EQ(settings.channels()[2], "Shouts");
        EXPECT_EQ(settings.commands()[2], "shout");
        EXPECT_EQ(settings.channels()[4], "165 Radio Show");
        EXPECT_EQ(settings.commands()[4], "165");
        EXPECT_EQ(settings.channels()[22], "280 BettingBot");
        EXPECT_EQ(settings.commands()[22], "280");
    }

    // Renaming the radio channel has to rewrite the built-in row and nothing else. Two rows end up
    // with the command 165, so the command alone cannot decide which row gets the new name.
    TEST(SharedSettings, RadioChannelNameIsASettingThatRenamesItsRow)
    {
        SharedSettings settings;
        // The user entered channel 165 in the chooser's box: a row of its own, as typed.
        auto rows = settings.channels();
        // Plain auto makes copies, so the additions below do not touch the settings until both
        // setters are called.
        auto values = settings.commands();
        // Both lists grow by one, keeping the typed row and its command at the same index, 23.
        rows.push_back("165");
        values.push_back("165");
        settings.setChannels(rows);
        settings.setCommands(values);
        settings.setRadioChannelName("Chess Radio");
        EXPECT_EQ(settings.radioChannelName(), "Chess Radio");
        // The label is the channel number followed by the new name, while the command at the same
        // index stays the bare number.
        EXPECT_EQ(settings.channels()[4], "165 Chess Radio");
        EXPECT_EQ(settings.commands()[4], "165");
        EXPECT_EQ(settings.channels().back(), "165");
    }

    // Covers all four combinations. Chat is locked in just one of them: not a guest and not
    // agreed.
    TEST(SharedSettings, LockChatFollowsGuestAndAgreement)
    {
        struct Row {
            const char* name;
            bool guest;
            bool agreed;
            bool locked;
        };
        const Row rows[] = {
            { "member who has not agreed", false, false, true },
            { "member who has agreed", false, true, false },
            { "guest who has not agreed", true, false, false },
            { "guest who has agreed", true, true, false },
        };
        for (const auto& row : rows) {
            SharedSettings settings;
            settings.setAgreedToEula(row.agreed);
            EXPECT_EQ(settings.lockChat(row.guest), row.locked) << row.name;
        }
    }

    // No separate lock is stored. Setting the lock to false records agreement as true, and setting
    // it to true records it as false; lockChat then works out its answer from that and the guest
    // argument. So setting true and reading true back holds for a member but not for a guest.
    TEST(SharedSettings, SetLockChatOnlyRecordsTheOppositeAsAgreement)
    {
        SharedSettings settings;
        settings.setLockChat(false);
        EXPECT_TRUE(settings.agreedToEula());
        EXPECT_FALSE(settings.lockChat(false));

        settings.setLockChat(true);
        EXPECT_FALSE(settings.agreedToEula());
        EXPECT_FALSE(settings.lockChat(true)) << "a guest is never locked";
    }

    TEST(SharedSettings, BoardColorTypeSelectsTheSquareColours)
    {
        struct Row {
            const char* name;
            int type;
            platform::Color light;
            platform::Color dark;
        };
        // The alpha of 128 differs from the 255 in the schemes, so the custom row also shows that
        // transparency is passed through unchanged.
        const platform::Color customLight { 1, 2, 3, 128 };
        const platform::Color customDark { 4, 5, 6, 255 };
        const Row rows[] = {
            { "custom pair", 0, customLight, customDark },
            { "default scheme", 1, { 220, 240, 255, 255 }, { 14, 114, 199, 255 } },
            { "green", 2, { 240, 240, 224, 255 }, { 0, 160, 128, 255 } },
            { "tan-2, the last scheme", 7, { 246, 214, 171, 255 }, { 190, 124, 86, 255 } },
        };
        for (const auto& row : rows) {
            SharedSettings settings;
            // The custom pair is set for all rows, including the scheme rows, to show that a
            // scheme ignores it and that only type 0 uses it.
            settings.setLightSquareColor(customLight);
            settings.setDarkSquareColor(customDark);
            settings.setBoardColorType(row.type);
            EXPECT_EQ(settings.currentLightSquareColor(), row.light) << row.name;
            EXPECT_EQ(settings.currentDarkSquareColor(), row.dark) << row.name;
        }
    }

    // On a fresh object, switching from type 1 to type 0 must not change the board's look, because
    // both start with the same two colours.
    TEST(SharedSettings, DefaultSchemeEqualsTheDefaultCustomPair)
    {
        SharedSettings settings;
        settings.setBoardColorType(1);
        // Copies are taken so that the scheme's colours are still available after the type changes
        // to 0.
        const auto schemeLight = settings.currentLightSquareColor();
        const auto schemeDark = settings.currentDarkSquareColor();
        settings.setBoardColorType(0);
        EXPECT_EQ(settings.currentLightSquareColor(), schemeLight);
        EXPECT_EQ(settings.currentDarkSquareColor(), schemeDark);
    }

} // namespace
} // namespace corvane::settings
