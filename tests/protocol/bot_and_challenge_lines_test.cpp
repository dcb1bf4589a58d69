/*
 * Checks three small readers of text: the name in a line about a challenge that is gone, the four
 * links in a bot's message, and guest names with their replacement. Input that does not have the
 * expected form gives an empty result, false or the unchanged text.
 */
#include "protocol/bot_and_challenge_lines.h"
#include "protocol/guest_names.h"

#include <gtest/gtest.h>

namespace corvane::protocol {
namespace {

    TEST(WithdrawnChallenger, NamesByTheThreeForms)
    {
        struct Row {
            const char* name;
            const char* line;
            std::optional<std::string> expected;
        };
        // The opening words alone are not enough: "The challenge from friend stands." starts like
        // a withdrawal but gives no name.
        const std::vector<Row> rows = {
            { "withdrawn", "The challenge from friend has been withdrawn.", "friend" },
            { "who was challenging you", "friend, who was challenging you, has departed.",
                "friend" },
            { "replacing", "Replacing old challenge from friend.", "friend" },
            { "withdrawn without the phrase", "The challenge from friend stands.", std::nullopt },
            { "other line", "hello", std::nullopt },
        };
        for (const Row& r : rows)
            EXPECT_EQ(withdrawnChallenger(r.line), r.expected) << r.name;
    }

    TEST(ParseBotLinks, FourLinksInOrderOrNothing)
    {
        const auto links
            = parseBotLinks("info http://a stand https://b grid http://c games http://d");
        ASSERT_TRUE(links);
        EXPECT_EQ(links->info, "http://a");
        EXPECT_EQ(links->standings, "https://b");
        EXPECT_EQ(links->grid, "http://c");
        EXPECT_EQ(links->games, "http://d");
        // The literal holds a backslash and an "n" as two characters, not a line break. They are
        // cut from the end of the link.
        EXPECT_EQ(
            parseBotLinks("info http://a\\n stand http://b grid http://c games http://d")->info,
            "http://a");

        // One fault per row: a scheme other than http or https, grid before stand, the games link
        // left out, and no text at all.
        for (const char* bad : { "info http://a stand http://b grid ftp://c games http://d",
                 "info http://a grid http://c stand http://b games http://d",
                 "info http://a stand http://b grid http://c", "" })
            EXPECT_FALSE(parseBotLinks(bad)) << bad;
    }

    TEST(GuestNames, RecognisedAndAnonymised)
    {
        // A guest name is lower-case "guest" followed by digits, with at least one digit needed.
        EXPECT_TRUE(isDAZGuest("guest0"));
        EXPECT_FALSE(isDAZGuest("guest"));
        EXPECT_FALSE(isDAZGuest("guestA1"));
        EXPECT_FALSE(isDAZGuest("Guest1"));
        EXPECT_EQ(getGuestUser("guest1234"), "CorvaneUser1234");
        EXPECT_EQ(getGuestUser("guest"), "CorvaneUser");
        // A match needs a word boundary on both sides, so "guest12" and "xguest1" stay, while the
        // full stop after the last "guest1" counts as a boundary.
        EXPECT_EQ(replaceWholeWord("guest1 guest12 xguest1 guest1.", "guest1", "U"),
            "U guest12 xguest1 U.");
        // An empty search word would match at every position, so the text must come back as it
        // was.
        EXPECT_EQ(replaceWholeWord("abc", "", "U"), "abc");
    }

} // namespace
} // namespace corvane::protocol
