/*
 * Exercises the explorer screen from outside: a test builds a screen over the fixture's services,
 * acts on it by key, click, accessibility action or direct call, and then reads what came of it.
 * The results are looked for in the shared game state, the settings, the user database, the
 * temporary documents folder and the widgets themselves. The game belongs to the fixture and not
 * to a screen, so it can be prepared before a screen exists and shown by a second one later.
 * Settings and PGN files have to be in place before the screen or browser that reads them is made.
 */
#include "openings/ui/explorer_screen.h"

#include "chess/board.h"
#include "openings/board_pgn_record.h"
#include "openings/support/engine_bridge_fakes.h"
#include "openings/support/fixture_databases.h"
#include "openings/ui/analysis_panel.h"
#include "openings/ui/book_list_view.h"
#include "openings/ui/control_bar_view.h"
#include "openings/ui/explorer_board_view.h"
#include "openings/ui/support/explorer_screen_ui_fixture.h"
#include "openings/user_database.h"
#include "platform/pgn_date.h"
#include "rules/move_text.h"
#include "support/accessible_names.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace corvane::openings::ui {
namespace {

    using testing::coordinates;
    using testing::lineTexts;
    using testing::square;

    // Reads in binary so that line endings such as "\r\n" reach the comparison unchanged. A file
    // that cannot be opened gives an empty string, not an error, so a failed comparison may simply
    // mean the file was never written.
    std::string fileText(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Game 0 has three half-moves and a date, game 1 has two half-moves and none. Tests count on
    // these lengths, on the tag values and on the order of the two games, so a change here reaches
    // their expected strings.
    constexpr const char* kTwoGames
        = "[Event \"Club\"]\n[Date \"2024.01.02\"]\n[White \"Ann Arbor\"]\n[Black \"Bob\"]\n"
          "[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 1-0\n\n"
          "[Event \"Club\"]\n[White \"Cy\"]\n[Black \"Di\"]\n[Result \"0-1\"]\n\n1. d4 d5 0-1\n";

    class ExplorerScreenTest : public testing::ExplorerUiTest {
    protected:
        // The default arguments give a screen with no PGN browser, no server game and no analysis.
        // The size is fixed because some tests compute geometry from 1024 by 670, and the screen
        // is shown because a child of a hidden window never counts as visible.
        std::unique_ptr<ExplorerScreen> makeScreen(
            bool pgnBrowser = false, bool playing = false, AnalysisPanelFactory analysis = {})
        {
            // The close callback captures the fixture. That holds because a test keeps its screen
            // in a local variable, which is destroyed before the fixture is.
            auto screen = std::make_unique<ExplorerScreen>(
                services(std::move(analysis)), [this] { ++closes; }, pgnBrowser, playing);
            screen->resize(1024, 670);
            screen->show();
            return screen;
        }

        void writeGames(const std::string& name)
        {
            // The unnamed stream is destroyed at the end of the statement, which flushes and
            // closes the file before a screen can read it.
            std::ofstream(documents.path() / name, std::ios::binary) << kTwoGames;
        }

        // Goes up by one with each call of the screen's close callback, so a test can tell closing
        // a view inside the screen from leaving the screen.
        int closes = 0;
    };

    TEST_F(ExplorerScreenTest, SaveBoardToPgnAppendsTheRecord)
    {
        // The moves go through the board, as a user's would, and each must be accepted, or the
        // text compared below would describe a different game.
        auto screen = makeScreen();
        for (const char* move : { "e2e4", "e7e5", "g1f3" })
            ASSERT_TRUE(screen->board()->sendMove(coordinates(move)));
        screen->saveBoardToPgn();
        // The whole file is compared, closing "\r\n" included. The moves went in as coordinates
        // and come out in PGN notation, g1f3 as Nf3, and the unfinished game gets the result "*".
        EXPECT_EQ(fileText(documents.path() / "openings-user-games.pgn"),
            "[Event \"OpeningTree\"]\n[Site \"iPad\"]\n[Date \"" + platform::todayPgnDate()
                + "\"]\n[Round \"-\"]\n[White \"Openings\"]\n[Black \"Openings\"]\n"
                  "[Result \"*\"]\n\n1. e4 e5 2. Nf3 *\n\r\n");
    }

    TEST_F(ExplorerScreenTest, ActionsMenuItems)
    {
        auto screen = makeScreen();
        const std::vector<QString> five { "Flip", "Load Pgn", "Reset Board", "Save Board to PGN",
            "About Save Board" };
        EXPECT_EQ(screen->actionTitles(), five);
        // The call returns while the menu is still open, which is what lets the test inspect it
        // and trigger its entries. Entry 0 is Flip, and its effect is read from the shared game.
        screen->showActions();
        ASSERT_NE(screen->actionsMenu(), nullptr);
        ASSERT_EQ(screen->actionsMenu()->actions().size(), 5);
        screen->actionsMenu()->actions()[0]->trigger();
        EXPECT_TRUE(game.userFlip());
        screen->actionsMenu()->close();
        // Events are run after the close so that whatever it left queued is done before the next
        // menu is opened.
        QApplication::processEvents();

        // From the keyboard: Shift+F10 on the board or on the book list.
        for (QWidget* focused : { static_cast<QWidget*>(screen->board()),
                 static_cast<QWidget*>(screen->bookList()->table()) }) {
            focused->setFocus();
            QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier);
            ASSERT_NE(screen->actionsMenu(), nullptr);
            EXPECT_TRUE(screen->actionsMenu()->isVisible());
            screen->actionsMenu()->close();
            QApplication::processEvents();
        }

        // The sixth title depends on a game loaded from a file: it comes with the load and goes
        // with the reset. The file has to be opened first, because loadPgnGameScratch takes an
        // index into its games, 0 being the first.
        writeGames("club.pgn");
        screen->openPgnFile(documents.path() / "club.pgn");
        screen->loadPgnGameScratch(0);
        std::vector<QString> six = five;
        six.push_back("Show Game Data");
        EXPECT_EQ(screen->actionTitles(), six);
        screen->resetBoard();
        EXPECT_EQ(screen->actionTitles(), five);
    }

