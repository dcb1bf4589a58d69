#include "console/ui/chat_color_table.h"

#include "console/chat_color_choices.h"
#include "console/chat_colors.h"
#include "console/support/console_fixture.h"
#include "console/ui/color_accessory_view.h"

#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace corvane::console::ui {
namespace {

    class ChannelColorsTest : public ::testing::Test, public test::ConsoleFixture {
    protected:
        platform::Color swatch(ChatColorTable& screen, int row)
        {
            return static_cast<ColorAccessoryView*>(screen.table()->cellWidget(row, 1))->swatch();
        }
    };

    TEST_F(ChannelColorsTest, RowsShowTheirColoursAndAChoiceIsStored)
    {
        add({ { "a", "250" }, { "b", "tell" }, { "c", "97" } });
        ChatColorTable screen(&log, chatColorChoices(log), &manager, nullptr);
        ASSERT_EQ(screen.table()->rowCount(), 9);
        EXPECT_EQ(screen.table()->item(7, 0)->text(), QStringLiteral("97"));
        EXPECT_EQ(screen.table()->item(8, 0)->text(), QStringLiteral("250"));
        EXPECT_EQ(swatch(screen, 2), defaultChatColors("shout"));

        screen.didSelectRow(2);
        ASSERT_NE(screen.colorChooser(), nullptr);
        EXPECT_EQ(screen.colorChooser()->currentColor(), QColor(255, 0, 0));
        screen.colorChooser()->setCurrentColor(QColor(0, 128, 128));
        screen.colorChooser()->accept();
        const platform::Color teal { 0, 128, 128, 255 };
        EXPECT_EQ(swatch(screen, 2), teal);

        screen.didSelectRow(8);
        screen.colorChooser()->setCurrentColor(QColor(0, 128, 128));
        screen.colorChooser()->accept();

        EXPECT_EQ(storedColor("shout"), teal);
        EXPECT_EQ(storedColor("250"), teal);
    }

    TEST_F(ChannelColorsTest, ReturnChoosesTheKeyboardsRow)
    {
        ChatColorTable screen(&log, chatColorChoices(log), &manager, nullptr);
        screen.show();
        screen.table()->setFocus();
        screen.table()->setCurrentCell(4, 0);
        QTest::keyClick(screen.table(), Qt::Key_Return);
        ASSERT_NE(screen.colorChooser(), nullptr);
        EXPECT_TRUE(screen.colorChooser()->isVisible());
        EXPECT_TRUE(screen.isVisible()) << "Return is not the Back button";
        screen.colorChooser()->setCurrentColor(QColor(0, 128, 128));
        screen.colorChooser()->accept();
        EXPECT_EQ(swatch(screen, 4), (platform::Color { 0, 128, 128, 255 }));
    }

    TEST_F(ChannelColorsTest, CancelStoresNothing)
    {
        ChatColorTable screen(&log, chatColorChoices(log), &manager, nullptr);
        screen.didSelectRow(4);
        screen.colorChooser()->setCurrentColor(QColor(0, 128, 128));
        screen.colorChooser()->reject();
        EXPECT_FALSE(defaults.value("tell"));
        EXPECT_EQ(swatch(screen, 4), defaultChatColors("tell"));
    }

} // namespace
} // namespace corvane::console::ui
