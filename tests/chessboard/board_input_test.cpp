/*
 * Drives the board input with taps, drags, arrows and promotion choices, and checks which piece is
 * still held and what was asked of the game. One fake object serves as both the rules and the
 * listener, so moves, announcements and picker calls land in a single log in the order they
 * happen. The input first asks whether a piece can be picked up, then has a move checked, and only
 * then makes it or opens the picker. Rows start from a fresh input and fake, so none depends on
 * another.
 */
#include "chessboard/board_input.h"

#include "rules/move_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace corvane::chessboard {
namespace {

    using chess::kNoSquare;
    using Lines = std::vector<std::string>;

    // Squares count row by row from a8, so e2 in row 6, column 4 is 6 * 8 + 4 = 52.
    constexpr int e2 = 52;
    constexpr int e4 = 36;
    constexpr int e5 = 28;
    constexpr int e7 = 12;
    constexpr int e8 = 4;
    constexpr int kBlackKnightInHand = kHoldingsBase + 7;

    // Rules of a made-up board: pieces stand on e2 and e7 and in Black's hand, e2-e4 is a move,
    // e7-e8 a promotion, a drop goes anywhere and every other move is refused. What the input
    // asks is written down.
    class FakeRules : public BoardRules, public BoardInputListener {
    public:
        bool takesMoves() const override { return takes; }
        // Pick-ups are not logged here; they show in the log through the announcement that
        // follows.
        bool pickUp(int square) override
        {
            return square == e2 || square == e7 || square == kBlackKnightInHand;
        }
        // Only the row that taps the held square again expects this call. A refused move, Escape
        // and a drag off the board are expected to log the de-selection alone.
        void putBack(int square) override { heard.push_back("put back " + std::to_string(square)); }
        MoveCheck checkMove(int from, int to) override
        {
            if (from == e2 && to == e4)
                return MoveCheck::Move;
            if (from == e7 && to == e8)
                return MoveCheck::Promotion;
            return from == kBlackKnightInHand ? MoveCheck::Move : MoveCheck::Refused;
        }
        void makeMove(const rules::Move& move, bool blackHand) override
        {
            // The move text carries no side for a drop, so the flag is written out to show whose
            // hand the piece left.
            heard.push_back(
                "move " + rules::coordinateText(move) + (blackHand ? " from Black's hand" : ""));
        }
        PromotionChoices promotionChoices(int, int) const override { return { "Chess", false }; }
        bool arrowClicked(int arrow) override
        {
            heard.push_back("arrow " + std::to_string(arrow));
            // The answer tells the input whether the arrow did anything, and the held piece is let
            // go only when it did.
            return arrowsAct;
        }

        // Left out of the log, so the rows neither require these calls nor depend on how many
        // there are.
        void inputChanged() override { }
        void promotionRequested(const PromotionChoices&) override { heard.push_back("picker"); }
        void promotionClosed() override { heard.push_back("picker closed"); }
        void announce(const std::string& text) override { heard.push_back(text); }

        bool takes = true;
        bool arrowsAct = true;
        Lines heard;
    };

    // The first member is the arrow, and 0 means that none was hit. An arrow hit is the reverse,
    // as in { 3, kNoSquare }.
    BoardHit at(int square)
    {
        return { 0, square };
    }

