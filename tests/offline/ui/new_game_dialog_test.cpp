/*
 * Exercises the new game dialog through its own controls: the rows it opens with, the choices it
 * hands over, what a screen reader hears and where its buttons sit. Choices travel as row numbers
 * in the order engine switch, variant, level, color, and reach the caller only through the start
 * callback.
 */
#include "offline/ui/new_game_dialog.h"

#include "platform/qt/combo_box_accessible.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::offline::ui {
namespace {

    TEST(NewGameDialog, ShowsTheChoicesItWasGiven)
    {
        // Rows count from 0, so variant row 5 is the sixth entry. The counts below make 6, 13 and
        // 2 the last valid rows for variant, level and color.
        NewGameDialog dialog({ false, 5, 9, 0 });
        EXPECT_FALSE(dialog.engineSwitch()->isChecked());
        EXPECT_EQ(dialog.variantPicker()->currentText(), "Three Checks");
        EXPECT_EQ(dialog.levelPicker()->currentText(), "40 moves 10 min");
        EXPECT_EQ(dialog.colorPicker()->currentText(), "Rotate Color");
        EXPECT_EQ(dialog.variantPicker()->count(), 7);
        EXPECT_EQ(dialog.levelPicker()->count(), 14);
        EXPECT_EQ(dialog.colorPicker()->count(), 3);
    }

    TEST(NewGameDialog, ControlsWriteTheChoicesAndStartHandsThemOver)
    {
        NewGameDialog dialog({ true, 2, 0, 0 });
        std::optional<NewGameChoices> started;
        int cancelled = 0;
        dialog.setOnStart([&](const NewGameChoices& choices) { started = choices; });
        dialog.setOnCancel([&] { ++cancelled; });
        dialog.engineSwitch()->setChecked(false);
        dialog.variantPicker()->setCurrentIndex(3);
        dialog.levelPicker()->setCurrentIndex(13);
        dialog.colorPicker()->setCurrentIndex(2);
        // Escape reports a cancel without handing anything over, and the edited rows survive it:
        // the press on Start below still delivers 3, 13 and 2.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(cancelled, 1);
        EXPECT_FALSE(started);
        QTest::mousePress(dialog.startButton(), Qt::LeftButton);
        QTest::mouseRelease(dialog.startButton(), Qt::LeftButton);
        ASSERT_TRUE(started);
        EXPECT_FALSE(started->enginePlay);
        EXPECT_EQ(started->variantRow, 3);
        EXPECT_EQ(started->levelRow, 13);
        EXPECT_EQ(started->colorRow, 2);
    }

    // A reader hears each chooser by its choice and the label beside it.
    TEST(NewGameDialog, ChoosersReadTheirChoiceAndLabel)
    {
        // Qt keeps the first accessible interface it makes for a widget, so the combo box support
        // has to be installed before any box is queried.
        platform::qt::installComboBoxAccessibility();
        NewGameDialog dialog({ true, 2, 0, 2 });
        struct Row {
            QComboBox* box;
            const char* label;
            const char* name;
        };
        const Row rows[] = {
            { dialog.variantPicker(), "Variant", "Chess" },
            { dialog.levelPicker(), "Difficulty", "Easy" },
            { dialog.colorPicker(), "Color", "Black" },
        };
        for (const Row& row : rows) {
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(row.box);
            EXPECT_EQ(box->text(QAccessible::Name).toStdString(), row.name) << row.label;
            const auto labels = box->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1) << row.label;
            // Each relation is a pair of the related interface and the kind of relation, so first
            // is the label itself.
            EXPECT_EQ(labels.first().first->text(QAccessible::Name).toStdString(), row.label);
        }
    }

    TEST(NewGameDialog, ButtonsAlongTheTop)
    {
        NewGameDialog dialog({});
        dialog.resize(400, 420);
        dialog.show();
        EXPECT_EQ(dialog.cancelButton()->geometry(), QRect(0, 1, 112, 44));
        // The start button keeps to the right edge: 400 wide less its own 112 puts it at 288.
        EXPECT_EQ(dialog.startButton()->geometry(), QRect(288, 1, 112, 44));
    }

} // namespace
} // namespace corvane::offline::ui
