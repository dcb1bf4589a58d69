/*
 * Exercises a chessboard widget for server games by grabbing its pixels, sending it mouse and key
 * events and walking its accessibility tree. Each test builds a view on the fixture's shared
 * settings, sender and image cache, then hands it a game with setShownGame before giving input.
 * Moves made by click, drag, keyboard, press action or promotion picker end as a "multi" line in
 * the RecordingSender. The view shows a move at once, while the game record waits for the server.
 * Squares are numbered 0 to 63 from a8, row by row.
 */
#include "board/ui/server_board_view.h"

#include "board/support/board_fixtures.h"
#include "board/support/recording_sender.h"
#include "chessboard/piece_images.h"
#include "chessboard/ui/board_image_cache.h"
#include "chessboard/ui/promotion_picker.h"
#include "protocol/server_move_text.h"
#include "protocol/server_variants.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::board::ui {
namespace {

    using chessboard::ui::BoardImageCache;
    using chessboard::ui::PromotionPicker;
    using testing::gameAt;
    using testing::kPromotionLine;
    using testing::kRuyLopezLine;
    using testing::RecordingSender;
    using testing::startGame;
    using Lines = std::vector<std::string>;

    // A 1024 x 700 Board tab board on the desktop: squares of 87 points from the top-left corner.
    constexpr int kSquare = 87;

    // Takes a place as drawn, counted from the top left: 52 is column 4, row 6, so its centre is
    // (4 * 87 + 43, 6 * 87 + 43) = (391, 565). On a turned board square s is drawn at 63 - s, and
    // callers must pass that place.
    QPoint centreOf(int square)
    {
        return QPoint((square % 8) * kSquare + kSquare / 2, (square / 8) * kSquare + kSquare / 2);
    }

    QColor toQColor(const platform::Color& c)
    {
        return QColor(c.red, c.green, c.blue);
    }

    // lightness holds a running sum during the scan and the mean at the end. It stays 0 when no
    // pixel differs.
    struct SquarePixels {
        int differing = 0;
        double lightness = 0;
    };

