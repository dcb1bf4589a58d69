/*
 * Drives the channel chooser through its rows, its number box and its Cancel button, and reads the
 * outcome from a listener that records each call. The list is built from the shared settings, and
 * a number entered in the box is written back to them, so the tests compare the table, the
 * listener and the settings with one another. Rows ignore activation until a delay has passed. The
 * first two rows hold instructions, so channels begin at row 2.
 */
#include "console/ui/channels_list.h"

#include "settings/shared_settings.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::console::ui {
namespace {

    // Keeps the chosen channels in call order, so a test can see a missing, doubled or misplaced
    // choice. Cancels are merely counted.
    struct Recorder : ChannelChooserListener {
        void removeChannelsList(const std::string& channel) override { chosen.push_back(channel); }
        void removeChannelsListCancel() override { ++cancels; }
        std::vector<std::string> chosen;
        int cancels = 0;
    };

    // The list takes the settings in its constructor and holds the recorder as its listener, so
    // both are declared before it; members are built in this order and destroyed in reverse.
    struct ChannelsListTest : ::testing::Test {
        ChannelsListTest() { list.setListener(&recorder); }

        settings::SharedSettings settings;
        Recorder recorder;
        ChannelsList list { QRect(0, 30, 768, 900), settings, false, 49 };
    };

    TEST_F(ChannelsListTest, RowsWaitHalfASecondAndInstructionRowsNeverChoose)
    {
        // The settings' channel list has one entry for each row, the two instructions included, so
        // a row number is also an index into it.
        ASSERT_EQ(list.table()->count(), static_cast<int>(settings.channels().size()));
        list.rowActivated(3);
        EXPECT_TRUE(recorder.chosen.empty());
        // Polls for up to two seconds until the list lifts its delay. The activation of row 3
        // before this is dropped, not queued: the final comparison holds one "250" only.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !list.delayTouch(); }, 2000));
        list.rowActivated(0);
        list.rowActivated(1);
        EXPECT_TRUE(recorder.chosen.empty());
        list.rowActivated(2);
        list.rowActivated(3);
        EXPECT_EQ(recorder.chosen, (std::vector<std::string> { "shout", "250" }));
    }

    // The two rows that say what to do are read as the list's description: a reader finds them as
    // text, not as channels to choose, and the keyboard passes them by. They still show as rows.
    TEST_F(ChannelsListTest, InstructionRowsAreTheListsDescriptionNotChannels)
    {
        QListWidget* table = list.table();
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(table);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Description),
            "Click the channel you want to enter\n"
            "Settings at bottom to change this tab to Split Chat View");
        ASSERT_EQ(reader->childCount(), table->count());
        // Each instruction is still a child at its own row number, which keeps child indexes and
        // table rows in step. Its static text role, missing focus and empty action list are what
        // set it apart from a channel.
        for (const int row : { 0, 1 }) {
            QAccessibleInterface* instruction = reader->child(row);
            EXPECT_EQ(instruction->text(QAccessible::Name), table->item(row)->text());
            EXPECT_EQ(instruction->role(), QAccessible::StaticText) << row;
            EXPECT_FALSE(instruction->state().focusable) << row;
            ASSERT_NE(instruction->actionInterface(), nullptr);
            EXPECT_TRUE(instruction->actionInterface()->actionNames().isEmpty()) << row;
        }
        EXPECT_EQ(reader->child(2)->role(), QAccessible::ListItem);
        EXPECT_EQ(reader->child(2)->text(QAccessible::Name), "Shouts");
        EXPECT_EQ(table->item(0)->foreground().color(), table->item(2)->foreground().color())
            << "drawn as the channels are";

        // Keyboard focus needs an active window, so the list is really shown here before any key
        // is sent.
        list.show();
        QApplication::setActiveWindow(&list);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
        table->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(table->currentRow(), 2) << "the keyboard starts on the first channel";
        // Each of these keys would normally move towards row 0; the current row has to stop at 2
        // instead.
        for (const auto key : { Qt::Key_Up, Qt::Key_Home, Qt::Key_PageUp })
            QTest::keyClick(table, key);
        EXPECT_EQ(table->currentRow(), 2);
        // A click on an instruction must neither select it nor take the current row away from the
        // first channel.
        QTest::mouseClick(
            table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(1)).center());
        EXPECT_TRUE(table->selectedItems().isEmpty());
        EXPECT_EQ(table->currentRow(), 2);
    }

    TEST_F(ChannelsListTest, GoBox)
    {
        const auto rows = list.table()->count();
        struct Row {
            const char* name;
            const char* typed;
            const char* chosen;
            int addedRows;
        };
        const Row rows_[] = {
            { "zero is sent without a row", "0", "0", 0 },
            { "number then letters uses the number", "12abc", "12", 1 },
            { "a listed channel gets a second row", "250", "250", 1 },
            { "too high", "400", nullptr, 0 },
            { "negative", "-5", nullptr, 0 },
            { "letters", "abc", nullptr, 0 },
        };
        // All rows share one list, so the expected growth adds up: after "12abc" it is 1, after
        // the second "250" it is 2, and the three rejected inputs leave it there.
        int added = 0;
        for (const auto& row : rows_) {
            recorder.chosen.clear();
            list.inputBox()->setText(row.typed);
            // Press and release are sent as a pair, and the comparison below allows one choice for
            // the two together.
            QTest::mousePress(list.goButton(), Qt::LeftButton);
            QTest::mouseRelease(list.goButton(), Qt::LeftButton);
            added += row.addedRows;
            if (row.chosen)
                EXPECT_EQ(recorder.chosen, std::vector<std::string> { row.chosen }) << row.name;
            else
                EXPECT_TRUE(recorder.chosen.empty()) << row.name;
            EXPECT_EQ(list.table()->count(), rows + added) << row.name;
        }
        // The last accepted input still ends both lists, so the rejected ones after it stored
        // nothing.
        EXPECT_EQ(settings.commands().back(), "250");
        EXPECT_EQ(settings.channels().back(), "250");
    }

    TEST_F(ChannelsListTest, CancelOnlyOnceAChannelWasChosen)
    {
        EXPECT_TRUE(list.cancelButton()->isHidden());
        // The third constructor argument decides whether Cancel is offered; the fixture's list
        // passes false. The checks use isHidden because neither list is on screen, where isVisible
        // would be false for both.
        ChannelsList again(QRect(0, 30, 768, 900), settings, true, 49);
        again.setListener(&recorder);
        EXPECT_FALSE(again.cancelButton()->isHidden());
        QTest::mousePress(again.cancelButton(), Qt::LeftButton);
        EXPECT_EQ(recorder.cancels, 1);
    }

} // namespace
} // namespace corvane::console::ui
