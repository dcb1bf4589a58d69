/*
 * Walks the window's focus chain for a control to take the keyboard, and tells whether a tab bar
 * outside a page has it.
 */
#include "platform/qt/focus_within.h"

#include <QApplication>
#include <QTabBar>
#include <QWidget>

namespace corvane::platform::qt {

bool moveFocusWithin(QWidget* container, bool next)
{
    // The container remembers its last focused descendant even while the keyboard is elsewhere;
    // without one the walk starts at the container itself.
    QWidget* current = container->focusWidget() != nullptr ? container->focusWidget() : container;
    QWidget* candidate = current;
    // The chain is a ring through the whole window; one turn is enough.
    for (int steps = 0; steps < 1000; ++steps) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == nullptr || candidate == current)
            return false;
        // isVisibleTo() looks no higher than the container, so a control counts even while the
        // container itself is hidden.
        if (container->isAncestorOf(candidate) && candidate->isVisibleTo(container)
            && candidate->isEnabled() && (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool keyboardOnTabBarOutside(const QWidget* page)
{
    const QWidget* focus = QApplication::focusWidget();
    return qobject_cast<const QTabBar*>(focus) != nullptr && !page->isAncestorOf(focus);
}

} // namespace corvane::platform::qt
