/*
 * Lists the overlay's keyboard-reachable controls in tab order and focuses the neighbour of the
 * focused one, wrapping at both ends.
 */
#include "openings/ui/overlay_focus.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace corvane::openings::ui {

bool focusNextInOverlay(QWidget* overlay, bool next)
{
    std::vector<QWidget*> controls;
    // The overlay's own tab chain, from its first child round to itself.
    for (QWidget* w = overlay->nextInFocusChain(); w != overlay; w = w->nextInFocusChain()) {
        if (overlay->isAncestorOf(w) && w->isVisibleTo(overlay) && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus))
            controls.push_back(w);
    }
    if (controls.empty())
        return true;
    const auto current = std::find(controls.begin(), controls.end(), overlay->focusWidget());
    // If none of the listed controls has the focus, either direction lands on the first one.
    std::size_t index = 0;
    if (current != controls.end()) {
        const std::size_t at = static_cast<std::size_t>(current - controls.begin());
        // Adding the size before subtracting keeps the unsigned index from underflowing: with
        // three controls, going back from 0 gives (0 + 3 - 1) % 3 = 2.
        index = next ? (at + 1) % controls.size() : (at + controls.size() - 1) % controls.size();
    }
    controls[index]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace corvane::openings::ui
