/*
 * Drives an overlay that lists games through its widgets, and checks what is shown, what is sent
 * and when it asks to close. The tests change a session::GameList that the overlay watches, then
 * read the table. A row activated by direct call, key, click or accessibility action ends as a
 * line in the RecordingSender, or as an alert when sending fails. Closing is only a callback that
 * raises a counter, so the overlay stays usable afterwards.
 */
#include "board/ui/game_list_overlay.h"

#include "board/support/recording_sender.h"
#include "platform/qt/reader_notices.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::board::ui {
namespace {

    using Lines = std::vector<std::string>;
    using testing::RecordingSender;

    class GameListOverlayTest : public ::testing::Test {
    protected:
        // The tests pick these rows by index, so their order matters: row 0 asks for another list,
        // row 1 is a header whose command is "none", and row 2 carries a command ready to send.
        GameListOverlayTest()
        {
            list.addGameItem("View history bob", "history bob");
            list.addGameItem("history abc", "none");
            list.addGameItem(" 3 + 1500 W bob", "multi examine abc 3");
            overlay.setOnClose([this] { ++closed; });
            overlay.resize(800, 500);
            overlay.show();
        }

        void TearDown() override
        {
            // An alert is a top-level widget that outlives the call that raised it; left alone,
            // alert() could find it in a later test. topLevelWidgets() returns its own list, which
            // deleting a widget does not alter.
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<QMessageBox*>(widget))
                    delete widget;
            }
        }

        static QMessageBox* alert()
        {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget))
                    return box;
            }
            return nullptr;
        }

        session::GameList list;
        RecordingSender sender;
        // Declared after list and sender because members are destroyed in reverse order, so the
        // overlay goes before the two objects it was given.
        GameListOverlay overlay { list, sender };
        int closed = 0;
    };

    TEST_F(GameListOverlayTest, ShowsTheListAndFollowsItsChanges)
    {
        EXPECT_EQ(overlay.titleLabel()->text(), "Games");
        // Cancel ends at 688 + 112 = 800, the right edge; the table starts at 46 and has 500 - 46
        // = 454 pixels left.
        EXPECT_EQ(overlay.cancel()->geometry(), QRect(688, 1, 112, 44));
        EXPECT_EQ(overlay.table()->geometry(), QRect(0, 46, 800, 454));
        ASSERT_EQ(overlay.table()->count(), 3);
        EXPECT_EQ(overlay.table()->rowText(2), " 3 + 1500 W bob");
        EXPECT_EQ(overlay.table()->rowRect(2).height(), 70);

        // A reader that read the list hears of each row that comes and goes, after the turn.
        static std::vector<QAccessible::Event> heard;
        // The vector is static so that the lambda can reach it without a capture; it is emptied
        // here because it would keep its events if the test ran twice in one process.
        heard.clear();
        const auto previous = platform::qt::listenToNotices([](QAccessibleEvent& event) {
            if (event.type() == QAccessible::ObjectCreated
                || event.type() == QAccessible::ObjectDestroyed)
                heard.push_back(event.type());
        });
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(overlay.table());
        // Only the count is read and no row is fetched, so the reader holds none of the first
        // three. The reset further on drops four rows yet gives one ObjectDestroyed, for the row
        // that was announced.
        ASSERT_GE(table->childCount(), 3) << "a reader reads the rows, then the widgets";
        list.addGameItem(" 4 - 1500 B ann", "multi examine abc 4");
        EXPECT_EQ(overlay.table()->count(), 4);
        QApplication::processEvents();
        EXPECT_EQ(heard, std::vector<QAccessible::Event> { QAccessible::ObjectCreated });
        EXPECT_TRUE(overlay.table()->accessibleDescription().isEmpty());
        list.resetGameLists();
        EXPECT_EQ(overlay.table()->count(), 0);
        QApplication::processEvents();
        platform::qt::listenToNotices(previous);
        EXPECT_EQ(heard,
            (std::vector<QAccessible::Event> {
                QAccessible::ObjectCreated, QAccessible::ObjectDestroyed }))
            << "the row it was told of went; it never had the others";
        // A list the server left empty says so, to the eye and to a screen reader.
        EXPECT_EQ(table->text(QAccessible::Description), "No games are listed.");
    }

    TEST_F(GameListOverlayTest, GameRowExaminesAndClosesOtherRowsDoNothing)
    {
        // Row 1 has the command "none" and row 7 lies past the three rows. The final closed count
        // of 1 shows that neither call closed the overlay.
        overlay.rowActivated(1);
        overlay.rowActivated(7);
        EXPECT_TRUE(sender.lines.empty());
        overlay.rowActivated(2);
        EXPECT_EQ(sender.lines, (Lines { "multi examine abc 3" }));
        EXPECT_EQ(closed, 1);
    }

    TEST_F(GameListOverlayTest, ViewRowAsksForThatListInPlaceOfThisOne)
    {
        overlay.rowActivated(0);
        // The view row's command gains the prefix "multi " on its way out, while the game row's
        // command already has it and goes unchanged.
        EXPECT_EQ(sender.lines, (Lines { "multi history bob" }));
        // What was asked for is the list's status line, not a row Return would act on.
        EXPECT_TRUE(list.gameListings().empty());
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(overlay.table());
        EXPECT_EQ(table->text(QAccessible::Description), "Trying history bob");
        EXPECT_EQ(closed, 0);
    }

    TEST_F(GameListOverlayTest, LineThatCannotGoOutShowsTheAlertAndTheOverlayStays)
    {
        sender.fails = true;
        overlay.rowActivated(2);
        EXPECT_EQ(closed, 0);
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(
            alert()->text(), "This application requires internet.  Check that you are connected.");
    }

    TEST_F(GameListOverlayTest, RowsActByKeyClickAndScreenReader)
    {
        overlay.table()->setCurrentRow(2);
        QTest::keyClick(overlay.table(), Qt::Key_Return);
        EXPECT_EQ(sender.lines.size(), 1u);

        const QRect row = overlay.table()->rowRect(2);
        QTest::mouseClick(overlay.table()->viewport(), Qt::LeftButton, {}, row.center());
        QApplication::processEvents();
        EXPECT_EQ(sender.lines.size(), 2u);

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(overlay.table());
        ASSERT_NE(table, nullptr);
        QAccessibleInterface* header = table->child(1);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->text(QAccessible::Name), "history abc");
        EXPECT_TRUE(header->actionInterface()->actionNames().isEmpty()) << "a header is read only";
        QAccessibleInterface* game = table->child(2);
        ASSERT_NE(game->actionInterface(), nullptr);
        game->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Parentheses make three copies of the line, one each for key, click and press action.
        EXPECT_EQ(sender.lines, (Lines(3, "multi examine abc 3")));
    }

    TEST_F(GameListOverlayTest, EachArrivingRowIsAddedOnceHoweverLongTheList)
    {
        // Every row the model announces to the table, by insertion or by a reset.
        long long rowOperations = 0;
        const GameListModel& model = overlay.model();
        QObject::connect(&model, &GameListModel::rowsInserted,
            [&](const QModelIndex&, int first, int last) { rowOperations += last - first + 1; });
        // A reset counts as every row the model then holds. Resetting at each arrival would add 1
        // + 2 + ... + 100001, about five billion, hence the long long counter.
        QObject::connect(
            &model, &GameListModel::modelReset, [&] { rowOperations += model.rowCount(); });

        constexpr int rows = 100000;
        list.resetGameLists();
        list.addGameItem("history abc", "none");
        for (int row = 0; row < rows; ++row)
            list.addGameItem(" " + std::to_string(row) + " + 1500 W bob",
                "multi examine abc " + std::to_string(row));
        QApplication::processEvents();

        EXPECT_EQ(overlay.table()->count(), rows + 1);
        EXPECT_LE(rowOperations, rows + 1) << "a list read again per row costs its square";
        // The header is row 0, so game n stands at row n + 1 and the last, 99999, at row 100000.
        EXPECT_EQ(overlay.table()->rowText(rows), QString(" 99999 + 1500 W bob"));
        EXPECT_EQ(overlay.table()->currentRow(), 0);
    }

    TEST_F(GameListOverlayTest, CancelAndEscapeClose)
    {
        // Only a press is sent, with no release, so a button that acted on release would leave
        // closed at 0.
        QTest::mousePress(overlay.cancel(), Qt::LeftButton);
        EXPECT_EQ(closed, 1) << "Cancel acts when pressed";
        QTest::keyClick(&overlay, Qt::Key_Escape);
        EXPECT_EQ(closed, 2);
    }

} // namespace
} // namespace corvane::board::ui
