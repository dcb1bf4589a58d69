/*
 * Checks how PGN text is cut into games with their tag lines and raw movetext, from a whole string
 * by splitPgnGames and from a stream by readPgnGames. The first fills a vector up to a cap, while
 * the second hands games to a callback that returns false to stop. Movetext is compared as it
 * stands in the source, comments and result marker included. The stream test takes the split of
 * the whole text as its yardstick, so the two paths must agree.
 */
#include "openings/pgn_splitter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace corvane::openings {
namespace {

    using namespace std::string_view_literals;

    // The default cap of 100 lies far above the few games of the tables, so it matters only to the
    // tests that pass their own.
    std::vector<std::shared_ptr<PgnGame>> split(std::string_view text, std::size_t maxGames = 100)
    {
        std::vector<std::shared_ptr<PgnGame>> games;
        splitPgnGames(text, games, maxGames);
        return games;
    }

    TEST(PgnSplitter, Games)
    {
        struct Row {
            const char* name;
            // A string_view because some rows contain NUL bytes: the sv suffix takes the length
            // from the literal, while a plain char pointer would end at the first NUL.
            std::string_view text;
            std::vector<std::string> movetexts;
        };
        // A result marker ends a game even when no tag follows, but not inside a variation: in 1.
        // e4 (1. d4 *) e5 * only the last star counts. A comment ahead of a game goes into no
        // movetext. Tags without moves still make a game, with an empty movetext, but blanks alone
        // make none.
        const Row rows[] = {
            { "last movetext without line break", "[Event \"a\"]\n\n1. e4 e5 0-1",
                { "1. e4 e5 0-1" } },
            { "bracket in a comment",
                "[Event \"a\"]\n1. e4 {[%clk 0:03:00]} e5 *\n[Event \"b\"]\n1. d4 *",
                { "1. e4 {[%clk 0:03:00]} e5 *", "1. d4 *" } },
            { "bracket in a line comment", "[Event \"a\"]\n1. e4 ; see [x]\ne5 *",
                { "1. e4 ; see [x]\ne5 *" } },
            { "first tag not Event", "[Site \"x\"]\n1. e4 *\n[Site \"y\"]\n1. d4 *",
                { "1. e4 *", "1. d4 *" } },
            { "tags and only a result", "[Event \"a\"]\n*\n[Event \"b\"]\n1. e4 *",
                { "*", "1. e4 *" } },
            { "no tags at all", "1. e4 e5 *\n\n1. d4 d5 *", { "1. e4 e5 *", "1. d4 d5 *" } },
            { "no tags before a tagged game", "1. e4 *\n[Event \"b\"]\n1. d4 *",
                { "1. e4 *", "1. d4 *" } },
            { "escape line", "% export [x]\n[Event \"a\"]\n1. e4 *", { "1. e4 *" } },
            { "file comment", "{about [this] file}\n[Event \"a\"]\n1. e4 *", { "1. e4 *" } },
            { "line comment before a game",
                "; about [this] file\n[Event \"a\"]\n1. e4 *\n"
                "; between\n[Event \"b\"]\n1. d4 *",
                { "1. e4 *", "1. d4 *" } },
            { "byte-order mark", "\xEF\xBB\xBF[Event \"a\"]\n1. e4 *", { "1. e4 *" } },
            // Files joined end to end, as a copy or a mail program may join them.
            { "byte-order mark before a later game",
                "[Event \"a\"]\n1. e4 *\n\xEF\xBB\xBF[Event \"b\"]\n1. d4 *",
                { "1. e4 *", "1. d4 *" } },
            { "NUL as the first byte", "\0[Event \"a\"]\n1. e4 *"sv, { "1. e4 *" } },
            { "NULs between games", "[Event \"a\"]\n1. e4 *\n\0\0\n1. d4 *"sv,
                { "1. e4 *", "1. d4 *" } },
            { "marker inside a variation", "[Event \"a\"]\n1. e4 (1. d4 *) e5 *",
                { "1. e4 (1. d4 *) e5 *" } },
            { "tags only at the end", "[Event \"a\"]\n[Site \"b\"]\n", { "" } },
            { "empty", "", {} },
            { "blanks", " \n\r\n", {} },
        };
        for (const Row& row : rows) {
            const auto games = split(row.text);
            std::vector<std::string> movetexts;
            for (const auto& game : games)
                movetexts.push_back(game->movetext());
            EXPECT_EQ(movetexts, row.movetexts) << row.name;
        }
    }

