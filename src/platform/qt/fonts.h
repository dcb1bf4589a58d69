// The font families the screens ask for by name ("Courier" for consoles, "Arial" for tab titles)
// map to the Liberation fonts where the originals are not installed.
#pragma once

namespace corvane::platform::qt {

// Call once after the QApplication exists and before any widget is made.
void installFontSubstitutions();

} // namespace corvane::platform::qt
