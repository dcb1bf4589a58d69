// A one-line text field as a screen reader meets it: its text (starred in a password field), its
// cursor and selection, each character's place and editing through the text interfaces, as Qt's
// own interface gives them; showing only while at least half of it is in sight (in_sight.h).
// Registered by installControlAccessibility().
#pragma once

class QAccessibleInterface;
class QLineEdit;

namespace corvane::platform::qt {

QAccessibleInterface* makeLineEditAccessible(QLineEdit* field);

} // namespace corvane::platform::qt
