// The server board, the offline board and the explorer are one board component fed different
// scenes and rules: the same clicks, drags, keys and screen-reader presses make the same move on
// each, each names its squares alike and shows its keyboard cursor as soon as it has the focus,
// and on each the square under the keyboard alone reports the focus to a screen reader.
#include "board/support/board_fixtures.h"
#include "board/support/recording_sender.h"
#include "board/ui/server_board_view.h"
#include "chessboard/ui/board_image_cache.h"
#include "offline/offline_game.h"
#include "offline/ui/offline_board_view.h"
#include "openings/explorer_game_state.h"
#include "openings/opening_databases.h"
#include "openings/ui/explorer_board_view.h"
#include "rules/move_text.h"
#include "rules/position_fen.h"
#include "support/accessible_tree.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvane::shell::ui {
namespace {

    using Moves = std::vector<std::string>;

    // The order matters: the values index kNames and the element counts in SquaresAreNamedAlike,
    // so a new kind needs an entry in both tables as well as a case in makeBoard.
    enum class Kind { Server, Offline, Explorer };

    // One board in the start position with White to move, White or Black at the bottom, and the
    // moves it made, as coordinate texts.
    class BoardUnderTest {
    public:
        virtual ~BoardUnderTest() = default;
        virtual chessboard::ui::BoardView& view() = 0;
        virtual Moves moves() const = 0;
    };

    // Plays no game of its own: the moves are read back from the lines the view gave to sender_.
    // sender_ is declared before view_, so it exists when the view is built with it and is
    // destroyed after it.
    class ServerBoard : public BoardUnderTest {
    public:
        ServerBoard(settings::SharedSettings& settings, chessboard::ui::BoardImageCache& images,
            bool blackBelow)
            : view_(board::ui::ServerBoardView::Mode::BoardTab, settings, sender_, nullptr, images)
        {
            view_.setShownGame(board::testing::startGame("1", blackBelow ? "1" : "0"));
        }
        chessboard::ui::BoardView& view() override { return view_; }
        Moves moves() const override
        {
            Moves made;
            // The prefix is cut by its length, six characters, and is not compared, so "multi
            // e2e4" becomes "e2e4". This relies on every recorded line being a move sent in that
            // form.
            for (const std::string& line : sender_.lines)
                made.push_back(line.substr(std::string("multi ").size()));
            return made;
        }

    private:
        board::testing::RecordingSender sender_;
        board::ui::ServerBoardView view_;
    };

    // The view only reports the chosen move; the callback set here records it and plays it on the
    // game. The callback captures this, and game_ and moves_ are declared before view_, so both
    // outlive the view that may call it.
    class OfflineBoard : public BoardUnderTest {
    public:
        OfflineBoard(settings::SharedSettings& settings, chessboard::ui::BoardImageCache& images,
            bool blackBelow)
            : view_(game_, settings, images, [] { return false; })
        {
            game_.variant = offline::Variant::Chess;
            game_.playerWhite = !blackBelow;
            // The text holds the piece placement alone. The result is dereferenced unchecked, so
            // it must stay a text that readFen accepts.
            game_.fenBoard = rules::readFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR")->board;
            game_.useFenBoard = true;
            game_.truncateMoves(0);
            game_.reloadMovesFromMoveList();
            view_.setOnMoveChosen([this](const rules::Move& move) {
                // The text is made against the position the move is played from, so it has to be
                // taken before appendPly adds the move to the game.
                moves_.push_back(rules::coordinateText(game_.position(), move));
                game_.appendPly(move);
            });
        }
        chessboard::ui::BoardView& view() override { return view_; }
        Moves moves() const override { return moves_; }

    private:
        offline::OfflineGame game_;
        Moves moves_;
        offline::ui::OfflineBoardView view_;
    };

    // Needs no callback, as the moves are read from the game state the view was built with. The
    // members are declared in the order they depend on each other: the game is built with the
    // databases and the view with the game.
    class ExplorerBoard : public BoardUnderTest {
    public:
        ExplorerBoard(settings::SharedSettings& settings, chessboard::ui::BoardImageCache& images,
            bool blackBelow)
            : view_(game_, settings, images, nullptr)
        {
            game_.setUserFlip(blackBelow);
        }
        chessboard::ui::BoardView& view() override { return view_; }
        Moves moves() const override { return game_.moveList(); }

