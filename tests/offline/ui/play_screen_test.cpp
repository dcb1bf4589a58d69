/*
 * Runs the whole offline play screen as a user would, with real widgets, a working engine and the
 * event loop turning. Each test acts through the board, the buttons, the menu or the new game
 * dialog, waits for the computer where it has a move to make, and then checks the shared game, the
 * stored defaults, the saved games or what the screen reader was told. The game and settings
 * belong to the setup object, so they outlive any one screen.
 */
#include "chessboard/board_orientation.h"
#include "offline/ui/play_screen.h"

#include "offline/game_text.h"
#include "offline/offline_board_rules.h"
#include "offline/ui/new_game_dialog.h"
#include "offline/ui/offline_board_view.h"
#include "offline/ui/rules_panel.h"
#include "offline/ui/support/play_screen_setup.h"

#include "support/accessible_names.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace corvane::offline::ui {
namespace {

    using testing::waitFor;

    QString labelOf(QWidget* widget)
    {
        const auto labels
            = QAccessible::queryAccessibleInterface(widget)->relations(QAccessible::Label);
        // An unlabelled widget gives an empty string, so the comparison in the test fails with a
        // readable message.
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }

    class PlayScreenTest : public ::testing::Test {
    protected:
        void SetUp() override
        {
            screen = setup.makeScreen();
            screen->activateWindow();
            // Keyboard focus belongs to the active window, so the key helpers would find no focus
            // widget before this has happened.
            ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        }
        // The last thing the board told the screen reader names the last move made.
        void expectLastMoveSpoken(const char* when)
        {
            const QString move
                = QString::fromStdString(spokenLastMove(setup.game.lastMove())).trimmed();
            // Compares only the beginning, because a game's last move is followed by its result
            // and the place it was saved.
            EXPECT_TRUE(board()->accessibleDescription().startsWith(move))
                << when << ": said \"" << board()->accessibleDescription().toStdString()
                << "\" for \"" << move.toStdString() << "\"";
        }

        OfflineBoardView* board() const { return screen->boardView(); }

        // A key to whatever has the keyboard.
        void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
        {
            QWidget* target = QApplication::focusWidget();
            // A failed ASSERT returns from this helper alone; the calling test carries on with its
            // next line.
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, key, modifiers);
        }

        void press(QPushButton* button)
        {
            QTest::mousePress(button, Qt::LeftButton);
            QTest::mouseRelease(button, Qt::LeftButton);
        }

        // Walks the board's cursor to a display square and presses Space there.
        void pickWithKeys(int square)
        {
            board()->setFocus();
            // Presses the key at most once and reports whether it did. The return inside the while
            // makes it act as an if, because more is a copy that never changes.
            const auto step = [&](bool more, Qt::Key keyName) {
                while (more) {
                    QTest::keyClick(board(), keyName);
                    return true;
                }
                return false;
            };
            for (;;) {
                // The cursor is read afresh after each key press. From 52 to 45, the column goes
                // first (52 to 53) and then the row (53 to 45); once no step applies, the loop
                // ends and Space selects.
                const int at = board()->cursor().index;
                if (step(at % 8 < square % 8, Qt::Key_Right)
                    || step(at % 8 > square % 8, Qt::Key_Left)
                    || step(at / 8 < square / 8, Qt::Key_Down)
                    || step(at / 8 > square / 8, Qt::Key_Up))
                    continue;
                break;
            }
            QTest::keyClick(board(), Qt::Key_Space);
        }

