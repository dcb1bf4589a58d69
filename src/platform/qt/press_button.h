// A push button that acts when it is pressed, not on release, as the buttons over a board do: by
// the mouse, by Space or Return, and by a screen reader's press action, once for every press
// however quickly the presses follow each other. Connect to `pressed`. Qt's own press action
// animates a click for a tenth of a second and drops a press of the same button that comes while
// that click still animates; an event loop kept busy (a long game's scroll-back being replayed at
// every arrow) stretches that time, so a reader's quick presses were lost.
#pragma once

#include <QPushButton>

namespace corvane::platform::qt {

class PressButton : public QPushButton {
    Q_OBJECT
public:
    explicit PressButton(const QString& text, QWidget* parent = nullptr);
};

} // namespace corvane::platform::qt
