// A drop-down list (QComboBox) as a screen reader meets it: named by its label (its accessible
// name, else the label that has it as buddy), its chosen entry being its value. Qt's own
// interface names a drop-down list by its chosen entry on this platform, so a reader would hear
// "Chess" where the screen says "Variant". A list without any name keeps that entry as its name.
#pragma once

namespace corvane::platform::qt {

// Registers it once per process; call before the lists are shown.
void installComboBoxAccessibility();

} // namespace corvane::platform::qt
