// A screen one subsystem builds and another lays over its own, as the Board tab lays the play
// screen, the openings explorer and the analysis panel over its board. The host places, shows,
// lays out and closes it without knowing its subsystem; it tells the panel when the panel comes
// on screen, leaves it, and when the host's frame changes.
#pragma once

#include <QWidget>

namespace corvane::platform::qt {

class HostedPanel : public QWidget {
public:
    using QWidget::QWidget;

    // The panel is on screen again (the host appeared, or the panel was just opened): its board
    // takes the current background and redraws.
    virtual void panelAppeared() { }
    // The panel leaves the screen (the host is left, or the panel closes): a running engine stops.
    virtual void panelDisappeared() { }
    // The host's frame changed: the panel lays out its board and buttons for its new size.
    virtual void layoutPanel() { }
};

} // namespace corvane::platform::qt
