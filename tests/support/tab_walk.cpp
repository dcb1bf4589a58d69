/*
 * Presses Tab for real and judges the path the focus takes. tabWalk records the widgets that get
 * the focus, readingOrderFaults turns that list into lines of text, and goesBack decides for two
 * neighbours in the list whether the step runs against the reading order. The widgets must be
 * shown in an active window, since the focus is read from QApplication.
 */
#include "support/tab_walk.h"

#include "support/accessible_names.h"

#include <QApplication>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace corvane::testing {

namespace {

    QString describe(QWidget* widget)
    {
        QString name = accessibleName(widget);
        if (name.isEmpty())
            name = QString::fromLatin1(widget->metaObject()->className());
        const QRect r(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
        return QStringLiteral("\"%1\" at %2,%3 %4x%5")
            .arg(name.left(40))
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    }

    // The part of `common` that holds `widget`: the child of `common` on its way up.
    QWidget* partOf(QWidget* common, QWidget* widget)
    {
        // `common` must be a true ancestor of `widget`; otherwise the climb runs past the
        // top-level widget into null.
        while (widget->parentWidget() != common)
            widget = widget->parentWidget();
        return widget;
    }

    QWidget* commonHolder(QWidget* a, QWidget* b)
    {
        for (QWidget* holder = a->parentWidget(); holder != nullptr;
             holder = holder->parentWidget()) {
            if (holder->isAncestorOf(b))
                return holder;
        }
        return nullptr;
    }

    // Whether Tab going from `from` to `to` goes back against the reading order.
    bool goesBack(QWidget* from, QWidget* to)
    {
        // A holder comes before what it holds, so stepping out to it is a step back and stepping
        // into it is not.
        if (to->isAncestorOf(from))
            return true;
        if (from->isAncestorOf(to))
            return false;
        QWidget* common = commonHolder(from, to);
        // No common holder, as with two separate windows, means the places cannot be compared.
        if (common == nullptr)
            return false;
        const QRect a = partOf(common, from)->geometry();
        const QRect b = partOf(common, to)->geometry();
        // Overlap of the two vertical spans. Spans 10 to 40 and 30 to 60 give 40 - 30 = 10, so
        // they share a row and x decides; spans that only touch give 0 and count as two rows.
        const int sharedHeight
            = std::min(a.y() + a.height(), b.y() + b.height()) - std::max(a.y(), b.y());
        if (sharedHeight > 0)
            return b.x() < a.x() || (b.x() == a.x() && b.y() < a.y());
        return b.y() < a.y();
    }

    bool takesTab(QWidget* widget)
    {
        return widget->isVisible() && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
            && widget->focusProxy() == nullptr;
    }

} // namespace

QList<QWidget*> tabWalk(QWidget* start, int presses)
{
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget*> reached { QApplication::focusWidget() };
    for (int i = 0; i < presses && reached.back() != nullptr; ++i) {
        QTest::keyClick(reached.back(), Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        // A page of links takes Tab from link to link before it lets the keyboard go on.
        if (next == reached.back())
            continue;
        // The repeated widget, or null when the focus is lost, is still appended, so a closed
        // round ends with the widget it began with.
        const bool seen = next == nullptr || reached.contains(next);
        reached << next;
        if (seen)
            break;
    }
    return reached;
}

QStringList readingOrderFaults(QWidget* root, QWidget* start)
{
    QStringList faults;
    const QList<QWidget*> walk = tabWalk(start);
    if (walk.front() != start)
        faults << QStringLiteral("Tab cannot start at ") + describe(start);
    if (walk.back() != walk.front()) {
        faults << QStringLiteral("Tab does not come round to the first control but ends at ")
                + (walk.back() != nullptr ? describe(walk.back()) : QStringLiteral("nothing"));
    }
    // Collected apart because the one expected return to the top cannot be told from a wrong step;
    // with two or more, the whole lot is reported.
    QStringList back;
    for (qsizetype i = 0; i + 1 < walk.size(); ++i) {
        // A null focus ends the walk, so only the last entry can be null.
        if (walk[i + 1] != nullptr && goesBack(walk[i], walk[i + 1]))
            back << QStringLiteral("Tab goes back from %1 to %2")
                        .arg(describe(walk[i]), describe(walk[i + 1]));
    }
    // Going round, Tab goes back up once.
    if (back.size() > 1)
        faults << back;
    // findChildren leaves out the root itself.
    QList<QWidget*> controls = root->findChildren<QWidget*>();
    controls.prepend(root);
    for (QWidget* control : controls) {
        if (takesTab(control) && control->window() == root->window() && !walk.contains(control))
            faults << QStringLiteral("Tab never reaches ") + describe(control);
    }
    return faults;
}

} // namespace corvane::testing
