// A popup menu's item as a screen reader meets it: read as the platform's menu items are (name,
// state, place), with one press action that does what Return on the item does: the menu closes,
// then the item's command runs (Qt's own item runs the command and leaves the menu open over
// what the command shows). An item shown but not choosable tells why in its accessible
// description. An item that opens a submenu keeps Qt's own interface.
#pragma once

class QAction;
class QString;

namespace corvane::platform::qt {

// Registers it once per process; call before the menus are shown.
void installMenuItemAccessibility();

void setMenuItemDescription(QAction& action, const QString& description);

} // namespace corvane::platform::qt
