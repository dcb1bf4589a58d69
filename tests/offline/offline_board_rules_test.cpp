/*
 * Drives the shared BoardInput with OfflineBoardRules behind it and checks what taps, drags,
 * arrows and the promotion picker lead to. A touch goes into input, which asks rules whether it is
 * allowed; a finished move comes back through the callback set in the fixture and lands in
 * recorder as text, while other effects reach recorder as a listener. Tests look at the selection
 * in input.from(), the recorded moves and the game's scroll position. The fixture's callback never
 * plays a move, so a test advances the game itself with playReal.
 */
#include "offline/offline_board_rules.h"

#include "chessboard/board_input.h"
#include "offline/offline_board_scene.h"
#include "offline/offline_game.h"
#include "offline/support/game_setup.h"
#include "rules/position_fen.h"

#include "rules/move_text.h"

#include <gtest/gtest.h>

namespace corvane::offline {
namespace {

    using testing::gameFrom;
    using testing::playReal;

    constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

    // Stands in for the view and keeps what it is told, so tests can check calls that leave no
    // trace in the input itself.
    class Recorder : public chessboard::BoardInputListener {
    public:
        void promotionRequested(const chessboard::PromotionChoices& choices) override
        {
            ++promotions;
            black = choices.black();
        }
        void promotionClosed() override { ++closed; }
        void inputChanged() override { ++changes; }
        void announce(const std::string& text) override { said.push_back(text); }

        std::vector<std::string> moves;
        std::vector<std::string> said;
        int promotions = 0;
        int closed = 0;
        int changes = 0;
        bool black = false;
    };

    // The offline board's rules under the input every board shares.
    class OfflineBoardRulesTest : public ::testing::Test {
    protected:
        OfflineBoardRulesTest()
        {
            // The text is made from the position before the move, which is still the current one
            // because nothing here plays it.
            rules.setOnMoveChosen([this](const rules::Move& move) {
                recorder.moves.push_back(rules::coordinateText(game.position(), move));
            });
        }
        void play(const char* placement, Variant variant = Variant::Chess, bool white = true)
        {
            // The new game is assigned into the same object, so rules and input go on working with
            // it. Selection and recorder are not reset here, so tests that play twice have to
            // clear the recorded moves themselves.
            game = gameFrom(placement, variant, white);
        }
        // The real square of a name, whichever colour the human plays.
        chessboard::BoardHit at(const char* square) const
        {
            // A hit is an arrow number and a square; 0 stands for no arrow and -1 for no square.
            // The name has to be valid, because the result is dereferenced unchecked.
            return { 0, *chess::squareFromName(square) };
        }
        void tap(const char* square) { input.tap(at(square)); }

        OfflineGame game;
        Recorder recorder;
        // Read through the lambda each time the rules ask, so a test can switch it in the middle
        // of a game.
        bool busy = false;
        // Declared after game and before input, since it is built from the one and handed to the
        // other.
        OfflineBoardRules rules { game, [this] { return busy; } };
        chessboard::BoardInput input { rules, recorder };
    };

    TEST_F(OfflineBoardRulesTest, FirstTouchSelectsOnlyAnOwnPieceThatCanMove)
    {
        struct Row {
            const char* name;
            const char* square;
            bool selected;
        };
        // The rook is White's own but shut in by a2 and b1, so owning the piece is not enough: it
        // also needs a legal move.
        const Row rows[] = {
            { "own pawn", "e2", true },
            { "own rook behind its pawn", "a1", false },
            { "opponent's pawn", "e7", false },
            { "empty square", "e4", false },
        };
        for (const Row& row : rows) {
            play(kStart);
            input.tap(at(row.square));
            EXPECT_EQ(input.from() != -1, row.selected) << row.name;
        }
    }

