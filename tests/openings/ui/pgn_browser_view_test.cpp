/*
 * Tests the PGN browser on its own, over a temporary documents folder, from the list of files to
 * the games of one file and on to the index of the game chosen. What the view reports comes back
 * through two callbacks into the fixture, which counts closes and collects chosen indices. Files
 * are written before the view is made, so that its first list already shows them. Cancel and
 * Escape go up one level at a time: from the games back to the files, and from the files out of
 * the browser.
 */
#include "openings/ui/pgn_browser_view.h"

#include "openings/sample_pgn_files.h"
#include "openings/support/fixture_databases.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <fstream>

namespace corvane::openings::ui {
namespace {

    class PgnBrowserViewTest : public ::testing::Test {
    protected:
        // The callbacks are set before the view is shown and capture the fixture, which outlives a
        // view held in a test's local variable.
        std::unique_ptr<PgnBrowserView> makeView(bool prompt = false)
        {
            auto view = std::make_unique<PgnBrowserView>(
                platform::Folders { documents.path(), CORVANE_RESOURCES }, file, cache, prompt);
            view->resize(600, 500);
            view->setOnClose([this] { ++closes; });
            view->setOnGameChosen([this](int game) { chosen.push_back(game); });
            view->show();
            return view;
        }

        void write(const std::string& name)
        {
            // The stream is a temporary, so the file is complete and closed when the statement
            // ends.
            std::ofstream(documents.path() / name, std::ios::binary)
                << "[Event \"E\"]\n[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n1. e4 *\n";
        }

        // Members are destroyed in reverse order, so the folder goes last, after the file and the
        // cache that were filled from it.
        testing::TemporaryFolder documents;
        PgnFile file;
        PgnFileCache cache;
        int closes = 0;
        // Keeps every index in the order reported, so a game handed on twice would show up as two
        // entries.
        std::vector<int> chosen;
    };

    TEST_F(PgnBrowserViewTest, EmptyFolderShowsOnlyCancel)
    {
        auto view = makeView();
        EXPECT_TRUE(view->page()->isVisible());
        // With no files the text page takes the place of the list, and of the four buttons checked
        // here just Cancel has anything to do.
        EXPECT_TRUE(view->page()->toPlainText().startsWith("No Pgn files have been opened"));
        EXPECT_FALSE(view->table()->isVisible());
        EXPECT_FALSE(view->getButton()->isVisible());
        EXPECT_FALSE(view->editButton()->isVisible());
        EXPECT_FALSE(view->mailButton()->isVisible());
        view->cancelButton()->click();
        EXPECT_EQ(closes, 1);
    }

