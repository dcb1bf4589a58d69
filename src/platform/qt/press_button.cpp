#include "platform/qt/press_button.h"

#include "platform/qt/control_accessible.h"

namespace corvane::platform::qt {

PressButton::PressButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    // A reader's press of this button acts at once; the controls' interfaces know it.
    installControlAccessibility();
}

} // namespace corvane::platform::qt
