/*
 * Draws the move, the mark squares and the present mark from the control bar's state, and turns
 * mouse, keyboard and screen reader input into marks. These inputs all end in markWith, which
 * changes the bar object and then refreshes the view, so the view keeps no copy of the mark; its
 * own state is the square the keyboard is on. Positions are worked out afresh from the widget's
 * height for drawing, clicks and accessibility alike, which keeps them in agreement.
 */
#include "openings/ui/control_bar_view.h"

#include "openings/book_list.h"
#include "platform/qt/alert.h"
#include "platform/qt/localized_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace corvane::openings::ui {

namespace {

    using platform::qt::localizedText;

    // current_ is a position in this array. The code also reaches that position as a mark's value
    // less one, so this array, the names below and the enum must keep the same order, with the
    // enum counting from 1.
    constexpr std::array<MoveMark, 4> kMarks { MoveMark::Green, MoveMark::Yellow, MoveMark::Red,
        MoveMark::Gray };
    constexpr const char* kMarkNames[] = { "Green", "Yellow", "Red", "Gray" };
    // Element 0 is the move, 1 to 4 the mark squares, 5 the present mark.
    constexpr int kFirstMarkElement = 1;
    constexpr int kChosenElement = 5;

    QColor markColour(MoveMark mark)
    {
        switch (mark) {
        case MoveMark::Green:
            return QColor(0, 255, 0);
        case MoveMark::Yellow:
            return QColor(255, 255, 0);
        case MoveMark::Red:
            return QColor(255, 0, 0);
        case MoveMark::Gray:
            break;
        }
        return QColor(128, 128, 128);
    }

    QString markName(MoveMark mark)
    {
        return localizedText(kMarkNames[static_cast<int>(mark) - 1]);
    }

} // namespace

ControlBarView::ControlBarView(ControlBar& bar, QWidget* parent)
    : QWidget(parent)
    , bar_(bar)
    , noteButton_(new QPushButton(this))
{
    platform::qt::installDrawnElementsAccessibility();
    setAccessibleName(localizedText("Control bar"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    refresh();
}

void ControlBarView::setOnNoteClicked(std::function<void()> clicked)
{
    // Drops the handler set before; without this, a second call would leave both running on one
    // click.
    disconnect(noteButton_, nullptr, this, nullptr);
    connect(noteButton_, &QPushButton::clicked, this, std::move(clicked));
}

void ControlBarView::refresh()
{
    noteButton_->setText(QString::fromStdString(bar_.noteButtonTitle()));
    // The button is placed here as well as retitled, because resizeEvent relies on refresh for its
    // layout.
    const ControlBarGeometry g = barGeometry();
    noteButton_->setGeometry(g.noteX + 4, g.controlY, g.noteWidth, g.controlHeight);
    // The squares take the keyboard only while there is a move to mark.
    setFocusPolicy(bar_.lastMove().empty() ? Qt::NoFocus : Qt::StrongFocus);
    platform::qt::notifyElementsChanged(this);
    update();
}

ControlBarGeometry ControlBarView::barGeometry() const
{
    return controlBarGeometry(height());
}

QRect ControlBarView::markRect(int k) const
{
    const ControlBarGeometry g = barGeometry();
    return QRect(g.markX[static_cast<std::size_t>(k)], g.controlY, g.squareWidth, g.controlHeight);
}

void ControlBarView::markWith(MoveMark mark)
{
    bar_.mark(mark);
    // Refreshes first, so the bar is up to date when a failure message appears.
    refresh();
    if (!bar_.storeFailure().empty())
        platform::qt::showAlert(
            this, localizedText("Mark not stored"), QString::fromStdString(bar_.storeFailure()));
}

void ControlBarView::paintEvent(QPaintEvent*)
{
    // With no move on view, only the white background and the note button are seen.
    if (bar_.lastMove().empty())
        return;
    QPainter painter(this);
    const ControlBarGeometry g = barGeometry();
    for (int k = 0; k < 4; ++k)
        painter.fillRect(markRect(k), markColour(kMarks[static_cast<std::size_t>(k)]));
    painter.fillRect(QRect(g.chosenX, g.controlY, g.squareWidth, g.controlHeight),
        markColour(bar_.preferredChoice()));
    QFont courier(QStringLiteral("Courier"));
    courier.setPixelSize(g.fontSize);
    painter.setFont(courier);
    painter.setPen(Qt::black);
    // drawText takes a baseline, not a top edge: y centres the text's height and 0.8 of the font
    // size leads down to the baseline. A bar 40 high with font size 20 gives y = 10 and a baseline
    // at 26.
    const double y = (height() - g.fontSize) * 0.5;
    painter.drawText(
        QPointF(g.moveTextX, y + g.fontSize * 0.8), QString::fromStdString(bar_.moveText()));
    painter.drawText(QPointF(g.setToTextX, y + g.fontSize * 0.8), localizedText("Set To "));
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 3));
        // The inset keeps the whole 3 pixel frame inside the square.
        painter.drawRect(markRect(current_).adjusted(1, 1, -2, -2));
    }
}

void ControlBarView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    refresh();
}

void ControlBarView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Only x is tested, so a click level with the squares or above or below them counts alike.
    if (const auto mark = bar_.markAt(barGeometry(), event->position().x())) {
        current_ = static_cast<int>(*mark) - 1;
        markWith(*mark);
    }
    update();
}

void ControlBarView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Stops at the ends instead of wrapping: Left on green stays at 0, Right on gray stays at
        // 3.
        current_ = std::clamp(current_ + (event->key() == Qt::Key_Left ? -1 : 1), 0, 3);
        update();
        platform::qt::notifyElementFocus(this, focusedElement());
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        markWith(kMarks[static_cast<std::size_t>(current_)]);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

QString ControlBarView::elementName(int index) const
{
    if (index == 0)
        return QString::fromStdString(bar_.moveText());
    if (index == kChosenElement)
        return localizedText("Set To ") + markName(bar_.preferredChoice());
    // Elements count from the move text, so index 2 is kMarks[1], yellow.
    return markName(kMarks[static_cast<std::size_t>(index - kFirstMarkElement)]);
}

QRect ControlBarView::elementRect(int index) const
{
    // The element count stays 6 without a move; the elements then have empty rectangles and cannot
    // be pressed.
    if (bar_.lastMove().empty())
        return {};
    const ControlBarGeometry g = barGeometry();
    if (index == 0)
        return QRect(g.moveTextX, g.controlY, g.markX[0] - g.moveTextX, g.controlHeight);
    if (index == kChosenElement)
        return QRect(
            g.setToTextX, g.controlY, g.chosenX + g.squareWidth - g.setToTextX, g.controlHeight);
    return markRect(index - kFirstMarkElement);
}

QAccessible::Role ControlBarView::elementRole(int index) const
{
    if (index >= kFirstMarkElement && index < kChosenElement)
        return QAccessible::Button;
    return QAccessible::StaticText;
}

bool ControlBarView::elementPressable(int index) const
{
    return elementRole(index) == QAccessible::Button && !bar_.lastMove().empty();
}

void ControlBarView::pressElement(int index)
{
    if (!elementPressable(index))
        return;
    // Moves the keyboard's square to the pressed one, as a mouse click does: element 3 gives 2,
    // red.
    current_ = index - kFirstMarkElement;
    markWith(kMarks[static_cast<std::size_t>(current_)]);
}

int ControlBarView::focusedElement() const
{
    return kFirstMarkElement + current_;
}

} // namespace corvane::openings::ui
