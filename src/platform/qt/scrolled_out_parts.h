// The parts of a scrolled page (rows, groups) that a sighted user cannot see are hidden, so a
// screen reader is not told they are showing; each keeps its place in the page. A part that holds
// no other part counts as seen when at least half of it lies in view (or it fills the view); one
// that holds others, while any of it does. The part that holds the keyboard stays, and Tab and
// Shift+Tab, pressed in the area or anywhere else in its window, first scroll the next part into
// view, so the keyboard still walks every part in turn.
#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QScrollArea;
class QWidget;

namespace corvane::platform::qt {

class ScrolledOutParts : public QObject {
    Q_OBJECT
public:
    // `parts` lie inside the area's page, outer parts before the parts they hold. The helper
    // belongs to the area's owner, which deletes it before the area.
    ScrolledOutParts(QScrollArea& area, std::vector<QWidget*> parts);

    // Shows the parts that lie in the view now, hides the others.
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Scrolls the part that Tab (`next`) or Shift+Tab would reach next into view, when it is
    // hidden because it lies out of view; the window's focus walk then stops on it.
    void revealNeighbour(bool next);
    // The innermost part, not shown now, that holds `widget`; none when no part holds it.
    QWidget* hiddenPartHolding(const QWidget* widget) const;

    QScrollArea& area_;
    QWidget* viewport_ = nullptr;
    std::vector<QPointer<QWidget>> parts_;
    // Whether the part at the same place holds other parts.
    std::vector<bool> holdsParts_;
};

} // namespace corvane::platform::qt