    TEST_F(PgnBrowserViewTest, GetPgnThenDeleteWithTheKeyboard)
    {
        // One file is enough to bring up the list and the Get button, which stays hidden for an
        // empty folder.
        write("openings-user-games.pgn");
        auto view = makeView();
        ASSERT_TRUE(view->getButton()->isVisible());
        // The button is centred in a view 600 wide: (600 - 112) / 2 is 244.
        EXPECT_EQ(view->getButton()->geometry(), QRect(244, 1, 112, 44));
        view->getButton()->click();
        RowList* table = view->table();
        // The user's own file plus the six that the button adds.
        EXPECT_EQ(table->rowCount(), 1 + 6);

        view->editButton()->click();
        EXPECT_EQ(view->editButton()->text(), "Done");
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, 0));
        // The name is copied before the key is sent, because afterwards the first entry is a
        // different file. Seven rows then become six.
        const std::string first = view->browser().files().front().filename().string();
        QTest::keyClick(table, Qt::Key_Delete);
        EXPECT_FALSE(std::filesystem::exists(documents.path() / first));
        EXPECT_EQ(table->rowCount(), 6);
        // While editing, Return opens nothing.
        QTest::keyClick(table, Qt::Key_Return);
        EXPECT_EQ(view->browser().mode(), PgnBrowser::Mode::FileList);
    }

    TEST_F(PgnBrowserViewTest, FileThenGameThroughTheScreenReader)
    {
        // The extension is written in capitals on purpose: the file is still recognised, and the
        // list names it "Games.pgn".
        write("Games.PGN");
        auto view = makeView();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view->table());
        // The folder's sentence is the list's caption, not a row that reads like a file.
        const QString caption = QString::fromStdString(view->browser().informationLine());
        ASSERT_EQ(list->childCount(), 1);
        EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Games.pgn");
        // Deleting is offered to a screen reader as an action of the row, without entering the
        // editing mode that the Delete key test goes through.
        EXPECT_TRUE(list->child(0)->actionInterface()->actionNames().contains("Delete"));
        EXPECT_EQ(list->text(QAccessible::Name), "PGN files");
        EXPECT_EQ(list->text(QAccessible::Description), caption);
        EXPECT_TRUE(view->note()->isVisible());
        EXPECT_EQ(view->note()->text(), caption);
        EXPECT_EQ(view->note()->buddy(), view->table());
        EXPECT_LT(view->note()->geometry().bottom(), view->table()->geometry().top());
        list->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(view->browser().mode(), PgnBrowser::Mode::GameList);
        EXPECT_TRUE(view->mailButton()->isVisible());
        EXPECT_FALSE(view->editButton()->isVisible());
        EXPECT_EQ(view->cancelButton()->text(), "Back");
        // The table now lists games, so its interface is asked for again before the children are
        // read.
        list = QAccessible::queryAccessibleInterface(view->table());
        ASSERT_EQ(list->childCount(), 1);
        EXPECT_EQ(list->child(0)->text(QAccessible::Name), "E, A - B, *");
        list->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(chosen, (std::vector<int> { 0 }));

        QTest::keyClick(view->table(), Qt::Key_Escape);
        EXPECT_EQ(view->browser().mode(), PgnBrowser::Mode::FileList);
        EXPECT_EQ(view->cancelButton()->text(), "Cancel");
        // Escape was pressed among the games, so it led back to the files and the close callback
        // did not run.
        EXPECT_EQ(closes, 0);
    }

    TEST_F(PgnBrowserViewTest, EachGameReadsAsOneEntryAndTheListOpensOnTheFirst)
    {
        // Each game lacks or adds something different: no players gives "Game 1", a name with its
        // own comma is kept whole, a variant is added at the end, and a game with White alone is
        // read as just that name.
        std::ofstream(documents.path() / "club.pgn", std::ios::binary)
            << "[Event \"Club\"]\n[Result \"*\"]\n\n1. e4 *\n\n"
               "[Event \"Wijk aan Zee\"]\n[White \"Carlsen, Magnus\"]\n[Black \"Giri\"]\n"
               "[Result \"1/2-1/2\"]\n\n1. d4 1/2-1/2\n\n"
               "[Event \"Blitz\"]\n[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n"
               "[Variant \"Crazyhouse\"]\n\n1. e4 1-0\n\n"
               "[White \"Nobody Else\"]\n\n1. c4 *\n";
        auto view = makeView();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        QAccessibleInterface* files = QAccessible::queryAccessibleInterface(view->table());
        files->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view->table());
        EXPECT_EQ(list->text(QAccessible::Name), "Games");
        const QString spoken[] = {
            "Club, Game 1, *",
            "Wijk aan Zee, Carlsen, Magnus - Giri, 1/2-1/2",
            "Blitz, A - B, 1-0, Crazyhouse",
            "Nobody Else",
        };
        ASSERT_EQ(list->childCount(), 4);
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(list->child(row)->text(QAccessible::Name), spoken[row]) << row;

        // The test never sets focus itself: opening the file has to leave it on the table with the
        // first game current, which is why Return further down picks index 0.
        EXPECT_EQ(QApplication::focusWidget(), view->table());
        ASSERT_NE(list->focusChild(), nullptr);
        EXPECT_EQ(list->focusChild()->text(QAccessible::Name), spoken[0]);
        EXPECT_TRUE(list->focusChild()->state().focused);
        // There is nothing to say about a list that holds all the games, so the note is hidden and
        // the description is empty.
        EXPECT_TRUE(view->note()->isHidden());
        EXPECT_EQ(list->text(QAccessible::Description), "");
        QTest::keyClick(view->table(), Qt::Key_Return);
        EXPECT_EQ(chosen, (std::vector<int> { 0 }));
    }

    // A game the explorer cannot play is not handed on: an alert says why, with a title for
    // each reason.
    TEST_F(PgnBrowserViewTest, AGameTheExplorerCannotPlayIsRefusedWithAnAlert)
    {
        // The first game fails by its variant. In the second the rook on e1 faces the king on e8
        // along an open file while White is to move, which no legal game can reach.
        std::ofstream(documents.path() / "refused.pgn", std::ios::binary)
            << "[Event \"E\"]\n[Variant \"Atomic\"]\n\n1. e4 *\n\n"
               "[Event \"E\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/8/4RK2 w - - 0 1\"]\n\n"
               "1. Rxe8 *\n";
        auto view = makeView();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        QTest::keyClick(view->table(), Qt::Key_Return);
        ASSERT_EQ(view->browser().mode(), PgnBrowser::Mode::GameList);
        const std::pair<QString, QString> alerts[] = {
            { "Normal Chess Only",
                "This game's variant is Atomic; the explorer shows normal chess only." },
            { "Unplayable Position",
                "This game's FEN cannot be set up: Black is in check with White to move." },
        };
        // Takes the games in order: Return tries the current one, and Down at the end of the pass
        // moves on to the next.
        for (const auto& [title, text] : alerts) {
            QTest::keyClick(view->table(), Qt::Key_Return);
            QMessageBox* shown = nullptr;
            // The alert does not block, so it is open when the key press returns, and it is found
            // as a visible message box among the top-level windows.
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                    shown = box;
            }
            ASSERT_NE(shown, nullptr) << title.toStdString();
            EXPECT_EQ(shown->windowTitle(), title);
            EXPECT_EQ(shown->text(), text);
            // Removes the alert before the next pass, which would otherwise find this one again.
            delete shown;
            QTest::keyClick(view->table(), Qt::Key_Down);
        }
        EXPECT_TRUE(chosen.empty());
    }

    TEST_F(PgnBrowserViewTest, AFileWithMoreGamesThanTheListKeepsSaysSo)
    {
        {
            // The enclosing block closes the stream, so all the games are on disk before the view
            // lists the folder.
            std::ofstream out(documents.path() / "big.pgn", std::ios::binary);
            // Two games more than the 5,001 the list keeps, so the sentence has to give both
            // numbers.
            for (int game = 0; game < 5003; ++game)
                out << "[Event \"Game " << game << "\"]\n\n1. e4 e5 *\n\n";
        }
        auto view = makeView();
        view->table()->setFocus();
        QTest::keyClick(view->table(), Qt::Key_Return);
        ASSERT_EQ(view->browser().mode(), PgnBrowser::Mode::GameList);
        const QString said = "The first 5,001 of 5,003 games are listed.";
        EXPECT_EQ(view->table()->rowCount(), 5001);
        EXPECT_TRUE(view->note()->isVisible());
        EXPECT_EQ(view->note()->text(), said);
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(view->table())->text(QAccessible::Description),
            said);
        // The sentence stands between the buttons and the rows, covering neither.
        EXPECT_GE(view->note()->geometry().top(), view->cancelButton()->geometry().bottom());
        EXPECT_LT(view->note()->geometry().bottom(), view->table()->geometry().top());
        // QRect::bottom() is the last row of pixels inside the rectangle, so height minus one
        // means the table reaches the lower edge of the view.
        EXPECT_EQ(view->table()->geometry().bottom(), view->height() - 1);

        // Back in the file list, and in a file read again from the cache.
        view->clickedCancelButton();
        EXPECT_EQ(view->note()->text(), QString::fromStdString(view->browser().informationLine()));
        // The same file is opened a second time. The total of 5,003 must survive in the cache, or
        // the note would be lost on this second reading.
        QTest::keyClick(view->table(), Qt::Key_Return);
        EXPECT_EQ(view->note()->text(), said);
    }

    TEST_F(PgnBrowserViewTest, DeleteBoxWhileEditing)
    {
        write("Games.pgn");
        auto view = makeView();
        view->editButton()->click();
        RowList* table = view->table();
        // The rectangle is in the viewport's coordinates, which is why the clicks go to the
        // viewport and not to the table.
        const QRect row = table->visualRect(table->model()->index(0, 0));
        // A click beside the box opens nothing while editing.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.topLeft() + QPoint(10, 10));
        EXPECT_EQ(view->browser().mode(), PgnBrowser::Mode::FileList);
        // The box is worked out from the row's rectangle, so the test follows the layout and needs
        // no fixed position.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, RowList::deleteBox(row).center());
        EXPECT_FALSE(std::filesystem::exists(documents.path() / "Games.pgn"));
        // The only file is gone, so the view is back to its empty state, where there is nothing to
        // edit.
        EXPECT_FALSE(view->editButton()->isVisible());
    }

} // namespace
} // namespace corvane::openings::ui
