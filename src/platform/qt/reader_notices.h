// The one way accessibility notices reach a running screen reader, Qt's own and ours alike: the
// platform's bridge while a reader listens, or a listener a test sets in its place. On the way a
// focus notice is made to name the one element that reports the focus: a widget whose item has
// the keyboard (a square, a row, a tab) stands for that item, and a notice for an element that
// does not report the focus (the widget that just lost it, a list's current row while another
// widget has the keyboard) is dropped. Focus notices wait for the end of the event-loop turn and
// only the last is told, if its element still reports the focus then, so a step of the keyboard
// is one focus notice however many widgets the keyboard passed through.
#pragma once

#include <QAccessible>

#include <functional>

namespace corvane::platform::qt {

// Makes every notice of the process pass here; once per process, before the widgets are shown.
void installReaderNotices();

// Where notices go instead of the platform's bridge (a test's stand-in for a reader: Qt tells
// nothing while no reader listens, and the offscreen platform has none). Returns the listener it
// replaces.
using NoticeListener = std::function<void(QAccessibleEvent&)>;
NoticeListener listenToNotices(NoticeListener listener);

// Whether a reader listens, or a stand-in does.
bool readersListen();

// Tells a running reader, or the stand-in, of `event`, a focus notice as said above (once the
// event loop turns).
void tellReaders(QAccessibleEvent& event);

// The item of `widget` (an element without an object of its own: a square, a row, a tab) that
// reports the focus; null when none does.
QAccessibleInterface* focusedItemOf(const QAccessibleInterface& widget);

} // namespace corvane::platform::qt
