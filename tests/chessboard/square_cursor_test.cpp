/*
 * Checks the keyboard cursor that walks over the board and the column of pieces in hand to its
 * right. Squares run from 0 at the top left to 63 at the bottom right, eight to a row, so a step
 * up subtracts 8. A place is a flag for the column plus an index into the column or the board.
 */
#include "chessboard/square_cursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane::chessboard {
namespace {

    using enum CursorStep;

    // The cell count is set before the steps, since it decides whether Right leaves the board at
    // its edge.
    CursorPlace after(int start, int holdingsCells, const std::vector<CursorStep>& steps)
    {
        SquareCursor cursor(start);
        cursor.setHoldingsCells(holdingsCells);
        for (const CursorStep step : steps)
            cursor.step(step);
        return cursor.place();
    }

    TEST(SquareCursor, StepsStopAtTheEdges)
    {
        // Ten cells stand beside eight rows: square 7 leads to cell 0 and square 63 to cell 9, the
        // two ends of the column.
        const struct {
            const char* name;
            int start;
            int cells;
            std::vector<CursorStep> steps;
            CursorPlace expected;
        } cases[] = {
            { "e2 up twice is e4", 52, 0, { Up, Up }, { false, 36 } },
            { "stops at the top", 4, 0, { Up }, { false, 4 } },
            { "stops at the left", 8, 0, { Left }, { false, 8 } },
            { "stops at the right without holdings", 15, 0, { Right }, { false, 15 } },
            { "bottom row stays", 60, 0, { Down }, { false, 60 } },
            { "top row enters the top cell", 7, 10, { Right }, { true, 0 } },
            { "bottom row enters the bottom cell", 63, 10, { Right }, { true, 9 } },
            { "cells move up and down", 63, 10, { Right, Up, Up }, { true, 7 } },
            { "the column ends", 7, 10, { Right, Up, Right }, { true, 0 } },
            { "left leaves the column beside its cell", 63, 10, { Right, Left }, { false, 63 } },
        };
        for (const auto& c : cases)
            EXPECT_EQ(after(c.start, c.cells, c.steps), c.expected) << c.name;
    }

    TEST(SquareCursor, ClicksAndAVanishingColumn)
    {
        SquareCursor cursor(52);
        cursor.setHoldingsCells(10);
        cursor.moveTo({ true, 4 });
        EXPECT_EQ(cursor.place(), (CursorPlace { true, 4 }));
        // Square 64 is one past the board, so the cursor stays where it was.
        cursor.moveTo({ false, 64 });
        EXPECT_EQ(cursor.place(), (CursorPlace { true, 4 }));
        // With the column gone the cursor lands on 31, the right end of the fourth row, beside
        // where cell 4 of 10 stood.
        cursor.setHoldingsCells(0);
        EXPECT_EQ(cursor.place(), (CursorPlace { false, 31 }));
    }

} // namespace
} // namespace corvane::chessboard
