// Opening a popup menu: it appears with its first item that can be chosen active, so that the
// arrow keys start from it and a screen reader announces the menu and that item at once, and its
// items read as menu_item_accessible.h says. Every menu the program pops up opens through here.
#pragma once

class QAction;
class QMenu;
class QPoint;

namespace corvane::platform::qt {

// The first item that is shown, enabled and not a separator or a section title; none without.
QAction* firstChoosableAction(const QMenu& menu);

// Shows `menu` at the global point `at` and returns at once.
void popUpMenu(QMenu& menu, const QPoint& at);

// Shows `menu` at the global point `at` and waits for the choice; the chosen item or none.
QAction* execMenu(QMenu& menu, const QPoint& at);

} // namespace corvane::platform::qt
