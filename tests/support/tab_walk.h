// Tab as a keyboard user reads a screen: Tab goes round the screen's controls in reading order,
// by rows from top to bottom and each row from left to right, and meets every control that takes
// Tab once on the way round. So going round, Tab goes back up only once, from the last control
// to the first (or, where the window's tab bar lies in the round, from the tab bar at the bottom
// to the top of the page). Places are compared as the eye groups them: two controls by the parts
// of the screen that hold them (a board and the button drawn on it count as the board), and a
// part that holds another comes before what it holds.
#pragma once

#include <QList>
#include <QStringList>

class QWidget;

namespace corvane::testing {

// The controls Tab reaches from `start`, `start` first, until the focus comes back to one met
// before (which ends the list) or `presses` presses are spent.
QList<QWidget*> tabWalk(QWidget* start, int presses = 200);

// One line per fault of the round Tab makes from `start`: each step back against the reading
// order when there is more than the one, a round that does not come back to `start`, and a
// control under `root` that takes Tab (shown, enabled) but is not reached.
QStringList readingOrderFaults(QWidget* root, QWidget* start);

} // namespace corvane::testing
