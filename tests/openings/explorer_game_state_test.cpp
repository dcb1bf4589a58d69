/*
 * Checks the game record behind the explorer: the line of moves, the ply on view, results, book
 * rows, opening names and games loaded from PGN. moveTop is the length of the line and
 * scrollMoveTop the ply on view; stepping changes the second, and playing a move cuts the line at
 * that ply before adding to it. Results, keys and names belong to the ply on view, so many tests
 * step back and look again. The fixture writes small databases into a temporary folder, and each
 * test builds its games on them.
 */
#include "openings/explorer_game_state.h"

#include "chess/board.h"
#include "openings/support/explorer_screen_fixture.h"
#include "openings/support/fixture_databases.h"
#include "rules/move_text.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    using testing::coordinates;
    using testing::lineTexts;
    using testing::play;

    // The keys under which the book below files the start position and the position after e2e4.
    // They must equal what the game computes, or the book rows are not found; FreshRecord and
    // MovesMadeOnTheBoard check one each.
    constexpr const char* kStart = "3043588348754113015";
    constexpr const char* kAfterE4 = "1403739052813831601";

    int square(const char* name)
    {
        // The result is dereferenced as it is, so the name has to be a real square such as "e2".
        return *chess::squareFromName(name);
    }

    class Listener : public ExplorerGameListener {
    public:
        void moveAdded(const rules::Move& move) override
        {
            moves.push_back(rules::coordinateText(move));
        }
        std::vector<std::string> moves;
    };

    class ExplorerGameStateTest : public ::testing::Test {
    protected:
        ExplorerGameStateTest()
        {
            // The book is opened read-only further down, so its file has to be written first. The
            // other two databases are opened in a mode that creates them.
            testing::writeBook(folder_.path() / "book.db",
                { { kStart, square("e2"), square("e4"), "e4", 12500, 9100, 5300 },
                    { kAfterE4, square("e7"), square("e5"), "e5", 6000, 5000, 4000 } });
            databases_.adopt(
                SqliteDatabase::open(folder_.path() / "book.db", SqliteDatabase::Mode::ReadOnly),
                SqliteDatabase::open(
                    folder_.path() / "eco.db", SqliteDatabase::Mode::ReadWriteCreate),
                SqliteDatabase::open(
                    folder_.path() / "user.db", SqliteDatabase::Mode::ReadWriteCreate));
        }

        // The folder is declared first and so destroyed last, after the databases that were opened
        // on files inside it.
        testing::TemporaryFolder folder_;
        OpeningDatabases databases_;
    };

    // A new game has no move on view, which shows as -1 for the entry and the from square and as
    // empty texts. The 20 legal moves are 16 by pawns and 4 by knights. The book label is the move
    // number and the move, with a space after it.
    TEST_F(ExplorerGameStateTest, FreshRecord)
    {
        ExplorerGameState game(databases_);
        EXPECT_EQ(game.board(), chess::standardStartPosition());
        EXPECT_EQ(game.moveTop(), 0);
        EXPECT_EQ(game.scrollMoveTop(), 0);
        EXPECT_EQ(game.pgnEntry(), -1);
        EXPECT_EQ(game.openingCode(), "");
        EXPECT_EQ(game.lastMove(), "");
        EXPECT_EQ(game.legalMoves().size(), 20u);
        EXPECT_EQ(game.keyOnView(), kStart);
        ASSERT_EQ(game.bookRows().size(), 1u);
        EXPECT_EQ(game.bookLabels(), "1 e4 ");
        EXPECT_EQ(game.moveOnView().from, -1);
        EXPECT_EQ(game.resultCode(), "*");
    }

    // Plies count from 0, so after two moves the one on view has ply 1, and its keyBefore is the
    // key after e2e4. Black's moves are written with two dots, "1.. e7e5". The book holds nothing
    // for the position after e7e5, hence "none".
    TEST_F(ExplorerGameStateTest, MovesMadeOnTheBoard)
    {
        ExplorerGameState game(databases_);
        Listener listener;
        game.setListener(&listener);
        play(game, { "e2e4", "e7e5" });
        EXPECT_EQ(lineTexts(game), (std::vector<std::string> { "e2e4", "e7e5" }));
        EXPECT_EQ(game.moveTop(), 2);
        EXPECT_EQ(game.scrollMoveTop(), 2);
        EXPECT_EQ(game.lastMove(), "1.. e7e5");
        EXPECT_EQ(game.lastFrom(), square("e7"));
        EXPECT_EQ(game.lastTo(), square("e5"));
        EXPECT_EQ(game.moveOnView().keyBefore, kAfterE4);
        EXPECT_EQ(game.moveOnView().ply, 1);
        EXPECT_EQ(game.bookLabels(), "none");
        EXPECT_EQ(listener.moves, (std::vector<std::string> { "e2e4", "e7e5" }));

        // Three refusals: a king's move that chess does not allow, a Black queen's move while
        // White is to play, and an empty move. None of them changes the line.
        EXPECT_FALSE(game.sendMove(coordinates("e1e3")));
        EXPECT_FALSE(game.sendMove(coordinates("d8h4")));
        EXPECT_FALSE(game.sendMove(rules::Move {}));
        EXPECT_EQ(game.moveTop(), 2);
        // A piece named for a move that promotes nothing is not the move's.
        EXPECT_TRUE(game.sendMove(coordinates("g1f3=N")));
        EXPECT_EQ(lineTexts(game).back(), "g1f3");
    }

    // Stepping back moves the view and leaves the line whole: moveTop stays 5 while ply 3 is
    // shown. Only a new move cuts it, so g8f6 replaces b8c6 and f1b5 and the end is then at ply 4.
    // stepForward returns false there.
    TEST_F(ExplorerGameStateTest, SteppingBackAndPlayingCutsTheLine)
    {
        ExplorerGameState game(databases_);
        play(game, { "e2e4", "e7e5", "g1f3", "b8c6", "f1b5" });
        game.stepBack();
        game.stepBack();
        EXPECT_EQ(game.scrollMoveTop(), 3);
        EXPECT_EQ(game.moveTop(), 5);
        EXPECT_EQ(game.lastMove(), "2 g1f3");
        play(game, { "g8f6" });
        EXPECT_EQ(lineTexts(game), (std::vector<std::string> { "e2e4", "e7e5", "g1f3", "g8f6" }));

        game.stepToStart();
        EXPECT_EQ(game.lastMove(), "");
        EXPECT_EQ(game.moveOnView().from, -1);
        EXPECT_EQ(game.lastFrom(), -1);
        EXPECT_EQ(game.board(), chess::standardStartPosition());
        EXPECT_TRUE(game.stepForward());
        EXPECT_EQ(game.lastMove(), "1 e2e4");
        game.stepToEnd();
        EXPECT_EQ(game.scrollMoveTop(), 4);
        EXPECT_FALSE(game.stepForward());
    }

    // The code is "0" for a White win, "1" for a Black win and "2" for a draw, while an open game
    // has "*".
    TEST_F(ExplorerGameStateTest, Results)
    {
        struct Row {
            const char* name;
            std::initializer_list<const char*> moves;
            const char* text;
            const char* code;
        };
        const Row rows[] = {
            { "Black mates", { "f2f3", "e7e5", "g2g4", "d8h4" }, "Player2 Wins", "1" },
            { "White mates", { "e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7" },
                "Player Wins", "0" },
            // The start position counts: its third occurrence is at ply 8.
            { "repetition", { "g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8" },
                "Draw/Rep", "2" },
        };
        for (const Row& row : rows) {
            ExplorerGameState game(databases_);
            play(game, row.moves);
            EXPECT_EQ(game.resultText(), row.text) << row.name;
            EXPECT_EQ(game.resultCode(), row.code) << row.name;
        }
    }

    // Occurrences are counted along the line being shown, up to the ply on view. Stepping back
    // from ply 8 therefore removes the draw, and moves that were cut off must not count later.
    TEST_F(ExplorerGameStateTest, NoStaleRepetition)
    {
        ExplorerGameState game(databases_);
        play(game, { "g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8" });
        EXPECT_EQ(game.resultText(), "Draw/Rep");
        game.stepBack();
        EXPECT_EQ(game.resultText(), "");
        play(game, { "b8c6" });
        EXPECT_EQ(game.resultText(), "");

        // A line of other moves back to the start: only its own positions count.
        game.stepToStart();
        // These four moves bring back the start position for the second time in this line, which
        // is no draw.
        play(game, { "b1c3", "b8c6", "c3b1", "c6b8" });
        EXPECT_EQ(game.resultText(), "");
        // The position after g1f3 stood twice in the line that was replaced. If those two were
        // still counted, this would be the third and a false draw.
        play(game, { "g1f3" });
        EXPECT_EQ(game.resultText(), "");
    }

    TEST_F(ExplorerGameStateTest, PgnGameIsFollowedAndPutBack)
    {
        std::string text = "[Event \"long\"]\n[White \"W\"]\n[Black \"B\"]\n[Result \"*\"]\n";
        // Odd moves bring the knights out and even moves take them back, so 20 moves give 40
        // plies. Positions repeat long before the end, and the game is still loaded in full and
        // can be stepped through past the repetition.
        for (int move = 1; move <= 20; ++move)
            text += std::to_string(move) + (move % 2 ? ". Nf3 Nf6 " : ". Ng1 Ng8 ");
        text += "*\n";
        PgnFile file;
        file.spliceIntoGames(text);
        ExplorerGameState game(databases_);
        ASSERT_TRUE(game.loadPgnGame(file, 0));
        EXPECT_EQ(game.pgnEntry(), 0);
        EXPECT_EQ(game.moveTop(), 40);
        EXPECT_EQ(game.scrollMoveTop(), 0);
        EXPECT_EQ(game.pgnListing(), "*");
        EXPECT_EQ(game.resultText(), "");

        for (int i = 0; i < 10; ++i)
            game.stepForward();
        ASSERT_TRUE(game.pgnMoveOnView());
        // The tenth ply has number 9 and is Black's fifth move. Five is odd, so it is Nf6.
        EXPECT_EQ(game.pgnMoveOnView()->move, "Nf6");
        EXPECT_EQ(game.pgnMoveOnView()->ply, 9);
        // An own move inside a loaded game makes a branch of 10 + 1 = 11 plies. Stepping back off
        // it drops the branch and brings the file's 40 plies back.
        play(game, { "e2e4" });
        EXPECT_EQ(game.moveTop(), 11);
        game.stepBack();
        EXPECT_EQ(game.scrollMoveTop(), 10);
        EXPECT_EQ(game.moveTop(), 40);

        game.stepToEnd();
        ASSERT_TRUE(game.pgnMoveOnView());
        EXPECT_EQ(game.pgnMoveOnView()->move, "Ng8");
        EXPECT_EQ(game.pgnMoveOnView()->ply, 39);

        game.reset();
        EXPECT_EQ(game.pgnEntry(), -1);
        EXPECT_EQ(game.moveTop(), 0);
        // The file holds one game, so index 3 is out of range and loading reports false.
        EXPECT_FALSE(game.loadPgnGame(file, 3));
    }

    // The line stops at the first move that cannot be played: there is no White queen for Qh5, so
    // three moves are in the line while realPgnMoveList keeps four. The ply follows the FEN's move
    // number, and with Black to move at move 20 it is 19 * 2 + 1 = 39.
    TEST_F(ExplorerGameStateTest, PgnGameFromAPosition)
    {
        PgnFile file;
        file.spliceIntoGames(
            "[Event \"ending\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 20\"]\n"
            "20... Kd7 21. e4 Kc6 22. Qh5 *");
        ExplorerGameState game(databases_);
        ASSERT_TRUE(game.loadPgnGame(file, 0));
        EXPECT_EQ(lineTexts(game), (std::vector<std::string> { "e8d7", "e2e4", "d7c6" }));
        EXPECT_EQ(game.plyOnView(), 39);
        EXPECT_FALSE(game.position().whiteToMove());
        game.stepForward();
        EXPECT_EQ(game.lastMove(), "20.. e8d7");
        EXPECT_EQ(game.realPgnMoveList().size(), 4u);
        game.reset();
        EXPECT_EQ(game.board(), chess::standardStartPosition());
    }

    // The explorer reads a game's FEN as chess: men no game of chess brings together (ten
    // White queens) or a king left to be taken are not set up, so analysis never meets a
    // position the rules call unreachable. Nor is the game shown from the standard start: it
    // is not loaded, and what was on the board stays.
    TEST_F(ExplorerGameStateTest, AGameFromAPositionChessCannotPlayIsNotLoaded)
    {
        // One queen and eight promoted pawns make nine at most, so the first FEN is out of reach.
        // In the second the rook on e1 already attacks the king on e8 with White to move.
        PgnFile file;
        file.spliceIntoGames("[Event \"queens\"]\n[SetUp \"1\"]\n"
                             "[FEN \"4k3/8/8/3QQQQQ/8/QQQQQ3/8/4K3 w - - 0 1\"]\n1. Qd8+ Kxd8 *\n"
                             "[Event \"king en prise\"]\n[SetUp \"1\"]\n"
                             "[FEN \"4k3/8/8/8/8/8/8/4RK2 w - - 0 1\"]\n1. Rxe8 *\n");
        ASSERT_EQ(file.gameCount(), 2u);
        ExplorerGameState game(databases_);
        // A move is played first so that a game left alone can be told from one that was reset.
        play(game, { "e2e4" });
        for (int index : { 0, 1 }) {
            EXPECT_FALSE(game.loadPgnGame(file, index)) << index;
            EXPECT_EQ(game.pgnEntry(), -1);
            EXPECT_EQ(lineTexts(game), (std::vector<std::string> { "e2e4" })) << index;
            EXPECT_EQ(game.startPosition().board(), chess::standardStartPosition());
        }
    }

    // Names are looked up from ply 4 on, so the row stored for ply 3 is ignored. At ply 5, which
    // has no row, the name found at ply 4 still stands, and going back to ply 3 clears it.
    TEST_F(ExplorerGameStateTest, OpeningNamesFromPlyFour)
    {
        ExplorerGameState plain(databases_);
        play(plain, { "e2e4", "e7e5", "g1f3" });
        // The keys are taken from a game that plays the same moves, so the opening rows match
        // whatever the game computes.
        const std::string keyAtThree = plain.keyOnView();
        play(plain, { "b8c6" });
        const std::string keyAtFour = plain.keyOnView();

        testing::writeEco(folder_.path() / "eco.db",
            { { keyAtThree, "C40", "King's knight opening" },
                { keyAtFour, "C44", "King's pawn game" } });
        ExplorerGameState game(databases_);
        play(game, { "e2e4", "e7e5", "g1f3" });
        EXPECT_EQ(game.openingCode(), "");
        play(game, { "b8c6", "f1b5" });
        EXPECT_EQ(game.openingCode(), "C44 King's pawn game");
        game.stepBack();
        game.stepBack();
        EXPECT_EQ(game.openingCode(), "");
    }

    // The FEN tag alone is enough to set the position up. With a knight as the last man beside the
    // two kings nobody can mate, so the promotion ends the game as a draw.
    TEST_F(ExplorerGameStateTest, Promotion)
    {
        PgnFile file;
        file.spliceIntoGames("[FEN \"7k/4P3/8/8/8/8/8/4K3 w - - 0 1\"]\n*");
        ExplorerGameState game(databases_);
        ASSERT_TRUE(game.loadPgnGame(file, 0));
        play(game, { "e7e8=N" });
        EXPECT_EQ(lineTexts(game).back(), "e7e8=N");
        EXPECT_EQ(game.board()[square("e8")], chess::piece::whiteKnight);
        EXPECT_EQ(game.resultText(), "Draw/Mat");
    }

    // The flip concerns the display alone: index 0 still holds Black's rook, and squares are asked
    // about by their usual names. White is to move, so a2 is the mover's piece and a7 is not; the
    // king on e1 is White's too but has no move yet.
    TEST_F(ExplorerGameStateTest, TheFlipLeavesThePositionTheRightWayUp)
    {
        ExplorerGameState game(databases_);
        game.setUserFlip(true);
        EXPECT_EQ(game.board()[0], chess::piece::blackRook);
        EXPECT_TRUE(game.hasLegalMoveFrom(square("g1")));
        EXPECT_FALSE(game.hasLegalMoveFrom(square("e1")));
        EXPECT_TRUE(game.isMoversPiece(square("a2")));
        EXPECT_FALSE(game.isMoversPiece(square("a7")));
    }

} // namespace
} // namespace corvane::openings
