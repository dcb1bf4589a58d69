/*
 * Drives the offline board widget with mouse, keyboard and accessibility actions and checks the
 * moves it reports. The fixture sets up a game from a placement, builds the view over it and plays
 * each chosen move back into that game, so a test can go on with the other side's move. White
 * stays at the bottom throughout, which lets real square numbers double as display positions.
 */
#include "offline/ui/offline_board_view.h"

#include "offline/offline_game.h"
#include "rules/move_text.h"

#include "chessboard/ui/promotion_picker.h"
#include "rules/position_fen.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::offline::ui {
namespace {

    // A 1024 x 641 board on its own: squares of 72 points from the top-left corner.
    constexpr int kSquare = 72;
    constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

    // Squares count from a8 as 0, row by row. For e2, number 52, column 4 and row 6 give the point
    // (324, 468).
    QPoint centreOf(int square)
    {
        return QPoint((square % 8) * kSquare + kSquare / 2, (square / 8) * kSquare + kSquare / 2);
    }

    int square(const char* name)
    {
        return *chess::squareFromName(name);
    }

    class OfflineBoardViewTest : public ::testing::Test {
    protected:
        // Fixes the board's look so that the colour test can compare exact values, and turns
        // dragging off so that moves take two clicks unless a test asks otherwise.
        OfflineBoardViewTest()
        {
            settings.setBoardBackground(1);
            settings.setBoardColorType(1);
            settings.setDragMove(false);
        }

        // Has to be called before anything touches view, which is null until then. The game is
        // complete before the view is built over it.
        void play(const char* placement, Variant variant = Variant::Chess)
        {
            game.variant = variant;
            game.fenBoard = rules::readFen(placement)->board;
            game.useFenBoard = true;
            game.truncateMoves(0);
            game.reloadMovesFromMoveList();
            view = std::make_unique<OfflineBoardView>(
                game, settings, images, [this] { return busy; });
            view->setOnMoveChosen([this](const rules::Move& move) {
                // The text is taken before the move is appended, because coordinateText needs the
                // position the move starts from.
                moves.push_back(rules::coordinateText(game.position(), move));
                game.appendPly(move);
            });
            view->resize(1024, 641);
            view->show();
            view->setFocus();
        }

        void click(const char* name)
        {
            QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(square(name)));
        }

        // Walks the keyboard cursor to a square and presses Space there.
        void pick(const char* name)
        {
            // Settles the column first and then the row, reading the cursor again after each key.
            // From e2 to e4 the column already matches, and two presses of Up take row 6 to row 4.
            const int target = square(name);
            while (view->cursor().index % 8 < target % 8)
                QTest::keyClick(view.get(), Qt::Key_Right);
            while (view->cursor().index % 8 > target % 8)
                QTest::keyClick(view.get(), Qt::Key_Left);
            while (view->cursor().index / 8 < target / 8)
                QTest::keyClick(view.get(), Qt::Key_Down);
            while (view->cursor().index / 8 > target / 8)
                QTest::keyClick(view.get(), Qt::Key_Up);
            QTest::keyClick(view.get(), Qt::Key_Space);
        }

        QAccessibleInterface* accessible() const
        {
            return QAccessible::queryAccessibleInterface(view.get());
        }

