/*
 * Checks the line an engine prints while thinking: depth, score, time and nodes, then the
 * variation in SAN. variationText is tested first with moves in board notation; thinkingLine then
 * gets moves numbered the way the search does it, which engineMove builds. Both replay the moves
 * from a root position, which supplies the side to move and the move number.
 */
#include "xboard/thinking_line.h"

#include "chess/board.h"
#include "quorix/engine_move.h"
#include "rules/move_text.h"

#include <gtest/gtest.h>

namespace corvane::xboard {
namespace {

    // EXPECT is used because ASSERT cannot be used in a function that returns a value.
    AnalysisPosition fromFen(const char* fen)
    {
        AnalysisPosition position;
        EXPECT_TRUE(position.setBoard(fen)) << fen;
        return position;
    }

    TEST(VariationText, WritesSanWithTheRealMoveNumbers)
    {
        struct Case {
            const char* name;
            AnalysisPosition root;
            std::vector<std::string> moves;
            std::string text;
        };
        AnalysisPosition afterE4;
        afterE4.play("e2e4");
        // The last FEN field gives the first move number, and "..." marks a variation that Black
        // starts: "b ... 5 11" gives "11... Nc6". A bare "a7a8" promotes to a queen. The first
        // illegal move ends the text, even if later moves would be legal.
        const Case cases[] = {
            { "White to move", AnalysisPosition(), { "e2e4", "e7e5", "g1f3" }, "1. e4 e5 2. Nf3" },
            { "Black to move", afterE4, { "e7e5", "g1f3", "b8c6" }, "1... e5 2. Nf3 Nc6" },
            { "later in a game",
                fromFen("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3"),
                { "f1b5", "a7a6", "b5c6", "d7c6", "e1g1" }, "3. Bb5 a6 4. Bxc6 dxc6 5. O-O" },
            { "Black to move later in a game",
                fromFen("rnbqkb1r/pppp1ppp/5n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 5 11"),
                { "b8c6", "e1g1" }, "11... Nc6 12. O-O" },
            { "a promotion that checks", fromFen("4k3/P7/8/8/8/8/8/4K3 w - - 0 40"),
                { "a7a8", "e8d7" }, "40. a8=Q+ Kd7" },
            { "a promotion to a knight", fromFen("3k4/P7/8/8/8/8/8/4K3 w - - 0 40"), { "a7a8=N" },
                "40. a8=N" },
            { "a mate", fromFen("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 30"), { "a1a8" }, "30. Ra8#" },
            { "the variation ends at a move that is not legal", AnalysisPosition(),
                { "e2e4", "e2e4", "g1f3" }, "1. e4" },
            { "no legal move at all", AnalysisPosition(), { "e7e5" }, "" },
        };
        for (const Case& c : cases) {
            std::vector<rules::Move> named;
            // The optional is dereferenced unchecked, so moves in the table must be well formed.
            for (const std::string& move : c.moves)
                named.push_back(*rules::boardMoveOfText(move));
            EXPECT_EQ(variationText(c.root, named), c.text) << c.name;
        }
    }

    // A move of the search, which numbers squares from the side to move.
    quorix::EngineMove engineMove(const char* from, const char* to, bool engineIsWhite)
    {
        return { quorix::engineSquare(*chess::squareFromName(from), engineIsWhite),
            quorix::engineSquare(*chess::squareFromName(to), engineIsWhite) };
    }

    TEST(ThinkingLine, FourIntegersThenTheVariation)
    {
        quorix::SearchProgress progress;
        progress.depth = 7;
        progress.score = -35;
        // Time is written in hundredths of a second with the remainder cut off: 1234 ms becomes
        // 123.
        progress.elapsedMs = 1234;
        progress.nodes = 456789;
        progress.pvLength = 2;
        progress.pv[0] = engineMove("e7", "e5", false);
        // Still false for White's reply: the numbering follows the side to move at the root
        // through the whole variation.
        progress.pv[1] = engineMove("g1", "f3", false);
        AnalysisPosition root;
        root.play("e2e4");
        EXPECT_EQ(thinkingLine(progress, root), "7 -35 123 456789 1... e5 2. Nf3");
    }

    TEST(ThinkingLine, NoLineWithoutALegalFirstMove)
    {
        quorix::SearchProgress progress;
        progress.depth = 1;
        EXPECT_EQ(thinkingLine(progress, AnalysisPosition()), std::nullopt);
        progress.pvLength = 1;
        // A pawn cannot go three squares, so the variation is empty although pvLength is 1, and no
        // line is given.
        progress.pv[0] = engineMove("e2", "e5", true);
        EXPECT_EQ(thinkingLine(progress, AnalysisPosition()), std::nullopt);
    }

} // namespace
} // namespace corvane::xboard
