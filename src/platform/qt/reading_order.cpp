#include "platform/qt/reading_order.h"

#include <QWidget>

#include <algorithm>

namespace corvane::platform::qt {

void chain(QWidget* first, QWidget* second)
{
    // Qt leaves a widget that takes no focus where it is: one that takes it later (a bar that
    // gets a move to show) must already stand in its place, so each is lent Tab focus for the
    // moment.
    const Qt::FocusPolicy firstPolicy = first->focusPolicy();
    const Qt::FocusPolicy secondPolicy = second->focusPolicy();
    if (firstPolicy == Qt::NoFocus)
        first->setFocusPolicy(Qt::TabFocus);
    if (secondPolicy == Qt::NoFocus)
        second->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(first, second);
    first->setFocusPolicy(firstPolicy);
    second->setFocusPolicy(secondPolicy);
}

std::vector<QWidget*> tabStopsWithin(QWidget* widget)
{
    if (widget->focusPolicy() & Qt::TabFocus)
        return { widget };
    // The whole ring is read: once ordered, the controls inside need not follow their holder.
    std::vector<QWidget*> stops;
    for (QWidget* next = widget->nextInFocusChain(); next != widget;
         next = next->nextInFocusChain()) {
        if (widget->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus))
            stops.push_back(next);
    }
    if (stops.empty())
        stops.push_back(widget);
    return stops;
}

void orderTabStopsByPlace(QWidget* after, std::vector<TabStop> stops)
{
    std::erase_if(stops, [](const TabStop& stop) { return stop.place == nullptr; });
    const auto top = [](const TabStop& stop) { return stop.place->geometry().top(); };
    std::stable_sort(stops.begin(), stops.end(),
        [&top](const TabStop& a, const TabStop& b) { return top(a) < top(b); });
    for (auto row = stops.begin(); row != stops.end();) {
        const QRect first = row->place->geometry();
        const auto end = std::find_if(row, stops.end(),
            [&](const TabStop& stop) { return top(stop) - first.top() > first.height() / 2; });
        std::stable_sort(row, end, [](const TabStop& a, const TabStop& b) {
            return a.place->geometry().left() < b.place->geometry().left();
        });
        row = end;
    }
    QWidget* previous = after;
    for (const TabStop& stop : stops) {
        for (QWidget* focus : stop.focus) {
            if (focus == nullptr)
                continue;
            if (previous != nullptr)
                chain(previous, focus);
            previous = focus;
        }
    }
}

} // namespace corvane::platform::qt
