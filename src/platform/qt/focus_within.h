// Keeps Tab and Shift+Tab inside one panel, box or layer: the next (or previous) control in the
// focus chain that lies inside the container, can be seen, is enabled and takes Tab focus gets it.
// Also tells a page that appears whether the user is arrowing along the window's tab bar.
#pragma once

class QWidget;

namespace corvane::platform::qt {

// True when a control inside got the focus; false leaves the focus where it was.
bool moveFocusWithin(QWidget* container, bool next);

// True while the keyboard is on a tab bar outside `page`: the user is looking through the tabs,
// and a page that appears leaves the keyboard there (Tab takes it into the page).
bool keyboardOnTabBarOutside(const QWidget* page);

} // namespace corvane::platform::qt
