/*
 * Checks the list in which channels are marked for splitting off. Activating a row toggles its
 * mark, and going back, by button, Escape or direct call, writes the marks to ChatColors and hides
 * the list. The fixture starts with 250 both stored as split and listed as a member, so the tests
 * can tell membership from marking.
 */
#include "console/ui/top_console_chooser.h"

#include "console/chat_colors.h"
#include "platform/user_defaults.h"
#include "settings/shared_settings.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::console::ui {
namespace {

    struct CustomizeChannelsTest : ::testing::Test {
        CustomizeChannelsTest()
        {
            manager.setSplit_Channels("250");
            chooser.setChannelsArray({ "server_text", "shout", "tell", "250", "46" });
            chooser.setMyChannelsArray({ "250" });
            chooser.setChatColors(&manager);
            chooser.setOnBack([this] { ++redraws; });
        }

        // Declaration order matters: the manager is built on the defaults, and the chooser is
        // destroyed before its parent tab, which therefore doesn't delete it a second time.
        platform::MemoryUserDefaults defaults;
        console::ChatColors manager { defaults };
        QWidget tab;
        TopConsoleChooser chooser { &tab };
        int redraws = 0;
    };

    TEST_F(CustomizeChannelsTest, MembersAreHighlightedButOnlyMarksCount)
    {
        EXPECT_TRUE(chooser.table()->item(3)->isSelected());
        chooser.rowActivated(1);
        chooser.rowActivated(4);
        // The second activation takes the mark on 46 off again.
        chooser.rowActivated(4);
        chooser.rowActivated(2);
        EXPECT_EQ(chooser.table()->item(1)->foreground().color(), QColor(Qt::green));
        EXPECT_NE(chooser.table()->item(4)->foreground().color(), QColor(Qt::green));

        QTest::mouseClick(chooser.backButton(), Qt::LeftButton);
        // The list opens with an empty entry; 250 is gone although its row was highlighted.
        EXPECT_EQ(manager.splitChannels(), (std::vector<std::string> { "", "shout", "tell" }));
        EXPECT_EQ(redraws, 1);
        EXPECT_TRUE(chooser.isHidden());
    }

    TEST_F(CustomizeChannelsTest, RowsReadAsNamesAndEscapeGoesBack)
    {
        settings::SharedSettings settings;
        TopConsoleChooser named(&tab, &settings);
        // Channel 7 has no name to show, so its title falls back to the number.
        named.setChannelsArray({ "server_text", "s-shout", "250", "46", "7" });
        QStringList titles;
        for (int row = 0; row < named.table()->count(); ++row)
            titles << named.table()->item(row)->text();
        EXPECT_EQ(titles,
            (QStringList { "Server text", "S-shouts and announcements", "250 Lobby (English)",
                "46 Tomato", "Channel 7" }));

        named.setChatColors(&manager);
        tab.show();
        named.show();
        named.rowActivated(3);
        QTest::keyClick(named.table(), Qt::Key_Escape);
        EXPECT_EQ(manager.splitChannels(), (std::vector<std::string> { "", "46" }));
        EXPECT_TRUE(named.isHidden());
    }

    TEST_F(CustomizeChannelsTest, BackWithNothingMarkedLeavesOneEmptyMember)
    {
        chooser.backEvent();
        EXPECT_EQ(manager.splitChannels(), std::vector<std::string> { "" });
        // Going back replaces the stored list, so the earlier 250 doesn't survive.
        EXPECT_FALSE(manager.isSplitChannel("250"));
    }

} // namespace
} // namespace corvane::console::ui
