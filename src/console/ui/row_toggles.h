// Rows of a list that the user toggles one at a time: a click, Space, Return and a screen
// reader's "Toggle" action each flip the row's selection, and the owner hears which row flipped.
// The arrow keys only move the current row. Selections made by code with the selection model's
// signals blocked are not heard. A reader finds the current row focused only while the list has
// the keyboard. A row that is not enabled is a line of instructions: the keyboard passes it by and
// a reader reads it as text, never as a row to toggle.
#pragma once

#include <functional>

class QListWidget;

namespace corvane::console::ui {

// Puts `list` in multi-selection mode and reports every row whose selection flips.
void reportRowToggles(QListWidget* list, std::function<void(int row)> toggled);

} // namespace corvane::console::ui