    TEST_F(OfflineBoardRulesTest, SecondTouch)
    {
        struct Row {
            const char* name;
            chessboard::BoardHit second;
            int from;
            std::vector<std::string> moves;
        };
        play(kStart);
        const int e2 = *chess::squareFromName("e2");
        // The last row leaves e2 selected. A row added after it would begin with its tap on e2
        // putting that piece back, so it should stay at the end.
        const Row rows[] = {
            { "legal target moves", at("e4"), -1, { "e2e4" } },
            { "same square puts it back", at("e2"), -1, {} },
            { "another own piece deselects", at("d2"), -1, {} },
            { "illegal target deselects", at("e5"), -1, {} },
            { "outside the board keeps it", { 0, -1 }, e2, {} },
        };
        for (const Row& row : rows) {
            play(kStart);
            recorder.moves.clear();
            tap("e2");
            input.tap(row.second);
            EXPECT_EQ(input.from(), row.from) << row.name;
            EXPECT_EQ(recorder.moves, row.moves) << row.name;
        }
    }

    TEST_F(OfflineBoardRulesTest, SelectionIsSpoken)
    {
        play(kStart);
        tap("g1");
        tap("g1");
        EXPECT_EQ(recorder.said, (std::vector<std::string> { "selected g1", "de-selected g1" }));
    }

    TEST_F(OfflineBoardRulesTest, NothingWhileTheComputerThinks)
    {
        play(kStart);
        ASSERT_EQ(playReal(game, { "e2e4" }), 1);
        // The scroll position is 1 after one move. Arrow 2 would step it back to 0, so finding it
        // still at 1 shows the arrow was ignored.
        busy = true;
        tap("e7");
        EXPECT_EQ(input.from(), -1);
        input.tap({ 2, -1 });
        EXPECT_EQ(game.scrollMoveTop(), 1) << "the arrows rest too";
    }

    TEST_F(OfflineBoardRulesTest, AfterTheEndOnlyTheArrowsWork)
    {
        play(kStart);
        ASSERT_EQ(playReal(game, { "f2f3", "e7e5" }), 2);
        // The result is set by hand, since these two moves do not end a game. It is White's turn
        // and g2 could move, so only the result can be what refuses the tap.
        game.result = GameResult::Player2Wins;
        tap("g2");
        EXPECT_EQ(input.from(), -1);
        input.tap({ 1, -1 });
        EXPECT_EQ(game.scrollMoveTop(), 0);
    }

    TEST_F(OfflineBoardRulesTest, AnEarlierPositionTakesNoMove)
    {
        play(kStart);
        ASSERT_EQ(playReal(game, { "e2e4", "e7e5" }), 2);
        // Steps back one of the two moves, so the board shows the position after e2e4 while the
        // game itself has gone further.
        input.arrowClicked(2);
        ASSERT_EQ(game.scrollMoveTop(), 1);
        tap("d7");
        EXPECT_EQ(input.from(), -1);
    }

    TEST_F(OfflineBoardRulesTest, ArrowsStopAtEitherEnd)
    {
        play(kStart);
        // Arrow 1 goes to the start, 2 one move back, 3 one move forward and 4 to the end. At
        // either end a further step changes nothing, and at the start there is no last move to
        // show.
        input.arrowClicked(2);
        EXPECT_EQ(game.scrollMoveTop(), 0);
        ASSERT_EQ(playReal(game, { "e2e4", "e7e5" }), 2);
        input.arrowClicked(3);
        EXPECT_EQ(game.scrollMoveTop(), 2);
        input.arrowClicked(1);
        EXPECT_EQ(game.scrollMoveTop(), 0);
        EXPECT_EQ(game.lastFrom(), kNoSquare);
        input.arrowClicked(3);
        EXPECT_EQ(game.scrollMoveTop(), 1);
        input.arrowClicked(4);
        EXPECT_EQ(game.scrollMoveTop(), 2);
    }

    TEST_F(OfflineBoardRulesTest, PromotionWaitsForThePiece)
    {
        play("4k3/1P6/8/8/8/8/8/4K3");
        tap("b7");
        tap("b8");
        EXPECT_EQ(recorder.promotions, 1);
        EXPECT_TRUE(input.promotionShown());
        EXPECT_TRUE(recorder.moves.empty());
        // The king on e1 could be picked up at any other moment. While the picker is open the tap
        // neither selects it nor closes the picker.
        tap("e1");
        EXPECT_TRUE(input.promotionShown()) << "the board takes nothing while it is open";
        input.promotionChosen(chess::piece::whiteKnight);
        EXPECT_FALSE(input.promotionShown());
        EXPECT_EQ(recorder.moves, (std::vector<std::string> { "b7b8=N" }));
    }

