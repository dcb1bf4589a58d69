/*
 * Opens the colour table on a log with chosen message types and follows a colour from the row
 * through the picker into the stored defaults. The rows come from chatColorChoices, computed from
 * the log when the screen is built, so entries have to be added before that. Selecting a row opens
 * a picker that belongs to it; accepting updates swatch and store, rejecting touches neither.
 * Other tests read the same rows through the accessibility interface and move between list and
 * Back by keyboard.
 */
#include "console/ui/chat_color_table.h"

#include "console/chat_color_choices.h"
#include "console/chat_colors.h"
#include "console/support/console_fixture.h"
#include "console/ui/color_accessory_view.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace corvane::console::ui {
namespace {

    class ChannelColorsTest : public ::testing::Test, public test::ConsoleFixture {
    protected:
        // Column 0 carries the row's text and column 1 a ColorAccessoryView as cell widget, so the
        // colour is read from that widget and not from the table item. The row has to exist.
        platform::Color swatch(ChatColorTable& screen, int row)
        {
            return static_cast<ColorAccessoryView*>(screen.table()->cellWidget(row, 1))->swatch();
        }
    };

    TEST_F(ChannelColorsTest, RowsShowTheirColoursAndAChoiceIsStored)
    {
        // Each pair is a message and its type. Three entries yield nine rows: "tell" already has a
        // fixed row, so only the two numbers add one each, at 7 and 8.
        add({ { "a", "250" }, { "b", "tell" }, { "c", "97" } });
        ChatColorTable screen(&log, chatColorChoices(log), &manager, nullptr, nullptr);
        ASSERT_EQ(screen.table()->rowCount(), 9);
        EXPECT_EQ(screen.table()->item(7, 0)->text(), QStringLiteral("97"));
        EXPECT_EQ(screen.table()->item(8, 0)->text(), QStringLiteral("250"));
        EXPECT_EQ(swatch(screen, 2), defaultChatColors("shout"));

        screen.didSelectRow(2);
        ASSERT_NE(screen.colorChooser(), nullptr);
        // The picker starts from the colour in use, which for shouts is pure red by default.
        EXPECT_EQ(screen.colorChooser()->currentColor(), QColor(255, 0, 0));
        screen.colorChooser()->setCurrentColor(QColor(0, 128, 128));
        screen.colorChooser()->accept();
        const platform::Color teal { 0, 128, 128, 255 };
        // The swatch changes as soon as the picker is accepted, without rebuilding the screen.
        EXPECT_EQ(swatch(screen, 2), teal);

        // A second row is changed to the same colour, to show that each choice is stored under its
        // own type and the first one is kept.
        screen.didSelectRow(8);
        screen.colorChooser()->setCurrentColor(QColor(0, 128, 128));
        screen.colorChooser()->accept();

        EXPECT_EQ(storedColor("shout"), teal);
        EXPECT_EQ(storedColor("250"), teal);
    }

    TEST_F(ChannelColorsTest, ReturnChoosesTheKeyboardsRow)
    {
        ChatColorTable screen(&log, chatColorChoices(log), &manager, nullptr, nullptr);
        screen.show();
        screen.table()->setFocus();
        // Makes row 4 the keyboard's row without activating it; the picker must appear through
        // Return alone.
        screen.table()->setCurrentCell(4, 0);
        QTest::keyClick(screen.table(), Qt::Key_Return);
        ASSERT_NE(screen.colorChooser(), nullptr);
        EXPECT_TRUE(screen.colorChooser()->isVisible());
        EXPECT_TRUE(screen.isVisible()) << "Return is not the Back button";
        screen.colorChooser()->setCurrentColor(QColor(0, 128, 128));
        screen.colorChooser()->accept();
        EXPECT_EQ(swatch(screen, 4), (platform::Color { 0, 128, 128, 255 }));
    }

