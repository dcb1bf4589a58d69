// Qt's standard controls as a screen reader meets them: push buttons, check boxes, radio buttons,
// labels, group boxes and one-line text fields read, act and relate as Qt's own interfaces make
// them do, and report showing only while they are in sight: one scrolled out of a page's view, or
// cut by more than half, is off screen, and a control partly in sight has the part in sight as
// its place on screen, so a reader's pointer sent to its middle meets it. Qt's own interfaces
// take showing from visibility alone, and a control hidden while out of view would fight the
// screens that show and hide their controls themselves.
#pragma once

namespace corvane::platform::qt {

// Registers them once per process, for these classes and any class derived from them that has
// no interface of its own; call before the controls are shown.
void installControlAccessibility();

} // namespace corvane::platform::qt