    TEST(BoardInput, ClicksKeysAndDrags)
    {
        using Act = std::function<void(BoardInput&, FakeRules&)>;
        // The from member is the square still held after the last action, and heard is the whole
        // log, so an extra, lacking or reordered call fails the row.
        const struct {
            const char* name;
            Act act;
            int from;
            Lines heard;
        } rows[] = {
            { "a piece and its square",
                [](BoardInput& in, FakeRules&) {
                    in.tap(at(e2));
                    in.tap(at(e4));
                },
                kNoSquare, { "selected e2", "move e2e4" } },
            { "a square that holds nothing to pick up",
                [](BoardInput& in, FakeRules&) { in.tap(at(e4)); }, kNoSquare, {} },
            { "beside the board keeps the piece",
                [](BoardInput& in, FakeRules&) {
                    in.tap(at(e2));
                    // A tap beside the board changes nothing, unlike a drag released there, which
                    // lets the piece go.
                    in.tap(at(kNoSquare));
                },
                e2, { "selected e2" } },
            { "the same square puts it back",
                [](BoardInput& in, FakeRules&) {
                    in.tap(at(e2));
                    in.tap(at(e2));
                },
                kNoSquare, { "selected e2", "put back 52", "de-selected e2" } },
            { "a refused move puts it back",
                [](BoardInput& in, FakeRules&) {
                    in.tap(at(e2));
                    // The fake refuses e2-e5, so the selection ends without a move; a new try has
                    // to pick the piece up again.
                    in.tap(at(e5));
                },
                kNoSquare, { "selected e2", "de-selected e2" } },
            { "squares rest while the game takes no moves; arrows do not",
                [](BoardInput& in, FakeRules& rules) {
                    rules.takes = false;
                    // With takes off, this tap must not even announce a selection, while the arrow
                    // tap after it still gets through.
                    in.tap(at(e2));
                    in.tap({ 3, kNoSquare });
                },
                kNoSquare, { "arrow 3" } },
            { "an arrow that acts puts the piece back",
                [](BoardInput& in, FakeRules&) {
                    in.tap(at(e2));
                    // The piece is let go without a de-selection being announced, unlike with
                    // Escape.
                    in.arrowClicked(1);
                },
                kNoSquare, { "selected e2", "arrow 1" } },
            { "an arrow that does not act keeps it",
                [](BoardInput& in, FakeRules& rules) {
                    rules.arrowsAct = false;
                    in.tap(at(e2));
                    in.arrowClicked(1);
                },
                e2, { "selected e2", "arrow 1" } },
            { "Escape puts it back",
                [](BoardInput& in, FakeRules&) {
                    in.tap(at(e2));
                    in.clearSelection();
                },
                kNoSquare, { "selected e2", "de-selected e2" } },
            { "a man from a hand is dropped as its kind, from its side's hand",
                [](BoardInput& in, FakeRules&) {
                    // The announcement names colour and kind, but the move text has only the kind,
                    // N, so the side has to travel in the blackHand flag.
                    in.tap(at(kBlackKnightInHand));
                    in.tap(at(e4));
                },
                kNoSquare, { "selected Black Knight", "move N@e4 from Black's hand" } },
            { "a drag is a press and a release",
                [](BoardInput& in, FakeRules&) {
                    EXPECT_TRUE(in.dragStarted(at(e2)));
                    in.dragEnded(at(e4));
                },
                kNoSquare, { "selected e2", "move e2e4" } },
            { "a drag that ends off the board puts it back",
                [](BoardInput& in, FakeRules&) {
                    in.dragStarted(at(e2));
                    in.dragEnded(at(kNoSquare));
                },
                kNoSquare, { "selected e2", "de-selected e2" } },
            { "the piece picked up by a click may be dragged",
                [](BoardInput& in, FakeRules&) {
                    in.tap(at(e2));
                    // Pressing the held square starts a drag and does not put the piece back as a
                    // second tap would. It is not picked up again either, so "selected e2" is
                    // heard once.
                    EXPECT_TRUE(in.dragStarted(at(e2)));
                    in.dragEnded(at(e4));
                },
                kNoSquare, { "selected e2", "move e2e4" } },
            { "a press elsewhere while a piece is picked up starts no drag",
                [](BoardInput& in, FakeRules&) {
                    in.tap(at(e2));
                    // The press is turned down without touching the selection, so e2 is still
                    // held.
                    EXPECT_FALSE(in.dragStarted(at(e7)));
                },
                e2, { "selected e2" } },
            { "the promotion picker waits for the piece",
                [](BoardInput& in, FakeRules&) {
                    in.tap(at(e7));
                    in.tap(at(e8));
                    // While the picker is open, this tap and the arrow click leave no trace in the
                    // log. The choice then closes the picker before the move is made, and the
                    // knight becomes the =N of the move text.
                    in.tap(at(e2));
                    in.arrowClicked(1);
                    in.promotionChosen(chess::piece::whiteKnight);
                },
                kNoSquare, { "selected e7", "picker", "picker closed", "move e7e8=N" } },
            { "a picker closed makes no move",
                [](BoardInput& in, FakeRules&) {
                    in.tap(at(e7));
                    in.tap(at(e8));
                    // Clearing closes the picker first and then drops the selection, in that order
                    // in the log.
                    in.clearSelection();
                },
                kNoSquare, { "selected e7", "picker", "picker closed", "de-selected e7" } },
            { "another game closes the picker silently",
                [](BoardInput& in, FakeRules&) {
                    in.tap(at(e7));
                    in.tap(at(e8));
                    // A reset closes the picker but announces no de-selection. The choice arriving
                    // after it makes no move, because nothing is waiting for it any more.
                    in.reset();
                    in.promotionChosen(chess::piece::whiteQueen);
                },
                kNoSquare, { "selected e7", "picker", "picker closed" } },
        };
        for (const auto& row : rows) {
            FakeRules rules;
            // The fake is passed twice, as the rules and as the listener, and is declared first so
            // that it outlives the input.
            BoardInput input(rules, rules);
            row.act(input, rules);
            EXPECT_EQ(input.from(), row.from) << row.name;
            EXPECT_EQ(rules.heard, row.heard) << row.name;
        }
    }

} // namespace
} // namespace corvane::chessboard
