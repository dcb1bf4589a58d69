/*
 * Paints a push button as the style's bevel with the stored colour filled over its contents area,
 * so no text or icon is drawn. showColor stores the colour and schedules the repaint that reads
 * it.
 */
#include "settings/ui/square_color_button.h"

#include "platform/qt/qt_color.h"
#include "platform/qt/spoken_color.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace corvane::settings::ui {

SquareColorButton::SquareColorButton(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void SquareColorButton::showColor(const platform::Color& color)
{
    color_ = color;
    setAccessibleDescription(platform::qt::spokenColor(color));
    update();
}

void SquareColorButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const QRect swatch = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.fillRect(swatch, platform::qt::toQColor(color_));
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so a 20 by 20
    // swatch is outlined as 19 by 19.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace corvane::settings::ui
