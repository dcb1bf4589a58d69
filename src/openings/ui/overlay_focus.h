// The keyboard stays inside an overlay laid over the explorer (the note editor, the PGN
// browser): Tab and Shift+Tab go round its own controls instead of reaching the screen behind.
#pragma once

class QWidget;

namespace corvane::openings::ui {

// Moves the focus to the overlay's next (or previous) visible control that takes it from the
// keyboard, round from the last to the first; always handles the key.
bool focusNextInOverlay(QWidget* overlay, bool next);

} // namespace corvane::openings::ui