    TEST(PgnSplitter, TagLinesAsWritten)
    {
        // A ] inside quotes does not end the tag, and a line break inside a tag is kept. The
        // Annotator quote never closes, so there the ] does end the tag; otherwise it would
        // swallow the moves after it.
        const auto games
            = split("[Event \"a]b\"]\n[Round\n\"2\"]\n[Annotator \"open quote]\n1. e4 *");
        ASSERT_EQ(games.size(), 1u);
        const std::vector<std::string> tags
            = { "[Event \"a]b\"]", "[Round\n\"2\"]", "[Annotator \"open quote]" };
        EXPECT_EQ(games[0]->tags(), tags);
        EXPECT_EQ(games[0]->tagValue("Event"), "a]b");
    }

    TEST(PgnSplitter, NamesInUtf8AndLatin1)
    {
        // The byte E9 before a closing quote is not valid UTF-8, so it is taken as Latin-1 and
        // becomes two bytes, while the UTF-8 name of the first game is not encoded a second time.
        // Both stand in one text, so the choice cannot be made once for the whole file.
        const auto games
            = split("[White \"J\xC3\xBCrgen\"]\n1. e4 *\n[White \"Jos\xE9\"]\n1. d4 *");
        ASSERT_EQ(games.size(), 2u);
        EXPECT_EQ(games[0]->tagValue("White"), "J\xC3\xBCrgen");
        EXPECT_EQ(games[1]->tagValue("White"), "Jos\xC3\xA9");
    }

    // A stream is read a block at a time: games across the end of a block, and a game longer
    // than a block, come out as they do from the whole text.
    TEST(PgnSplitter, StreamGivesTheGamesOfTheWholeText)
    {
        // The pieces hold brackets, a result marker or a byte-order mark in awkward places, so
        // that, as they repeat, a block may end in the middle of one.
        const std::string pieces[] = {
            "[Event \"a\"]\n[White \"W\"]\n\n1. e4 {[%clk 0:03:00]} e5 2. Nf3 1-0\n\n",
            "% escape [x]\n[Event \"b\"]\n1. d4 ; see [y]\nd5 (1... Nf6 *) 2. c4 *\n",
            "{file comment [z]}\n; line [w]\n1. c4 c5 1/2-1/2\n",
            "\xEF\xBB\xBF[Event \"c\"]\n[Site \"d\"]\n*\n",
        };
        std::string text = "\xEF\xBB\xBF";
        for (std::size_t i = 0; text.size() < 3'000'000; ++i)
            text += pieces[i % 4];
        // The reader has to hold this unfinished game until the closing brace arrives, 2,500,000
        // letters later.
        text += "[Event \"long\"]\n1. e4 {" + std::string(2'500'000, 'x') + "} e5 *\n";
        // Neither a result nor a line break follows, so only the end of the stream completes the
        // last game.
        text += "[Event \"last\"]\n1. e4";
        // -1 as a size_t is the largest value, so no cap shortens the yardstick.
        const auto whole = split(text, static_cast<std::size_t>(-1));
        std::vector<PgnGame> streamed;
        std::istringstream in(text);
        readPgnGames(in, [&](PgnGame&& game) {
            streamed.push_back(std::move(game));
            return true;
        });
        ASSERT_EQ(streamed.size(), whole.size());
        for (std::size_t i = 0; i < whole.size(); ++i) {
            // Fatal, so that one early slip does not print a failure for thousands of games after
            // it.
            ASSERT_EQ(streamed[i].tags(), whole[i]->tags()) << "game " << i;
            ASSERT_EQ(streamed[i].movetext(), whole[i]->movetext()) << "game " << i;
        }
        EXPECT_EQ(streamed.back().tagValue("Event"), "last");

        std::size_t taken = 0;
        std::istringstream again(text);
        // The callback returns true for games 1 and 2 and false for game 3. It must not be called
        // again, as a fourth call would raise taken to 4.
        readPgnGames(again, [&](PgnGame&&) { return ++taken < 3; });
        EXPECT_EQ(taken, 3u);
    }

    TEST(PgnSplitter, StopsAtTheCap)
    {
        std::string text;
        for (int i = 0; i < 6000; ++i)
            text += "[Event \"" + std::to_string(i) + "\"]\n1. e4 *\n";
        // 6000 games against a cap of 5001: the last one kept has index 5000, which is also its
        // Event.
        const auto games = split(text, 5001);
        ASSERT_EQ(games.size(), 5001u);
        EXPECT_EQ(games.back()->tagValue("Event"), "5000");
    }

} // namespace
} // namespace corvane::openings
