/*
 * Works the explorer's board view by mouse, drag, keyboard and accessibility actions, and checks
 * the result in the game's line, the sounds and the view's own state. Each test builds its view at
 * one fixed size, and the clicks are aimed with a geometry worked out separately for that same
 * size. The move list in the game is the common measure: whichever way a move is entered, it must
 * arrive there as the same coordinate text. Picking up a piece sets the view's from square, and -1
 * means none is picked up.
 */
#include "openings/ui/explorer_board_view.h"

#include "openings/explorer_board_accessibility.h"

#include "chessboard/ui/promotion_picker.h"
#include "openings/ui/support/explorer_screen_ui_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QPushButton>
#include <QTest>

namespace corvane::openings::ui {
namespace {

    using testing::square;

    // Adds the view and ways to reach its squares to the shared fixture, whose game, settings,
    // images and sounds the view is built on.
    class ExplorerBoardViewTest : public testing::ExplorerUiTest {
    protected:
        std::unique_ptr<ExplorerBoardView> makeView()
        {
            auto view = std::make_unique<ExplorerBoardView>(game, settings, images, &sounds);
            // geometry() repeats this size; if the two differ, clicks miss their squares.
            view->resize(1000, 600);
            view->setShape(false, 0);
            return view;
        }

        static ExplorerBoardGeometry geometry()
        {
            return explorerBoardGeometry({ 1000, 600, false, false });
        }

        void click(ExplorerBoardView& view, const char* name)
        {
            // The flip is read at each click, so the same square name works with the board turned
            // round.
            QTest::mouseClick(&view, Qt::LeftButton, {}, centre(geometry(), name, game.userFlip()));
        }

        // Squares start at child 3 and run from a8: e2 is square 52, hence child 55. The squares
        // end at 66, Backward All is 67 and the Opening Name, the last, is 71.
        static QAccessibleInterface* element(ExplorerBoardView& view, int index)
        {
            return QAccessible::queryAccessibleInterface(&view)->child(index);
        }

        static void press(ExplorerBoardView& view, int index)
        {
            element(view, index)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        }
    };

    TEST_F(ExplorerBoardViewTest, TwoClicksMakeAMoveWithItsSound)
    {
        auto view = makeView();
        click(*view, "e2");
        EXPECT_EQ(view->from(), square("e2"));
        click(*view, "e4");
        EXPECT_EQ(testing::lineTexts(game), (std::vector<std::string> { "e2e4" }));
        // Two clicks give one sound: picking the piece up is silent.
        EXPECT_EQ(sounds.played, (std::vector<std::string> { "move_hit_hurt.wav" }));
    }

    TEST_F(ExplorerBoardViewTest, DragAndDrop)
    {
        settings.setDragMove(true);
        auto view = makeView();
        QTest::mousePress(view.get(), Qt::LeftButton, {}, centre(geometry(), "g1"));
        // The event is built by hand so that it carries the left button as held, which is what
        // makes the movement a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(centre(geometry(), "f3")),
            view->mapToGlobal(QPointF(centre(geometry(), "f3"))), Qt::NoButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(view.get(), &move);
        const chessboard::BoardScene dragged = view->currentScene();
        // The scene is taken before the release, while g1 still has its knight in the game but
        // must not draw it in place.
        EXPECT_TRUE(dragged.squares[static_cast<std::size_t>(square("g1"))].heldBack);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, centre(geometry(), "f3"));
        EXPECT_EQ(testing::lineTexts(game), (std::vector<std::string> { "g1f3" }));
        EXPECT_EQ(view->from(), -1);
    }