    // A reader hears each row's name in words and its colour, also once the colour changed; the
    // rows show the types as before. The screen and its colour picker are named. Tab and
    // Shift+Tab leave the list for Back and come back; the row under the keyboard alone reports
    // the focus, and none does once Back has it.
    TEST_F(ChannelColorsTest, RowsReadTheirNamesInWordsAndColoursAndTabLeavesTheList)
    {
        // Logged as 250, 97, 7 but listed as 7, 97, 250 from row 7 on: channels sort by number.
        // Sorting them as text would put 250 first.
        add({ { "a", "250" }, { "b", "97" }, { "c", "7" } });
        ChatColorTable screen(&log, chatColorChoices(log), &manager, &settings, nullptr);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(screen.table());
        ASSERT_NE(reader, nullptr);
        // The reader has one child for each table row, not one for each cell, so a row index is
        // passed straight to child().
        const auto row = [reader](int index, QAccessible::Text text) {
            return reader->child(index)->text(text).toStdString();
        };
        struct Row {
            int row;
            const char* shown;
            const char* name;
            const char* color;
        };
        // "shown" is the raw type in the table and "name" what a reader says. Channel 7 has no
        // title of its own and is read as "Channel 7", whereas 97 and 250 are read with theirs.
        const Row rows[] = {
            { 0, "server_text", "Server text", "red 230, green 230, blue 230" },
            { 1, "typed_text", "Your typed lines", "red 26, green 51, blue 230" },
            { 3, "s-shout", "S-shouts and announcements", "red 255, green 255, blue 255" },
            { 7, "7", "Channel 7", "red 230, green 128, blue 0" },
            { 8, "97", "97 Politics", "red 204, green 128, blue 102" },
            { 9, "250", "250 Lobby (English)", "red 204, green 128, blue 102" },
        };
        for (const Row& expected : rows) {
            EXPECT_EQ(screen.table()->item(expected.row, 0)->text().toStdString(), expected.shown);
            EXPECT_EQ(row(expected.row, QAccessible::Name), expected.name);
            EXPECT_EQ(row(expected.row, QAccessible::Description), expected.color) << expected.name;
        }
        EXPECT_EQ(screen.windowTitle(), "Set Channel and Text Colors");
        // Presses the row the way a screen reader does, without mouse or keys. The picker's title
        // then has to be the spoken name, "97 Politics", not the bare "97".
        reader->child(8)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_NE(screen.colorChooser(), nullptr);
        EXPECT_EQ(screen.colorChooser()->windowTitle(), "97 Politics");
        screen.colorChooser()->setCurrentColor(QColor(0, 128, 128));
        screen.colorChooser()->accept();
        // The description is asked for again after the change, since a text kept from before would
        // still give the old colour.
        EXPECT_EQ(row(8, QAccessible::Description), "red 0, green 128, blue 128");

        screen.show();
        QApplication::setActiveWindow(&screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        auto* back = screen.findChild<QPushButton*>();
        // Asks every row afresh at each call and returns all that claim the focus, so two focused
        // rows would be noticed as well as none.
        const auto focusedRows = [&] {
            std::vector<int> focused;
            for (int i = 0; i < reader->childCount(); ++i) {
                if (reader->child(i)->state().focused)
                    focused.push_back(i);
            }
            return focused;
        };
        // List and Back are the two stops in the focus order, so going forwards or backwards leads
        // to Back first and to the list on the second press.
        for (const auto key : { Qt::Key_Tab, Qt::Key_Backtab }) {
            screen.table()->setFocus(Qt::OtherFocusReason);
            // Each round starts from row 2 again, so the result for Shift+Tab does not depend on
            // where Tab left the list.
            screen.table()->setCurrentCell(2, 0);
            EXPECT_EQ(focusedRows(), std::vector<int> { 2 });
            EXPECT_FALSE(reader->state().focused) << "the row reports the focus, not the list";
            QTest::keyClick(screen.table(), key);
            EXPECT_EQ(QApplication::focusWidget(), back) << key;
            EXPECT_EQ(focusedRows(), std::vector<int> {}) << key;
            QTest::keyClick(back, key);
            EXPECT_EQ(QApplication::focusWidget(), screen.table()) << key;
        }
    }

    TEST_F(ChannelColorsTest, CancelStoresNothing)
    {
        ChatColorTable screen(&log, chatColorChoices(log), &manager, nullptr, nullptr);
        screen.didSelectRow(4);
        screen.colorChooser()->setCurrentColor(QColor(0, 128, 128));
        screen.colorChooser()->reject();
        // Nothing may be written for "tell", not even its default, and the swatch falls back on
        // defaultChatColors.
        EXPECT_FALSE(defaults.value("tell"));
        EXPECT_EQ(swatch(screen, 4), defaultChatColors("tell"));
    }

} // namespace
} // namespace corvane::console::ui
