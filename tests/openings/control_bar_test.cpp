/*
 * Drives the control bar, which shows the last move and lets the user mark it or write a note. The
 * bar doesn't watch the game: a test moves the game first and then calls follow, and until then
 * the bar shows the earlier position. Bar and game share one set of databases, so what the bar
 * stores turns up in the game's book list. A mark belongs to the position the move was played
 * from, while a note belongs to the position reached.
 */
#include "openings/control_bar.h"

#include "openings/support/explorer_screen_fixture.h"
#include "openings/user_database.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    using testing::play;
    using testing::square;

    TEST(ControlBarGeometryTest, Layout)
    {
        // Controls 44 high start at 2, which leaves 2 below in a bar of 48. The mark squares stand
        // 54 apart, a width of 44 plus a gap of 10, and the text after them starts one step on, at
        // 487 + 54 = 541.
        const ControlBarGeometry g = controlBarGeometry(48);
        EXPECT_EQ(g.controlHeight, 44);
        EXPECT_EQ(g.controlY, 2);
        EXPECT_EQ(g.moveTextX, 150);
        EXPECT_EQ(g.markX, (std::array<int, 4> { 325, 379, 433, 487 }));
        EXPECT_EQ(g.setToTextX, 541);
        EXPECT_EQ(g.chosenX, 640);
        EXPECT_EQ(g.fontSize, 20);
    }

    // The bar and the game both take their databases from the fixture, so it must be declared
    // first.
    class ControlBarTest : public ::testing::Test {
    protected:
        testing::ExplorerDatabases fixture;
        ExplorerGameState game { fixture.databases() };
        ControlBar bar { fixture.databases() };
        const ControlBarGeometry geometry = controlBarGeometry(48);
    };

    TEST_F(ControlBarTest, StartPositionShowsOnlyTheNoteButton)
    {
        bar.follow(game);
        EXPECT_EQ(bar.lastMove(), "");
        EXPECT_EQ(bar.noteHashKey(), testing::kStartKey);
        // 340 lies inside the green square, but at the start no move has been played that could be
        // marked.
        EXPECT_FALSE(bar.markAt(geometry, 340));
        EXPECT_FALSE(bar.mark(MoveMark::Green));
        EXPECT_EQ(bar.noteButtonTitle(), "Make note");
    }

    TEST_F(ControlBarTest, BookMoveIsMarked)
    {
        play(game, { "e2e4" });
        bar.follow(game);
        EXPECT_EQ(bar.lastMove(), "1 e4");
        EXPECT_EQ(bar.moveText(), "Move 1 e4 ");
        EXPECT_EQ(bar.preferredChoice(), MoveMark::Gray);
        EXPECT_EQ(bar.noteHashKey(), testing::kAfterE4Key);

        ASSERT_EQ(bar.markAt(geometry, 340), MoveMark::Green);
        ASSERT_TRUE(bar.mark(MoveMark::Green));
        EXPECT_EQ(bar.preferredChoice(), MoveMark::Green);
        // The mark is stored under the start position's key, with the squares of the move,
        // although the bar is showing the position after e4.
        const auto marks = userMarks(fixture.databases().user(), testing::kStartKey);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0].from, square("e2"));
        EXPECT_EQ(marks[0].to, square("e4"));
        EXPECT_EQ(marks[0].color, MoveMark::Green);

        // The next visit reads the mark back.
        game.stepToStart();
        game.stepForward();
        bar.follow(game);
        EXPECT_EQ(bar.preferredChoice(), MoveMark::Green);
    }

    TEST_F(ControlBarTest, ClicksOnTheMarkSquares)
    {
        play(game, { "e2e4" });
        bar.follow(game);
        struct Row {
            const char* name;
            double x;
            std::optional<MoveMark> mark;
        };
        // Both edges of a square lie outside it: green covers 326 to 368, and gray ends before 487
        // + 44 = 531.
        const Row rows[] = {
            { "green's outer edge", 325, std::nullopt },
            { "inside green", 326, MoveMark::Green },
            { "between green and yellow", 370, std::nullopt },
            { "inside yellow", 400, MoveMark::Yellow },
            { "inside red", 450, MoveMark::Red },
            { "inside gray", 500, MoveMark::Gray },
            { "gray's outer edge", 531, std::nullopt },
            { "the move text", 200, std::nullopt },
        };
        for (const Row& row : rows)
            EXPECT_EQ(bar.markAt(geometry, row.x), row.mark) << row.name;
    }

    TEST_F(ControlBarTest, MoveOutsideTheBookShowsItsCoordinates)
    {
        // d4 is in the book and shows as "1 d4". The reply e7e5 isn't, so there is no book text to
        // show and the bar falls back to the squares.
        play(game, { "d2d4", "e7e5" });
        game.stepBack();
        bar.follow(game);
        EXPECT_EQ(bar.lastMove(), "1 d4");
        game.stepForward();
        bar.follow(game);
        EXPECT_EQ(bar.lastMove(), "1.. e7e5");
        ASSERT_TRUE(bar.mark(MoveMark::Red));
        game.stepBack();
        // The mark shows in the book list of the position it was played in.
        bool found = false;
        // The book has no row for e7e5 here, so the row found must come from the user's mark.
        for (const BookRow& row : game.bookRows())
            found = found || (row.from == square("e7") && row.color == MoveMark::Red);
        EXPECT_TRUE(found);
    }

    TEST_F(ControlBarTest, Notes)
    {
        bar.follow(game);
        // The apostrophe would end a string in SQL, so the note must be passed on as data. Storing
        // an empty text, as below, removes the note.
        bar.storeNote(bar.noteHashKey(), "Start here, it's fine");
        EXPECT_EQ(bar.noteButtonTitle(), "Show note");
        play(game, { "e2e4" });
        bar.follow(game);
        EXPECT_FALSE(bar.isNote());
        game.stepToStart();
        bar.follow(game);
        EXPECT_EQ(bar.theNote(), "Start here, it's fine");
        bar.storeNote(bar.noteHashKey(), "");
        EXPECT_EQ(bar.noteButtonTitle(), "Make note");
    }

    TEST_F(ControlBarTest, PgnMoveAsWritten)
    {
        PgnFile file;
        file.spliceIntoGames("[Event \"e\"]\n[Result \"*\"]\n\n1. Nf3 d5 *\n");
        ASSERT_TRUE(game.loadPgnGame(file, 0));
        game.stepForward();
        game.stepForward();
        bar.follow(game);
        // A move from a PGN game keeps the file's own text, d5, and not d7d5.
        EXPECT_EQ(bar.lastMove(), "1.. d5");
    }

} // namespace
} // namespace corvane::openings