    TEST_F(ExplorerBoardViewTest, KeyboardAlone)
    {
        auto view = makeView();
        view->setFocus();
        // The cursor starts on e2.
        QTest::keyClick(view.get(), Qt::Key_Space);
        EXPECT_EQ(view->from(), square("e2"));
        // Two steps up take the cursor from e2 to e4, where Return drops the piece that Space
        // picked up.
        QTest::keyClick(view.get(), Qt::Key_Up);
        QTest::keyClick(view.get(), Qt::Key_Up);
        QTest::keyClick(view.get(), Qt::Key_Return);
        EXPECT_EQ(testing::lineTexts(game), (std::vector<std::string> { "e2e4" }));
        QTest::keyClick(view.get(), Qt::Key_Home);
        EXPECT_EQ(game.scrollMoveTop(), 0);
        QTest::keyClick(view.get(), Qt::Key_PageDown);
        EXPECT_EQ(game.scrollMoveTop(), 1);
        // Page Up goes back to 0 first, so that the 1 after End is End's own doing.
        QTest::keyClick(view.get(), Qt::Key_PageUp);
        QTest::keyClick(view.get(), Qt::Key_End);
        EXPECT_EQ(game.scrollMoveTop(), 1);
        // Escape puts a picked-up piece back.
        QTest::keyClick(view.get(), Qt::Key_Up);
        QTest::keyClick(view.get(), Qt::Key_Up);
        QTest::keyClick(view.get(), Qt::Key_Up);
        QTest::keyClick(view.get(), Qt::Key_Space);
        // The cursor stayed on e4 after the move, so three steps up reach e7, and it is Black's
        // turn.
        EXPECT_EQ(view->from(), square("e7"));
        QTest::keyClick(view.get(), Qt::Key_Escape);
        EXPECT_EQ(view->from(), -1);
    }

    TEST_F(ExplorerBoardViewTest, PromotionChosenWithTheKeyboard)
    {
        PgnFile file;
        // The pawn stands on e7 with e8 empty, so a single step forward promotes.
        file.spliceIntoGames(testing::fenGame("7k/4P3/8/8/8/8/8/4K3 w - - 0 1"));
        ASSERT_TRUE(game.loadPgnGame(file, 0));
        auto view = makeView();
        view->show();
        view->setFocus();
        // Five steps up from e2 bring the cursor to the pawn on e7; one more, below, reaches e8.
        for (int step = 0; step < 5; ++step)
            QTest::keyClick(view.get(), Qt::Key_Up);
        QTest::keyClick(view.get(), Qt::Key_Space);
        QTest::keyClick(view.get(), Qt::Key_Up);
        QTest::keyClick(view.get(), Qt::Key_Space);
        ASSERT_TRUE(view->promotionShown());
        chessboard::ui::PromotionPicker* picker = view->promotionPicker();
        ASSERT_NE(picker, nullptr);
        // Over the fourth row; a loaded game's board stands 30 points lower for its names and
        // is as much smaller, so that the file letters stay under it.
        EXPECT_EQ(picker->geometry(), QRect(30, 30 + 3 * 67, 8 * 67, 67));
        // While the picker is open the board shows no elements of its own.
        EXPECT_EQ(view->elementCount(), 0);
        // One step right from where the picker starts lands on the rook, which the line records as
        // =R.
        QTest::keyClick(picker, Qt::Key_Right);
        QTest::keyClick(picker, Qt::Key_Return);
        EXPECT_FALSE(view->promotionShown());
        EXPECT_EQ(testing::lineTexts(game), (std::vector<std::string> { "e7e8=R" }));
        // All elements are back: 64 squares and eight others.
        EXPECT_EQ(view->elementCount(), 72);
    }

