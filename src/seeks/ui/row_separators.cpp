/*
 * Fills a widget with white and draws a grey line on the last pixel row of each height: heights 40
 * and 60 give lines at y 39 and 99.
 */
#include "seeks/ui/row_separators.h"

#include <QPainter>
#include <QWidget>

namespace corvane::seeks::ui {

void paintRowSeparators(QWidget& widget, const std::vector<int>& rowHeights)
{
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), Qt::white);
    int y = 0;
    for (const int height : rowHeights) {
        y += height;
        painter.fillRect(QRect(15, y - 1, widget.width() - 15, 1), QColor(200, 199, 204));
    }
}

} // namespace corvane::seeks::ui