    private:
        // Closed databases: the explorer plays its line without book rows.
        openings::OpeningDatabases databases_;
        openings::ExplorerGameState game_ { databases_ };
        openings::ui::ExplorerBoardView view_;
    };

    // The rows of a table act on the fixture, so its drivers are public.
    class ThreeBoardsTest : public ::testing::TestWithParam<Kind> {
    public:
        // The settings belong to the fixture and are handed to every board it makes, so a change
        // made for one board still holds for the next; a test that varies drag moves sets the
        // value before each makeBoard.
        ThreeBoardsTest()
        {
            settings.setBoardBackground(1);
            settings.setDragMove(false);
        }

        // Replaces any earlier board, so a loop gets the start position again on each pass. A
        // reference taken from view() before the call is dangling after it. The fixed size keeps
        // the squares' rectangles the same from run to run.
        void makeBoard(bool blackBelow = false)
        {
            switch (GetParam()) {
            case Kind::Server:
                board = std::make_unique<ServerBoard>(settings, images, blackBelow);
                break;
            case Kind::Offline:
                board = std::make_unique<OfflineBoard>(settings, images, blackBelow);
                break;
            case Kind::Explorer:
                board = std::make_unique<ExplorerBoard>(settings, images, blackBelow);
                break;
            }
            chessboard::ui::BoardView& view = board->view();
            view.resize(1024, 700);
            view.show();
            // A widget gets the keyboard focus only in the active window, so the window is
            // activated before setFocus; the tests of the cursor and of the reported focus depend
            // on it.
            QApplication::setActiveWindow(&view);
            view.setFocus();
        }

        chessboard::ui::BoardView& view() { return board->view(); }

        // The screen-reader element of a square, found by its name.
        int element(const char* square)
        {
            // The space ends the square's name, and together with the role check it keeps the
            // search to squares: "e2 " finds "e2 White Pawn" and "e4 " finds "e4 empty". The
            // search also follows the board when it is turned, since it never computes a position.
            const QString prefix = QString(square) + " ";
            for (int i = 0; i < view().elementCount(); ++i) {
                if (view().elementRole(i) == QAccessible::Button
                    && view().elementName(i).startsWith(prefix))
                    return i;
            }
            // The failure is recorded without stopping the test, as a function that returns a
            // value cannot use a fatal assertion. Index 0 only lets the caller carry on; the test
            // has failed already.
            ADD_FAILURE() << "no element for " << square;
            return 0;
        }
        QPoint centre(const char* square) { return view().elementRect(element(square)).center(); }

        void click(const char* square)
        {
            QTest::mouseClick(&view(), Qt::LeftButton, {}, centre(square));
        }
        void drag(const char* from, const char* to)
        {
            QTest::mousePress(&view(), Qt::LeftButton, {}, centre(from));
            // A move is not caused by a button, so the event names none as its cause but reports
            // the left one as still held, which is what makes it a drag. sendEvent delivers it at
            // once, before the release below.
            QMouseEvent move(QEvent::MouseMove, centre(to), view().mapToGlobal(centre(to)),
                Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(&view(), &move);
            QTest::mouseRelease(&view(), Qt::LeftButton, {}, centre(to));
        }
        void keys(std::initializer_list<Qt::Key> keys, Qt::KeyboardModifiers modifiers = {})
        {
            for (const Qt::Key key : keys) {
                // Only the picking keys carry the modifiers. Arrows and Escape go out plain, so
                // the cursor still travels in the row with Control held and the picks alone are
                // put to the test.
                const bool pick = key == Qt::Key_Space || key == Qt::Key_Return;
                QTest::keyClick(&view(), key, pick ? modifiers : Qt::NoModifier);
            }
        }
        // Goes straight to the element's press, with no mouse or key event, which is the path a
        // screen reader's action takes.
        void press(const char* square) { view().pressElement(element(square)); }

        // The settings and the images are declared before the board, so they are destroyed after
        // the board that was built with them.
        settings::SharedSettings settings;
        chessboard::ui::BoardImageCache images { CORVANE_RESOURCES };
        std::unique_ptr<BoardUnderTest> board;
    };

