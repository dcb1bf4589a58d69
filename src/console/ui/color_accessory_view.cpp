/*
 * Paints a fixed-size box in one colour, repainted whenever setSwatch stores a new one.
 */
#include "console/ui/color_accessory_view.h"

#include "platform/qt/qt_color.h"

#include <QPainter>

namespace corvane::console::ui {

ColorAccessoryView::ColorAccessoryView(QWidget* parent)
    : QWidget(parent)
{
    // Fixed to the hint, so a table row's layout can neither stretch nor squeeze the swatch.
    setFixedSize(sizeHint());
}

void ColorAccessoryView::setSwatch(const platform::Color& color)
{
    swatch_ = color;
    update();
}

QSize ColorAccessoryView::sizeHint() const
{
    return QSize(160, 40);
}

void ColorAccessoryView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), platform::qt::toQColor(swatch_));
}

} // namespace corvane::console::ui