        void clickSquare(int square)
        {
            // Takes the square's place from the current layout, since the board's size depends on
            // the screen around it. The number is a display position, not a real square.
            const chessboard::BoardGeometry g = board()->layout().geometry;
            const auto r = g.squareRect(square);
            QTest::mouseClick(board(), Qt::LeftButton, {},
                QPoint(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2)));
        }

        std::string elementName(int index) const
        {
            return board()->elementName(index).toStdString();
        }

        std::string savedGames() const
        {
            // If nothing has been saved the stream does not open and the result is an empty
            // string.
            std::ifstream in(setup.savedGames());
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        }

        QAction* menuItem(const char* title) const
        {
            for (QAction* action : screen->actionsMenu()->actions()) {
                if (action->text() == title)
                    return action;
            }
            // Callers check for null before they trigger the item.
            return nullptr;
        }

        testing::PlayScreenSetup setup;
        // Declared after setup, so the screen goes first on teardown and never outlives the game
        // it shows.
        std::unique_ptr<PlayScreen> screen;
    };

    TEST_F(PlayScreenTest, ButtonsAndChoicesAreNamedAsShown)
    {
        // The helper returns the offending controls, so a failure lists them. It runs again with
        // the dialog open, when there are more controls to look at.
        EXPECT_EQ(corvane::testing::controlsWithWrongNames(screen.get()), QStringList());
        screen->addNewGame();
        EXPECT_EQ(corvane::testing::controlsWithWrongNames(screen.get()), QStringList());
        // A reader names each picker after the label it is labelled by.
        NewGameDialog* dialog = screen->newGameDialog();
        EXPECT_EQ(labelOf(dialog->levelPicker()), "Difficulty");
        EXPECT_EQ(labelOf(dialog->variantPicker()), "Variant");
        EXPECT_EQ(labelOf(dialog->colorPicker()), "Color");
    }

    TEST_F(PlayScreenTest, FortyMovesInThreeMinutesStoresTheChoiceAndFillsBothClocks)
    {
        screen->addNewGame();
        NewGameDialog* dialog = screen->newGameDialog();
        ASSERT_TRUE(screen->newGameDialogShown());
        EXPECT_FALSE(board()->isEnabled()) << "the board under the dialog takes nothing";
        dialog->levelPicker()->setCurrentIndex(7);
        EXPECT_EQ(dialog->levelPicker()->currentText(), "40 moves 3 min");
        press(dialog->startButton());
        EXPECT_FALSE(screen->newGameDialogShown());
        // Level row 7 is level 8, as rows start at 0 and levels at 1. The store keeps each number
        // one higher, hence 9 for the level and 181 for 180 seconds.
        EXPECT_EQ(setup.defaults.integer("quorixMaxDepth"), 9);
        EXPECT_EQ(setup.defaults.integer("quorixTimeControl"), 181);
        EXPECT_EQ(setup.defaults.value("quorixRatingType"), "Chess");
        EXPECT_EQ(elementName(3), "3:00") << "the top clock";
        EXPECT_EQ(elementName(73), "3:00") << "the bottom clock";
    }

    TEST_F(PlayScreenTest, AWholeGameWithTheKeyboardAloneEveryMoveSpoken)
    {
        // Shift+F10 opens the Game button's menu on its first item, which opens the dialog.
        board()->setFocus();
        // Goes to the board, which was just given the focus, so the shortcut has to work from
        // there.
        key(Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = screen->actionsMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name), "Game")
            << "announced by its button's name";
        ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }, 5));
        ASSERT_NE(menu->activeAction(), nullptr);
        EXPECT_EQ(menu->activeAction()->text(), "New Game");
        QTest::keyClick(menu, Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return screen->newGameDialogShown(); }, 5));
        // Tab to the variant, three down from "Chess" is "Three Checks"; back to "Start Game".
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), screen->newGameDialog()->variantPicker());
        // The ASSERT above makes sure that the arrow keys reach the variant picker; on another
        // control they would change something else.
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), screen->newGameDialog()->startButton());
        key(Qt::Key_Space);
        ASSERT_EQ(setup.game.variant, Variant::ThreeChecks);
        ASSERT_TRUE(setup.game.playerWhite);

        for (int ply = 0; ply < 120; ++ply) {
            // On the first pass nobody has moved and this returns at once. On later passes it
            // waits out the computer's reply, so that the speech check and the choice of move see
            // a settled position.
            ASSERT_TRUE(waitFor([&] { return !screen->playLoop().computerBusy(); }));
            if (setup.game.moveTop() > 0)
                expectLastMoveSpoken("the computer's move");
            // Checked after the speech, so that a move of the computer's that ends the game is
            // tested too.
            if (setup.game.finished())
                break;
            // Any legal move will do, so the first is taken. It is used for both picks, because
            // its squares are real ones and must be turned into display positions for the cursor.
            const rules::Move move = *setup.game.legalMoves().begin();
            const int before = setup.game.moveTop();
            pickWithKeys(chessboard::displaySquare(move.from, setup.game.flipped()));
            pickWithKeys(chessboard::displaySquare(move.to, setup.game.flipped()));
            if (board()->promotionShown())
                QTest::keyClick(board()->promotionPicker(), Qt::Key_Return);
            // A pick that missed its square would leave the count unchanged, and the test stops
            // here instead of waiting for a reply that never starts.
            ASSERT_EQ(setup.game.moveTop(), before + 1) << "the human's move was made";
            expectLastMoveSpoken("the human's move");
        }
        ASSERT_TRUE(setup.game.finished()) << "no result within 120 plies";
        // The result, then where the game was saved.
        const QString said = board()->accessibleDescription();
        // One announcement carries both parts: the result with a full stop, then the sentence
        // naming the file and its folder.
        EXPECT_TRUE(said.contains(QString::fromStdString(std::string(resultText(setup.game.result)))
            + ". Game saved as "))
            << said.toStdString();
        EXPECT_TRUE(said.endsWith(
            QString::fromStdString(" in " + setup.savedGames().parent_path().string() + ".")));
        // The saved game spells the variant "Three-check", unlike the "Three Checks" shown in the
        // picker.
        EXPECT_NE(savedGames().find("[Variant \"Three-check\"]"), std::string::npos);
    }

    TEST_F(PlayScreenTest, TheWindowAnswersWhileTheComputerThinks)
    {
        // A middle game at the strongest fixed level: the search takes a while.
        for (const char* ply : { "e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "d2d3" })
            ASSERT_TRUE(setup.game.appendPly(ply));
        setup.game.maxDepth = 7;
        screen->playLoop().startComputerMove();
        ASSERT_TRUE(screen->playLoop().computerBusy());
        bool answered = false;
        // A zero timer fires only when the event loop turns. If it answers while the computer is
        // still busy, the search is not blocking the window's thread.
        QTimer::singleShot(0, [&] { answered = true; });
        ASSERT_TRUE(waitFor([&] { return answered; }, 5));
        EXPECT_TRUE(screen->playLoop().computerBusy());
        EXPECT_EQ(setup.game.moveTop(), 7);
        const QImage frame = screen->grab().toImage();
        EXPECT_FALSE(frame.isNull());
        // The squares take nothing meanwhile.
        clickSquare(53);
        // Square 53 is f2. A click on it during the search must select nothing.
        EXPECT_EQ(board()->from(), -1);
        ASSERT_TRUE(waitFor([&] { return !screen->playLoop().computerBusy(); }));
        EXPECT_EQ(setup.game.moveTop(), 8);
    }

    TEST_F(PlayScreenTest, ResignThroughTheMenu)
    {
        clickSquare(52);
        clickSquare(36);
        // Waits for both plies, so that it is the human's turn again when the resignation comes.
        ASSERT_TRUE(waitFor([&] { return setup.game.moveTop() == 2; }));
        press(screen->gameButton());
        ASSERT_NE(menuItem("Resign"), nullptr);
        menuItem("Resign")->trigger();
        EXPECT_EQ(resultText(setup.game.result), "Player Resigns");
        // The player has White, so resigning gives Black the point.
        EXPECT_EQ(pgnResult(setup.game.result, setup.game.playerWhite), "0-1");
        const std::string saved = savedGames();
        EXPECT_NE(saved.find("{Player Resigns}\n0-1"), std::string::npos) << saved;

        // Where it went: one line under the board, said once with the result.
        const QString where = QString::fromStdString("Game saved as " + std::string(kSavedGamesFile)
            + " in " + setup.savedGames().parent_path().string() + ".");
        QLabel* status = screen->statusLine();
        ASSERT_TRUE(status->isVisible());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name), where);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(status)->role(), QAccessible::StaticText);
        EXPECT_TRUE(board()->accessibleDescription().endsWith(where))
            << board()->accessibleDescription().toStdString();
        // The status line sits below the board without overlap and ends flush with the window.
        // QRect::bottom() is the last row inside the rectangle, so flush means height - 1.
        EXPECT_LE(board()->geometry().bottom(), status->geometry().top());
        EXPECT_LE(status->geometry().right(), screen->width());
        EXPECT_EQ(status->geometry().bottom(), screen->height() - 1);
        EXPECT_GE(status->height(), status->fontMetrics().height());

        // A new game has nothing saved yet: the board takes the line back.
        screen->rematch();
        EXPECT_FALSE(status->isVisible());
        // With the line hidden, the board itself reaches the window's last row.
        EXPECT_EQ(board()->geometry().bottom(), screen->height() - 1);
    }

    TEST_F(PlayScreenTest, TwoPlayersShareTheBoard)
    {
        screen->addNewGame();
        NewGameDialog* dialog = screen->newGameDialog();
        dialog->engineSwitch()->setChecked(false);
        press(dialog->startButton());
        EXPECT_FALSE(setup.settings.enginePlay());
        EXPECT_EQ(setup.game.blackName, "Player2");
        // Display squares 52 to 36 are e2e4 and 12 to 28 are e7e5. That Black's move works with
        // unturned numbers shows that the board keeps its orientation between the two players.
        for (const auto& [from, to] : { std::pair { 52, 36 }, std::pair { 12, 28 } }) {
            clickSquare(from);
            clickSquare(to);
            EXPECT_FALSE(screen->playLoop().computerBusy());
        }
        EXPECT_EQ(setup.game.moveTexts(), (std::vector<std::string> { "e2e4", "e7e5" }));
        // After two plies White is to move, and a resignation counts for the side to move.
        screen->resignNow();
        EXPECT_EQ(resultText(setup.game.result), "Player Resigns")
            << "White, the player, was to move";
    }

    // After a finished game, a new one as Black: the keyboard's cursor starts on e7, at the
    // bottom of the turned board, and the board no longer reads the old result.
    TEST_F(PlayScreenTest, ANewGameAsBlackStartsOnE7WithNothingOfTheLastGame)
    {
        screen->resignNow();
        ASSERT_TRUE(board()->accessibleDescription().contains("Player Resigns"));
        // Covers a game between two people and one against the engine. In the second the computer
        // has White and moves first, so its announcements must not bring the old result back
        // either.
        for (const bool engine : { false, true }) {
            screen->addNewGame();
            NewGameDialog* dialog = screen->newGameDialog();
            dialog->engineSwitch()->setChecked(engine);
            dialog->colorPicker()->setCurrentIndex(2);
            press(dialog->startButton());
            ASSERT_FALSE(setup.game.playerWhite);
            constexpr int e7 = 12;
            // The turned board counts from the opposite corner: e7 is 12, shown at 63 - 12 = 51,
            // in the second row from the bottom.
            EXPECT_EQ(board()->cursor().index, chessboard::displaySquare(e7, true)) << engine;
            EXPECT_GE(board()->cursor().index, 48) << "on the second row from the bottom";
            EXPECT_FALSE(board()->accessibleDescription().contains("Resigns"))
                << board()->accessibleDescription().toStdString();
            // Lets the computer finish its opening move before the resignation; between two people
            // it returns at once.
            ASSERT_TRUE(waitFor([&] { return !screen->playLoop().computerBusy(); }));
            screen->resignNow();
        }
        // A rematch says nothing of the game before it either.
        screen->rematch();
        EXPECT_FALSE(board()->accessibleDescription().contains("Resigns"))
            << board()->accessibleDescription().toStdString();
    }

    TEST_F(PlayScreenTest, RulesAndServerBoardButtons)
    {
        press(screen->rulesButton());
        ASSERT_NE(screen->rulesPanel(), nullptr);
        EXPECT_TRUE(screen->rulesPanel()->page()->source().toString().endsWith("rules.html"));
        EXPECT_FALSE(board()->isEnabled());
        // The same button opens and closes the panel, and closing it has to give the board its
        // input back.
        press(screen->rulesButton());
        EXPECT_EQ(screen->rulesPanel(), nullptr);
        EXPECT_TRUE(board()->isEnabled());

        screen->displayBeatQuorixView();
        ASSERT_NE(screen->rulesPanel(), nullptr);
        EXPECT_TRUE(screen->rulesPanel()->page()->source().toString().endsWith("beatquorix.html"));
        press(screen->serverBoardButton());
        EXPECT_EQ(screen->rulesPanel(), nullptr) << "the first press closes the page";
        EXPECT_EQ(setup.closed, 0);
        // With no page left to close, this press leaves the screen, which the setup counts in
        // closed.
        press(screen->serverBoardButton());
        EXPECT_EQ(setup.closed, 1);
    }

    TEST_F(PlayScreenTest, ACancelledDialogLetsTheComputerMoveOn)
    {
        clickSquare(52);
        clickSquare(36);
        ASSERT_TRUE(screen->playLoop().computerBusy());
        screen->addNewGame();
        // Opening the dialog stops the search without making a move, so cancelling has to start it
        // again for the same position.
        EXPECT_FALSE(screen->playLoop().computerBusy()) << "New Game stops the search";
        NewGameDialog* dialog = screen->newGameDialog();
        dialog->variantPicker()->setCurrentIndex(0);
        press(dialog->cancelButton());
        EXPECT_TRUE(screen->playLoop().computerBusy());
        ASSERT_TRUE(waitFor([&] { return setup.game.moveTop() == 2; }));
        screen->addNewGame();
        // Row 0 was picked before the cancel. The dialog is fetched anew, so the choice must have
        // been kept outside the earlier visit and not just in a widget.
        EXPECT_EQ(screen->newGameDialog()->variantPicker()->currentText(), "Crazyhouse")
            << "the dialog keeps what was chosen";
    }

    TEST_F(PlayScreenTest, AReopenedScreenGoesOnWithTheGame)
    {
        clickSquare(52);
        clickSquare(36);
        ASSERT_TRUE(screen->playLoop().computerBusy());
        // Follows the order of leaving the screen: it is told that it has disappeared and is then
        // destroyed. The game keeps its single ply, with the computer's reply still owed.
        screen->panelDisappeared();
        screen.reset();
        EXPECT_EQ(setup.game.moveTop(), 1);
        screen = setup.makeScreen();
        // The new screen finds the computer to move and starts the search without any input.
        EXPECT_TRUE(screen->playLoop().computerBusy()) << "the computer's move starts again";
        ASSERT_TRUE(waitFor([&] { return setup.game.moveTop() == 2; }));
        EXPECT_EQ(setup.game.moveTexts()[0], "e2e4");
    }

    TEST_F(PlayScreenTest, TakeBackAndRematch)
    {
        clickSquare(52);
        clickSquare(36);
        ASSERT_TRUE(waitFor([&] { return setup.game.moveTop() == 2; }));
        screen->retractMove();
        // Takes back two plies, the computer's reply and the human's move, so the human is to move
        // again.
        EXPECT_EQ(setup.game.moveTop(), 0);
        screen->rematch();
        // A rematch swaps the colours. The computer now has White and opens the game, which is why
        // one ply appears without a click.
        EXPECT_FALSE(setup.game.playerWhite);
        EXPECT_TRUE(screen->playLoop().computerBusy());
        ASSERT_TRUE(waitFor([&] { return setup.game.moveTop() == 1; }));
        // Element 4 is the top left square, a8 with White at the bottom and h1 once the board is
        // turned.
        EXPECT_EQ(elementName(4), "h1 White Rook") << "the board turned for Black";
    }

} // namespace
} // namespace corvane::offline::ui
