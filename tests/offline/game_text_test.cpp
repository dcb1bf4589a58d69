/*
 * Checks the texts made from an offline game: the PGN record with its tags, SAN moves and result,
 * the file that saved games are appended to, and the clock, spoken-move and level texts. For the
 * PGN tests a game is set up, plies are appended in coordinate form, the game is finished where a
 * result is wanted, and the whole text or a distinctive stretch of it is compared. The later tests
 * call the text functions directly and need no game.
 */
#include "offline/game_text.h"

#include "platform/pgn_date.h"

#include "offline/offline_game.h"
#include "offline/result_decision.h"
#include "offline/support/game_setup.h"
#include "rules/position_fen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace corvane::offline {
namespace {

    // Picks index 0, so a drawn Chess960 arrangement is the same on each run.
    UniformRandom firstChoice()
    {
        return [](std::uint32_t) { return 0u; };
    }

    TEST(GameText, SavedGameAsWritten)
    {
        OfflineGame game;
        ASSERT_TRUE(game.appendPly("e2e4"));
        ASSERT_TRUE(game.appendPly("e7e5"));
        // The human is White by default, so a Quorix win gives 0-1; its display text goes in
        // braces after the moves.
        ASSERT_TRUE(finishGame(game, GameResult::QuorixWins));
        EXPECT_EQ(pgnText(game, "2026.12.15"),
            "[Event \"Quorix Chess Easy\"]\n"
            "[Site \"iPad\"]\n"
            "[Date \"2026.12.15\"]\n"
            "[Round \"-\"]\n"
            "[White \"Player\"]\n"
            "[Black \"Quorix\"]\n"
            "[Result \"0-1\"]\n"
            "\n"
            "1. e4 e5\n"
            "{Quorix Wins}\n"
            "0-1\n");
    }

    TEST(GameText, Chess960GameOfABlackHuman)
    {
        OfflineGame game;
        game.variant = Variant::Chess960;
        // Level 9 is what the Event tag spells out as 40 moves in 5 minutes.
        game.maxDepth = 9;
        game.setPlayers(false, true);
        // Variant and colours are set beforehand because the new game draws its start board
        // according to the variant.
        game.startNewGame(firstChoice());
        // Computer (White) then the human, both given as display texts.
        ASSERT_TRUE(game.appendPly("e2e4"));
        ASSERT_TRUE(game.appendPly("e7e5"));
        ASSERT_TRUE(finishGame(game, GameResult::DrawByRepetition));
        const std::string text = pgnText(game, "2026.01.02");
        EXPECT_NE(text.find("[Event \"Quorix Chess960 40 moves 5 min\"]\n"), std::string::npos);
        // The FEN tag must give the position the game began from, not the one after the two plies,
        // so the expected text is built from the start board.
        const std::string fen
            = rules::fenText(rules::startPosition(Variant::Chess960, game.fenBoard));
        EXPECT_NE(text.find("[Result \"1/2-1/2\"]\n[SetUp \"1\"]\n[FEN \"" + fen
                      + "\"]\n[Variant \"Chess960\"]\n\n1. e4 e5\n{Draw/Rep}\n1/2-1/2\n"),
            std::string::npos)
            << text;
        // White is to move and all four castling rights are open, although king and rooks needn't
        // stand on their usual squares.
        EXPECT_TRUE(fen.ends_with(" w KQkq - 0 1")) << fen;
    }

