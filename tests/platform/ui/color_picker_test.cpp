#include "platform/qt/color_picker.h"

#include <QAccessible>
#include <QColorDialog>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace corvane::platform::qt {
namespace {

    // The element of `dialog` a reader finds under the name `name`; null when none.
    QAccessibleInterface* named(QAccessibleInterface* element, const QString& name)
    {
        if (element->text(QAccessible::Name) == name)
            return element;
        for (int i = 0; i < element->childCount(); ++i) {
            if (QAccessibleInterface* found = named(element->child(i), name))
                return found;
        }
        return nullptr;
    }

    // The picker's drawn parts read by name, and its swatch reads the colour it shows.
    TEST(ColorPicker, ItsDrawnPartsReadByNameAndTheSwatchReadsItsColour)
    {
        QWidget owner;
        QColorDialog* picker = makeColorPicker(&owner);
        EXPECT_TRUE(picker->testOption(QColorDialog::DontUseNativeDialog));
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(picker);
        for (const char* part : { "Hue and saturation", "Brightness", "Chosen color" })
            EXPECT_NE(named(reader, part), nullptr) << part;

        picker->setCurrentColor(QColor(0, 128, 128));
        QAccessibleInterface* swatch = named(reader, "Chosen color");
        ASSERT_NE(swatch, nullptr);
        EXPECT_EQ(
            swatch->text(QAccessible::Description).toStdString(), "red 0, green 128, blue 128");
    }

} // namespace
} // namespace corvane::platform::qt
