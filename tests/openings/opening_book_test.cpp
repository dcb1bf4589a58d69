/*
 * Checks how the moves of one position are read from the book, joined with the user's own marks
 * and turned into display rows. A position is looked up by its key, and the number of half-moves
 * played tells which side is to move and how a move is numbered. From that follow the order of the
 * rows and whose wins are counted. The book is opened read-only, while marks are written to a
 * separate user database.
 */
#include "openings/opening_book.h"

#include "openings/support/fixture_databases.h"
#include "openings/user_database.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    using testing::FixtureBookRow;

    // Keys are decimal text, because their first two digits choose the table. These two begin with
    // 30 and 14, so their rows belong to different tables.
    constexpr const char* kStart = "3043588348754113015";
    constexpr const char* kAfterE4 = "1403739052813831601";

    class OpeningBookTest : public ::testing::Test {
    protected:
        void SetUp() override
        {
            // The three counts are White's wins, Black's wins and draws, in that order. The file
            // must be written before the read-only open below, which does not create it.
            testing::writeBook(folder_.path() / "book.db",
                {
                    { kStart, 51, 35, "d4", 11000, 6000, 9000 },
                    { kStart, 52, 36, "e4", 12500, 9100, 5300 },
                    { kAfterE4, 12, 28, "e5", 6000, 5000, 4000 },
                    { kAfterE4, 10, 26, "c5", 5000, 7000, 2000 },
                    { "42", 1, 2, "Nc3", 1, 0, 0 },
                });
            book_
                = SqliteDatabase::open(folder_.path() / "book.db", SqliteDatabase::Mode::ReadOnly);
            user_ = SqliteDatabase::open(
                folder_.path() / "user.db", SqliteDatabase::Mode::ReadWriteCreate);
        }

        static std::vector<std::string> texts(const BookMoves& moves)
        {
            return bookRowTexts(moves.rows);
        }

        // Declared first and so destroyed last, after the databases whose files lie in it.
        testing::TemporaryFolder folder_;
        SqliteDatabase book_;
        SqliteDatabase user_;
    };

    TEST_F(OpeningBookTest, WhiteToMoveOrdersByWins)
    {
        const BookMoves moves = bookMoves(book_, user_, kStart, 0);
        // Wins decide the order, not the score: e4 leads with 12500 against 11000 although d4
        // scores better. A draw counts half, so e4 gets (12500 + 2650) / 26900 = 0.56.
        EXPECT_EQ(texts(moves),
            (std::vector<std::string> {
                "1 e4  W12k D5.3k L9.1k  .56", "1 d4  W11k D9.0k L6.0k  .60" }));
        EXPECT_EQ(moves.labels, "1 e4 1 d4 ");
        ASSERT_EQ(moves.rows.size(), 2u);
        EXPECT_EQ(moves.rows[0].from, 52);
        EXPECT_EQ(moves.rows[0].to, 36);
        EXPECT_EQ(moves.rows[0].color, MoveMark::Gray);
    }

    TEST_F(OpeningBookTest, BlackToMoveTurnsTheCountsRound)
    {
        const BookMoves moves = bookMoves(book_, user_, kAfterE4, 1);
        ASSERT_EQ(moves.rows.size(), 2u);
        // One half-move has been played, so the number carries dots and Black's wins count as
        // wins. For c5 that is (7000 + 1000) / 14000 = 0.57.
        EXPECT_EQ(moves.rows[0].move, "1.. c5");
        EXPECT_EQ(moves.rows[0].win, "7.0k");
        EXPECT_EQ(moves.rows[0].loss, "5.0k");
        EXPECT_EQ(moves.rows[0].percent, "0.57");
        EXPECT_EQ(moves.rows[1].move, "1.. e5");
        EXPECT_EQ(moves.rows[1].win, "5.0k");
    }

    TEST_F(OpeningBookTest, TableNames)
    {
        EXPECT_EQ(bookTableName("7"), "\"bookmoves\"");
        EXPECT_EQ(bookTableName("42"), "\"bookmoves\"");
        // Keys of one or two digits share the plain table. The name is built into the SQL text,
        // where SQLite takes no bound parameter, so a key with anything but digits gives no name
        // at all.
        EXPECT_EQ(bookTableName("123"), "\"bookmovesMOVE12\"");
        EXPECT_EQ(bookTableName("12a"), "");
        EXPECT_EQ(bookTableName("1\"; DROP TABLE x; --"), "");
        EXPECT_EQ(bookMoves(book_, user_, "42", 0).rows.size(), 1u);
    }

    TEST_F(OpeningBookTest, PositionWithoutRows)
    {
        const BookMoves moves = bookMoves(book_, user_, "9999999", 4);
        EXPECT_TRUE(moves.rows.empty());
        EXPECT_EQ(moves.labels, "");
        // A database that was never opened gives an empty result, not a failure.
        const SqliteDatabase closed;
        EXPECT_TRUE(bookMoves(closed, closed, kStart, 0).rows.empty());
    }

    TEST_F(OpeningBookTest, MarksAreMergedAndGreenComesFirst)
    {
        addUserMove(user_, kStart, 52, 36, MoveMark::Red, "1 e4");
        addUserMove(user_, kStart, 50, 34, MoveMark::Green, "c4");
        addUserMove(user_, kStart, 62, 45, MoveMark::Yellow, "1 Nf3");
        const BookMoves moves = bookMoves(book_, user_, kStart, 0);
        std::vector<std::pair<std::string, MoveMark>> shown;
        for (const BookRow& row : moves.rows)
            shown.emplace_back(row.move, row.color);
        // Only green overrides the order by wins: c4 leads with none, while red e4 keeps its place
        // by its 12500 and yellow Nf3 comes last. The mark on e4 joins the book's row by its
        // squares, and c4, stored without a number, gets one.
        const std::vector<std::pair<std::string, MoveMark>> expected = {
            { "1 c4", MoveMark::Green },
            { "1 e4", MoveMark::Red },
            { "1 d4", MoveMark::Gray },
            { "1 Nf3", MoveMark::Yellow },
        };
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(moves.rows[0].win, "0");
        // A move without games has no score to divide out, so the text stays empty. The labels
        // below list the book's moves only.
        EXPECT_EQ(moves.rows[0].percent, "");
        EXPECT_EQ(moves.labels, "1 e4 1 d4 ");
    }

} // namespace
} // namespace corvane::openings