        settings::SharedSettings settings;
        chessboard::ui::BoardImageCache images { CORVANE_RESOURCES };
        OfflineGame game;
        bool busy = false;
        // Declared after the settings, images and game it is built from, so it is destroyed before
        // them.
        std::unique_ptr<OfflineBoardView> view;
        std::vector<std::string> moves;
    };

    TEST_F(OfflineBoardViewTest, ClickAPieceThenItsSquare)
    {
        play(kStart);
        click("e2");
        EXPECT_EQ(view->from(), square("e2"));
        click("e4");
        EXPECT_EQ(moves, (std::vector<std::string> { "e2e4" }));
        // A from() of -1 means that no piece is selected.
        EXPECT_EQ(view->from(), -1);
    }

    TEST_F(OfflineBoardViewTest, DragAPiece)
    {
        settings.setDragMove(true);
        play(kStart);
        QTest::mousePress(view.get(), Qt::LeftButton, {}, centreOf(square("g1")));
        // While dragging, no button changes state but the left one is still held, hence NoButton
        // followed by LeftButton.
        QMouseEvent move(QEvent::MouseMove, centreOf(square("f3")),
            view->mapToGlobal(centreOf(square("f3"))), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(view.get(), &move);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, centreOf(square("f3")));
        EXPECT_EQ(moves, (std::vector<std::string> { "g1f3" }));
        // A click selects in drag mode too, and a second click moves.
        click("e2");
        EXPECT_EQ(view->from(), -1) << "Black is to move";
        click("e7");
        click("e5");
        EXPECT_EQ(moves.back(), "e7e5");
    }

    // Tries both ways of selecting, since mouse and keyboard must each respect the busy state.
    TEST_F(OfflineBoardViewTest, NothingIsPickedUpWhileTheComputerThinks)
    {
        play(kStart);
        busy = true;
        click("e2");
        QTest::keyClick(view.get(), Qt::Key_Space);
        EXPECT_EQ(view->from(), -1);
    }

    TEST_F(OfflineBoardViewTest, KeyboardMovesAndArrowKeys)
    {
        play(kStart);
        pick("e2");
        pick("e4");
        pick("e7");
        pick("e5");
        EXPECT_EQ(moves, (std::vector<std::string> { "e2e4", "e7e5" }));
        // Home, Page Down and End step through the two plies already played, so the shown position
        // goes 0, 1, 2. The pick of g1 follows End, when the latest position is on the board
        // again.
        QTest::keyClick(view.get(), Qt::Key_Home);
        EXPECT_EQ(game.scrollMoveTop(), 0);
        QTest::keyClick(view.get(), Qt::Key_PageDown);
        EXPECT_EQ(game.scrollMoveTop(), 1);
        QTest::keyClick(view.get(), Qt::Key_End);
        EXPECT_EQ(game.scrollMoveTop(), 2);
        pick("g1");
        QTest::keyClick(view.get(), Qt::Key_Escape);
        EXPECT_EQ(view->from(), -1);
    }

    TEST_F(OfflineBoardViewTest, PromotionWithTheKeyboard)
    {
        play("4k3/1P6/8/8/8/8/8/4K3");
        pick("b7");
        pick("b8");
        ASSERT_TRUE(view->promotionShown());
        chessboard::ui::PromotionPicker* picker = view->promotionPicker();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(view->focusWidget(), picker) << "the keyboard goes to the picker";
        // The picker covers the fourth row across the whole board: y is 3 * 72 = 216, with a size
        // of 576 by 72.
        EXPECT_EQ(picker->geometry(), QRect(0, 3 * kSquare, 8 * kSquare, kSquare));
        EXPECT_EQ(accessible()->childCount(), 1) << "only the picker is offered";
        // One step right from the piece selected at first lands on the rook, which the move text
        // confirms.
        QTest::keyClick(picker, Qt::Key_Right);
        QTest::keyClick(picker, Qt::Key_Return);
        EXPECT_EQ(moves, (std::vector<std::string> { "b7b8=R" }));
        EXPECT_FALSE(view->promotionShown());
    }

    TEST_F(OfflineBoardViewTest, EscapeClosesThePickerWithoutAMove)
    {
        play("4k3/1P6/8/8/8/8/8/4K3");
        click("b7");
        click("b8");
        ASSERT_TRUE(view->promotionShown());
        // The key goes to the picker, not the board. Closing it must also drop the selected pawn,
        // so from() is back at -1.
        QTest::keyClick(view->promotionPicker(), Qt::Key_Escape);
        EXPECT_FALSE(view->promotionShown());
        EXPECT_TRUE(moves.empty());
        EXPECT_EQ(view->from(), -1);
    }

    TEST_F(OfflineBoardViewTest, ScreenReaderFindsAndPressesTheSquares)
    {
        play(kStart);
        QAccessibleInterface* board = accessible();
        // Four elements come before the 64 squares and eight after them: 4 + 64 + 8 = 76. A
        // square's child index is therefore its number plus 4, and 68 is the first element past
        // h1.
        ASSERT_EQ(board->childCount(), 76);
        EXPECT_EQ(board->child(4)->text(QAccessible::Name), "a8 Black Rook");
        EXPECT_EQ(board->child(68)->text(QAccessible::Name), "Backward All");
        EXPECT_EQ(board->child(68)->role(), QAccessible::Button);
        EXPECT_EQ(board->child(0)->role(), QAccessible::StaticText);
        const auto press = [&](const char* name) {
            QAccessibleInterface* element = board->child(4 + square(name));
            element->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        press("e2");
        // Names are worked out from the current state: once e2 is selected, the empty e4 is read
        // as a legal target.
        EXPECT_EQ(board->child(4 + square("e4"))->text(QAccessible::Name),
            "e4 empty legal square to move");
        press("e4");
        EXPECT_EQ(moves, (std::vector<std::string> { "e2e4" }));
    }

    TEST_F(OfflineBoardViewTest, CrazyhouseOffersTheHand)
    {
        play(kStart, Variant::Crazyhouse);
        // The hands add ten elements to the usual 76. They come straight after the squares, so
        // index 68 is now a white pawn to drop and no longer a button.
        ASSERT_EQ(accessible()->childCount(), 86);
        EXPECT_EQ(accessible()->child(68)->text(QAccessible::Name), "No White Pawn to drop");
    }

    TEST_F(OfflineBoardViewTest, SelectionAndLegalTargetsAreDrawn)
    {
        settings.setShowLegalMoves(true);
        play(kStart);
        click("g1");
        const QImage image = view->grab().toImage();
        const auto colourAt = [&](const char* name) {
            // Samples six pixels in from the square's corner, away from the piece drawn around its
            // centre.
            const QPoint corner((square(name) % 8) * kSquare + 6, (square(name) / 8) * kSquare + 6);
            return image.pixelColor(corner);
        };
        EXPECT_EQ(colourAt("g1"), QColor(200, 28, 16));
        EXPECT_EQ(colourAt("f3"), QColor(50, 205, 50));
        EXPECT_EQ(colourAt("h3"), QColor(50, 205, 50));
        // e3 is a legal pawn move but not one of the g1 knight's, so it must stay unmarked.
        EXPECT_NE(colourAt("e3"), QColor(50, 205, 50));
    }

    TEST_F(OfflineBoardViewTest, AnnouncementsReachTheScreenReader)
    {
        play(kStart);
        view->announce("1 e4");
        EXPECT_EQ(view->accessibleDescription(), "1 e4");
        click("e2");
        // Each announcement replaces the one before it, so the description holds just the latest.
        EXPECT_EQ(view->accessibleDescription(), "selected e2");
    }

} // namespace
} // namespace corvane::offline::ui
