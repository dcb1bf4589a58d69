/*
 * Drives a shown three-row list with synthetic keys, clicks and accessibility calls, and compares
 * two things: the row numbers that the activation callback gathers in activated, and the rows an
 * assistive client gets. The fixture gives each test a new list, so activated starts empty. The
 * reload tests call setRows again on the live list, and the last one keeps a single caching reader
 * across five reloads.
 */
#include "seeks/ui/lobby_row_list.h"

#include "seeks/ui/support/panel_test_support.h"
#include "support/caching_reader.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::seeks::ui {
namespace {

    struct LobbyRowListTest : ::testing::Test {
        LobbyRowListTest()
        {
            list.resize(300, 300);
            list.setRows({ "first", "second", "third" }, 45);
            list.setOnActivate([this](int row) { activated.push_back(row); });
            list.show();
            list.setFocus();
        }
        LobbyRowList list;
        std::vector<int> activated;
    };

    TEST_F(LobbyRowListTest, ArrowsMoveReturnAndSpaceAct)
    {
        // From row 0 two Downs reach row 2, where Return records 2; Up then goes to row 1, where
        // Space records 1.
        list.setCurrentIndex(list.model()->index(0, 0));
        QTest::keyClick(&list, Qt::Key_Down);
        QTest::keyClick(&list, Qt::Key_Down);
        EXPECT_TRUE(activated.empty()) << "moving only selects";
        QTest::keyClick(&list, Qt::Key_Return);
        QTest::keyClick(&list, Qt::Key_Up);
        QTest::keyClick(&list, Qt::Key_Space);
        EXPECT_EQ(activated, (std::vector<int> { 2, 1 }));
    }

    TEST_F(LobbyRowListTest, AClickAndTheScreenReadersPressAct)
    {
        // visualRect answers in viewport coordinates, so the click must go to the viewport, not to
        // the list itself.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
            list.visualRect(list.model()->index(1, 0)).center());
        EXPECT_TRUE(testing::pressRowAccessibly(&list, 2));
        EXPECT_EQ(activated, (std::vector<int> { 1, 2 }));

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&list);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->role(), QAccessible::List);
        EXPECT_EQ(table->childCount(), 3);
        EXPECT_EQ(table->child(0)->text(QAccessible::Name), "first");
        EXPECT_EQ(table->child(0)->role(), QAccessible::ListItem);
    }

    TEST_F(LobbyRowListTest, AReloadKeepsTheCurrentRow)
    {
        list.setCurrentIndex(list.model()->index(1, 0));
        // An ordinary model reset would clear the current index, so a reload has to keep or
        // restore it.
        list.setRows({ "first", "second", "third", "fourth" }, 45);
        EXPECT_EQ(list.currentIndex().row(), 1);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&list);
        EXPECT_EQ(table->childCount(), 4);
        EXPECT_EQ(table->child(3)->text(QAccessible::Name), "fourth");
    }

    TEST_F(LobbyRowListTest, AReloadTellsAReaderThatKeepsTheRowsOfThoseThatChangedAlone)
    {
        using Texts = std::vector<std::string>;
        // Each entry starts from the rows the one before it left, the first from the fixture's
        // three, so their order matters. Going from first, new, third to third, first, new takes
        // one removal and one insertion, hence 2.
        const struct {
            const char* name;
            Texts rows;
            int notices;
        } reloads[] = {
            { "a row that comes in the middle", { "first", "new", "second", "third" }, 1 },
            { "a row that goes from the middle", { "first", "new", "third" }, 1 },
            { "a row that moves is removed and added back", { "third", "first", "new" }, 2 },
            { "a repeated text is a row of its own", { "third", "first", "new", "first" }, 1 },
            { "the same rows again", { "third", "first", "new", "first" }, 0 },
        };
        corvane::testing::CachingReader reader(&list);
        int told = 0;
        for (const auto& reload : reloads) {
            SCOPED_TRACE(reload.name);
            list.setRows(reload.rows, 45);
            // Lets queued notices reach the reader before its kept rows are compared with a new
            // query.
            QCoreApplication::processEvents();
            EXPECT_EQ(reader.held(), reload.rows);
            EXPECT_EQ(reader.held(), reader.fresh());
            EXPECT_EQ(reader.heldItems(), reader.freshItems());
            EXPECT_EQ(reader.misplaced(), 0);
            EXPECT_EQ(reader.notices() - told, reload.notices);
            told = reader.notices();
        }
    }

} // namespace
} // namespace corvane::seeks::ui
