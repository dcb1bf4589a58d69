/*
 * Checks which move is chosen from the analysis text on view. The text comes with the line it
 * belongs to, a start FEN and the moves played from it, and the variation's first move is read in
 * the position after those moves. The result carries the move and the word it was read from, or is
 * empty when the two do not fit together.
 */
#include "openings/analysis_move_now.h"

#include "openings/support/engine_bridge_fakes.h"
#include "rules/move_text.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    using testing::movesOf;

    struct ChoiceCase {
        const char* name;
        std::string text;
        // A start FEN followed by the moves from it; an empty FEN means the standard start.
        AnalysedLine line;
        std::optional<std::string> move;
        // The move's word without its number or marks, so "1. e4!" gives "e4". It is compared only
        // when a move was chosen.
        std::string token;
    };

    TEST(MoveNowChoice, PlaysTheVariationsFirstMoveAfterTheLine)
    {
        // After e2e4 e7e5 g1f3, the text "2. ... Nc6 3. Bb5" loses its heading at the line feed,
        // then its number and dots, and Nc6 read for Black gives b8c6. Only the first move counts:
        // in "1... Nf3 e5" after e2e4, Black cannot play Nf3, and the legal e5 behind it must not
        // be taken instead. A line with an impossible move such as e7e4 gives no choice either.
        const ChoiceCase cases[] = {
            { "the start", "Depth: 12      Score: +0.35\ne4 e5 Nf3 ", {}, "e2e4", "e4" },
            { "numbered from the start", "Depth: 3      Score: +0.35\n1. d4 d5 2. c4 ", {}, "d2d4",
                "d4" },
            { "after three plies, Black to move", "Depth: 9      Score: -0.20\n2. ... Nc6 3. Bb5 ",
                { {}, movesOf({ "e2e4", "e7e5", "g1f3" }) }, "b8c6", "Nc6" },
            { "from the position on view, Black's eleventh move",
                "Depth: 9      Score: -0.20\n11... Nc6 12. O-O ",
                { "rnbqkb1r/pppp1ppp/5n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 5 11", {} },
                "b8c6", "Nc6" },
            { "a line from a FEN with Black to move", "Depth: 4      Score: -5.00\n41. ... Kc6 ",
                { "4k3/8/8/8/8/8/P7/4K3 b - - 0 40", movesOf({ "e8d7", "a2a4" }) }, "d7c6", "Kc6" },
            // With a queen on a8 the king could not go to d8.
            { "a line's under-promotion stays a knight", "Depth: 6      Score: +3.00\n40... Kd8 ",
                { "4k3/P7/8/8/8/8/8/4K3 w - - 0 40", movesOf({ "a7a8=N" }) }, "e8d8", "Kd8" },
            { "a text without a line feed is read whole", "e4 e5 ", {}, "e2e4", "e4" },
            { "marks are removed", "Depth: 5      Score: +1.00\n1. e4! e5!! ", {}, "e2e4", "e4" },
            { "a variation that does not fit the position", "Depth: 5      Score: +1.00\nNf6 ", {},
                std::nullopt, "" },
            { "a first move that is not legal after the line, though the next one is",
                "Depth: 5      Score: +0.10\n1... Nf3 e5 ", { {}, movesOf({ "e2e4" }) },
                std::nullopt, "" },
            { "a line the rules do not allow", "Depth: 5      Score: +0.10\n1... e5 ",
                { {}, movesOf({ "e2e4", "e7e4" }) }, std::nullopt, "" },
            { "nothing after the depth line", "Depth: 5      Score: +1.00\n", {}, std::nullopt,
                "" },
        };
        for (const ChoiceCase& c : cases) {
            const auto choice = moveNowChoice(c.text, c.line);
            // Comparing optional texts covers both a wrong move and a choice that is unexpectedly
            // present or absent.
            EXPECT_EQ(
                choice ? std::optional(rules::coordinateText(choice->move)) : std::nullopt, c.move)
                << c.name;
            // A failed EXPECT_EQ does not end the test, so the token is read only when there is a
            // choice.
            if (choice) {
                EXPECT_EQ(choice->token, c.token) << c.name;
            }
        }
    }

    TEST(MoveNowChoice, APromotionToAKnightKeepsItsPiece)
    {
        const AnalysedLine line { "4k3/P7/8/8/8/8/8/4K3 w - - 0 40", {} };
        const auto choice = moveNowChoice("Depth: 6      Score: +3.00\n40. a8=N Kd7 ", line);
        ASSERT_TRUE(choice);
        EXPECT_EQ(rules::coordinateText(choice->move), "a7a8=N");
        EXPECT_EQ(choice->token, "a8=N");
    }

    TEST(MoveNowChoice, AStartFenUnfitForTheEngineGivesNothing)
    {
        // Kd2 would be legal on this board, so the refusal comes from the characters that follow
        // the FEN's move number.
        const AnalysedLine line { "4k3/8/8/8/8/8/8/4K3 w - - 0 1\"] [", {} };
        EXPECT_FALSE(moveNowChoice("Depth: 1      Score: +0.00\nKd2 ", line));
    }

} // namespace
} // namespace corvane::openings
