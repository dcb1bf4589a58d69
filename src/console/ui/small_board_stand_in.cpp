/*
 * Paints a game record as a heading line with an 8 by 8 grid of squares under it. The painting
 * reads the game and the settings afresh each time through the pointers the widget holds. Storing
 * either pointer does not itself ask for a repaint, so the owner must do that after a change. A
 * null game and a game with an empty number are treated alike: the heading says so and no squares
 * are drawn.
 */
#include "console/ui/small_board_stand_in.h"

#include "session/game_state.h"
#include "settings/shared_settings.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvane::console::ui {

namespace {
    QColor toQColor(const platform::Color& color)
    {
        return QColor(color.red, color.green, color.blue, color.alpha);
    }

    // Indexed by piece code: empty, White pawn to king, Black pawn to king.
    const char16_t figures[] = { u' ', u'\u2659', u'\u2658', u'\u2657', u'\u2656', u'\u2655',
        u'\u2654', u'\u265F', u'\u265E', u'\u265D', u'\u265C', u'\u265B', u'\u265A' };

    QString player(const std::string& name, const std::string& rating)
    {
        QString text = QString::fromStdString(name);
        if (!rating.empty())
            text += QStringLiteral(" (%1)").arg(QString::fromStdString(rating));
        return text;
    }
}

SmallBoardStandIn::SmallBoardStandIn(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Observation board"));
}

QString SmallBoardStandIn::heading() const
{
    if (!mygame_ || mygame_->gameNumber().empty())
        return QStringLiteral("No game");
    // One arg() call with all three texts fills them in together, so a "%2" inside a player's name
    // is not taken for a place marker.
    return QStringLiteral("%1: %2 - %3")
        .arg(QString::fromStdString(mygame_->gameNumber()),
            player(mygame_->whiteName(), mygame_->whiteELO()),
            player(mygame_->blackName(), mygame_->blackELO()));
}

void SmallBoardStandIn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const int headingHeight = 30;
    painter.setPen(Qt::white);
    painter.drawText(
        QRect(4, 0, width() - 8, headingHeight), Qt::AlignVCenter | Qt::AlignLeft, heading());
    if (!mygame_ || mygame_->gameNumber().empty())
        return;
    // The shorter side decides: a widget of 320 by 350 leaves 320 by 320 under the heading and
    // gives squares of 40.
    const double side = std::min(width(), height() - headingHeight) / 8.0;
    if (side <= 0)
        return;
    const QColor light
        = mySettings_ ? toQColor(mySettings_->currentLightSquareColor()) : QColor(220, 240, 255);
    const QColor dark
        = mySettings_ ? toQColor(mySettings_->currentDarkSquareColor()) : QColor(14, 114, 199);
    QFont font = painter.font();
    // A pixel size must be above zero, and a side of 1 would round down to 0.
    font.setPixelSize(std::max(1, static_cast<int>(side * 0.8)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const auto& board = mygame_->board();
    for (int square = 0; square < 64; ++square) {
        const int row = square / 8;
        const int column = square % 8;
        const QRectF cell(column * side, headingHeight + row * side, side, side);
        // Square 0, top left, has row plus column 0 and is light; so is square 63, with 7 + 7 =
        // 14.
        painter.fillRect(cell, (row + column) % 2 == 0 ? light : dark);
        const auto code = board[static_cast<std::size_t>(square)];
        // This range check also guards the index into figures, which has 13 entries.
        if (code > 0 && code <= 12)
            painter.drawText(cell, Qt::AlignCenter, QString(QChar(figures[code])));
    }
}

void SmallBoardStandIn::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

} // namespace corvane::console::ui
