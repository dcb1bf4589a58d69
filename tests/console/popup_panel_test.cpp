/*
 * Checks what a popup panel shows and where its parts go. The kind of popup and its message decide
 * the button titles, whether Decline is offered and whether the popup can be answered. The
 * challenger's name is taken from the message itself, and separate functions give the spoken name,
 * the frames and the waiting count.
 */
#include "console/popup_panel.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    // A challenge can be answered only if a name can be read from its message, since the answer is
    // addressed to that name. Suggestions and plain messages need no name.
    TEST(PopupPanel, ContentFollowsTheKind)
    {
        struct Row {
            const char* name;
            int type;
            const char* message;
            const char* accept;
            bool decline;
            bool answerable;
        };
        const Row rows[] = {
            { "challenge", PopupData::challenge,
                "Challenge: bob (1500) alice (1600) rated blitz 5 0\n", "Accept", true, true },
            { "challenge without a name", PopupData::challenge, "Challenge:\n", "Accept", true,
                false },
            { "quick suggestion", PopupData::qsuggest, "Play a game?\nmatch bob", "Ok", true,
                true },
            { "plain message", PopupData::popup, "uscf can't find your uscfid on file", "Ok", false,
                true },
        };
        for (const auto& row : rows) {
            PopupData entry;
            entry.type = row.type;
            entry.message = row.message;
            const auto content = popupPanelContent(entry);
            // The footer begins with a newline of its own, so a message that already ends in one
            // is followed by an empty line.
            EXPECT_EQ(content.text, std::string(row.message) + std::string(popupFooter))
                << row.name;
            EXPECT_EQ(content.acceptTitle, row.accept) << row.name;
            // The title is filled in even for a plain message, so showsDecline alone tells whether
            // the button appears.
            EXPECT_EQ(content.declineTitle, "Decline") << row.name;
            EXPECT_EQ(content.showsDecline, row.decline) << row.name;
            EXPECT_EQ(content.answerable, row.answerable) << row.name;
        }
    }

    TEST(PopupPanel, AccessibleNameIsTheMessageOnOneLineWithoutItsLineEnd)
    {
        struct Row {
            const char* name;
            std::string message;
            std::string spoken;
        };
        // One line end, with or without a carriage return, is dropped, while a newline inside
        // becomes a comma and a blank. Control characters turn into their visible pictures, such
        // as 0x1b into U+241B. In these literals a hex escape takes in every hex digit that
        // follows, so the next character must not be one.
        const Row rows[] = {
            { "challenge", "Challenge: bob (1500) alice (1600) rated blitz 5 0\n",
                "Challenge: bob (1500) alice (1600) rated blitz 5 0" },
            { "line ended by a carriage return too", "Challenge: bob (1500)\r\n",
                "Challenge: bob (1500)" },
            { "control characters and a noncharacter", "Challenge: b\x01o\x1b[2Jb\uFFFE (1500)\n",
                "Challenge: b\u2401o\u241B[2Jb\uFFFD (1500)" },
            { "a suggestion's text and command", "Play a game?\nmatch bob",
                "Play a game?, match bob" },
            { "plain message", "uscf can't find your uscfid on file",
                "uscf can't find your uscfid on file" },
        };
        for (const auto& row : rows) {
            PopupData entry;
            entry.message = row.message;
            EXPECT_EQ(popupAccessibleName(entry), row.spoken) << row.name;
        }
    }

    TEST(PopupPanel, FooterIsTheFixedSentence)
    {
        EXPECT_EQ(popupFooter,
            "\nTo not see popups set 'Challenge Popups' to off on Settings tab. This will also "
            "dismiss any popups");
    }

    // The name is the text between the first and the second blank. Two blanks in a row therefore
    // enclose an empty name, and "bob\n" has no second blank, so it gives none either.
    TEST(PopupPanel, ChallengerIsTheSecondWordFollowedByABlank)
    {
        struct Row {
            const char* name;
            const char* message;
            const char* challenger;
        };
        const Row rows[] = {
            { "challenge line", "Challenge: bob (1500) alice (1600) rated blitz 5 0\n", "bob" },
            { "name at the end of the line", "Challenge: bob\n", "" },
            { "one word", "Challenge:", "" },
            { "empty", "", "" },
            { "two blanks", "Challenge:  bob ", "" },
        };
        for (const auto& row : rows)
            EXPECT_EQ(getChallenger(row.message), row.challenger) << row.name;
    }

    // The sides are 15 percent of the width, leaving 70 for the panel, and its height is 40
    // percent. For a height of 2000 a quarter would be 500, so the limit of 300 applies.
    TEST(PopupPanel, FrameStartsAQuarterDownButNeverBelow300)
    {
        EXPECT_EQ(getPopupFrame(800, 1000), (platform::ViewRect { 120, 250, 560, 400 }));
        EXPECT_EQ(getPopupFrame(800, 2000), (platform::ViewRect { 120, 300, 560, 800 }));
    }

    TEST(PopupPanel, PartsFillTheTopAndShareTheBottom)
    {
        // In a height of 100 the text ends at 70 and the buttons run from 75 to 95. Accept ends at
        // 66 and Decline starts at 130, which leaves the gap for the waiting count.
        const auto parts = popupPartFrames(200, 100);
        EXPECT_EQ(parts.text, (platform::ViewRect { 0, 0, 200, 70 }));
        EXPECT_DOUBLE_EQ(parts.accept.x, 0);
        EXPECT_DOUBLE_EQ(parts.accept.y, 75);
        EXPECT_DOUBLE_EQ(parts.accept.width, 66);
        EXPECT_DOUBLE_EQ(parts.accept.height, 20);
        EXPECT_DOUBLE_EQ(parts.decline.x, 130);
        EXPECT_DOUBLE_EQ(parts.decline.y, 75);
        // The count of waiting popups sits between the buttons, touching neither.
        EXPECT_GT(parts.waiting.x, parts.accept.x + parts.accept.width);
        EXPECT_LT(parts.waiting.x + parts.waiting.width, parts.decline.x);
        EXPECT_DOUBLE_EQ(parts.waiting.y, 75);
    }

    TEST(PopupPanel, WaitingCountIsShownOnlyWhenSomeWait)
    {
        // An empty text for zero means the label needs no separate switch to hide it.
        EXPECT_EQ(waitingText(0), "");
        EXPECT_EQ(waitingText(1), "1 more waiting");
        EXPECT_EQ(waitingText(97), "97 more waiting");
    }

} // namespace
} // namespace corvane::console
