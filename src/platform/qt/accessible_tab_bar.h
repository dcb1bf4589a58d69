// Tab bars as screen readers see them: a page-tab list whose tabs are named by their titles and
// report which one is selected (and focused, while the bar has the keyboard focus: the bar
// itself then is not), so the reader says which tab is shown; each tab's "press" action selects it,
// as a click does.
#pragma once

namespace corvane::platform::qt {

// Registers the tab bars' accessibility once per process; call before the bars are shown.
void installTabBarAccessibility();

} // namespace corvane::platform::qt
