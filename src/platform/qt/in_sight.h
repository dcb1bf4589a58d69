// What of a widget is in sight: the part that lies inside the widget and every widget around it
// up to its window, so neither scrolled out of a view nor cut off by a parent. Whatever has the
// keyboard is brought into sight: every scroll area around it scrolls, innermost first, until it
// lies wholly in view, and a part larger than a view shows its top left corner there. A widget
// that draws its own elements (DrawnElements) has the element under its keyboard cursor brought
// into sight, a text field or list its cursor or current row as well as itself.
#pragma once

#include <QRect>

class QWidget;

namespace corvane::platform::qt {

// The part of `rect` (in `widget`'s coordinates) in sight, in the same coordinates; empty when
// none of it is.
QRect partInSight(const QWidget* widget, const QRect& rect);

// Whether the part at `rect` of `widget` reads as showing: across and down, at least half of it
// is in sight, or it fills the view it shows in (a part larger than that view; the view is the
// innermost scroll area's around it, else its window).
bool showsInSight(const QWidget* widget, const QRect& rect);

// Scrolls every scroll area around `widget` so that `rect` (its coordinates) lies in sight.
void bringIntoSight(QWidget* widget, const QRect& rect);

// A notice that appeared is brought into sight, as far as whatever has the keyboard stays in
// sight.
void bringNoticeIntoSight(QWidget* notice);

// Once per process: the widget that takes the keyboard is brought into sight once the event that
// gave it the keyboard is done (after a scroll area's own scrolling), and brought back into sight
// when a widget around it changes size (a smaller window).
void keepKeyboardInSight();

} // namespace corvane::platform::qt
