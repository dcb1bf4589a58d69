// The order in which Tab walks a group of controls, taken from where they stand: by rows from
// top to bottom, each row from left to right, as a sighted user reads them. A screen whose
// layout moves its controls orders them again after each layout, so the keyboard never jumps
// back up or across.
#pragma once

#include <vector>

class QWidget;

namespace corvane::platform::qt {

// One place on the screen and the widgets Tab stops at there, in their order (a bar and its
// button, a list's frame and the table inside).
struct TabStop {
    QWidget* place = nullptr;
    std::vector<QWidget*> focus;
};

// Puts `second` right after `first` in the Tab chain, also when either takes no focus now.
void chain(QWidget* first, QWidget* second);

// Where Tab stops in `widget`: the widget itself when it takes Tab focus, else the controls
// inside it that do, in their order (a bar and its button); the widget itself when none does.
std::vector<QWidget*> tabStopsWithin(QWidget* widget);

// Chains `after`, then the stops in reading order, with Tab. The places share one parent, in
// whose coordinates they are compared; a place whose top lies within half the height of the
// first place of a row counts as standing in that row. Stops without a place are left out.
void orderTabStopsByPlace(QWidget* after, std::vector<TabStop> stops);

} // namespace corvane::platform::qt