    // The pixels of a square (inside its frame) that are not the square's own colour.
    SquarePixels piecePixels(const QImage& image, int square, QColor fill)
    {
        SquarePixels result;
        const int left = (square % 8) * kSquare;
        const int top = (square / 8) * kSquare;
        // A margin of 4 pixels on each side keeps the last-move frame out of the count, leaving 79
        // by 79 pixels to compare.
        for (int y = top + 4; y < top + kSquare - 4; ++y) {
            for (int x = left + 4; x < left + kSquare - 4; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.rgb() != fill.rgb()) {
                    ++result.differing;
                    result.lightness += pixel.lightnessF();
                }
            }
        }
        if (result.differing > 0)
            result.lightness /= result.differing;
        return result;
    }

    // The view is a local in each test, so it is destroyed before the settings, sender and images
    // it was built with.
    class ServerBoardViewTest : public ::testing::Test {
    protected:
        ServerBoardViewTest()
        {
            // The colours are pinned because pixels are compared exactly with light() and dark().
            // Dragging starts off, so a move is two clicks unless a test turns it on.
            settings.setBoardBackground(1);
            settings.setBoardColorType(1);
            settings.setDragMove(false);
        }

        std::unique_ptr<ServerBoardView> makeView(
            ServerBoardView::Mode mode = ServerBoardView::Mode::BoardTab)
        {
            auto view = std::make_unique<ServerBoardView>(mode, settings, sender, nullptr, images);
            // kSquare relies on this size: 700 / 8 is 87 in whole numbers. The view is not shown,
            // which grabs and mouse events do not need, so tests that depend on focus call show()
            // themselves.
            view->resize(1024, 700);
            return view;
        }

        QColor light() const { return toQColor(settings.currentLightSquareColor()); }
        QColor dark() const { return toQColor(settings.currentDarkSquareColor()); }

        settings::SharedSettings settings;
        RecordingSender sender;
        BoardImageCache images { CORVANE_RESOURCES };
    };

    TEST_F(ServerBoardViewTest, DrawsAKnownPositionAtItsPixels)
    {
        auto view = makeView();
        auto game = gameAt(kRuyLopezLine, "-1", "0");
        protocol::recordMove(*game, "f1b5");
        view->setShownGame(game);
        view->setBackground();
        const QImage image = view->grab().toImage();

        // Empty squares show their colour; a8 is light.
        EXPECT_EQ(image.pixelColor(centreOf(16)), light()) << "a6";
        EXPECT_EQ(image.pixelColor(centreOf(17)), dark()) << "b6";
        EXPECT_EQ(image.pixelColor(centreOf(35)), dark()) << "d4";
        EXPECT_EQ(image.pixelColor(centreOf(47)), light()) << "h3";
        EXPECT_EQ(piecePixels(image, 35, dark()).differing, 0);

        const struct {
            const char* name;
            int square;
            bool white;
        } pieces[] = { { "a8 rook", 0, false }, { "d8 queen", 3, false }, { "e8 king", 4, false },
            { "c6 knight", 18, false }, { "e5 pawn", 28, false }, { "b5 bishop", 25, true },
            { "e4 pawn", 36, true }, { "f3 knight", 45, true }, { "d1 queen", 59, true },
            { "e1 king", 60, true } };
        for (const auto& p : pieces) {
            // A square is light where row plus column is even: e5 is 28, row 3, column 4, sum 7,
            // so dark.
            const bool lightSquare = (p.square / 8 + p.square % 8) % 2 == 0;
            const SquarePixels drawn = piecePixels(image, p.square, lightSquare ? light() : dark());
            // More than a tenth of the square, 756 of 7569 pixels, must be drawn. This also backs
            // the lightness test for Black, which an empty square with its mean of 0 would pass.
            EXPECT_GT(drawn.differing, kSquare * kSquare / 10) << p.name;
            // Outlines darken the White pieces, highlights lighten the Black ones.
            if (p.white) {
                EXPECT_GT(drawn.lightness, 0.5) << p.name;
            } else {
                EXPECT_LT(drawn.lightness, 0.4) << p.name;
            }
        }

        // The last move is framed; the text column shows the background.
        EXPECT_EQ(
            image.pixelColor(25 % 8 * kSquare + 1, 25 / 8 * kSquare + 1), QColor(215, 20, 20));
        // The bishop went from f1, square 61, to b5, square 25. One pixel in from the corner falls
        // on the frame that piecePixels leaves out.
        EXPECT_EQ(
            image.pixelColor(61 % 8 * kSquare + 1, 61 / 8 * kSquare + 1), QColor(215, 20, 20));
        // The eight squares end at x = 696, so this point lies to the right of the board.
        EXPECT_EQ(image.pixelColor(1020, 690), QColor(55, 184, 240));
    }

    TEST_F(ServerBoardViewTest, EachSetDrawsAllTwelvePiecesOnTheBoard)
    {
        auto view = makeView();
        view->setShownGame(startGame());
        for (int set = 1; set <= 9; ++set) {
            // The same view is grabbed after each change, so it has to pick up the new set from
            // the settings without a call from the test.
            settings.setPieceType(set);
            const QImage image = view->grab().toImage();
            // Squares 0 to 4 and 8 hold Black's rook, knight, bishop, queen, king and a pawn; 56
            // to 60 and 48 hold White's.
            for (const int square : { 0, 1, 2, 3, 4, 8, 56, 57, 58, 59, 60, 48 }) {
                const bool lightSquare = (square / 8 + square % 8) % 2 == 0;
                EXPECT_GT(piecePixels(image, square, lightSquare ? light() : dark()).differing,
                    kSquare * kSquare / 20)
                    << chessboard::pieceSetName(set).data() << " square " << square;
            }
        }
    }

    TEST_F(ServerBoardViewTest, ScreenReadersFindSeventyFourElements)
    {
        auto view = makeView();
        view->setShownGame(startGame());
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(view.get());
        ASSERT_NE(board, nullptr);
        // Four elements come first, then the 64 squares at index 4 + square, then six more. So e4,
        // square 36, is child 40, and e2, square 52, is child 56.
        ASSERT_EQ(board->childCount(), 74);
        const std::pair<int, const char*> names[] = { { 0, "#7 5 0 r Blitz" },
            { 2, "BlackUser(GM) 1600" }, { 3, "5:00" }, { 4, "a8 Black Rook" }, { 40, "e4 empty" },
            { 56, "e2 White Pawn" }, { 68, "WhiteUser 1500" } };
        for (const auto& [index, name] : names)
            EXPECT_EQ(board->child(index)->text(QAccessible::Name), QString(name)) << index;
        EXPECT_EQ(board->child(56)->role(), QAccessible::Button);
        EXPECT_EQ(board->child(0)->role(), QAccessible::StaticText);
        // Hidden elements still count among the 74, so the indexes do not shift.
        EXPECT_TRUE(board->child(70)->state().invisible) << "no arrows in a played game";
        EXPECT_EQ(board->child(4)->rect().size(), QSize(kSquare, kSquare));
        EXPECT_EQ(board->indexOfChild(board->child(56)), 56);
    }

    TEST_F(ServerBoardViewTest, TheMouseMovesClickAndClickOrByDragging)
    {
        auto view = makeView();
        view->setShownGame(startGame());
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(52));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(36));
        EXPECT_EQ(sender.lines, Lines { "multi e2e4" });

        settings.setDragMove(true);
        // A fresh game clears the e2-e4 shown by the clicks. The drag passes over d3, square 43,
        // but the release on d4, square 35, decides the move.
        view->setShownGame(startGame());
        QTest::mousePress(view.get(), Qt::LeftButton, {}, centreOf(51));
        QTest::mouseMove(view.get(), centreOf(43));
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, centreOf(35));
        EXPECT_EQ(sender.lines.back(), "multi d2d4");
        EXPECT_EQ(view->from(), -1);
    }

    TEST_F(ServerBoardViewTest, TheKeyboardAloneSendsTheSameLine)
    {
        auto view = makeView();
        view->setShownGame(startGame());
        view->show();
        // A widget has keyboard focus only in an active window, and focusChild() is read further
        // on, so the view is shown and activated first.
        QApplication::setActiveWindow(view.get());
        view->setFocus();
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(view.get());
        QTest::keyClick(view.get(), Qt::Key_Space);
        EXPECT_EQ(view->from(), 52);
        // The cursor starts on e2, square 52, and each Up takes off 8: 44, then 36, which is e4.
        QTest::keyClick(view.get(), Qt::Key_Up);
        QTest::keyClick(view.get(), Qt::Key_Up);
        ASSERT_TRUE(view->hasFocus());
        ASSERT_NE(board->focusChild(), nullptr);
        EXPECT_EQ(board->focusChild()->text(QAccessible::Name), QString("e4 empty"));
        QTest::keyClick(view.get(), Qt::Key_Return);
        EXPECT_EQ(sender.lines, Lines { "multi e2e4" });
    }

    TEST_F(ServerBoardViewTest, PlayingBlackTheCursorStartsOnTheKingsPawn)
    {
        auto view = makeView();
        view->show();
        QApplication::setActiveWindow(view.get());
        view->setFocus();
        view->setShownGame(startGame("1", "1"));
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(view.get());
        ASSERT_NE(board->focusChild(), nullptr);
        EXPECT_EQ(board->focusChild()->text(QAccessible::Name), QString("e7 Black Pawn"));
        // Space, Up twice, Return: e7-e5, as White's e2-e4 is on an unturned board.
        QTest::keyClick(view.get(), Qt::Key_Space);
        // from() gives the real square, 12, though e7 is drawn at 51 on the turned board. Up
        // therefore adds 8 here: 12, 20, 28, which is e5.
        EXPECT_EQ(view->from(), 12) << "e7";
        EXPECT_EQ(view->accessibleDescription(), "selected e7");
        QTest::keyClick(view.get(), Qt::Key_Up);
        QTest::keyClick(view.get(), Qt::Key_Up);
        EXPECT_EQ(board->focusChild()->text(QAccessible::Name), QString("e5 empty"));
        QTest::keyClick(view.get(), Qt::Key_Return);
        EXPECT_EQ(sender.lines, Lines { "multi e7e5" });

        // A click goes to the square drawn under the pointer: e7 stands where d2 stands for
        // White, and the cursor follows the click.
        sender.lines.clear();
        view->setShownGame(startGame("1", "1"));
        // Place 51 is square 63 - 51 = 12, e7, and place 35 is square 28, e5.
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(51));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(35));
        EXPECT_EQ(sender.lines, Lines { "multi e7e5" });
        EXPECT_EQ(board->focusChild()->text(QAccessible::Name), QString("e5 Black Pawn"));

        // Back to White at the bottom: the cursor starts on e2 again.
        view->setShownGame(startGame());
        EXPECT_EQ(board->focusChild()->text(QAccessible::Name), QString("e2 White Pawn"));
    }

    TEST_F(ServerBoardViewTest, ScreenReaderActionsMoveAsClicksDo)
    {
        auto view = makeView();
        view->setShownGame(startGame("1", "1"));
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(view.get());
        // Elements follow the drawn places, so 15 is place 11, square 63 - 11 = 52, e2, and 31 is
        // place 27, square 36, e4.
        for (const int element : { 15, 31 }) {
            QAccessibleActionInterface* action = board->child(element)->actionInterface();
            ASSERT_NE(action, nullptr);
            ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
            action->doAction(QAccessibleActionInterface::pressAction());
        }
        EXPECT_EQ(sender.lines, Lines { "multi e2e4" }) << "drawn at 11 and 27 on a turned board";
        EXPECT_TRUE(board->child(0)->actionInterface()->actionNames().isEmpty());
    }

    TEST_F(ServerBoardViewTest, PromotionPickerChoosesOrCancels)
    {
        // With this off, a pawn reaching the last rank opens the picker, and no line goes out
        // until a piece is chosen.
        settings.setAutoQueen(false);
        settings.setPieceType(settings::SharedSettings::uscf_pieces());
        auto view = makeView();
        view->setShownGame(gameAt(kPromotionLine, "1", "0"));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(12));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(4));
        PromotionPicker* picker = view->promotionPicker();
        ASSERT_NE(picker, nullptr);
        // The picker spans the board's full 696 pixels in the fourth row from the top, y = 261.
        EXPECT_EQ(picker->geometry(), QRect(0, 3 * kSquare, 8 * kSquare, kSquare));
        QAccessibleInterface* pickerAccess = QAccessible::queryAccessibleInterface(picker);
        ASSERT_EQ(pickerAccess->childCount(), 4);
        EXPECT_EQ(
            pickerAccess->child(0)->text(QAccessible::Name), QString("promote to White Queen"));

        // The picker draws the board's own set.
        const QImage drawn = picker->grab().toImage();
        const QImage uscfQueen
            = images.piece("uscf_wq.png", QSize(kSquare, kSquare), 1.0).toImage();
        const QRect firstCell = picker->elementRect(0);
        int same = 0;
        for (int y = 10; y < kSquare - 10; ++y) {
            for (int x = 10; x < kSquare - 10; ++x) {
                const QRgb piece = uscfQueen.pixel(x, y);
                // Only fully opaque pixels are compared, since a translucent edge is blended with
                // the cell behind it. Ten pixels are left off each side, and more than 200 exact
                // matches are taken as proof of the right set.
                if (qAlpha(piece) == 255)
                    same += drawn.pixel(firstCell.x() + x, y) == (piece | 0xff000000) ? 1 : 0;
            }
        }
        EXPECT_GT(same, 200);

        QTest::keyClick(picker, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(view->promotionShown());
        EXPECT_TRUE(sender.lines.empty());

        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(12));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(4));
        // Square 60 is in the bottom row, well outside the picker.
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(60));
        EXPECT_FALSE(view->promotionShown()) << "a click beside the picker closes it";
        EXPECT_TRUE(sender.lines.empty());

        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(12));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(4));
        // The earlier picker is closed, so the pointer must be fetched again. Element 3 is the
        // knight, which gives the suffix =N.
        picker = view->promotionPicker();
        ASSERT_NE(picker, nullptr);
        QTest::mouseClick(picker, Qt::LeftButton, {}, picker->elementRect(3).center());
        EXPECT_EQ(sender.lines, Lines { "multi e7e8=N" });
        QCoreApplication::processEvents();
        EXPECT_EQ(view->promotionPicker(), nullptr);
    }

    TEST_F(ServerBoardViewTest, ThePickerClosesWhenTheGameChangesOrEnds)
    {
        settings.setAutoQueen(false);
        auto view = makeView();
        view->setShownGame(gameAt(kPromotionLine, "1", "0"));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(12));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(4));
        // No events are processed by hand in this test, so both gameEnded() and a new game have to
        // hide the picker before they return.
        view->gameEnded();
        EXPECT_FALSE(view->promotionShown());
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(12));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(4));
        view->setShownGame(startGame());
        EXPECT_FALSE(view->promotionShown());
        EXPECT_EQ(view->promotionPicker(), nullptr);
    }

    TEST_F(ServerBoardViewTest, ARefusedMoveIsTakenOffTheBoard)
    {
        auto view = makeView();
        auto game = startGame();
        view->setShownGame(game);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(52));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(36));
        // The view draws the move over the record rather than in it: e4 has piece pixels while
        // game->board() still equals a fresh start. After moveRefused() no pixel of e4 differs
        // from its colour.
        EXPECT_GT(piecePixels(view->grab().toImage(), 36, light()).differing, 0)
            << "the move shows before the server answers";
        EXPECT_EQ(game->board(), startGame()->board()) << "the record keeps what the server said";
        view->moveRefused();
        EXPECT_EQ(piecePixels(view->grab().toImage(), 36, light()).differing, 0);
    }

    TEST_F(ServerBoardViewTest, TheClockTicksOnceAndStops)
    {
        auto view = makeView();
        auto game = startGame();
        game->setWhiteClockRunning(true);
        game->setRunningClockMs(65400);
        // 65.4 s started 4.6 s ago: one minute left for the next 0.8 s.
        game->setClockStartSeconds(session::monotonicClockSeconds() - 4.6);
        view->setShownGame(game);
        view->startStopClock("1");
        // The second start must not leave a second tick running: a single "0" has to stop the
        // clock.
        view->startStopClock("1");
        EXPECT_TRUE(view->clockTicking());
        // About 60.8 s are left, so the clock still reads 1:00 after 150 ms.
        QTest::qWait(150);
        EXPECT_EQ(view->shownClocks().white, "1:00");
        EXPECT_EQ(game->whiteClock(), "5:00") << "the record keeps the server's clock";
        view->startStopClock("0");
        EXPECT_FALSE(view->clockTicking());
    }

    TEST_F(ServerBoardViewTest, ArrowKeysStepThroughAnObservedGame)
    {
        settings.setSplitBoard(true);
        auto view = makeView();
        view->resize(1600, 700);
        auto game = startGame("0");
        for (const char* played : { "e2e4", "e7e5" })
            protocol::recordMove(*game, played);
        view->setShownGame(game);
        QTest::keyClick(view.get(), Qt::Key_Home);
        // scrollMoveTop() counts the half-moves shown: 0 at the start, 2 after both recorded
        // moves. Stepping through an observed game is local and sends nothing.
        EXPECT_EQ(game->scrollMoveTop(), 0);
        QTest::keyClick(view.get(), Qt::Key_PageDown);
        EXPECT_EQ(game->scrollMoveTop(), 1);
        QTest::keyClick(view.get(), Qt::Key_End);
        EXPECT_EQ(game->scrollMoveTop(), 2);
        EXPECT_TRUE(sender.lines.empty());
    }

    // The second of two quick clicks reaches the board as a double click: it steps as the
    // first did.
    TEST_F(ServerBoardViewTest, TwoQuickClicksOnADrawnArrowStepTwice)
    {
        settings.setSplitBoard(true);
        auto view = makeView();
        view->resize(1600, 700);
        auto game = startGame("0");
        // Three half-moves leave room beyond the goal: a lost second click would end at 1 and an
        // extra step at 3, so 2 means exactly two steps.
        for (const char* played : { "e2e4", "e7e5", "g1f3" })
            protocol::recordMove(*game, played);
        view->setShownGame(game);
        QTest::keyClick(view.get(), Qt::Key_Home);
        // The arrow is found by its name rather than by fixed coordinates. A default QPoint is
        // null, so the assertion fails if no element matched.
        QPoint forwardOne;
        for (int i = 0; i < view->elementCount(); ++i) {
            if (view->elementName(i) == "Forward One")
                forwardOne = view->elementRect(i).center();
        }
        ASSERT_FALSE(forwardOne.isNull());
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, forwardOne);
        QTest::mouseDClick(view.get(), Qt::LeftButton, {}, forwardOne);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, forwardOne);
        EXPECT_EQ(game->scrollMoveTop(), 2);
    }

    TEST_F(ServerBoardViewTest, SmallBoardsOnlyShowTheGame)
    {
        auto view = makeView(ServerBoardView::Mode::Small);
        view->resize(300, 330);
        view->setShownGame(startGame());
        // Neither the click nor Space selects a square here, so from() stays -1, the value for no
        // selection, and the squares offer no press action.
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(30, 60));
        QTest::keyClick(view.get(), Qt::Key_Space);
        EXPECT_EQ(view->from(), -1);
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(view.get());
        ASSERT_EQ(board->childCount(), 74);
        EXPECT_TRUE(board->child(2)->text(QAccessible::Name).endsWith("BlackUser(GM) 1600"));
        EXPECT_TRUE(board->child(56)->actionInterface()->actionNames().isEmpty());
        // One more than the current value, whatever it is, makes this a real change; the view has
        // to go on showing its game through it.
        view->setAppearance(view->appearance() + 1);
        EXPECT_TRUE(view->shown());
    }

} // namespace
} // namespace corvane::board::ui
