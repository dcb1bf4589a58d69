/*
 * Lays the promotion choices out in a row, paints them and reports the one taken. Mouse, keyboard
 * and screen reader all end in choose, which passes the piece to the chosen_ callback. The picker
 * does not close itself: its owner reacts to the callbacks and takes it away with
 * closePromotionPicker. Painting, element rectangles and mouse hits share cells(), so they stay in
 * step when the widget is resized.
 */
#include "chessboard/ui/promotion_picker.h"

#include "chess/board.h"
#include "chessboard/piece_images.h"
#include "chessboard/ui/board_image_cache.h"
#include "platform/qt/localized_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace corvane::chessboard::ui {

PromotionPicker::PromotionPicker(
    const PromotionChoices& choices, int pieceType, BoardImageCache& images, QWidget* parent)
    : QWidget(parent)
    , choices_(choices)
    , pieceType_(pieceType)
    , images_(images)
{
    platform::qt::installDrawnElementsAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(platform::qt::localizedText("Promotion"));
}

void PromotionPicker::setOnChosen(std::function<void(int32_t)> chosen)
{
    chosen_ = std::move(chosen);
}

void PromotionPicker::setOnCancelled(std::function<void()> cancelled)
{
    cancelled_ = std::move(cancelled);
}

PromotionCells PromotionPicker::cells() const
{
    return promotionCells(width(), height(), choices_.count());
}

QString PromotionPicker::elementName(int index) const
{
    return QString::fromStdString(choices_.description(index));
}

QRect PromotionPicker::elementRect(int index) const
{
    const PromotionCells c = cells();
    // The cells are squares side by side: with boardX 20 and squareX 60, index 2 starts at x 140.
    return QRect(c.boardX + index * c.squareX, 0, c.squareX, c.squareX);
}

void PromotionPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const qreal scale = devicePixelRatioF();
    for (int i = 0; i < choices_.count(); ++i) {
        const QRect cell = elementRect(i);
        const QPixmap& piece
            = images_.piece(pieceImageName(pieceType_, choices_.pieceCode(i)), cell.size(), scale);
        if (!piece.isNull())
            painter.drawPixmap(cell.topLeft(), piece);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 3));
        // The inset keeps the 3-pixel pen inside the cell: in a 60-pixel cell at 0 it covers
        // pixels 0 to 59.
        painter.drawRect(elementRect(current_).adjusted(1, 1, -2, -2));
    }
}

void PromotionPicker::mousePressEvent(QMouseEvent* event)
{
    // An ignored press would go on to the board beneath, which takes a press during a promotion as
    // a cancel.
    event->accept();
}

void PromotionPicker::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Only the x counts; borders and the margins beside the pieces choose nothing.
    const int position = promotionPositionAt(cells(), choices_.count(), event->position().x());
    if (position >= 0)
        choose(position);
}

void PromotionPicker::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        moveCurrent(current_ - 1);
        return;
    case Qt::Key_Right:
        moveCurrent(current_ + 1);
        return;
    case Qt::Key_Home:
        moveCurrent(0);
        return;
    case Qt::Key_End:
        moveCurrent(choices_.count() - 1);
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose(current_);
        return;
    case Qt::Key_Escape:
        if (cancelled_)
            cancelled_();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PromotionPicker::moveCurrent(int position)
{
    // The ends do not wrap: with 4 choices, Right on index 3 stays there. The clamp needs at least
    // one choice.
    current_ = std::clamp(position, 0, choices_.count() - 1);
    update();
    platform::qt::notifyElementFocus(this, current_);
}

void PromotionPicker::choose(int position)
{
    const int32_t piece = choices_.promotion(position);
    // An empty piece is not reported, so the picker stays open.
    if (piece != chess::piece::empty && chosen_)
        chosen_(piece);
}

void closePromotionPicker(QPointer<PromotionPicker>& picker, QWidget& board)
{
    if (!picker)
        return;
    // Hiding the picker takes the focus from it, so this has to be asked first.
    const bool hadFocus = picker->hasFocus();
    picker->hide();
    picker->deleteLater();
    // Cleared at once rather than at the later deletion, so a second call finds nothing to do.
    picker = nullptr;
    if (hadFocus)
        board.setFocus(Qt::OtherFocusReason);
}

} // namespace corvane::chessboard::ui
