// A drop-down list (QComboBox) as a screen reader meets it on this desktop: its name is its
// chosen entry (or the text of an editable list), and it is labelled by the label that has it as
// buddy, as Qt's own interface does on Linux; readers say "Variant, Chess" from the two, and a
// choice changed is told as the list's new name. A list that shows nothing is named by its label.
// Its entries show only while they are open.
#pragma once

namespace corvane::platform::qt {

// Registers it once per process; call before the lists are shown.
void installComboBoxAccessibility();

} // namespace corvane::platform::qt