    TEST_F(ExplorerBoardViewTest, ScreenReaderNamesAndActions)
    {
        auto view = makeView();
        EXPECT_EQ(element(*view, 3)->text(QAccessible::Name), "a8 Black Rook");
        EXPECT_EQ(element(*view, 55)->text(QAccessible::Name), "e2 White Pawn");
        EXPECT_EQ(element(*view, 71)->text(QAccessible::Name), "Opening Name: not named");
        EXPECT_EQ(element(*view, 67)->text(QAccessible::Name), "Backward All");
        EXPECT_EQ(element(*view, 55)->rect().size(), QSize(71, 71));

        // The first press picks up the pawn, and e4 then names itself as a legal target. The
        // second press makes the move.
        press(*view, 3 + square("e2"));
        EXPECT_EQ(element(*view, 3 + square("e4"))->text(QAccessible::Name),
            "e4 empty legal square to move");
        press(*view, 3 + square("e4"));
        EXPECT_EQ(testing::lineTexts(game), (std::vector<std::string> { "e2e4" }));
        press(*view, 67);
        EXPECT_EQ(game.scrollMoveTop(), 0);
        // The opening name is there to be read and offers no action; either having no action
        // interface or an empty list of actions will do.
        EXPECT_TRUE(element(*view, 71)->actionInterface() == nullptr
            || element(*view, 71)->actionInterface()->actionNames().isEmpty());
    }

    TEST_F(ExplorerBoardViewTest, ArrowsAreClicked)
    {
        testing::play(game, { "e2e4", "e7e5" });
        auto view = makeView();
        const ExplorerBoardGeometry g = geometry();
        // The point is 10 inside the arrow's left and top edges. With two moves played, a single
        // step back would give 1, so 0 shows that the first arrow goes all the way.
        QTest::mouseClick(view.get(), Qt::LeftButton, {},
            QPoint(static_cast<int>(g.arrowLeft[0]) + 10, static_cast<int>(g.arrowHeight) + 10));
        EXPECT_EQ(game.scrollMoveTop(), 0);
        QTest::mouseClick(view.get(), Qt::LeftButton, {},
            QPoint(static_cast<int>(g.arrowLeft[2]) + 10, static_cast<int>(g.arrowHeight) + 10));
        EXPECT_EQ(game.scrollMoveTop(), 1);
    }

    TEST_F(ExplorerBoardViewTest, DrawsPiecesAndTheResult)
    {
        // The mating line leaves the white king on e1 and nothing on e4, giving one occupied and
        // one empty square to compare.
        testing::play(game, { "f2f3", "e7e5", "g2g4", "d8h4" });
        auto view = makeView();
        const QImage image = view->grab().toImage();
        // Counts the pixels that differ from the square's own fill, sampled 4 in from its corner.
        // The scan keeps 6 away from the edges, so marks along the border do not count.
        const auto differing = [&](const char* name) {
            const platform::ViewRect r = geometry().squareRect(square(name));
            const QColor fill
                = image.pixelColor(static_cast<int>(r.x) + 4, static_cast<int>(r.y) + 4);
            int count = 0;
            for (int y = static_cast<int>(r.y) + 6; y < r.y + r.height - 6; ++y)
                for (int x = static_cast<int>(r.x) + 6; x < r.x + r.width - 6; ++x)
                    count += image.pixelColor(x, y) != fill ? 1 : 0;
            return count;
        };
        EXPECT_GT(differing("e1"), 200);
        EXPECT_EQ(differing("e4"), 0);
        EXPECT_EQ(game.resultText(), "Player2 Wins");
        // The board takes no moves until stepped back.
        click(*view, "e1");
        EXPECT_EQ(view->from(), -1);
    }

    TEST_F(ExplorerBoardViewTest, AnalyzeButtonOnlyWithAnAction)
    {
        auto view = makeView();
        // A child of a hidden widget is never visible, so without this the first check would pass
        // for the wrong reason.
        view->show();
        EXPECT_FALSE(view->analyzeButton()->isVisible());
        int presses = 0;
        view->setOnAnalyze([&] { ++presses; });
        EXPECT_TRUE(view->analyzeButton()->isVisible());
        // The button ends at 867 + 128 = 995, which is 5 short of the view's right edge.
        EXPECT_EQ(view->analyzeButton()->geometry(), QRect(867, 479, 128, 44));
        view->analyzeButton()->click();
        EXPECT_EQ(presses, 1);
    }

} // namespace
} // namespace corvane::openings::ui