    // Puts a word in place of the row number in the test's name, as in
    // "EveryBoard/ThreeBoardsTest.SquaresAreNamedAlike/Offline". GoogleTest wants these names
    // unique and free of spaces and punctuation.
    std::string kindName(const ::testing::TestParamInfo<Kind>& info)
    {
        constexpr const char* kNames[] = { "Server", "Offline", "Explorer" };
        return kNames[static_cast<int>(info.param)];
    }

    TEST_P(ThreeBoardsTest, TheSameInputMakesTheSameMove)
    {
        using Act = std::function<void(ThreeBoardsTest&)>;
        // Each row has its own setting, input and expected moves. The same drag from e2 to e4
        // appears twice: it gives "e2e4" with drag moves on and no move with them off.
        const struct {
            const char* name;
            bool dragMoves;
            Act act;
            Moves moves;
        } rows[] = {
            { "click a piece and its square", false,
                [](ThreeBoardsTest& t) {
                    t.click("e2");
                    t.click("e4");
                },
                { "e2e4" } },
            { "click and click with drag moves on", true,
                [](ThreeBoardsTest& t) {
                    t.click("e2");
                    t.click("e4");
                },
                { "e2e4" } },
            { "drag with drag moves on", true, [](ThreeBoardsTest& t) { t.drag("e2", "e4"); },
                { "e2e4" } },
            { "a press moved away is no click without drag moves", false,
                [](ThreeBoardsTest& t) { t.drag("e2", "e4"); }, {} },
            { "the keyboard alone", false,
                [](ThreeBoardsTest& t) {
                    // The cursor starts on e2, so Space picks up the pawn, two steps up reach e4
                    // and Return puts it down there.
                    t.keys({ Qt::Key_Space, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return });
                },
                { "e2e4" } },
            { "Space and Return with a modifier pick nothing", false,
                [](ThreeBoardsTest& t) {
                    // The arrows still take the cursor to e4, but neither Space nor Return picks,
                    // so there is no move and no selected square.
                    t.keys({ Qt::Key_Space, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return },
                        Qt::ControlModifier);
                },
                {} },
            { "Escape puts the piece back", false,
                [](ThreeBoardsTest& t) {
                    // The last Space falls on the empty e4. Had Escape left the pawn selected,
                    // that key would have played e2e4, so an empty list of moves shows that the
                    // selection was dropped.
                    t.keys(
                        { Qt::Key_Space, Qt::Key_Escape, Qt::Key_Up, Qt::Key_Up, Qt::Key_Space });
                },
                {} },
            { "screen-reader presses", false,
                [](ThreeBoardsTest& t) {
                    t.press("e2");
                    t.press("e4");
                },
                { "e2e4" } },
        };
        for (const auto& row : rows) {
            // Set for every row, since the value of the row before would otherwise remain, and set
            // before the board is built.
            settings.setDragMove(row.dragMoves);
            makeBoard();
            row.act(*this);
            EXPECT_EQ(board->moves(), row.moves) << row.name;
            // -1 stands for no selected square. The rows without a move are checked too, so a
            // refused input must not leave a piece picked up.
            EXPECT_EQ(view().selectedSquare(), -1) << row.name;
        }
    }

