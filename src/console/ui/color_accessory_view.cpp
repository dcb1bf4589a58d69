#include "console/ui/color_accessory_view.h"

#include <QPainter>

namespace corvane::console::ui {

ColorAccessoryView::ColorAccessoryView(QWidget* parent)
    : QWidget(parent)
{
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
    painter.fillRect(rect(), QColor(swatch_.red, swatch_.green, swatch_.blue, swatch_.alpha));
}

} // namespace corvane::console::ui
