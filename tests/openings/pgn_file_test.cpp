/*
 * Checks reading, replay and display of PGN collections through PgnFile: text goes in by
 * spliceIntoGames or readGames, and games come back by zero-based index. Plies are looked at only
 * after replay has been called for that index. gameEntry also leaves the two player names behind
 * in the file object, so whiteName and blackName speak of the latest entry asked for. The tables
 * of PGN texts use a fresh PgnFile per row, so that no game is carried over.
 */
#include "openings/pgn_file.h"

#include "rules/move_text.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

namespace corvane::openings {
namespace {

    // Returns a test file's bytes unchanged: binary mode keeps the CRLF pairs, which text mode
    // would turn into LF on Windows, and the stream iterators copy blanks that >> would skip. A
    // file that cannot be opened gives an empty string, which shows up as a wrong game count.
    std::string fixture(const char* name)
    {
        std::ifstream stream(std::string(CORVANE_TEST_DATA) + "/" + name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(stream)), {});
    }

    class PgnFileTest : public ::testing::Test { };

    // Real-world PGN: clock comments, CRLF, multi-line comments with brackets, nested
    // variations, glyphs, a first tag other than Event, Latin-1 names, a game without tags, a
    // game set up from a FEN and a file that ends in the middle of a game.
    TEST_F(PgnFileTest, ReadsRealWorldPgn)
    {
        PgnFile file;
        file.spliceIntoGames(fixture("real_world.pgn"));
        ASSERT_EQ(file.gameCount(), 6u);
        // Plies that replay must reach, by game index. The 500 passed below lies well above them,
        // so a short count means that the replay ended early, not that it hit the limit.
        const std::size_t plies[] = { 10, 9, 4, 4, 3, 5 };
        for (int i = 0; i < 6; ++i) {
            file.replay(i, 500);
            EXPECT_EQ(file.game(i)->plies().size(), plies[i]) << "game " << i;
        }
        // The expected names are written as UTF-8 bytes, so a name stored as Latin-1 in the file
        // must come out converted.
        EXPECT_EQ(file.game(0)->tagValue("White"), "J\xC3\xBCrgen M\xC3\xBCller");
        EXPECT_EQ(file.game(2)->tagValue("White"), "Jos\xC3\xA9 Mart\xC3\xADnez");
        EXPECT_TRUE(file.game(3)->tags().empty());
        // Tokens keep their annotation and check marks but lose the move numbers. Nine tokens
        // match the nine plies of game 1 above, so none of the marks stops the replay.
        EXPECT_EQ(file.moveTokens(1),
            (std::vector<std::string> {
                "d4", "d5", "c4!?", "e6", "Nc3", "Nf6?!", "Bg5+", "Be7", "e3" }));
        EXPECT_EQ(rules::coordinateText(file.game(5)->plies().back()), "g2g3");
    }

