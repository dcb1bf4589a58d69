// The console as screen readers see it: a list whose items are the drawn entries, each read out
// as the entry's whole text and placed at the entry's last row. The items follow the rows of
// the last rebuild, so they always name what is on screen.
#pragma once

#include <QString>

namespace corvane::console::ui {

class ConsoleView;

// Registers the console's accessibility factory once per process.
void installConsoleAccessibility();
// The rows were rebuilt.
void notifyConsoleRowsChanged(ConsoleView* view);
// Moves the reader to the newest entry, after the console followed a new line to the bottom.
void focusNewestConsoleRow(ConsoleView* view);
// Tells the reader what a double tap focused the console on.
void announceConsoleFocus(ConsoleView* view, const QString& announcement);

} // namespace corvane::console::ui