    // The moves are saved in SAN, each written from the position the game had before it.
    TEST(GameText, SanMovesOfEveryVariant)
    {
        // One game per row: the plies are the input in coordinate form, the movetext is the SAN
        // expected from them.
        struct Row {
            const char* name;
            Variant variant;
            bool playerWhite;
            std::vector<std::string> plies;
            const char* movetext;
        };
        const Row rows[] = {
            { "promotion and check", Variant::Chess, true,
                { "e2e4", "d7d5", "e4d5", "c7c6", "d5c6", "d8d2", "e1d2", "g8f6", "c6b7", "f6e4",
                    "d2e3", "e4d6", "b7a8=N" },
                "1. e4 d5 2. exd5 c6 3. dxc6 Qxd2+ 4. Kxd2 Nf6 5. cxb7 Ne4+ 6. Ke3 Nd6 7. bxa8=N" },
            // Arrangement BBQNNRKR: after both long castles the rooks on d1 and h1 can both
            // reach e1.
            { "Chess960 castles", Variant::Chess960, true,
                { "d1c3", "d8c6", "e1f3", "e8f6", "d2d3", "d7d6", "c1d2", "c8d7", "o-o-o", "o-o-o",
                    "d1e1", "d8e8" },
                "1. Nc3 Nc6 2. Nf3 Nf6 3. d3 d6 4. Qd2 Qd7 5. O-O-O O-O-O 6. Rde1 Rde8" },
            { "Chess960 of a Black human", Variant::Chess960, false,
                { "d1c3", "d8c6", "e1f3", "e8f6", "d2d3", "d7d6", "c1d2", "c8d7", "o-o-o",
                    "o-o-o" },
                "1. Nc3 Nc6 2. Nf3 Nf6 3. d3 d6 4. Qd2 Qd7 5. O-O-O O-O-O" },
            { "crazyhouse drop", Variant::Crazyhouse, true,
                { "e2e4", "d7d5", "e4d5", "d8d5", "P@e4" }, "1. e4 d5 2. exd5 Qxd5 3. P@e4" },
            // The capture explodes both pawns: the queen then goes to an empty d5.
            { "atomic explosion", Variant::Atomic, true, { "e2e4", "d7d5", "e4d5", "d8d5" },
                "1. e4 d5 2. exd5 Qd5" },
            // The third check wins: it is marked as a won game is.
            { "three checks", Variant::ThreeChecks, true,
                { "e2e4", "d7d5", "f1b5", "c7c6", "b5c6", "b7c6", "d1h5", "g8f6", "h5f7" },
                "1. e4 d5 2. Bb5+ c6 3. Bxc6+ bxc6 4. Qh5 Nf6 5. Qxf7#" },
        };
        for (const Row& row : rows) {
            OfflineGame game;
            game.variant = row.variant;
            game.setPlayers(row.playerWhite, false);
            game.startNewGame(firstChoice());
            // playReal returns how many plies were accepted; a smaller number means the row's
            // input stopped early, and comparing its text would mislead.
            ASSERT_EQ(testing::playReal(game, row.plies), static_cast<int>(row.plies.size()))
                << row.name;
            const std::string text = pgnText(game, "d");
            // The blank line in front and the line end behind pin the complete movetext, so
            // missing or extra moves fail. Each row must fit on one line for this: the longest,
            // the promotion game, is exactly 79 columns.
            EXPECT_NE(text.find("\n\n" + std::string(row.movetext) + "\n"), std::string::npos)
                << row.name << "\n"
                << text;
        }
    }

