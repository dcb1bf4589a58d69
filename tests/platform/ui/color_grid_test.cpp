/*
 * Checks that the colour picker's two grids, basic and custom, give a screen reader cells that
 * match what is drawn and chosen. The fixture builds a picker and finds both grids in its
 * accessibility tree by name; the tests then drive them by arrow keys or by a reader's press
 * action. Results are compared with the picker's current colour, the states the cells report and
 * the focus notices a listener collects. The picker is shown before a cell is read or pressed, and
 * key presses are followed by turns of the event loop so that queued notices arrive before the
 * checks.
 */
#include "platform/qt/color_grid.h"

#include "platform/qt/color_picker.h"
#include "platform/qt/reader_notices.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QColorDialog>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::platform::qt {
namespace {

    // The element under `element` a reader finds as `name` of `role`; null when none.
    QAccessibleInterface* find(QAccessibleInterface* element, const QString& name,
        QAccessible::Role role = QAccessible::List)
    {
        // Name and role must both match, so an element with the same name in another role, such as
        // a caption, is passed over. The element passed in is tested before its children, depth
        // first, and the first match wins.
        if (element->text(QAccessible::Name) == name && element->role() == role)
            return element;
        for (int i = 0; i < element->childCount(); ++i) {
            if (QAccessibleInterface* found = find(element->child(i), name, role))
                return found;
        }
        return nullptr;
    }

    // The text a cell is expected to have as its name: QColor(1, 2, 3) gives "red 1, green 2, blue
    // 3". The tests compare whole strings, so the wording here must stay equal to the cells' own.
    std::string spoken(const QColor& color)
    {
        return QString("red %1, green %2, blue %3")
            .arg(color.red())
            .arg(color.green())
            .arg(color.blue())
            .toStdString();
    }

    // The cells of `grid` that report the focus.
    std::vector<int> focusedCells(QAccessibleInterface* grid)
    {
        // Collects every match instead of stopping at the first, so a comparison with a
        // one-element list also proves that no second cell claims the focus.
        std::vector<int> focused;
        for (int i = 0; i < grid->childCount(); ++i) {
            if (grid->child(i)->state().focused)
                focused.push_back(i);
        }
        return focused;
    }

    class ColorGridTest : public ::testing::Test {
    protected:
        void SetUp() override
        {
            picker = makeColorPicker(&owner);
            reader = QAccessible::queryAccessibleInterface(picker);
            basic = find(reader, "Basic colors");
            custom = find(reader, "Custom colors");
            // A fatal failure in SetUp keeps the test body from running, so the tests use both
            // grids without checking for null.
            ASSERT_NE(basic, nullptr);
            ASSERT_NE(custom, nullptr);
        }

        QWidget* widgetOf(QAccessibleInterface* grid)
        {
            // The cast is unchecked, so pass one of the two grids, whose interface stands for a
            // widget.
            return static_cast<QWidget*>(grid->object());
        }

        void show()
        {
            picker->show();
            // Focus states depend on the window being active, so the wait has to succeed before a
            // test looks at them.
            QApplication::setActiveWindow(picker);
            ASSERT_TRUE(QTest::qWaitForWindowActive(picker));
        }

        // The notices of the turns a key started.
        static void settle()
        {
            // Handling one event may post another; further turns let those follow-ups arrive too.
            for (int turn = 0; turn < 3; ++turn)
                QApplication::processEvents();
        }

        QWidget owner;
        QColorDialog* picker = nullptr;
        QAccessibleInterface* reader = nullptr;
        QAccessibleInterface* basic = nullptr;
        QAccessibleInterface* custom = nullptr;
    };

