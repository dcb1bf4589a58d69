// The console as screen readers see it: a list whose items are the drawn entries, each read out
// once as the entry's whole text and placed at the entry's last row, with the actions of a row
// (its menu, and focusing on its chat type). The items follow the rows of the last rebuild, so
// they always name what is on screen; the keyboard's entry is the focused item.
#pragma once

#include <QString>

namespace corvane::console::ui {

class ConsoleView;

// Registers the console's accessibility factory once per process.
void installConsoleAccessibility();
// The rows were rebuilt.
void notifyConsoleRowsChanged(ConsoleView* view);
// Moves the reader to an entry: the keyboard picked it, or the console followed a new line.
void focusConsoleElement(ConsoleView* view, int element);
// Tells the reader what a double tap focused the console on.
void announceConsoleFocus(ConsoleView* view, const QString& announcement);

} // namespace corvane::console::ui
