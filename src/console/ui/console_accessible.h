// The console as screen readers see it: a list whose items are the drawn entries, each read out
// once as the entry's whole text and placed at the entry's last row, with the actions of a row
// (its menu, and focusing on its chat type). An item is known by its entry's serial and stays
// the same object while its entry stays on screen, so when new chat slides the window a reader
// that read the console is told which rows went and came, not of every item, and the focus is
// not moved; the keyboard's entry is the focused item.
#pragma once

#include "console/element_change.h"

#include <QString>

namespace corvane::console::ui {

class ConsoleView;

// Registers the console's accessibility factory once per process.
void installConsoleAccessibility();
// The rows were rebuilt; the drawn entries changed so, and the view's first serial followed.
void notifyConsoleElementsChanged(ConsoleView* view, const ElementChange& change);
// Moves the reader to an entry: the keyboard picked it, or the console followed a new line.
void focusConsoleElement(ConsoleView* view, int element);
// Tells the reader what a double tap focused the console on.
void announceConsoleFocus(ConsoleView* view, const QString& announcement);

} // namespace corvane::console::ui