    TEST_F(OfflineBoardRulesTest, ClosingThePickerSendsNothing)
    {
        play("4k3/8/8/8/8/8/6p1/4K3", Variant::Giveaway, false);
        // White has to move first, so that it is the human's turn as Black when g2 is tapped.
        ASSERT_EQ(playReal(game, { "e1d1" }), 1);
        tap("g2");
        tap("g1");
        EXPECT_TRUE(recorder.black);
        input.promotionCancelled();
        EXPECT_EQ(recorder.closed, 1);
        EXPECT_EQ(input.from(), -1);
        EXPECT_TRUE(recorder.moves.empty());
    }

    TEST_F(OfflineBoardRulesTest, Chess960KingOntoItsOwnRookCastles)
    {
        // White's king is on b1 with rooks on a1 and g1. Tapping an own piece second normally
        // drops the selection, but the king's own rook means castling, here to the queen's side.
        play("rk4r1/pppppppp/8/8/8/8/PPPPPPPP/RK4R1", Variant::Chess960);
        tap("b1");
        tap("a1");
        EXPECT_EQ(recorder.moves, (std::vector<std::string> { "o-o-o" }));
        // The square the king castles to is also a plain step: the step is made.
        play("rk4r1/pppppppp/8/8/8/8/PPPPPPPP/RK4R1", Variant::Chess960);
        recorder.moves.clear();
        tap("b1");
        tap("c1");
        EXPECT_EQ(recorder.moves, (std::vector<std::string> { "b1c1" }));
    }

    TEST_F(OfflineBoardRulesTest, Drops)
    {
        play(kStart, Variant::Crazyhouse);
        // Each side takes one pawn on d5, and six moves later it is White's turn again with a pawn
        // to drop and d6 empty.
        ASSERT_EQ(playReal(game, { "e2e4", "d7d5", "e4d5", "d8d5", "b1c3", "d5a5" }), 6);
        const int pawn = 101;
        input.tap({ 0, 105 });
        EXPECT_EQ(input.from(), -1) << "no queen in hand";
        // Hand cells are numbered above the 64 squares, so from() can hold either kind without
        // confusion.
        input.tap({ 0, pawn });
        EXPECT_EQ(input.from(), pawn);
        input.tap({ 0, -1 });
        EXPECT_EQ(input.from(), pawn) << "another cell keeps the selection";
        tap("e8");
        EXPECT_EQ(input.from(), -1) << "an occupied square refuses the drop";
        input.tap({ 0, pawn });
        tap("d6");
        EXPECT_EQ(recorder.moves, (std::vector<std::string> { "P@d6" }));
    }

    TEST_F(OfflineBoardRulesTest, DragMoves)
    {
        play(kStart);
        EXPECT_TRUE(input.dragStarted(at("g1")));
        input.dragEnded(at("f3"));
        EXPECT_EQ(recorder.moves, (std::vector<std::string> { "g1f3" }));
        play(kStart);
        EXPECT_TRUE(input.dragStarted(at("g1")));
        // Letting go off the board clears the selection, unlike a tap outside it, which keeps the
        // piece selected.
        input.dragEnded({ 0, -1 });
        EXPECT_EQ(input.from(), -1) << "let go off the board";
        EXPECT_FALSE(input.dragStarted(at("e7")));
    }

    TEST(ShownTargets, Chess960CastleShowsOnTheRookForEitherColour)
    {
        for (const bool white : { true, false }) {
            OfflineGame game
                = gameFrom("1rk3r1/pppppppp/8/8/8/8/PPPPPPPP/1RK3R1", Variant::Chess960, white);
            const chessboard::ShownBoard shown
                = offlineShownModel(game, *chess::squareFromName("c1"));
            // These are real squares, so g1 is expected for either colour and only flipped
            // differs. The search for -1 makes sure no target is listed without a square.
            const std::vector<int>& targets = shown.shownTargets;
            EXPECT_NE(std::find(targets.begin(), targets.end(), *chess::squareFromName("g1")),
                targets.end());
            EXPECT_EQ(std::find(targets.begin(), targets.end(), -1), targets.end());
            EXPECT_EQ(shown.flipped, !white);
        }
    }

} // namespace
} // namespace corvane::offline