    TEST_P(ThreeBoardsTest, ClickClickMovesWithEitherSideAtTheBottom)
    {
        for (const bool blackBelow : { false, true }) {
            const char* side = blackBelow ? "Black below" : "White below";
            makeBoard(blackBelow);
            // The square drawn at the top-left corner is a8, or h1 with Black at the bottom.
            const QRect topLeft = view().elementRect(element(blackBelow ? "h1" : "a8"));
            // With White below, e4 is drawn in the fifth column and fifth row; with Black below,
            // in the fourth of each. Either way the corner square must lie to its left and above
            // it.
            EXPECT_LT(topLeft.left(), view().elementRect(element("e4")).left()) << side;
            EXPECT_LT(topLeft.top(), view().elementRect(element("e4")).top()) << side;
            // The squares are looked up by name, so the same two calls click different points of
            // the window once the board is turned, and still have to give e2e4.
            click("e2");
            EXPECT_EQ(view().accessibleDescription(), "selected e2") << side;
            click("e4");
            EXPECT_EQ(board->moves(), Moves { "e2e4" }) << side;
            EXPECT_EQ(view().selectedSquare(), -1) << side;
            // The keyboard cursor starts on the bottom side's king's pawn.
            makeBoard(blackBelow);
            // Checked on a fresh board, because the clicks above may have moved the cursor from
            // where it starts.
            EXPECT_EQ(view().focusedElement(), element(blackBelow ? "e7" : "e2")) << side;
        }
    }

    TEST_P(ThreeBoardsTest, SquaresAreNamedAlike)
    {
        makeBoard();
        // In the order of Kind. Beyond the 64 squares this leaves 10, 12 and 8 other elements, so
        // adding or removing a control on one of the boards changes its number here.
        const int expectedCount[] = { 74, 76, 72 };
        EXPECT_EQ(view().elementCount(), expectedCount[static_cast<int>(GetParam())]);
        EXPECT_EQ(view().elementName(element("e4")), "e4 empty");
        EXPECT_EQ(view().elementName(element("e2")), "e2 White Pawn");
        click("e2");
        // The selection is told at the end of the name. The start, "e2 ", stays as it was, so
        // element() still finds the square.
        EXPECT_EQ(view().elementName(element("e2")), "e2 White Pawn selected from square");
        EXPECT_EQ(view().accessibleDescription(), "selected e2");
    }

    TEST_P(ThreeBoardsTest, TheCursorShowsOnceTheBoardHasFocus)
    {
        makeBoard();
        // The cursor starts on e2; its band runs inside the square's edges.
        const QRect cell = view().elementRect(element("e2"));
        // Paints the view into an image and compares one pixel, three in from the square's left
        // edge at half its height, with the highlight colour. Widget coordinates are used as image
        // coordinates, which holds at a device pixel ratio of 1.
        const auto cursorShown = [&] {
            const QImage image = view().grab().toImage();
            return QColor(image.pixel(cell.left() + 3, cell.center().y()))
                == view().palette().highlight().color();
        };
        // Without the focus the checks below would say nothing about the cursor, so the test stops
        // here.
        ASSERT_TRUE(view().hasFocus());
        EXPECT_TRUE(cursorShown()) << "before any key";
        // Both clicks stay on e2, the square whose pixel is sampled, so the cursor has no reason
        // to be elsewhere.
        click("e2");
        click("e2");
        EXPECT_TRUE(cursorShown()) << "after clicks";
        view().clearFocus();
        EXPECT_FALSE(cursorShown()) << "without focus";
    }

    TEST_P(ThreeBoardsTest, TheSquareUnderTheKeyboardAloneReportsTheFocus)
    {
        makeBoard();
        ASSERT_TRUE(view().hasFocus());
        const QStringList focused = corvane::testing::focusedItems(&view());
        // The walk includes the board widget itself, so one entry means that the widget does not
        // report the focus beside its square. The size is asserted first because front() needs an
        // entry.
        ASSERT_EQ(focused.size(), 1) << focused.join(", ").toStdString();
        EXPECT_TRUE(focused.front().startsWith("e2 White Pawn (")) << focused.front().toStdString();

        keys({ Qt::Key_Up });
        // The line is put together as focusedItems writes it, name and then role number. Comparing
        // the whole list also shows that e2 gave up the focus when e3 took it.
        EXPECT_EQ(corvane::testing::focusedItems(&view()),
            QStringList { view().elementName(element("e3")) + " ("
                + QString::number(QAccessible::Button) + ")" });
    }

    // Runs each of the five tests on each of the three boards, fifteen in all.
    INSTANTIATE_TEST_SUITE_P(EveryBoard, ThreeBoardsTest,
        ::testing::Values(Kind::Server, Kind::Offline, Kind::Explorer), kindName);

} // namespace
} // namespace corvane::shell::ui
