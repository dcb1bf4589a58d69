/*
 * Checks the chooser for the top console: which rows it offers for a log, which of them belong to
 * the split set, and how toggled marks become the text that stores that set.
 */
#include "console/top_console_choices.h"

#include "console/chat_colors.h"
#include "platform/user_defaults.h"
#include "session/chat_log.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    // Always offered, in this order, even for an empty log.
    const std::vector<std::string> fixedRows { "server_text", "typed_text", "shout", "s-shout",
        "tell", "notify", "bot_tell", "game_list" };

    TEST(TopConsoleChoices, ChannelsOnceNewestFirstAfterTheFixedTypes)
    {
        session::ChatLog log;
        for (const char* type : { "250", "tell", "0", "1", "250", "server_text_finger_bob", "46" })
            log.addChat("line\n", type);
        auto expected = fixedRows;
        // 250 occurs twice and is listed once, placed by its newest line. "0" and the finger
        // output add no row, and "tell" is already among the fixed ones.
        expected.insert(expected.end(), { "46", "250", "1" });
        EXPECT_EQ(topConsoleCandidates(log), expected);
        EXPECT_EQ(topConsoleCandidates(session::ChatLog()), fixedRows);
    }

    TEST(TopConsoleChoices, MembersOfTheSplitSetInRowOrder)
    {
        platform::MemoryUserDefaults defaults;
        console::ChatColors manager(defaults);
        manager.setSplit_Channels("250 tell");
        auto rows = fixedRows;
        rows.push_back("250");
        // The result follows the rows, not the order "250 tell" in which the set was written.
        EXPECT_EQ(splitMembersAmong(rows, manager), (std::vector<std::string> { "tell", "250" }));
    }

    TEST(TopConsoleChoices, MarksToggleAndMakeTheSplitSetText)
    {
        TopConsoleMarks marks;
        EXPECT_EQ(marks.splitSetText(), "");
        marks.toggle("shout");
        marks.toggle("250");
        marks.toggle("tell");
        // A second toggle removes the mark, so 250 is absent from the text. Each marked name is
        // preceded by a space, including the first.
        marks.toggle("250");
        EXPECT_TRUE(marks.isMarked("shout"));
        EXPECT_FALSE(marks.isMarked("250"));
        EXPECT_EQ(marks.splitSetText(), " shout tell");
    }

} // namespace
} // namespace corvane::console
