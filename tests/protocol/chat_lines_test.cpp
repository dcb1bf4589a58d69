/*
 * Checks how chat datagrams become display lines, each a text plus a type such as "tell", "shout"
 * or a channel number. One test covers wording and types, and one covers control characters in
 * names and messages. The last covers which fields a datagram must have before a line can be made
 * from it. The line functions read fields by position, so the order inside the dg calls matters.
 */
#include "protocol/chat_lines.h"

#include <gtest/gtest.h>

namespace corvane::protocol {
namespace {

    // The fields are views and do not own their text. That works here because they point to string
    // literals, which live as long as the program.
    Datagram dg(int number, std::vector<std::string_view> fields)
    {
        return Datagram { number, std::move(fields) };
    }

    struct Case {
        const char* name;
        ChatLine actual;
        ChatLine expected;
    };

    TEST(ChatLines, TextsAndChatTypes)
    {
        // The time text brings its own trailing blank, so a line is the time with the rest put
        // straight behind it.
        const std::string_view t = "2:05:09 ";
        // A digit field often picks the wording: for a kibitz "0" is a whisper and "1" a kibitz,
        // for a tell "0" is "says" and "1" is "tells you". Channel 399 is its own type, while 400
        // and "game_x" fall back to "server_text" and keep their text. In a bot's channel tell the
        // two characters \n become a real line break. The finger end leaves out its middle field,
        // so "x", "-1", "y" gives "x  y" with two blanks.
        const std::vector<Case> cases = {
            { "whisper", kibitzLine(dg(26, { "7", "a", "", "0", "psst" }), t),
                { "2:05:09 a whispers: psst\n", "server_text" } },
            { "kibitz with titles", kibitzLine(dg(26, { "7", "a", "GM", "1", "hm" }), t),
                { "2:05:09 a(GM) kibitzes: hm\n", "server_text" } },
            { "channel tell", channelTellLine(dg(28, { "399", "a", "", "x" }), t),
                { "2:05:09 399 a: x\n", "399" } },
            { "channel out of range", channelTellLine(dg(28, { "400", "a", "", "x" }), t),
                { "2:05:09 400 a: x\n", "server_text" } },
            { "channel not a number", channelTellLine(dg(28, { "game_x", "a", "", "x" }), t),
                { "2:05:09 game_x a: x\n", "server_text" } },
            { "says", personalTellLine(dg(31, { "a", "", "hi", "0" }), t),
                { "2:05:09 a says: hi\n", "tell" } },
            { "tells", personalTellLine(dg(31, { "a", "", "hi", "1" }), t),
                { "2:05:09 a tells you: hi\n", "tell" } },
            { "empty text ends after the separator",
                personalTellLine(dg(31, { "a", "", "", "1" }), t),
                { "2:05:09 a tells you: \n", "tell" } },
            { "shout kind 1", *shoutLine(dg(32, { "a", "C", "1", "waves" })),
                { "--> a waves\n", "shout" } },
            { "announcement", *shoutLine(dg(32, { "a", "", "3", "news" })),
                { "a announces news\n", "s-shout" } },
            { "arrival", notifyLine(dg(64, { "a" }), t, true),
                { "2:05:09 a has arrived.\n", "notify" } },
            { "departure", notifyLine(dg(65, { "a" }), t, false),
                { "2:05:09 a has departed.\n", "notify" } },
            { "game message keeps its own end", gameMessageLine(dg(77, { "7", "Draw offered" }), t),
                { "2:05:09 Draw offered", "server_text" } },
            { "bot channel tell", botChannelTellLine(dg(82, { "46", "b", "", "a\\nb" }), t),
                { "2:05:09  46 a\nb\n", "46" } },
            { "finger end", fingerEndLine(dg(152, { "x", "-1", "y" })),
                { "x  y\n", "server_text" } },
        };
        for (const Case& c : cases) {
            EXPECT_EQ(c.actual.text, c.expected.text) << c.name;
            EXPECT_EQ(c.actual.type, c.expected.type) << c.name;
        }
        // An unknown shout kind such as 5 and a datagram without fields both give no line. This is
        // why shoutLine returns an optional, which the rows above dereference for kinds known to
        // give one.
        EXPECT_FALSE(shoutLine(dg(32, { "a", "", "5", "x" })));
        EXPECT_FALSE(shoutLine(dg(32, {})));
    }

