#include "platform/qt/reading_order.h"

#include <QWidget>

#include <algorithm>

namespace corvane::platform::qt {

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
            if (previous != nullptr && focus != nullptr)
                QWidget::setTabOrder(previous, focus);
            if (focus != nullptr)
                previous = focus;
        }
    }
}

} // namespace corvane::platform::qt
