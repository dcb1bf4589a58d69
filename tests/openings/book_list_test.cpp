/*
 * Checks how a book row becomes a board move and how it becomes the cells and spoken text of the
 * book list. The move comes from the row's squares plus a promotion piece read from the end of its
 * label, while the cells combine the row's texts with a statistics colour and the colour of its
 * mark.
 */
#include "openings/book_list.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    TEST(BookListTest, MoveOfARow)
    {
        using namespace chess::piece;
        struct Row {
            const char* label;
            int32_t promotion;
        };
        // Check and mate signs are skipped before the last letter is read, with or without "=".
        // The Q in "12.. Qxf2+" stands at the front, so it's no promotion. Black's a1=N# still
        // gives the white knight code.
        const Row rows[] = {
            { "30 e8=Q", whiteQueen },
            { "30 e8Q", whiteQueen },
            { "30 e8=Q+", whiteQueen },
            { "30.. a1=N#", whiteKnight },
            { "30 exf8=R", whiteRook },
            { "30 b8=B", whiteBishop },
            { "30 b8=K", whiteKing },
            { "1 e4", 0 },
            { "5 O-O", 0 },
            { "12.. Qxf2+", 0 },
            { "3 e8P", 0 },
            { "", 0 },
            { "+#", 0 },
        };
        for (const Row& row : rows) {
            BookRow book;
            book.from = 12;
            book.to = 4;
            book.move = row.label;
            EXPECT_EQ(bookRowMove(book), rules::boardMove(12, 4, row.promotion)) << row.label;
        }
    }

    TEST(BookListTest, GridCells)
    {
        BookRow row;
        row.move = "1 e4";
        row.percent = "0.53";
        row.win = "12k";
        row.draw = "5.3k";
        row.loss = "9.1k";
        row.color = MoveMark::Yellow;
        // The second argument picks the background of the statistics cells.
        const auto cells = bookGridCells(row, 1);
        EXPECT_EQ(cells[0].text, "1 e4");
        EXPECT_TRUE(cells[0].centred);
        EXPECT_EQ(cells[1].text, "0.53");
        EXPECT_EQ(cells[2].text, "Win: 12k");
        EXPECT_EQ(cells[3].text, "Draw: 5.3k");
        EXPECT_EQ(cells[4].text, "Loss: 9.1k");
        EXPECT_FALSE(cells[4].centred);
        EXPECT_EQ(cells[2].background, statsColor(1));
        EXPECT_EQ(cells[5].background, kMarkYellow);
        EXPECT_EQ(bookRowSpokenText(row), "1 e4, 0.53, Win: 12k, Draw: 5.3k, Loss: 9.1k, yellow");

        // Gray stands for no mark, so the last cell falls back to the table's own colour.
        row.color = MoveMark::Gray;
        EXPECT_EQ(bookGridCells(row, 0)[5].background, kMoveTableColor);
    }

    TEST(BookListTest, StatisticsColours)
    {
        EXPECT_NE(statsColor(0), statsColor(1));
        EXPECT_NE(statsColor(1), statsColor(2));
        EXPECT_EQ(statsColor(2), statsColor(-1));
    }

} // namespace
} // namespace corvane::openings