    // Each cell reads as the colour drawn where it says it is.
    TEST_F(ColorGridTest, EachCellReadsAsTheColourDrawnInItsPlace)
    {
        // Custom colours are static in QColorDialog: they are shared by the dialogs of the process
        // and outlive this test.
        QColorDialog::setCustomColor(3, QColor(1, 2, 3));
        show();
        ASSERT_EQ(basic->childCount(), 48);
        ASSERT_EQ(custom->childCount(), 16);
        // Cells count down the columns, six to a column: cell 1 lies below cell 0, cell 6 starts
        // the second column, and cell 47 = 7 * 6 + 5 ends the eighth.
        const struct {
            const char* name;
            QAccessibleInterface* grid;
            int cell;
            std::string heard;
        } rows[] = {
            { "the first basic colour", basic, 0, "red 0, green 0, blue 0" },
            { "down the first column", basic, 1, "red 0, green 0, blue 127" },
            { "the second column", basic, 6, "red 170, green 0, blue 0" },
            { "the last basic colour", basic, 47, "red 255, green 255, blue 255" },
            { "a custom colour", custom, 3, "red 1, green 2, blue 3" },
        };
        for (const auto& row : rows) {
            QAccessibleInterface* cell = row.grid->child(row.cell);
            EXPECT_EQ(cell->role(), QAccessible::ListItem) << row.name;
            EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), row.heard) << row.name;
            QWidget* grid = widgetOf(row.grid);
            // The cell's rect is in screen coordinates, while grab() yields an image in the
            // widget's own. Sampling the pixel at the cell's centre ties its reported place to the
            // colour painted there.
            const QPoint middle = grid->mapFromGlobal(cell->rect().center());
            EXPECT_EQ(spoken(grid->grab().toImage().pixelColor(middle)), row.heard) << row.name;
        }
    }

    // The arrows go from cell to cell, each chosen as a click chooses it: the picker takes its
    // colour, and it alone reports the focus and is told; past an edge nothing changes. From a
    // colour the grid does not have, no cell is chosen and the arrows start from the cell the
    // grid still draws. Cells of one colour are told apart.
    TEST_F(ColorGridTest, ArrowsChooseTheCellUnderTheKeyboardAndTellIt)
    {
        // With all custom cells alike, the colour cannot tell which cell was chosen; only the
        // index can.
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, QColor(9, 9, 9));
        show();
        // Cell 7 is the second cell of the second column, so it has a neighbour in all four
        // directions.
        picker->setCurrentColor(QColorDialog::standardColor(7));
        widgetOf(basic)->setFocus();
        settle();
        std::vector<std::string> told;
        // The listener writes to the local `told`, so the previous one must be put back before
        // this test returns. The checks up to that point are EXPECTs, which do not return early.
        const NoticeListener previous = listenToNotices([&](QAccessibleEvent& event) {
            if (event.type() == QAccessible::Focus)
                told.push_back(event.accessibleInterface()->text(QAccessible::Name).toStdString());
        });
        struct Step {
            const char* name;
            QAccessibleInterface* grid;
            Qt::Key key;
            int cell;
            QColor color;
            bool told;
        };
        const auto take = [&](const Step& step) {
            widgetOf(step.grid)->setFocus();
            settle();
            // Moving the focus to the grid may itself send notices; clearing after they settle
            // leaves those of the key press.
            told.clear();
            QTest::keyClick(widgetOf(step.grid), step.key);
            settle();
            EXPECT_EQ(picker->currentColor(), step.color) << step.name;
            EXPECT_EQ(focusedCells(step.grid), std::vector<int> { step.cell }) << step.name;
            EXPECT_FALSE(step.grid->state().focused) << step.name;
            // The whole list is compared, so a repeated or extra notice fails as well as a missing
            // one.
            EXPECT_EQ(told,
                step.told ? std::vector<std::string> { spoken(step.color) }
                          : std::vector<std::string> {})
                << step.name;
        };
        const auto basicStep = [&](const char* name, Qt::Key key, int cell, bool told = true) {
            take({ name, basic, key, cell, QColorDialog::standardColor(cell), told });
        };
        // Sideways adds or takes 6, up and down 1: 7 + 6 = 13, then 14, then 14 - 6 = 8, then 7
        // and 6, the top of its column.
        basicStep("right", Qt::Key_Right, 13);
        basicStep("down", Qt::Key_Down, 14);
        basicStep("left", Qt::Key_Left, 8);
        basicStep("up", Qt::Key_Up, 7);
        basicStep("up to the top row", Qt::Key_Up, 6);
        basicStep("up past the edge", Qt::Key_Up, 6, false);

        picker->setCurrentColor(QColor(10, 20, 30));
        widgetOf(basic)->setFocus();
        settle();
        EXPECT_EQ(focusedCells(basic), std::vector<int> {});
        EXPECT_TRUE(basic->state().focused) << "with no cell chosen, the grid has the focus";
        // Cell 6 was the last one chosen and is still drawn as current, so Right leads to 6 + 6 =
        // 12.
        basicStep("right of the cell still drawn", Qt::Key_Right, 12);

        // The picker now holds standard colour 12, so no custom cell is chosen yet and the first
        // key lands on cell 0. Columns here are two cells high, so Right then goes to 0 + 2 = 2.
        take({ "into a grid of one colour", custom, Qt::Key_Down, 0, QColor(9, 9, 9), true });
        take({ "along a grid of one colour", custom, Qt::Key_Right, 2, QColor(9, 9, 9), true });
        listenToNotices(previous);
    }

    // A reader's press on a cell chooses it, as a click does.
    TEST_F(ColorGridTest, AReadersPressChoosesTheCell)
    {
        show();
        basic->child(20)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(picker->currentColor(), QColorDialog::standardColor(20));
        EXPECT_TRUE(basic->child(20)->state().selected);
    }

} // namespace
} // namespace corvane::platform::qt
