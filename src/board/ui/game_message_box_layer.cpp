#include "board/ui/game_message_box_layer.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvane::board::ui {

namespace {

    // Clocks count tenths near the end; the picture follows them.
    constexpr int kRedrawMilliseconds = 100;
    // White over the board, enough to set the box apart and leave every text readable.
    constexpr int kDimAlpha = 90;

} // namespace

GameMessageBoxLayer::GameMessageBoxLayer(QWidget* board, QWidget* parent)
    : QWidget(parent)
    , board_(board)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    redraw_.setInterval(kRedrawMilliseconds);
    connect(&redraw_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void GameMessageBoxLayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (board_) {
        // The board is hidden under the layer; it draws itself here all the same.
        const QPoint at = board_->mapTo(parentWidget(), QPoint(0, 0)) - pos();
        board_->render(&painter, at);
    }
    painter.fillRect(rect(), QColor(255, 255, 255, kDimAlpha));
}

void GameMessageBoxLayer::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (touched_)
        touched_();
}

void GameMessageBoxLayer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    redraw_.start();
}

void GameMessageBoxLayer::hideEvent(QHideEvent* event)
{
    redraw_.stop();
    QWidget::hideEvent(event);
}

} // namespace corvane::board::ui
