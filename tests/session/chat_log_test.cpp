/*
 * Fills chat logs with typed lines and checks what is left, in which order, and where a display
 * window should begin. The log keeps the newest 1600 entries, and positions are logical: 0 is the
 * oldest entry still held, however often the storage has wrapped. Removal and clearing close the
 * gaps, so later additions follow directly after the survivors. Many cases are rows of a table
 * that give the types going in and the types or position expected back.
 */
#include "session/chat_log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corvane::session {
namespace {

    // The text is made from the type, since the tests using this helper mostly care about types
    // and positions.
    ChatLog logOf(const std::vector<std::string>& types)
    {
        ChatLog log;
        for (const auto& type : types)
            log.addChat(type + " line\n", type);
        return log;
    }

    TEST(ChatLog, FullLogDropsTheOldestEntry)
    {
        ChatLog log;
        for (int i = 0; i < ChatLog::capacity + 1; ++i)
            log.addChat("line " + std::to_string(i) + "\n", i % 2 ? "tell" : "shout");
        EXPECT_EQ(log.total(), 1600);
        EXPECT_EQ(log.max(), 1600);
        EXPECT_EQ(log.getChatAt(0), "line 1\n");
        EXPECT_EQ(log.getTypeAt(0), "tell");
        EXPECT_EQ(log.getChatAt(1599), "line 1600\n");
        EXPECT_EQ(log.getTypeAt(1599), "shout");
    }

    TEST(ChatLog, MoreThanTwoRingsKeepTheNewestInOrder)
    {
        struct Row {
            const char* name;
            int added;
        };
        // The counts are 3201, 4007 and 4800. They stop just past a wrap, in the middle of the
        // storage and exactly at its end, where mistakes in the start position would differ.
        const Row rows[] = {
            { "one past two rings", 2 * ChatLog::capacity + 1 },
            { "two rings and a half", 2 * ChatLog::capacity + ChatLog::capacity / 2 + 7 },
            { "three rings exactly", 3 * ChatLog::capacity },
        };
        for (const auto& row : rows) {
            ChatLog log;
            // Seven types do not divide 1600 evenly, so an entry read from one ring too early or
            // too late would have the wrong type as well as the wrong text.
            for (int i = 0; i < row.added; ++i)
                log.addChat("line " + std::to_string(i) + "\n", std::to_string(i % 7));
            ASSERT_EQ(log.total(), ChatLog::capacity) << row.name;
            const int oldest = row.added - ChatLog::capacity;
            for (int k = 0; k < ChatLog::capacity; ++k) {
                ASSERT_EQ(log.getChatAt(k), "line " + std::to_string(oldest + k) + "\n")
                    << row.name << " at " << k;
                ASSERT_EQ(log.getTypeAt(k), std::to_string((oldest + k) % 7)) << row.name;
            }
            EXPECT_EQ(log.typeArray().size(), static_cast<std::size_t>(ChatLog::capacity));
            EXPECT_EQ(log.getChatAt(ChatLog::capacity), ChatLog::outOfBound) << row.name;
        }
    }

    TEST(ChatLog, PositionsWithoutEntryAnswerOutOfBound)
    {
        const auto log = logOf({ "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" });
        // With ten entries, 10 is the first position past the end. 800 and 1599 lie within the
        // capacity but were never filled, while -1 and 1600 lie outside it.
        for (const int index : { 10, 11, 800, 1599, -1, 1600 }) {
            EXPECT_EQ(log.getTypeAt(index), "array out of bound\n") << index;
            EXPECT_EQ(log.getChatAt(index), "array out of bound\n") << index;
        }
        EXPECT_EQ(log.getTypeAt(9), "10");
    }

    // The result is the position just after the newest match that no longer fits the limit, or 0
    // if all matches fit. For tell, shout, tell, shout, shout with limit 2, the third newest shout
    // is at 1, so the window starts at 2.
    TEST(ChatLog, WindowStartsAtTheNewestMatchingEntries)
    {
        // The selector "split" matches types found in this dictionary, and "othersplit" matches
        // the rest.
        const SplitChannelDictionary split { { "5", "5" }, { "tell", "tell" } };
        struct Row {
            const char* name;
            std::vector<std::string> types;
            std::string selector;
            const SplitChannelDictionary* dictionary;
            int limit;
            int expected;
        };
        // Entries that do not match take up no part of the limit, so a window may hold more
        // entries than the limit says. Without a dictionary "split" matches nothing and yields 0
        // even for a limit of 0.
        const Row rows[] = {
            { "fewer matches than the limit", { "shout", "tell", "shout" }, "shout", nullptr, 5,
                0 },
            { "as many matches as the limit, oldest not matching", { "tell", "shout", "shout" },
                "shout", nullptr, 2, 0 },
            { "one match more than the limit", { "tell", "shout", "tell", "shout", "shout" },
                "shout", nullptr, 2, 2 },
            { "non-matching entries inside the window",
                { "shout", "shout", "tell", "tell", "shout" }, "shout", nullptr, 2, 1 },
            { "split takes the dictionary's types", { "5", "shout", "tell", "250", "5" }, "split",
                &split, 2, 1 },
            { "othersplit takes the other types", { "250", "5", "shout", "tell", "250" },
                "othersplit", &split, 2, 1 },
            { "split without dictionary matches nothing", { "5", "tell" }, "split", nullptr, 0, 0 },
            { "othersplit without dictionary matches everything", { "5", "tell", "shout" },
                "othersplit", nullptr, 1, 2 },
            { "a limit of zero starts after the last match", { "tell", "shout", "tell" }, "shout",
                nullptr, 0, 2 },
        };
        for (const auto& row : rows) {
            const auto log = logOf(row.types);
            EXPECT_EQ(log.getBottom(row.selector, row.dictionary, row.limit), row.expected)
                << row.name;
        }
    }

