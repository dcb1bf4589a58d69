// The fonts the screens rely on: the families they ask for by name ("Courier" for consoles,
// "Arial" for tab titles) map to the Liberation fonts where the originals are not installed, and
// the program's own font of control pictures stands in wherever the chosen font lacks them, so
// the stand-ins shown for control characters in other people's text are drawn, not boxes.
#pragma once

namespace corvane::platform::qt {

// Call once after the QApplication exists and before any widget is made.
void installFontSubstitutions();

} // namespace corvane::platform::qt
