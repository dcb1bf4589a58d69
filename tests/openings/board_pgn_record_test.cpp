/*
 * Plays or loads lines into an explorer game and checks the PGN record made from it, both as a
 * string and as text appended to the user games file. Tests move the view with the step calls
 * before saving, because the record covers the moves up to the position on view and not the whole
 * line. A save answers Saved, NothingOnView or Failed, and on failure can also fill a message that
 * names the file. Later tests load a written record into a second game, so the saved text must be
 * readable by the same loader that reads other PGN games.
 */
#include "openings/board_pgn_record.h"

#include "openings/pgn_file_cache.h"
#include "openings/support/explorer_screen_fixture.h"
#include "support/full_disk.h"
#include "support/hostile_entries.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace corvane::openings {
namespace {

    using testing::play;

    // Reads in binary mode so that the "\r\n" closing a saved record reaches the comparison
    // unchanged on any platform. A file that can't be opened gives an empty string, not an error.
    std::string fileText(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Members are built in this order and destroyed in reverse: the game takes its databases from
    // the fixture, so the fixture must stay declared before it. Each test gets its own documents
    // folder and starts with no saved games.
    class BoardPgnRecordTest : public ::testing::Test {
    protected:
        testing::ExplorerDatabases fixture;
        ExplorerGameState game { fixture.databases() };
        testing::TemporaryFolder documents;
    };

    // The date is an argument, so the expected text doesn't depend on the day the test runs.
    TEST_F(BoardPgnRecordTest, SavedAfterThreePlies)
    {
        play(game, { "e2e4", "e7e5", "g1f3" });
        ASSERT_EQ(saveBoardToPgn(game, documents.path(), "2024.05.17"), BoardSave::Saved);
        // The record itself ends with "*\n", and saving adds the "\r\n" that parts it from the
        // next one. Both players are "Openings" here because no opening name is found for the
        // position.
        const std::string record = "[Event \"OpeningTree\"]\n[Site \"iPad\"]\n"
                                   "[Date \"2024.05.17\"]\n[Round \"-\"]\n[White \"Openings\"]\n"
                                   "[Black \"Openings\"]\n[Result \"*\"]\n\n"
                                   "1. e4 e5 2. Nf3 *\n\r\n";
        EXPECT_EQ(fileText(documents.path() / "openings-user-games.pgn"), record);
        // The line now has four plies but the view is back at the third, so the second save must
        // write the same three plies again. It must also append: the file then holds the record
        // twice.
        play(game, { "b8c6" });
        game.stepBack();
        ASSERT_EQ(saveBoardToPgn(game, documents.path(), "2024.05.17"), BoardSave::Saved);
        EXPECT_EQ(fileText(documents.path() / "openings-user-games.pgn"), record + record);
    }

    // Export format: SAN with check marks, lines under 80 columns (the Opera Game, to its mate).
    TEST_F(BoardPgnRecordTest, MovesInLinesWithTheirMarks)
    {
        // Castling is given as the king's two-square step, e1c1, and must come out as O-O-O. b8d7
        // needs the file letter in Nbd7, since the knight on f6 could also reach d7.
        play(game,
            { "e2e4", "e7e5", "g1f3", "d7d6", "d2d4", "c8g4", "d4e5", "g4f3", "d1f3", "d6e5",
                "f1c4", "g8f6", "f3b3", "d8e7", "b1c3", "c7c6", "c1g5", "b7b5", "c3b5", "c6b5",
                "c4b5", "b8d7", "e1c1", "a8d8", "d1d7", "d8d7", "h1d1", "e7e6", "b5d7", "f6d7",
                "b3b8", "d7b8", "d1d8" });
        // The first line has 76 characters, and adding " 8. Nc3" would make 83, so the break falls
        // before the move number, which stays with its move. The check starts at the Result tag
        // and leaves the earlier tags to other tests.
        EXPECT_TRUE(boardPgnRecord(game, "2024.05.17")
                        .ends_with("[Result \"*\"]\n\n"
                                   "1. e4 e5 2. Nf3 d6 3. d4 Bg4 4. dxe5 Bxf3 5. Qxf3 dxe5 6. Bc4 "
                                   "Nf6 7. Qb3 Qe7\n"
                                   "8. Nc3 c6 9. Bg5 b5 10. Nxb5 cxb5 11. Bxb5+ Nbd7 12. O-O-O Rd8 "
                                   "13. Rxd7 Rxd7\n"
                                   "14. Rd1 Qe6 15. Bxd7+ Nxd7 16. Qb8+ Nxb8 17. Rd8# *\n"))
            << boardPgnRecord(game, "2024.05.17");
    }

    // What counts is the ply on view, not whether moves exist: e2e4 is still in the line after
    // stepping to the start, yet there is nothing to save and no file may be created. One step
    // forward makes the same line saveable.
    TEST_F(BoardPgnRecordTest, NothingToSaveAtTheStart)
    {
        play(game, { "e2e4" });
        game.stepToStart();
        EXPECT_EQ(saveBoardToPgn(game, documents.path(), "2024.05.17"), BoardSave::NothingOnView);
        EXPECT_FALSE(std::filesystem::exists(documents.path() / "openings-user-games.pgn"));
        game.stepForward();
        const std::string record = boardPgnRecord(game, "2024.05.17");
        EXPECT_TRUE(record.ends_with("[Result \"*\"]\n\n1. e4 *\n")) << record;
    }

    // The folder "missing" doesn't exist, and the save must report that instead of creating it.
    TEST_F(BoardPgnRecordTest, FailedWriteIsReported)
    {
        play(game, { "e2e4" });
        EXPECT_EQ(
            saveBoardToPgn(game, documents.path() / "missing", "2024.05.17"), BoardSave::Failed);
    }

    TEST_F(BoardPgnRecordTest, ALinkFifoOrFolderInTheFilesPlaceIsRefused)
    {
        play(game, { "e2e4" });
        const auto file = documents.path() / kUserGamesFileName;
        // Each kind of entry takes the same path for one pass of the loop. The save must fail,
        // name the full path in its message and leave the entry as it was, rather than write
        // through it or replace it.
        for (const corvane::testing::Hostile kind : corvane::testing::kHostileEntries) {
            corvane::testing::HostileEntry entry(file, kind);
            std::string failure;
            EXPECT_EQ(
                saveBoardToPgn(game, documents.path(), "2024.05.17", &failure), BoardSave::Failed);
            EXPECT_NE(failure.find(file.string()), std::string::npos) << failure;
            EXPECT_TRUE(entry.untouched()) << corvane::testing::hostileName(kind);
        }
    }

    // 40 bytes of room: the save fails and says so, the file is as it was before it, and the
    // next save follows the last whole record, not a fragment.
    TEST_F(BoardPgnRecordTest, ASaveOnAFullDiskLeavesTheFileAsItWas)
    {
        play(game, { "e2e4", "e7e5" });
        const auto file = documents.path() / kUserGamesFileName;
        ASSERT_EQ(saveBoardToPgn(game, documents.path(), "2024.05.17"), BoardSave::Saved);
        const std::string before = fileText(file);
        {
            corvane::testing::FullDisk disk(file, 40);
            std::string failure;
            EXPECT_EQ(
                saveBoardToPgn(game, documents.path(), "2024.05.17", &failure), BoardSave::Failed);
            EXPECT_NE(failure.find(file.string()), std::string::npos) << failure;
        }
        EXPECT_EQ(fileText(file), before);
        ASSERT_EQ(saveBoardToPgn(game, documents.path(), "2024.05.17"), BoardSave::Saved);
        EXPECT_EQ(fileText(file), before + before);
    }

    // The name is looked up by the key of the position on view, so the rows can give this position
    // any name they like. Code and name are joined by a space, and the result goes into both the
    // White and the Black tag.
    TEST_F(BoardPgnRecordTest, OpeningNameStandsForBothPlayers)
    {
        play(game, { "e2e4", "e7e5", "g1f3", "b8c6" });
        const std::string key = game.keyOnView();
        struct Row {
            const char* name;
            const char* code;
            const char* ecoName;
            const char* tag;
        };
        // "C42 Petrov's Defence" is exactly twenty characters, counting the code and the space, so
        // it stays whole and the longer name is cut back to it. The quoted name has 17 characters
        // before escaping, and a backslash is then put before each quote.
        const Row rows[] = {
            { "twenty characters stay whole", "C42", "Petrov's Defence", "C42 Petrov's Defence" },
            { "longer names are cut to twenty", "C42", "Petrov's Defence, Three Knights",
                "C42 Petrov's Defence" },
            { "quotes are escaped", "C55", "\"Two\" Knights", "C55 \\\"Two\\\" Knights" },
        };
        for (const Row& row : rows) {
            testing::TemporaryFolder folder;
            // The file must be written before it is opened, because a read-only open can't create
            // it. The key comes from the outer game and matches since the second game plays the
            // same four moves.
            testing::writeEco(folder.path() / "eco.db", { { key, row.code, row.ecoName } });
            OpeningDatabases databases;
            databases.adopt({},
                SqliteDatabase::open(folder.path() / "eco.db", SqliteDatabase::Mode::ReadOnly), {});
            ExplorerGameState named(databases);
            play(named, { "e2e4", "e7e5", "g1f3", "b8c6" });
            const std::string record = boardPgnRecord(named, "2024.05.17");
            EXPECT_NE(record.find(std::string("[White \"") + row.tag + "\"]\n[Black \"" + row.tag
                          + "\"]\n"),
                std::string::npos)
                << row.name << "\n"
                << record;
        }
    }

    // Black moves first, at move 20, so the record has to carry the start position for its moves
    // to make sense. Without it, Kd7 and e4 would be read from the standard start, where the king
    // can't move.
    TEST_F(BoardPgnRecordTest, LineFromAPositionReplays)
    {
        PgnFile file;
        file.spliceIntoGames(
            testing::fenGame("4k3/8/8/8/8/8/4P3/4K3 b - - 0 20", "20... Kd7 21. e4 *"));
        ASSERT_TRUE(game.loadPgnGame(file, 0));
        game.stepToEnd();
        ASSERT_EQ(saveBoardToPgn(game, documents.path(), "2024.05.17"), BoardSave::Saved);

        PgnFile saved;
        PgnFileCache cache;
        cache.open(saved, documents.path() / "openings-user-games.pgn");
        ASSERT_EQ(saved.gameCount(), 1u);
        ExplorerGameState replayed(fixture.databases());
        ASSERT_TRUE(replayed.loadPgnGame(saved, 0));
        // The list holds the whole loaded line even though this game hasn't been stepped forward.
        EXPECT_EQ(replayed.moveList(), (std::vector<std::string> { "e8d7", "e2e4" }));
    }

    // A start with the standard placement and a field of its own keeps that field: saved
    // without SetUp and FEN, the record would replay a castling the game forbade.
    TEST_F(BoardPgnRecordTest, AStartThatDiffersInAnyFieldIsSetUp)
    {
        // Each row changes one field of the standard start and leaves the others alone, so a
        // comparison that skips that field fails on its own row. The castling row lacks White's
        // king side right.
        const struct {
            const char* name;
            const char* fen;
            const char* movetext;
        } rows[] = {
            { "castling rights", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w Qkq - 0 1",
                "1. Nf3 Nf6 *" },
            { "half-move clock", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 7 1",
                "1. Nf3 Nf6 *" },
            { "move number", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 9",
                "9. Nf3 Nf6 *" },
            { "side to move", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1",
                "1... Nf6 2. Nf3 *" },
        };
        for (const auto& row : rows) {
            PgnFile file;
            file.spliceIntoGames(testing::fenGame(row.fen, row.movetext));
            ExplorerGameState loaded(fixture.databases());
            ASSERT_TRUE(loaded.loadPgnGame(file, 0)) << row.name;
            loaded.stepToEnd();
            const std::string record = boardPgnRecord(loaded, "2024.05.17");
            // The searched text runs from the Result tag to the blank line before the moves, so
            // SetUp and FEN must follow Result directly, in this order, and the FEN must come back
            // character for character.
            EXPECT_NE(record.find("[Result \"*\"]\n[SetUp \"1\"]\n[FEN \"" + std::string(row.fen)
                          + "\"]\n\n"),
                std::string::npos)
                << row.name << "\n"
                << record;
        }
    }

    // A default position at ply 0 gives White to move at move 1.
    TEST(ExplorerFenTest, StartPosition)
    {
        EXPECT_EQ(explorerFen(ExplorerPosition(), 0),
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    }

    // Counters at the largest a FEN may give, or move numbers whose plies pass it, load, save
    // and read back: the saved FEN keeps them and the moves are numbered on from them.
    TEST_F(BoardPgnRecordTest, LargeCountersLoadSaveAndReadBack)
    {
        struct Row {
            const char* name;
            const char* fen;
            const char* movetext;
        };
        // 2147483647 is the largest signed 32-bit number. 1073741824 fits, but doubled into plies
        // it gives 2147483648, one too many, so arithmetic on plies needs a wider type. The
        // movetext column is what the record must contain, not what is loaded.
        const Row rows[] = {
            { "the largest move number", "4k3/8/8/8/8/8/8/R3K3 w Q - 0 2147483647",
                "2147483647. Ra8+ Kd7 *" },
            { "the largest clock", "4k3/8/8/8/8/8/8/R3K3 w Q - 2147483647 1", "1. Ra8+ Kd7 *" },
            { "plies past the largest", "4k3/8/8/8/8/8/8/R3K3 w Q - 0 1073741824",
                "1073741824. Ra8+ Kd7 *" },
            { "two thousand million", "4k3/8/8/8/8/8/8/R3K3 w Q - 0 2000000000",
                "2000000000. Ra8+ Kd7 *" },
        };
        for (const Row& row : rows) {
            PgnFile file;
            // The loaded moves are numbered from 1 whatever the FEN says. The numbers expected in
            // the record can therefore come only from the FEN's move counter.
            file.spliceIntoGames(testing::fenGame(row.fen, "1. Ra8+ Kd7 *"));
            ExplorerGameState loaded(fixture.databases());
            ASSERT_TRUE(loaded.loadPgnGame(file, 0)) << row.name;
            loaded.stepToEnd();
            // Both plies must have been accepted; a line cut short would make the checks below
            // meaningless.
            ASSERT_EQ(loaded.scrollMoveTop(), 2) << row.name;
            const std::string record = boardPgnRecord(loaded, "2024.05.17");
            EXPECT_NE(record.find(std::string("[FEN \"") + row.fen + "\"]"), std::string::npos)
                << row.name << "\n"
                << record;
            EXPECT_TRUE(record.ends_with(std::string("\n") + row.movetext + "\n"))
                << row.name << "\n"
                << record;

            PgnFile saved;
            saved.spliceIntoGames(record);
            ExplorerGameState replayed(fixture.databases());
            ASSERT_TRUE(replayed.loadPgnGame(saved, 0)) << row.name;
            replayed.stepToEnd();
            EXPECT_EQ(replayed.moveList(), (std::vector<std::string> { "a1a8", "e8d7" }))
                << row.name;
            // Equal moves alone wouldn't show a counter that was clipped or wrapped, so the ply
            // and the rules state are compared as well.
            EXPECT_EQ(replayed.plyOnView(), loaded.plyOnView()) << row.name;
            EXPECT_EQ(replayed.position().rules(), loaded.position().rules()) << row.name;
        }
    }

} // namespace
} // namespace corvane::openings