    TEST(ChatLog, WindowCountsAcrossTheWrap)
    {
        ChatLog log;
        for (int i = 0; i < 2000; ++i)
            log.addChat("x\n", i % 100 == 0 ? "shout" : "tell");
        // Shouts at additions 400, 500, ..., 1900 remain: logical 0, 100, ..., 1500.
        EXPECT_EQ(log.getBottom("shout", nullptr, 3), 1201);
        // Sixteen shouts remain, so a limit of 16 covers them all and the window starts at 0. With
        // limit 3 the fourth newest shout, at 1200, is the first left out, hence 1201 above.
        EXPECT_EQ(log.getBottom("shout", nullptr, 16), 0);
    }

    TEST(ChatLog, RemovesExactlyOneGameListOrFingerBlock)
    {
        struct Row {
            const char* name;
            std::vector<std::string> types;
            std::string removed;
            std::vector<std::string> expected;
        };
        // A type of four parts selects the block. For a game list the last part is a row number,
        // so game_history_bob_2 removes the header game_history_bob and its numbered rows; for a
        // finger block it is the name, which must match entirely. Types of three or five parts
        // select nothing.
        const Row rows[] = {
            { "game-list row removes header and rows",
                { "game_history_bob", "game_history_bob_1", "tell", "game_history_bob_2", "shout" },
                "game_history_bob_2", { "tell", "shout" } },
            { "a player whose name extends the name keeps his block",
                { "game_history_bob", "game_history_bob_1", "game_history_bobby",
                    "game_history_bobby_1" },
                "game_history_bob_1", { "game_history_bobby", "game_history_bobby_1" } },
            { "another list of the same player stays",
                { "game_liblist_bob", "game_liblist_bob_1", "game_history_bob_1" },
                "game_history_bob_1", { "game_liblist_bob", "game_liblist_bob_1" } },
            { "finger block removes exactly that name",
                { "server_text_finger_ann", "tell", "server_text_finger_anna",
                    "server_text_finger_ann" },
                "server_text_finger_ann", { "tell", "server_text_finger_anna" } },
            { "header type of three parts removes nothing",
                { "game_history_bob", "game_history_bob_1" }, "game_history_bob",
                { "game_history_bob", "game_history_bob_1" } },
            { "type of five parts removes nothing", { "game_history_bob_1" },
                "game_history_bob_1_2", { "game_history_bob_1" } },
        };
        for (const auto& row : rows) {
            auto log = logOf(row.types);
            log.removeGameListOrFinger(row.removed);
            EXPECT_EQ(log.typeArray(), row.expected) << row.name;
        }
    }

    TEST(ChatLog, RemovalAfterWrapKeepsOrderAndLaterAdditionsFollow)
    {
        ChatLog log;
        for (int i = 0; i < 1700; ++i)
            log.addChat("row " + std::to_string(i) + "\n",
                i % 2 ? "tell" : "game_history_bob_" + std::to_string(i));
        // The caller passes a type held in the log itself.
        log.removeGameListOrFinger(log.getTypeAt(0));
        EXPECT_EQ(log.total(), 800);
        EXPECT_EQ(log.getChatAt(0), "row 101\n");
        EXPECT_EQ(log.getChatAt(799), "row 1699\n");
        // The new entry must land right behind the last survivor, not where the next write would
        // have been before the removal.
        log.addChat("after\n", "shout");
        EXPECT_EQ(log.total(), 801);
        EXPECT_EQ(log.getChatAt(800), "after\n");
    }

    TEST(ChatLog, ClearChatKeepsServerTextBotTellsNoticesAndEchoes)
    {
        struct Row {
            const char* name;
            std::vector<std::string> types;
            std::vector<std::string> expected;
        };
        // Kept types are compared whole, not by prefix: "typed" stays but "typed_text" goes, and
        // "server_text" stays while "server_text_finger_bob" goes.
        const Row rows[] = {
            { "kept types stay in order",
                { "tell", "server_text", "5", "bot_tell", "shout", "notify", "typed", "typed_text",
                    "server_text_finger_bob", "game_history_bob_1" },
                { "server_text", "bot_tell", "notify", "typed" } },
            { "tells and channels only leave nothing", { "tell", "250", "s-shout" }, {} },
        };
        for (const auto& row : rows) {
            auto log = logOf(row.types);
            log.clearChat();
            EXPECT_EQ(log.typeArray(), row.expected) << row.name;
            EXPECT_EQ(log.total(), static_cast<int>(row.expected.size())) << row.name;
        }
    }

    TEST(ChatLog, AdditionAfterClearingEverythingIsTheOldest)
    {
        auto log = logOf({ "tell", "250" });
        log.clearChat();
        // A log emptied by clearing has to start again at position 0, like a new one.
        log.addChat("hello\n", "tell");
        EXPECT_EQ(log.getChatAt(0), "hello\n");
        EXPECT_EQ(log.total(), 1);
    }

} // namespace
} // namespace corvane::session