    // What real files hold and other readers read: each row a small file, read from a stream,
    // with each game's plies, list entry and variant.
    TEST_F(PgnFileTest, GamesOfRealFiles)
    {
        // Expected outcome of one game. An empty variant stands for standard chess.
        struct Game {
            std::size_t plies;
            std::string entry;
            std::string variant;
        };
        struct Row {
            const char* name;
            std::string text;
            std::vector<Game> games;
        };
        // The FEN counts from move 1 while the moves appended to it start at 19, and still all
        // seven plies must be replayed. It is wrapped in std::string before the + because two char
        // pointers cannot be added.
        constexpr const char* study = "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/R3K3 w Q - 0 1\"]\n";
        // The plies tell how far replay got. In the ambiguous row the knights on b1 and f3 can
        // both go to d2, so 3. Nd2 names no single move: the count stays at 4 and e6 is not tried.
        // Crazyhouse and Chess960 games give 0 plies but keep the variant's name, whereas Standard
        // is reported as no variant and replays both moves.
        const Row rows[] = {
            { "numbered from 19 in a study set up at move 1",
                std::string(study) + "\n19. Ra2 Kd7 20. e4 Kc6 21. e5 Kb5 22. e6 *",
                { { 7, "", "" } } },
            { "numbered from 1 in a game set up at move 40",
                "[FEN \"4k3/8/8/8/8/8/4P3/R3K3 b Q - 0 40\"]\n1... Kd7 2. e4 Kc6 *",
                { { 3, "", "" } } },
            { "numbers without a dot", "1 e4 e5 2 Nf3 *", { { 3, "", "" } } },
            { "dots apart from the numbers", "1 . e4 e5 2 . Nf3 Nc6 *", { { 4, "", "" } } },
            { "ambiguous knight move ends the replay", "1. d4 d5 2. Nf3 Nf6 3. Nd2 e6 *",
                { { 4, "", "" } } },
            { "line comments before games",
                "; made by hand\n[White \"A\"]\n1. e4 *\n; next\n[White \"B\"]\n1. d4 *\n",
                { { 1, "A", "" }, { 1, "B", "" } } },
            { "blanks inside the tag brackets",
                "[ White \"Anand\" ]\n[\tBlack \"Carlsen\"\t]\n[ Result \"1-0\" ]\n1. e4 1-0",
                { { 1, "Anand - Carlsen 1-0", "" } } },
            { "Fen tag of five fields, coordinate moves",
                "[Fen \"4k3/8/8/8/8/8/4P3/4K3 w - - 0\"]\n\n1. e2e4 e8d7 \n{Draw}\n*",
                { { 2, "", "" } } },
            { "FEN tag", "[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"]\n1. e4 Kd7 *",
                { { 2, "", "" } } },
            { "variant tag", "[Variant \"Crazyhouse\"]\n1. e4 d5 2. exd5 Qxd5 3. P@e4 *",
                { { 0, "", "Crazyhouse" } } },
            { "Chess960 saved before",
                "[Fen \"bbqnnrkr/pppppppp/8/8/8/8/PPPPPPPP/BBQNNRKR w KQkq - 0\"]"
                "\n[Variant \"Chess960\"]\n\n1. d1c3 d8c6 \n*",
                { { 0, "", "Chess960" } } },
            { "standard named as a variant", "[Variant \"Standard\"]\n1. e4 e5 *",
                { { 2, "", "" } } },
        };
        for (const Row& row : rows) {
            PgnFile file;
            std::istringstream stream(row.text);
            file.readGames(stream);
            // Fatal, since the loop below indexes the games by the expected number and would run
            // past a shorter list.
            ASSERT_EQ(file.gameCount(), row.games.size()) << row.name;
            for (std::size_t i = 0; i < row.games.size(); ++i) {
                file.replay(static_cast<int>(i), 500);
                EXPECT_EQ(file.game(static_cast<int>(i))->plies().size(), row.games[i].plies)
                    << row.name << ", game " << i;
                // A lone White tag gives just the name, with no dash after it; two names are
                // joined by a dash and followed by the result.
                EXPECT_EQ(file.gameEntry(static_cast<int>(i), true), row.games[i].entry)
                    << row.name << ", game " << i;
                EXPECT_EQ(file.game(static_cast<int>(i))->variant(), row.games[i].variant)
                    << row.name << ", game " << i;
            }
        }
    }

    TEST_F(PgnFileTest, GamesPastTheListAreCountedNotKept)
    {
        // Two games more than the list holds, each with its zero-based position as the Event, so
        // the last one kept must read kMaxGames - 1.
        std::string text;
        for (std::size_t game = 0; game < PgnFile::kMaxGames + 2; ++game)
            text += "[Event \"" + std::to_string(game) + "\"]\n\n1. e4 *\n\n";
        struct Case {
            const char* name;
            std::function<void(PgnFile&)> read;
        };
        const Case cases[] = {
            { "a text", [&](PgnFile& file) { file.spliceIntoGames(text); } },
            { "a stream",
                [&](PgnFile& file) {
                    std::istringstream in(text);
                    file.readGames(in);
                } },
        };
        for (const Case& c : cases) {
            PgnFile file;
            c.read(file);
            EXPECT_EQ(file.gameCount(), PgnFile::kMaxGames) << c.name;
            // gamesRead goes on counting after the list is full, which lets a caller tell that 2
            // games were left out.
            EXPECT_EQ(file.gamesRead(), PgnFile::kMaxGames + 2) << c.name;
            EXPECT_EQ(file.game(static_cast<int>(PgnFile::kMaxGames) - 1)->tagValue("Event"),
                std::to_string(PgnFile::kMaxGames - 1))
                << c.name;
        }
        PgnFile few;
        few.spliceIntoGames("[Event \"one\"]\n1. e4 *\n");
        EXPECT_EQ(few.gamesRead(), 1u);
    }

    TEST_F(PgnFileTest, ListEntries)
    {
        PgnFile file;
        // White has 25 letters, which are cut to 20 plus an ellipsis. The result is shortened too,
        // 1/2-1/2 to 1/2, and it comes from the tag, not from the * that ends the movetext.
        file.spliceIntoGames("[Event \"Club\"]\n[Date \"2024.01.02\"]\n"
                             "[White \"Abcdefghijklmnopqrstuvwxy\"]\n[Black \"Short\"]\n"
                             "[Result \"1/2-1/2\"]\n1. e4 *\n");
        struct Row {
            const char* name;
            bool compact;
            const char* entry;
            const char* white;
        };
        const Row rows[] = {
            { "compact", true, "Abcdefghijklmnopqrst\u2026 - Short 1/2",
                "Abcdefghijklmnopqrst\u2026" },
            { "not compact", false, "1/2", "Abcdefghijklmnopqrst\u2026" },
        };
        for (const Row& row : rows) {
            // gameEntry must come first because it also sets the names read on the next two lines.
            // With compact off the entry is only the result, yet the names are still set and cut
            // in the same way.
            EXPECT_EQ(file.gameEntry(0, row.compact), row.entry) << row.name;
            EXPECT_EQ(file.whiteName(), row.white) << row.name;
            EXPECT_EQ(file.blackName(), "Short") << row.name;
        }
        EXPECT_EQ(file.detailEntry(0), "Club Date: 2024.01.02");
        // Index 7 is past the only game: the entry is empty and the White name left from the rows
        // above is cleared. detailEntry answers a negative index with an empty text too.
        EXPECT_EQ(file.gameEntry(7, true), "");
        EXPECT_EQ(file.whiteName(), "");
        EXPECT_EQ(file.detailEntry(-1), "");
    }

    TEST_F(PgnFileTest, NamesAreCutByCharacters)
    {
        const auto repeated = [](int count) {
            std::string text;
            // One letter of two bytes. 24 of them are 48 bytes, and the cut after 20 letters falls
            // at byte 40; a cut after 20 bytes would leave only 10 letters.
            for (int i = 0; i < count; ++i)
                text += "\xC3\x9C";
            return text;
        };
        PgnFile file;
        file.spliceIntoGames("[White \"" + repeated(24) + "\"]\n1. e4 *");
        EXPECT_EQ(file.gameEntry(0, true), repeated(20) + "\u2026");
        EXPECT_EQ(file.whiteName(), repeated(20) + "\u2026");
    }

    TEST_F(PgnFileTest, GameText)
    {
        PgnFile file;
        // CR LF and LF CR both become a single space, inside a tag as well as in the movetext.
        // Each tag then gets its own line, and an empty line parts the tags from the moves.
        file.spliceIntoGames(
            "[Event\r\n \"a\"]\r\n[Site \"b\"]\r\n\r\n1. e4 e5\r\n2. Nf3\n\r*\r\n");
        EXPECT_EQ(file.gameText(0), "[Event \"a\"]\n[Site \"b\"]\n\n1. e4 e5 2. Nf3 *");
        EXPECT_EQ(file.gameText(1), "");
    }

    // Coordinate moves and SAN in one movetext that starts on its tag's line and ends at an empty
    // tag.
    TEST_F(PgnFileTest, ReadsCoordinateMovesBesideSan)
    {
        struct Row {
            const char* name;
            const char* text;
            // Zero-based index into the replayed moves.
            std::size_t ply;
            const char* move;
        };
        // In the second row the plies are e2e4, e7e5, g1f3 and then Nc6, so index 3 must be b8c6:
        // the number joined to 2.g1f3 is read past and the move after it is not lost. In the third
        // row 1... is read past likewise, and e5 is Black's reply at index 1.
        const Row rows[] = {
            { "start", "[Event ]  \ne4 e5 Nf3 []", 0, "e2e4" },
            { "after three plies", "[Event ] 1. e2e4 e7e5 2.g1f3  \n Nc6 3. Bb5 a6 []", 3, "b8c6" },
            { "numbered variation", "[Event ] 1. e2e4  \n1... e5 2. Nf3[]", 1, "e7e5" },
        };
        for (const Row& row : rows) {
            PgnFile file;
            file.spliceIntoGames(row.text);
            // At least one and not exactly one, which leaves open whether the closing [] counts as
            // a game of its own.
            ASSERT_GE(file.gameCount(), 1u) << row.name;
            file.replay(0, 500);
            const auto& plies = file.game(0)->plies();
            // Fatal, since row.ply is used as an index on the next line.
            ASSERT_GT(plies.size(), row.ply) << row.name;
            EXPECT_EQ(rules::coordinateText(plies[row.ply]), row.move) << row.name;
        }
    }

} // namespace
} // namespace corvane::openings
