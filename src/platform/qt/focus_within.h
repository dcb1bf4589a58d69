// Keeps Tab and Shift+Tab inside one panel, box or layer: the next (or previous) control in the
// focus chain that lies inside the container, can be seen, is enabled and takes Tab focus gets it.
#pragma once

class QWidget;

namespace corvane::platform::qt {

// True when a control inside got the focus; false leaves the focus where it was.
bool moveFocusWithin(QWidget* container, bool next);

} // namespace corvane::platform::qt