    // Export format: lines under 80 columns, checks and the mate marked (Morphy's Opera Game).
    TEST(GameText, LongGameInLinesWithItsMate)
    {
        OfflineGame game;
        const std::vector<std::string> plies { "e2e4", "e7e5", "g1f3", "d7d6", "d2d4", "c8g4",
            "d4e5", "g4f3", "d1f3", "d6e5", "f1c4", "g8f6", "f3b3", "d8e7", "b1c3", "c7c6", "c1g5",
            "b7b5", "c3b5", "c6b5", "c4b5", "b8d7", "e1c1", "a8d8", "d1d7", "d8d7", "h1d1", "e7e6",
            "b5d7", "f6d7", "b3b8", "d7b8", "d1d8" };
        ASSERT_EQ(testing::playReal(game, plies), static_cast<int>(plies.size()));
        ASSERT_TRUE(finishGame(game, GameResult::PlayerWins));
        const std::string text = pgnText(game, "2026.12.15");
        // Line breaks keep a move number with its White move: the first line ends at 76 columns,
        // and adding a blank and "8. Nc3" would make it 83.
        EXPECT_NE(text.find("\n\n"
                            "1. e4 e5 2. Nf3 d6 3. d4 Bg4 4. dxe5 Bxf3 5. Qxf3 dxe5 6. Bc4 Nf6 7. "
                            "Qb3 Qe7\n"
                            "8. Nc3 c6 9. Bg5 b5 10. Nxb5 cxb5 11. Bxb5+ Nbd7 12. O-O-O Rd8 13. "
                            "Rxd7 Rxd7\n"
                            "14. Rd1 Qe6 15. Bxd7+ Nxd7 16. Qb8+ Nxb8 17. Rd8#\n"
                            "{Player Wins}\n"
                            "1-0\n"),
            std::string::npos)
            << text;
        // Measures each line without its line end, tag lines included; start moves just past the
        // newline that was found.
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1)
            EXPECT_LE(end - start, 79u) << text.substr(start, end - start);
    }

    TEST(GameText, VariantTags)
    {
        // The tag value can differ from the enumerator, as Three-check does. Chess960 has its own
        // test above.
        const std::pair<Variant, const char*> rows[] = {
            { Variant::Crazyhouse, "[Variant \"Crazyhouse\"]" },
            { Variant::Atomic, "[Variant \"Atomic\"]" },
            { Variant::ThreeChecks, "[Variant \"Three-check\"]" },
            { Variant::Losers, "[Variant \"Losers\"]" },
            { Variant::Giveaway, "[Variant \"Giveaway\"]" },
        };
        for (const auto& [variant, expected] : rows) {
            OfflineGame game;
            game.variant = variant;
            game.startNewGame(firstChoice());
            EXPECT_NE(pgnText(game, "d").find(expected), std::string::npos) << expected;
        }
        // A standard game carries no Variant tag at all, rather than one that says Chess.
        EXPECT_EQ(pgnText(OfflineGame(), "d").find("Variant"), std::string::npos);
    }

    TEST(GameText, SavingAppendsGamesOfTwoPlies)
    {
        const auto folder = std::filesystem::temp_directory_path()
            / ("offline-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(folder);
        // An existing folder isn't an error for create_directories, so a file left by an earlier
        // run has to go before the test can expect none.
        std::filesystem::remove(folder / kSavedGamesFile);
        OfflineGame game;
        ASSERT_TRUE(game.appendPly("e2e4"));
        // One ply is too short to save: the call reports false and doesn't even create the file.
        EXPECT_FALSE(saveToPgn(game, folder));
        EXPECT_FALSE(std::filesystem::exists(folder / kSavedGamesFile));
        ASSERT_TRUE(game.appendPly("e7e5"));
        EXPECT_TRUE(saveToPgn(game, folder));
        // Saving the same game again appends a second copy instead of replacing the first.
        EXPECT_TRUE(saveToPgn(game, folder));
        // Binary mode keeps the carriage returns from being translated, so the comparison sees the
        // bytes as stored.
        std::ifstream in(folder / kSavedGamesFile, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The record's own lines end in a plain newline; the separator after each saved game is CR
        // LF.
        const std::string once = pgnText(game, platform::todayPgnDate()) + "\r\n";
        EXPECT_EQ(text.str(), once + once);
        // Folders that don't exist aren't created; the save just fails.
        EXPECT_FALSE(saveToPgn(game, folder / "missing" / "deeper"));
        std::filesystem::remove_all(folder);
    }

    TEST(GameText, ClockTexts)
    {
        // Minutes aren't carried into hours, so 3600 seconds read 60:00. A negative time gets one
        // leading minus and is then split by its size: -65 becomes 1 minute 5. Empty or
        // non-numeric text counts as zero.
        const std::pair<const char*, const char*> rows[] = { { "0", "0:00" }, { "59", "0:59" },
            { "65", "1:05" }, { "600", "10:00" }, { "3600", "60:00" }, { "-1", "-0:01" },
            { "-65", "-1:05" }, { "", "0:00" }, { "abc", "0:00" } };
        for (const auto& [seconds, expected] : rows)
            EXPECT_EQ(clockText(seconds), expected) << seconds;
    }

    TEST(GameText, SpokenLastMove)
    {
        const std::string spoken = spokenLastMove("12.. Nxa4 ");
        // Returns the position of a word, so the comparisons below check the spoken order and not
        // just the presence.
        const auto at = [&](const char* word) { return spoken.find(word); };
        ASSERT_EQ(at("12..."), 0u) << spoken;
        EXPECT_LT(at("..."), at("Knight"));
        EXPECT_LT(at("Knight"), at("takes"));
        EXPECT_LT(at("takes"), at("A File"));
        EXPECT_LT(at("A File"), at("4"));
        EXPECT_NE(spokenLastMove("3 O-O ").find("King side castle"), std::string::npos);
        EXPECT_NE(spokenLastMove("3 o-o-o").find("Queen side castle"), std::string::npos);
        // The square f3 is kept as written, while the a of a4 above is spelt out as A File.
        EXPECT_EQ(spokenLastMove("14 Qxf3 "), "14 Queen takes f3") << "no double blanks";
    }

    TEST(GameText, LevelNames)
    {
        EXPECT_EQ(levelName(1), "Easy");
        EXPECT_EQ(levelName(7), "Difficult");
        EXPECT_EQ(levelName(8), "40 moves 3 min");
        EXPECT_EQ(levelName(14), "40 moves 60 min");
        // Levels outside 1 to 14 take the nearest end: 0 reads as level 1, 99 as level 14.
        EXPECT_EQ(levelName(0), "Easy");
        EXPECT_EQ(levelName(99), "40 moves 60 min");
    }

} // namespace
} // namespace corvane::offline