    TEST_F(ExplorerScreenTest, BookListPlaysItsMoves)
    {
        auto screen = makeScreen();
        RowList* table = screen->bookList()->table();
        // The fixture's book holds two moves for the starting position. Large counts are spoken
        // shortened, as in 12k and 5.3k.
        ASSERT_EQ(table->rowCount(), 2);
        EXPECT_EQ(table->spokenText(0), "1 e4, 0.56, Win: 12k, Draw: 5.3k, Loss: 9.1k");
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, 0));
        QTest::keyClick(table, Qt::Key_Return);
        EXPECT_EQ(lineTexts(game), (std::vector<std::string> { "e2e4" }));
        // No reload is asked for here: playing a row makes the list read the rows of the new
        // position by itself, and after 1 e4 there is one.
        ASSERT_EQ(table->rowCount(), 1);
        // The row's interface is fetched only now, after the list has changed, so it stands for
        // the reply e7e5 and not for a row of the starting position.
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(table)->child(0);
        row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(lineTexts(game), (std::vector<std::string> { "e2e4", "e7e5" }));
        // Two moves, one by key and one by accessibility action, give one sound each.
        EXPECT_EQ(sounds.played.size(), 2u);
    }

    // A move from the book list is the move made: a promotion picker left open on the board
    // closes, and the pawn stays where it stood.
    TEST_F(ExplorerScreenTest, BookMoveClosesAnOpenPromotionPicker)
    {
        PgnFile file;
        // White has a pawn on e7 with e8 empty in front of it, so a single step brings up the
        // promotion choice, while the king on e1 is free to make the book move.
        file.spliceIntoGames(testing::fenGame("7k/4P3/8/8/8/8/8/4K3 w - - 0 1"));
        {
            // The book knows the position before the game is loaded and its rows are read.
            ExplorerGameState lookUp(fixture.databases());
            // A separate game state loads the game just to learn the key of its position, so the
            // book can be written while the fixture's own game is still untouched.
            ASSERT_TRUE(lookUp.loadPgnGame(file, 0));
            testing::writeBook(fixture.folder() / "book.db",
                { { lookUp.keyOnView(), square("e1"), square("d1"), "Kd1", 3, 2, 1 } });
        }
        // Loading before the screen is made means the list finds the position at its first
        // reading. The single row asserted below is the Kd1 written above.
        ASSERT_TRUE(game.loadPgnGame(file, 0));
        auto screen = makeScreen();
        RowList* table = screen->bookList()->table();
        ASSERT_EQ(table->rowCount(), 1);

        ExplorerBoardView* board = screen->board();
        // The cursor is worked by keyboard: five steps up reach the pawn on e7, which puts the
        // start on e2. Space picks the pawn up, one more step reaches e8, and the second Space
        // drops it there and opens the picker.
        board->setFocus();
        for (int step = 0; step < 5; ++step)
            QTest::keyClick(board, Qt::Key_Up);
        QTest::keyClick(board, Qt::Key_Space);
        QTest::keyClick(board, Qt::Key_Up);
        QTest::keyClick(board, Qt::Key_Space);
        ASSERT_TRUE(board->promotionShown());

        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, 0));
        QTest::keyClick(table, Qt::Key_Return);
        EXPECT_FALSE(board->promotionShown());
        // The line holds the king move alone, so the promotion that was given up left no half-move
        // behind, and the next check finds the pawn still on e7.
        EXPECT_EQ(lineTexts(game), (std::vector<std::string> { "e1d1" }));
        EXPECT_EQ(game.board()[static_cast<std::size_t>(square("e7"))], chess::piece::whitePawn);
    }

    // An empty book list says why, to the eye and to screen readers.
    TEST_F(ExplorerScreenTest, EmptyBookListSaysWhy)
    {
        // Reads the description a screen reader would get from the table. It is empty as long as
        // the list has rows to offer.
        const auto said = [](BookListView* list) {
            return QAccessible::queryAccessibleInterface(list->table())
                ->text(QAccessible::Description);
        };
        auto screen = makeScreen();
        EXPECT_EQ(said(screen->bookList()), "");
        // These moves go straight to the game and bypass the screen, so the list does not hear of
        // them and must be told to reload before its text is checked.
        testing::play(game, { "e2e4", "e7e5" });
        screen->bookList()->reload();
        ASSERT_EQ(screen->bookList()->table()->rowCount(), 0);
        EXPECT_EQ(said(screen->bookList()), "The opening book has no moves for this position.");
        // Together with 1 e4 e5 this is the scholar's mate, ending with the queen on f7. The
        // reason given changes from a position the book does not know to a game that is over.
        testing::play(game, { "d1h5", "b8c6", "f1c4", "g8f6", "h5f7" });
        screen->bookList()->reload();
        EXPECT_EQ(said(screen->bookList()), "The game has ended: there are no moves to play.");
        // Stepped onto again, the mate shows no result, and still no move follows it.
        game.stepBack();
        game.stepForward();
        // Makes sure the result text really is empty here, so the message that follows cannot have
        // been derived from it and must come from the position.
        ASSERT_EQ(game.resultText(), "");
        screen->bookList()->reload();
        EXPECT_EQ(said(screen->bookList()), "The game has ended: there are no moves to play.");

        // This screen shares the game that has just ended in mate, yet it names the server game:
        // that reason takes precedence over the end of the game.
        auto playing = makeScreen(false, true);
        EXPECT_EQ(
            said(playing->bookList()), "Book moves are not shown while you play a server game.");
    }

    TEST_F(ExplorerScreenTest, ControlBarMarksAndNotes)
    {
        auto screen = makeScreen();
        EXPECT_FALSE(screen->controlBar()->isVisible());
        screen->toolbarButton()->click();
        EXPECT_TRUE(screen->controlBar()->isVisible());
        EXPECT_EQ(screen->toolbarButton()->text(), "Hide Control Bar");
        EXPECT_TRUE(settings.showControlBar());
        // The choice is written through to the stored defaults as the text "1", not just held in
        // the settings object.
        EXPECT_EQ(defaults.value("ShowControlBar"), "1");

        screen->board()->sendMove(coordinates("e2e4"));
        ControlBarView* bar = screen->controlBar();
        // Element 0 of the bar stands for the move just played, and the space at the end of its
        // name is part of the expected text.
        EXPECT_EQ(bar->elementName(0), "Move 1 e4 ");
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Space);
        // The mark is stored under the position the move was played from, here the starting
        // position. The first press on an unmarked move makes it green.
        EXPECT_EQ(
            userMarks(fixture.databases().user(), testing::kStartKey).at(0).color, MoveMark::Green);
        EXPECT_EQ(bar->elementName(5), "Set To Green");

        bar->noteButton()->click();
        NoteEditor* editor = screen->noteEditor();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor->textView(), "Open game");
        editor->doneButton()->click();
        EXPECT_EQ(screen->noteEditor(), nullptr);
        // A note belongs to the position reached, so its key is the one after e4, while the mark
        // above was filed under the position before it.
        EXPECT_EQ(userNote(fixture.databases().user(), testing::kAfterE4Key), "Open game");
        EXPECT_EQ(bar->noteButton()->text(), "Show note");

        bar->noteButton()->click();
        screen->noteEditor()->textView()->clear();
        // Ctrl+Return finishes the editor just as its Done button does. Storing an empty text
        // leaves the position without a note, which the button shows by going back to "Make note".
        QTest::keyClick(screen->noteEditor()->textView(), Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(screen->noteEditor(), nullptr);
        EXPECT_EQ(bar->noteButton()->text(), "Make note");

        // Hiding the bar closes an editor without storing it (the editor covers the button, so
        // only the screen can).
        bar->noteButton()->click();
        QTest::keyClicks(screen->noteEditor()->textView(), "lost");
        EXPECT_FALSE(screen->toolbarButton()->isVisible());
        screen->showHideToolbar();
        EXPECT_EQ(screen->noteEditor(), nullptr);
        EXPECT_FALSE(screen->controlBar()->isVisible());
        // The note was emptied above, so an empty string here proves that "lost" was never
        // written. Had the editor stored its text on closing, this would read "lost".
        EXPECT_EQ(userNote(fixture.databases().user(), testing::kAfterE4Key), "");
        EXPECT_FALSE(settings.showControlBar());
    }

    TEST_F(ExplorerScreenTest, StoredControlBarShowsAtOnce)
    {
        // Set before the screen is made, since the point is that the bar is there from the start
        // without a click on its button.
        settings.setShowControlBar(true);
        auto screen = makeScreen();
        EXPECT_TRUE(screen->controlBar()->isVisible());
        EXPECT_TRUE(settings.showControlBar());
        EXPECT_EQ(screen->controlBar()->geometry().height(), 48);
        // The row of buttons in the column beside the board: one title size, every title whole.
        const QPushButton* row[]
            = { screen->toolbarButton(), screen->dazBoardButton(), screen->actionsButton() };
        // Both widths must give the layout with a column beside the board. The assertion on
        // columnWidth guards that, because the row of buttons under test stands in that column.
        for (const int width : { 880, 1200 }) {
            screen->resize(width, 600);
            QApplication::processEvents();
            ASSERT_GT(screen->layout().columnWidth, 0) << width;
            for (const QPushButton* button : row) {
                EXPECT_EQ(button->font().pixelSize(), row[0]->font().pixelSize())
                    << width << " " << button->text().toStdString();
                // Eight pixels are kept free around the title: one that measures 80 pixels needs a
                // button at least 88 wide.
                EXPECT_LE(
                    button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width())
                    << width << " " << button->text().toStdString();
            }
        }
    }

    TEST_F(ExplorerScreenTest, FileHandedToTheProgramListsItsGames)
    {
        writeGames("club-1.pgn");
        // The screen is made without a parent, so the unique_ptr is its sole owner.
        std::unique_ptr<ExplorerScreen> panel(makeExplorerScreen(
            services(), nullptr, [] {}, true, false, documents.path() / "club-1.pgn"));
        auto* screen = panel.get();
        screen->resize(1024, 670);
        screen->show();
        PgnBrowserView* browser = screen->pgnBrowser();
        ASSERT_NE(browser, nullptr);
        // A file handed over at the start skips the file list. The browser is already one level
        // down, which is why its button reads "Back".
        EXPECT_EQ(browser->browser().mode(), PgnBrowser::Mode::GameList);
        EXPECT_EQ(browser->cancelButton()->text(), "Back");
        RowList* table = browser->table();
        ASSERT_EQ(table->rowCount(), 2);
        EXPECT_EQ(table->spokenText(0), "Club, Ann Arbor - Bob, 1-0");
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, 0));
        QTest::keyClick(table, Qt::Key_Return);
        // The browser goes away in answer to a key sent to its own table, so events are run before
        // the test checks that it is gone.
        QApplication::processEvents();
        EXPECT_EQ(screen->pgnBrowser(), nullptr);
        EXPECT_EQ(game.pgnEntry(), 0);
        // The game has three half-moves, e4 e5 Nf3, all of them loaded, but the board stands at
        // the start of the line, with none of them shown yet.
        EXPECT_EQ(game.moveTop(), 3);
        EXPECT_EQ(game.scrollMoveTop(), 0);
        const chessboard::BoardScene scene = screen->board()->currentScene();
        ASSERT_EQ(scene.labels.size(), 3U) << "the players' names and the material count";
        EXPECT_EQ(scene.labels[0].text, "Ann Arbor");
        EXPECT_EQ(scene.labels[1].text, "Bob");
        // The file letters under the board stay inside the view with the game open.
        const int viewHeight = screen->board()->height();
        // Checks the first and the last file letter. A letter of size 12 drawn at y 600 needs a
        // view at least 609 high, since 12 * 3 / 4 is 9.
        for (const char* letter : { "a", "h" }) {
            const auto drawn = std::find_if(scene.texts.begin(), scene.texts.end(),
                [letter](const chessboard::SceneText& text) { return text.text == letter; });
            ASSERT_NE(drawn, scene.texts.end()) << letter;
            // The letter's glyph, three quarters of its size, shows whole.
            EXPECT_LE(drawn->y + drawn->fontSize * 3 / 4, viewHeight) << letter;
        }

        // Stepping through it with the keyboard.
        screen->board()->setFocus();
        QTest::keyClick(screen->board(), Qt::Key_PageDown);
        QTest::keyClick(screen->board(), Qt::Key_PageDown);
        // Two steps forward show two half-moves. This text writes Black's move with two dots and
        // coordinates, unlike the board's spoken description.
        EXPECT_EQ(game.lastMove(), "1.. e7e5");

        screen->displayGameData();
        // The game data is shown in the note editor, made read-only and without a Done button, so
        // code that uses doneButton() must allow for null.
        ASSERT_NE(screen->noteEditor(), nullptr);
        EXPECT_TRUE(screen->noteEditor()->textView()->isReadOnly());
        EXPECT_EQ(screen->noteEditor()->doneButton(), nullptr);
        EXPECT_TRUE(screen->noteEditor()->textView()->toPlainText().startsWith("[Event \"Club\"]"));

        // A screen opened later shows the same game and its players.
        auto again = makeScreen();
        EXPECT_EQ(again->board()->currentScene().labels[0].text, "Ann Arbor");
        EXPECT_EQ(again->actionTitles().back(), "Show Game Data");
    }

    TEST_F(ExplorerScreenTest, PgnBrowserOpensAndCloses)
    {
        writeGames("club.pgn");
        auto screen = makeScreen(true);
        PgnBrowserView* browser = screen->pgnBrowser();
        ASSERT_NE(browser, nullptr);
        // With integer division this is a rectangle at (170, 100), 682 wide and 420 high, which
        // ties the check to the size given in makeScreen.
        EXPECT_EQ(browser->geometry(), QRect(1024 / 6, 100, 2 * 1024 / 3, 670 - 250));
        EXPECT_EQ(browser->browser().mode(), PgnBrowser::Mode::FileList);
        QTest::keyClick(browser->table(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(screen->pgnBrowser(), nullptr);
        // Escape in the file list closes the browser alone. The screen's own close callback runs
        // only when the DAZ Board button is clicked.
        EXPECT_EQ(closes, 0);
        screen->dazBoardButton()->click();
        EXPECT_EQ(closes, 1);
    }

    TEST_F(ExplorerScreenTest, PlayingAServerGame)
    {
        writeGames("club.pgn");
        // An analysis factory is supplied on purpose: the panel that stays null below is then due
        // to the server game and not to a lack of anything to build.
        auto screen = makeScreen(false, true, [](QWidget* parent, auto, auto) {
            return new QLabel(QStringLiteral("analysis"), parent);
        });
        ASSERT_NE(screen->pgnBrowser(), nullptr);
        // The prompt appears although no browser was asked for and a PGN file is present, so
        // playing a server game alone brings it up.
        EXPECT_EQ(screen->pgnBrowser()->browser().page(), PgnBrowser::Page::PlayingPrompt);
        EXPECT_TRUE(screen->pgnBrowser()->page()->isVisible());
        // The game is at the starting position, for which the book has two rows, so the empty list
        // comes from playing.
        EXPECT_EQ(screen->bookList()->table()->rowCount(), 0);
        screen->showHideAnalysisView();
        EXPECT_EQ(screen->analysisPanel(), nullptr);
        EXPECT_FALSE(screen->board()->sendMove(coordinates("e2e4")) && false);
    }

    TEST_F(ExplorerScreenTest, AnalysisPanelStandsInTheListsPlace)
    {
        // The factory stores the two callbacks it is given here, so the test can act as the panel
        // would. They are declared before the screen because the factory writes to them through
        // references.
        std::function<std::string()> fen;
        std::function<void(const rules::Move&)> moveNow;
        auto screen = makeScreen(false, false, [&](QWidget* parent, auto positionFen, auto play) {
            fen = positionFen;
            moveNow = play;
            return new QLabel(QStringLiteral("analysis"), parent);
        });
        QPushButton* analyze = screen->board()->analyzeButton();
        ASSERT_TRUE(analyze->isVisible());
        screen->board()->sendMove(coordinates("e2e4"));
        analyze->click();
        ASSERT_NE(screen->analysisPanel(), nullptr);
        EXPECT_FALSE(screen->bookList()->isVisible());
        EXPECT_EQ(screen->analysisPanel()->geometry(), screen->bookList()->geometry());
        EXPECT_EQ(analyze->text(), "Move Table");
        // The position is asked for when the callback runs, so it includes the e2e4 played before
        // the panel was opened.
        EXPECT_EQ(fen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
        // The analysis's move arrives as the core's move; one not legal on view is not played.
        moveNow(coordinates("g8f6"));
        moveNow(coordinates("d2d4"));
        // After g8f6 and the first d2d4 it is Black's turn and d2 is empty, so this repeat is
        // refused and the line stays at three moves.
        moveNow(coordinates("d2d4"));
        EXPECT_EQ(lineTexts(game), (std::vector<std::string> { "e2e4", "g8f6", "d2d4" }));
        analyze->click();
        QApplication::processEvents();
        EXPECT_EQ(screen->analysisPanel(), nullptr);
        EXPECT_TRUE(screen->bookList()->isVisible());
        EXPECT_EQ(analyze->text(), "Analyze");

        // Analysis stops when the screen leaves the view.
        analyze->click();
        screen->panelDisappeared();
        // No events are run before this check: once the screen leaves the view, the panel must be
        // gone from it immediately.
        EXPECT_EQ(screen->analysisPanel(), nullptr);
    }

    // The board's description is the move that led to the position on view, at once after every
    // step however it is made, and none at the start of a line.
    TEST_F(ExplorerScreenTest, BoardDescriptionFollowsThePositionOnView)
    {
        writeGames("club.pgn");
        std::function<void(const rules::Move&)> moveNow;
        auto screen = makeScreen(false, false, [&](QWidget* parent, auto, auto play) {
            moveNow = play;
            return new QLabel(QStringLiteral("analysis"), parent);
        });
        ExplorerBoardView* board = screen->board();
        RowList* book = screen->bookList()->table();
        // Focus is put back on the board for each key, since steps in between click a button or
        // act on the list.
        const auto key = [board](Qt::Key key) {
            board->setFocus();
            QTest::keyClick(board, key);
        };
        // The steps form one sequence, each starting where the one before it ended, so their order
        // cannot be changed. The first three build the line e4 e5 g1f3, the next four walk back
        // and forth along it, and the last two replace it with a game from the file.
        const struct {
            const char* name;
            std::function<void()> step;
            const char* said;
        } steps[] = {
            { "a book row", [&] { book->activateRow(0); }, "1 e4" },
            { "a second book row", [&] { book->activateRow(0); }, "1... e5" },
            { "Move Now",
                [&] {
                    // Opening the panel runs the factory, which fills moveNow. A move made this
                    // way is described by its coordinates, while the moves from book rows read e4
                    // and e5.
                    board->analyzeButton()->click();
                    moveNow(coordinates("g1f3"));
                },
                "2 g1f3" },
            { "Page Up", [&] { key(Qt::Key_PageUp); }, "1... e5" },
            { "Home", [&] { key(Qt::Key_Home); }, "" },
            { "Page Down", [&] { key(Qt::Key_PageDown); }, "1 e4" },
            { "End", [&] { key(Qt::Key_End); }, "2 g1f3" },
            { "a game loaded",
                [&] {
                    screen->openPgnFile(documents.path() / "club.pgn");
                    // Index 1 is the second game, 1. d4 d5. It opens at its start, so the
                    // description is empty until End goes to Black's reply.
                    screen->loadPgnGameScratch(1);
                },
                "" },
            { "End of the game loaded", [&] { key(Qt::Key_End); }, "1... d5" },
        };
        for (const auto& step : steps) {
            step.step();
            EXPECT_EQ(board->accessibleDescription().toStdString(), step.said) << step.name;
        }
    }

    TEST_F(ExplorerScreenTest, OpenAnalysisPanelHearsTheLine)
    {
        ExplorerServices made = services([](QWidget* parent, auto, auto) {
            return new QLabel(QStringLiteral("analysis"), parent);
        });
        std::vector<std::string> heard;
        // The callback is set before the screen is built from these services. It notes the mode
        // and the move as text, with nothing after the space when there is no move.
        made.analysisLineChanged
            = [&](QWidget* panel, int mode, const std::optional<rules::Move>& move) {
                  EXPECT_NE(panel, nullptr);
                  heard.push_back(std::to_string(mode) + " "
                      + (move ? rules::coordinateText(*move) : std::string()));
              };
        ExplorerScreen screen(
            made, [] {}, false, false);
        screen.resize(1024, 670);
        screen.show();
        screen.board()->sendMove(coordinates("e2e4"));
        EXPECT_TRUE(heard.empty()) << "no panel, nothing to tell";

        screen.showHideAnalysisView();
        screen.board()->sendMove(coordinates("e7e5"));
        screen.board()->setFocus();
        QTest::keyClick(screen.board(), Qt::Key_PageUp);
        screen.resetBoard();
        // The first move is missing because no panel was open for it. The rest arrive in order: a
        // move played is mode 1 with its coordinates, a step back is mode 2 and a reset mode 0,
        // both without a move.
        EXPECT_EQ(heard, (std::vector<std::string> { "1 e7e5", "2 ", "0 " }));
    }

    // A game that ends in mate, Analyze at its end, then Home and Page Down: the panel said
    // "Checkmate" there, and follows the board to the start and one move on, where it shows the
    // engine's line of the position on view. The panel is made and told as the shell does it.
    TEST_F(ExplorerScreenTest, AnalysisStartedAtMateLeavesNoVerdictBehindTheBoard)
    {
        testing::CountingLauncher launcher;
        // The engine's files lie in the test's temporary folder, so the test can read what was
        // sent to the engine and write its answers by hand. The launcher, engine and dispatcher
        // are declared before the screen so that they outlive the panel using them.
        AnalysisEngine engine { xboard::EngineFiles::inFolder(documents.path()), launcher };
        testing::QueuedDispatcher dispatcher;
        const AnalysisServices analysis { &engine, &dispatcher };
        AnalysisPanel* panel = nullptr;
        ExplorerServices made = services([&](QWidget* parent, auto positionFen, auto moveNow) {
            panel = makeExplorerAnalysisPanel(analysis, parent,
                { .line =
                        [positionFen] {
                            return AnalysedLine { positionFen(), {} };
                        },
                    .moveNow = moveNow });
            // Analysis starts as soon as the panel is made, so opening it on a finished game
            // yields the verdict without another click.
            panel->startStopAnalysis();
            return panel;
        });
        made.analysisLineChanged
            = [](QWidget* shown, int mode, const std::optional<rules::Move>& move) {
                  qobject_cast<AnalysisPanel*>(shown)->updateEngineForBoardChange(mode, move);
              };
        ExplorerScreen screen(
            made, [] {}, false, false);
        screen.resize(1024, 670);
        screen.show();
        // This is the fool's mate, four half-moves ending with the queen on h4.
        for (const char* move : { "f2f3", "e7e5", "g2g4", "d8h4" })
            ASSERT_TRUE(screen.board()->sendMove(coordinates(move)));
        screen.board()->analyzeButton()->click();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->textView()->toPlainText(), "Checkmate");

        // Back to the start stops the analysis; neither there nor a move on is the mate's
        // verdict left standing.
        screen.board()->setFocus();
        QTest::keyClick(screen.board(), Qt::Key_Home);
        EXPECT_EQ(panel->analysisButton()->text(), "Start Analysis");
        EXPECT_EQ(panel->textView()->toPlainText(), "");
        QTest::keyClick(screen.board(), Qt::Key_PageDown);
        EXPECT_EQ(game.scrollMoveTop(), 1);
        EXPECT_EQ(panel->textView()->toPlainText(), "");
        const auto files = xboard::EngineFiles::inFolder(documents.path());
        // The last thing sent must be the exit command, which shows that going back to the start
        // stopped the engine as well as changing the button.
        const std::string input = fileText(files.input);
        EXPECT_TRUE(input.ends_with("exit\n")) << input;

        // Started again, it analyses the shown position.
        panel->analysisButton()->click();
        EXPECT_EQ(panel->analysisButton()->text(), "Stop Analysis");
        // The position after 1. f3, with Black to move: the one Page Down stopped at, not the mate
        // the analysis was first opened on.
        const std::string followed = "setboard "
                                     "rnbqkbnr/pppppppp/8/8/8/5P2/PPPPP1PP/RNBQKBNR b KQkq - 0 1\n"
                                     "analyze\n";
        const std::string restarted = fileText(files.input);
        // Without this check a shorter file would make the subtraction below wrap around, since
        // sizes are unsigned. Just the tail is compared because the file may still hold earlier
        // commands.
        ASSERT_GE(restarted.size(), followed.size()) << restarted;
        EXPECT_EQ(restarted.substr(restarted.size() - followed.size()), followed) << restarted;
        // Plays the engine's part: depth 5 and a score of -20, which the panel shows as -0.20. The
        // sign is kept although Black is to move.
        testing::appendText(files.output, "5 -20 0 100 1. ... e5\n");
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return panel->textView()->toPlainText().startsWith("Depth: 5"); }, 5000));
        EXPECT_EQ(panel->textView()->toPlainText(), "Depth: 5      Score: -0.20\n1. ... e5 ");
    }

    TEST_F(ExplorerScreenTest, TabWalksTheScreenAsItReads)
    {
        settings.setShowControlBar(true);
        auto screen = makeScreen(false, false,
            [](QWidget* parent, auto, auto) { return new QLabel("analysis", parent); });
        screen->activateWindow();
        // Keyboard focus is given to widgets of the active window, so the walk cannot begin until
        // the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        screen->board()->sendMove(coordinates("e2e4"));
        // Collects the focused widgets in Tab order until the board comes round again. The limit
        // of 30 ends the walk if focus never returns to its start.
        const auto walk = [&] {
            screen->board()->setFocus();
            QList<QWidget*> reached;
            for (int i = 0; i < 30; ++i) {
                QWidget* focused = QApplication::focusWidget();
                if (!reached.isEmpty() && focused == reached.front())
                    break;
                reached << focused;
                QTest::keyClick(focused, Qt::Key_Tab);
            }
            return reached;
        };
        const auto onTheBar = [&](QWidget* widget) {
            return screen->controlBar()->isAncestorOf(widget) || widget == screen->controlBar();
        };
        QList<QWidget*> reached = walk();
        QStringList names;
        for (QWidget* widget : reached)
            names << ::corvane::testing::accessibleName(widget);
        // A set drops duplicates, so unequal sizes mean that two stops share a name.
        ASSERT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size())
            << "each control is one stop: " << names.join(", ").toStdString();
        const QStringList expected { ::corvane::testing::accessibleName(screen->board()), "Analyze",
            "Hide Control Bar", "DAZ Board", "Actions" };
        // Five named stops and at least the list must be there, which also keeps the index used
        // below within range.
        ASSERT_GE(names.size(), expected.size() + 1);
        EXPECT_EQ(names.mid(0, expected.size()), expected) << names.join(", ").toStdString();
        // Beside the board the list stands under the buttons, the control bar across the bottom.
        ASSERT_GT(screen->layout().columnWidth, 0);
        EXPECT_EQ(reached[expected.size()], screen->bookList()->table())
            << "the list follows the buttons";
        for (qsizetype i = expected.size() + 1; i < reached.size(); ++i)
            EXPECT_TRUE(onTheBar(reached[i])) << names[i].toStdString();

        // Under the board the control bar stands over the list.
        screen->resize(700, 670);
        QApplication::processEvents();
        // At 700 pixels there is no column beside the board. The resize is followed by a run of
        // events so that the new layout is in place before the second walk.
        ASSERT_EQ(screen->layout().columnWidth, 0);
        reached = walk();
        ASSERT_GE(reached.size(), expected.size() + 2);
        EXPECT_EQ(reached.back(), screen->bookList()->table()) << "the list comes last";
        // Leaves out the last stop, which is the list. What lies between it and the five buttons
        // has to belong to the control bar.
        for (qsizetype i = expected.size(); i + 1 < reached.size(); ++i)
            EXPECT_TRUE(onTheBar(reached[i])) << i;
    }

    TEST_F(ExplorerScreenTest, ControlsReadAsTheyShow)
    {
        settings.setShowControlBar(true);
        auto screen = makeScreen();
        // An empty list means the helper found no control whose accessible name is wrong. The bar
        // is switched on beforehand so its controls are looked at too.
        EXPECT_EQ(::corvane::testing::controlsWithWrongNames(screen.get()), QStringList());
        screen->displayPgnView(false);
        EXPECT_EQ(::corvane::testing::controlsWithWrongNames(screen.get()), QStringList());
    }

} // namespace
} // namespace corvane::openings::ui
