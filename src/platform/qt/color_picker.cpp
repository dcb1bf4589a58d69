/*
 * Builds Qt's own colour dialog and puts words to the parts it draws itself. The grids' reading is
 * registered before the dialog exists and attached once its widgets do; the other parts are then
 * found by class name and named, and the swatch's description follows the current colour.
 */
#include "platform/qt/color_picker.h"

#include "platform/qt/color_grid.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/spoken_color.h"

#include <QColorDialog>

namespace corvane::platform::qt {

namespace {

    // The dialog's own part of class `className`; none where this Qt draws no such part.
    QWidget* part(QColorDialog& dialog, const char* className)
    {
        for (QWidget* child : dialog.findChildren<QWidget*>()) {
            // The view compares characters, not pointers, and the match is exact: a class derived
            // from the named one is passed over.
            if (child->metaObject()->className() == QByteArrayView(className))
                return child;
        }
        return nullptr;
    }

} // namespace

QColorDialog* makeColorPicker(QWidget* parent)
{
    installColorGridAccessibility();
    auto* dialog = new QColorDialog(parent);
    // Comes before the search for widgets: a native dialog has none of these parts.
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    attachColorGrids(*dialog);
    const struct {
        const char* className;
        const char* name;
    } parts[] = {
        { "QColorPicker", "Hue and saturation" },
        { "QColorLuminancePicker", "Brightness" },
        { "QColorShowLabel", "Chosen color" },
    };
    for (const auto& named : parts) {
        if (QWidget* widget = part(*dialog, named.className))
            widget->setAccessibleName(localizedText(named.name));
    }
    if (QWidget* swatch = part(*dialog, "QColorShowLabel")) {
        const auto describe = [swatch](const QColor& color) {
            swatch->setAccessibleDescription(spokenColor(fromQColor(color)));
        };
        // The signal tells of changes only, so the starting colour is described here.
        describe(dialog->currentColor());
        QObject::connect(dialog, &QColorDialog::currentColorChanged, swatch, describe);
    }
    return dialog;
}

} // namespace corvane::platform::qt
