// A widget that hands its keyboard focus to another (a tab widget to its tab bar, a scroll area's
// viewport to the area, a panel to its list, a message box to its field, an alert's row of buttons
// to its default button) is not itself reported focused to a screen reader: the widget that has
// the focus is, so a reader finds one focused element. One scrolled wholly out of view is off
// screen.
#pragma once

namespace corvane::platform::qt {

// Registers it once per process, for plain widgets, frames, tab widgets and rows of dialog buttons
// (the classes with no interface of their own beyond a role), with the one way notices reach a
// reader (reader_notices.h); call before the widgets are shown.
void installFocusProxyAccessibility();

} // namespace corvane::platform::qt
