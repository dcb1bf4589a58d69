/*
 * Walks the accessibility tree below a widget, parents before children, and collects a line for
 * each item whose state matches. Both searches share the walk and differ only in their test.
 */
#include "support/accessible_tree.h"

#include <QAccessible>
#include <QWidget>

#include <functional>

namespace corvane::testing {

namespace {

    void walk(QAccessibleInterface* item, const std::function<void(QAccessibleInterface*)>& visit,
        int depth = 0)
    {
        // The depth limit ends the walk even if an item turns up among its own descendants.
        // Missing and invalid items are passed over together with what lies below them.
        if (item == nullptr || !item->isValid() || depth > 64)
            return;
        visit(item);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), visit, depth + 1);
    }

    QString describe(QAccessibleInterface* item)
    {
        return item->text(QAccessible::Name) + " (" + QString::number(item->role()) + ")";
    }

} // namespace

QStringList focusedItems(QWidget* root)
{
    QStringList found;
    walk(QAccessible::queryAccessibleInterface(root), [&found](QAccessibleInterface* item) {
        if (item->state().focused)
            found << describe(item);
    });
    return found;
}

QStringList showingItemsNamed(QWidget* root, const QString& text)
{
    QStringList found;
    walk(QAccessible::queryAccessibleInterface(root), [&](QAccessibleInterface* item) {
        const QAccessible::State state = item->state();
        // An empty text matches every showing item.
        if (!state.invisible && !state.offscreen && item->text(QAccessible::Name).contains(text))
            found << describe(item);
    });
    return found;
}

} // namespace corvane::testing