    // A line break in a name must not start a row that passes for another player's tell, and a
    // control character must show, not act; the line's own end and a bot's rows stay.
    TEST(ChatLines, WhatPeopleWroteStaysOnItsLineWithVisibleStandIns)
    {
        const std::string_view t = "2:05:09 ";
        const std::vector<Case> cases = {
            { "tell from a name with a line feed",
                personalTellLine(dg(31, { "nl\nname", "", "hello", "1" }), t),
                { "2:05:09 nl\u240Aname tells you: hello\n", "tell" } },
            { "control characters in a tell",
                personalTellLine(dg(31, { "c\x01x", "G\rM", "a\x1b[2J\tb\nc", "0" }), t),
                { "2:05:09 c\u2401x(G\u240DM) says: a\u241B[2J\u2409b\u240Ac\n", "tell" } },
            { "channel tell", channelTellLine(dg(28, { "1", "a\nb", "", "x\ny\x07" }), t),
                { "2:05:09 1 a\u240Ab: x\u240Ay\u2407\n", "1" } },
            { "kibitz", kibitzLine(dg(26, { "7", "a\nb", "", "1", "x\ny" }), t),
                { "2:05:09 a\u240Ab kibitzes: x\u240Ay\n", "server_text" } },
            { "shout", *shoutLine(dg(32, { "a\nb", "", "0", "x\ny" })),
                { "a\u240Ab shouts: x\u240Ay\n", "shout" } },
            { "arrival", notifyLine(dg(64, { "a\nb" }), t, true),
                { "2:05:09 a\u240Ab has arrived.\n", "notify" } },
            { "noncharacter in a name", personalTellLine(dg(31, { "a\uFFFE", "", "x", "1" }), t),
                { "2:05:09 a\uFFFD tells you: x\n", "tell" } },
            { "a bot's rows stay", botTellLine(dg(83, { "b", "", "a\\nb\tc" })),
                { "a\nb\tc\n", "bot_tell" } },
            { "the server's game message keeps its lines",
                gameMessageLine(dg(77, { "7", "Game 7:\nDraw offered\n" }), t),
                { "2:05:09 Game 7:\nDraw offered\n", "server_text" } },
        };
        for (const Case& c : cases) {
            EXPECT_EQ(c.actual.text, c.expected.text) << c.name;
            EXPECT_EQ(c.actual.type, c.expected.type) << c.name;
        }
    }

    // Tells whether a datagram has enough fields for its kind of line. A name must be present and
    // not empty, while a message text must be present but may be empty.
    TEST(ChatLines, DatagramsNeedTheFieldsTheirLinesAreMadeOf)
    {
        struct Row {
            const char* name;
            Datagram datagram;
            bool whole;
        };
        // Compare the tells: "a", "", "" and "1" is whole although its text is empty, but "a" and
        // "" alone is not, because the text field itself is absent. The finger end needs its third
        // field, even though the second is not shown. Number 56 is no chat datagram, so nothing is
        // asked of it and it passes without fields.
        const Row rows[] = {
            { "tell with every field", dg(31, { "a", "", "hi", "1" }), true },
            { "tell with empty text", dg(31, { "a", "", "", "1" }), true },
            { "tell without fields", dg(31, {}), false },
            { "tell without a teller", dg(31, { "", "", "hi", "1" }), false },
            // A tell cut for its length loses its kind and is still a tell.
            { "tell cut before its kind", dg(31, { "a", "", "hi" }), true },
            { "tell without its text", dg(31, { "a", "" }), false },
            { "channel tell with only a channel", dg(28, { "99999999999" }), false },
            { "channel tell without a speaker", dg(28, { "250", "", "", "hi" }), false },
            { "channel tell", dg(28, { "250", "a", "", "hi" }), true },
            { "shout without a shouter", dg(32, { "", "", "0", "hi" }), false },
            { "arrival without a name", dg(64, { "" }), false },
            { "game message without text", dg(77, { "7" }), false },
            { "bot channel tell without a bot", dg(82, { "46", "", "", "hi" }), false },
            { "bot tell without a bot", dg(83, { "", "", "hi" }), false },
            { "finger end cut short", dg(152, { "x", "-1" }), false },
            { "another datagram", dg(56, {}), true },
        };
        for (const auto& row : rows)
            EXPECT_EQ(hasRequiredChatFields(row.datagram), row.whole) << row.name;
    }

} // namespace
} // namespace corvane::protocol
