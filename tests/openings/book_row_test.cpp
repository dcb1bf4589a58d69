/*
 * Checks the texts of a book row, from single counts, scores and move numbers up to whole lines
 * set in columns. The line builder sees the rows together, because a column's width depends on the
 * longest entry in it.
 */
#include "openings/book_row.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    TEST(BookRow, CondenseThousands)
    {
        // Digits are cut, not rounded: 1999 gives 1.9k and 99999 gives 99k. From 10000 the decimal
        // goes, and 100000 is left as it is.
        const std::pair<const char*, const char*> rows[] = {
            { "0", "0" },
            { "999", "999" },
            { "1000", "1.0k" },
            { "1999", "1.9k" },
            { "9999", "9.9k" },
            { "10000", "10k" },
            { "99999", "99k" },
            { "100000", "100000" },
            { "-5", "-5" },
        };
        for (const auto& [count, text] : rows)
            EXPECT_EQ(condenseThousands(count), text) << count;
    }

    TEST(BookRow, ScoreAndPrefix)
    {
        EXPECT_EQ(scoreText(0, 0, 0), "0.00");
        EXPECT_EQ(scoreText(1, 0, 0), "1.00");
        // A draw counts half: (2 + 1) / 8 is 0.375, shown as 0.38. With no games the result is
        // 0.00, without a division by zero.
        EXPECT_EQ(scoreText(2, 2, 4), "0.38");
        EXPECT_EQ(plyPrefix(0), "1 ");
        EXPECT_EQ(plyPrefix(1), "1.. ");
        EXPECT_EQ(plyPrefix(2), "2 ");
        // Ply 39 is odd, so Black moves, and 39 / 2 + 1 gives move 20.
        EXPECT_EQ(plyPrefix(39), "20.. ");
    }

    // The arguments are strings in the order win, draw, loss, percent; swapping two of them still
    // compiles.
    BookRow row(std::string move, std::string win, std::string draw, std::string loss,
        std::string percent, MoveMark color = MoveMark::Gray)
    {
        BookRow r;
        r.move = std::move(move);
        r.win = std::move(win);
        r.draw = std::move(draw);
        r.loss = std::move(loss);
        r.percent = std::move(percent);
        r.color = color;
        return r;
    }

    TEST(BookRow, RowTexts)
    {
        const std::vector<BookRow> rows = {
            row("1 e4", "12k", "5.3k", "9.1k", "0.56"),
            row("1 Nf3", "5", "7", "1", "1.00"),
            row("1 d4", "99k", "0", "0", "0.53", MoveMark::Green),
            row("1 c4", "0", "0", "0", ""),
        };
        // Percentages take three characters: 0.56 loses its leading zero and 1.00 its last digit.
        // The green row's 0.53 isn't shown, but its loss column keeps its padding.
        const std::vector<std::string> texts = {
            "1 e4  W12k D5.3k L9.1k  .56",
            "1 Nf3 W5   D7    L1     1.0",
            "1 d4  W99k D0    L0   ",
            "1 c4  W0   D0    L0   ",
        };
        EXPECT_EQ(bookRowTexts(rows), texts);
        // Each count column takes the width of its own longest count.
        const std::vector<BookRow> uneven = {
            row("1 e4", "7", "12", "3", "0.40"),
            row("1 d4", "1.2k", "5", "45k", "0.10"),
        };
        EXPECT_EQ(bookRowTexts(uneven),
            (std::vector<std::string> {
                "1 e4  W7    D12 L3    .40",
                "1 d4  W1.2k D5  L45k  .10",
            }));
        // With labels passed in, a blank stands between label and count.
        const std::vector<BookRow> wide = { row("2 Nf3", "5", "1", "2", "0.69") };
        EXPECT_EQ(bookRowTexts(wide, { "G", "R", "P" }),
            std::vector<std::string> { "2 Nf3 G 5 R 1 P 2  .69" });
    }

} // namespace
} // namespace corvane::openings
