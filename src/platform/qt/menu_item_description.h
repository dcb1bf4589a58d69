// A menu item that says more than its title to a screen reader: an item shown but not choosable
// tells why in its accessible description. Such an item is read through an interface of our own
// that otherwise reads as the platform's menu items do (name, state, place, press action).
#pragma once

class QAction;
class QString;

namespace corvane::platform::qt {

void setMenuItemDescription(QAction& action, const QString& description);

} // namespace corvane::platform::qt
