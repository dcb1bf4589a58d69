/*
 * Ties the widget's drawing, pointer, keyboard and screen-reader handling to one seek store. A
 * store change drops the cached order and asks for a repaint; painting lays out the geometry
 * again, and the pointer handlers hit-test against that same geometry. The keyboard's choice is
 * kept as a seek index and turned into a position when needed, since positions shift as seeks come
 * and go. Return and a long touch both end in playSeek(), which sends the command and starts the
 * flash.
 */
#include "seeks/ui/seek_graph_view.h"

#include "platform/qt/accessible_children.h"
#include "platform/qt/localized_text.h"
#include "protocol/seek_commands.h"
#include "seeks/seek_disc.h"
#include "seeks/seek_hit_test.h"
#include "seeks/seek_rating_order.h"
#include "seeks/ui/seek_graph_accessible.h"
#include "seeks/ui/seek_graph_painter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

#include <algorithm>

namespace corvane::seeks::ui {

namespace {

    constexpr int kFlashMilliseconds = 330;

    // Points of the pointer are cut toward zero, as the hit test's whole points expect.
    QPoint cut(const QPointF& point)
    {
        // (12.9, 7.2) becomes (12, 7), where QPointF::toPoint() would round to (13, 7).
        return QPoint(static_cast<int>(point.x()), static_cast<int>(point.y()));
    }

} // namespace

SeekGraphView::SeekGraphView(
    session::SeekGraphData& store, protocol::CommandSender& sender, QWidget* parent)
    : QWidget(parent)
    , store_(store)
    , sender_(sender)
{
    installSeekGraphAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // A right-click accepts a seek here; it must not open a menu of the widgets behind.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAccessibleName(platform::qt::localizedText("Seek graph"));
    setAccessibleDescription(platform::qt::localizedText(
        "Arrow keys move between seeks by rating; Return plays the chosen seek."));

    longPress_.setSingleShot(true);
    longPress_.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    // Holding only marks the press; the seek is accepted at release, at the point where the button
    // comes up.
    connect(&longPress_, &QTimer::timeout, this, [this] { longPressRecognized_ = true; });

    flash_.setStartValue(0.0);
    flash_.setEndValue(1.0);
    flash_.setDuration(kFlashMilliseconds);
    // The last step leaves opacity_ at 1, the value it has when no flash runs.
    connect(&flash_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        opacity_ = value.toDouble();
        update();
    });

    // Registration comes last, when timer and animation are ready for a notice. The store must
    // outlive the view, which removes itself in the destructor.
    store_.addListener(this);
}

SeekGraphView::~SeekGraphView()
{
    store_.removeListener(this);
}

// Sorts on the first call after a change and hands out the cached vector afterwards. The reference
// holds only until seekGraphChanged() drops the order, so callers use it within one handler.
const std::vector<session::SeekRecord>& SeekGraphView::discsInOrder() const
{
    if (!order_)
        order_ = seeksInRatingOrder(store_);
    return *order_;
}

// A position outside the order clears the choice but leaves info_ as it was: with 5 discs, 0 to 4
// are valid, and 5 or -1 clears and reports -1.
void SeekGraphView::focusDisc(int position)
{
    const auto& order = discsInOrder();
    const bool valid = position >= 0 && position < static_cast<int>(order.size());
    focusedIndex_ = valid ? order[static_cast<std::size_t>(position)]->index() : std::string();
    if (valid)
        info_ = seekInfoOf(order[static_cast<std::size_t>(position)].get());
    update();
    platform::qt::notifyChildFocused(this, valid ? position : -1);
}

QRect SeekGraphView::discRect(const session::Seek& seek) const
{
    if (!geometry_.usable() || seek.gridSpot() == session::kNoSpot)
        return {};
    const SeekDisc disc = seekDisc(geometry_, store_, seek);
    // A disc centred at (100, 50) with radius 6 gives the square at (94, 44), 12 wide and high.
    return QRect(
        disc.centreX - disc.radius, disc.centreY - disc.radius, 2 * disc.radius, 2 * disc.radius);
}

// The flash is a sign that the command went out, so it starts only after the sender took it; each
// earlier failure returns before the opacity is touched.
bool SeekGraphView::playSeek(std::string_view index)
{
    if (positionOf(discsInOrder(), index) < 0)
        return false;
    const auto command = protocol::playSeekCommand(index);
    if (!command || !sender_.send(*command))
        return false;
    // start() does nothing on a running animation, so a second accept during a flash must stop it
    // first to begin again from 0.
    flash_.stop();
    opacity_ = 0.0;
    update();
    flash_.start();
    return true;
}

void SeekGraphView::paintEvent(QPaintEvent*)
{
    // The layout depends on the store as well as on the size, so it is computed at each paint and
    // not only on a resize.
    layOut();
    QPainter painter(this);
    // The background is filled before the opacity is set, so that only the graph fades and the
    // white stays solid.
    painter.fillRect(rect(), Qt::white);
    painter.setOpacity(opacity_);
    const auto& order = discsInOrder();
    const int focused = hasFocus() ? positionOf(order, focusedIndex_) : -1;
    paintSeekGraph(painter,
        { geometry_, store_, info_, touchDownPoint_,
            focused < 0 ? nullptr : order[static_cast<std::size_t>(focused)].get() });
    if (hasFocus()) {
        painter.setOpacity(1.0);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past its rectangle's width and height; for a 200
        // by 100 view, 199 by 99 keeps the right and bottom edges visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void SeekGraphView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void SeekGraphView::mousePressEvent(QMouseEvent* event)
{
    // Kept apart from touchDownPoint_, which follows the pointer, so that moves are measured from
    // where the press began.
    pressPoint_ = cut(event->position());
    longPressRecognized_ = false;
    if (event->button() == Qt::LeftButton)
        longPress_.start();
    touchBegan(pressPoint_);
}

void SeekGraphView::mouseMoveEvent(QMouseEvent* event)
{
    if (!touchDownPoint_)
        return;
    // Only the cross-hair follows the pointer; info_ keeps what the press found. The distance is
    // the sum of both axes: with a drag distance of 10, 6 across and 5 down make 11 and stop the
    // timer.
    touchDownPoint_ = cut(event->position());
    // A press that wanders before it is held long enough is not a long press.
    if ((*touchDownPoint_ - pressPoint_).manhattanLength() > QApplication::startDragDistance())
        longPress_.stop();
    update();
}

void SeekGraphView::mouseReleaseEvent(QMouseEvent* event)
{
    longPress_.stop();
    // Read before the flag is cleared below. The right button needs no hold, so it counts however
    // short the press was.
    const bool longTouch = event->button() == Qt::RightButton
        || (event->button() == Qt::LeftButton && longPressRecognized_);
    longPressRecognized_ = false;
    touchDownPoint_.reset();
    if (longTouch)
        longTouchEnded(cut(event->position()));
    update();
}

// Steps stop at the ends and do not wrap: with 5 discs, Up on position 4 stays there. With no disc
// chosen, Up and Right start at 0, Down and Left at 4.
void SeekGraphView::keyPressEvent(QKeyEvent* event)
{
    const auto& order = discsInOrder();
    const int count = static_cast<int>(order.size());
    const int current = positionOf(order, focusedIndex_);
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        if (count > 0)
            focusDisc(current < 0 ? 0 : std::min(current + 1, count - 1));
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
        if (count > 0)
            focusDisc(current < 0 ? count - 1 : std::max(current - 1, 0));
        break;
    case Qt::Key_Home:
        if (count > 0)
            focusDisc(0);
        break;
    case Qt::Key_End:
        if (count > 0)
            focusDisc(count - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        playSeek(focusedIndex_);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void SeekGraphView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void SeekGraphView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// Only the keyboard's choice is dropped with its seek; info_ goes on describing the last seek
// shown.
void SeekGraphView::seekGraphChanged()
{
    order_.reset();
    // A withdrawn seek loses the keyboard; the check looks the seek up by its index, not in the
    // sorted order, so that a burst of seeks is not sorted once for each.
    if (!focusedIndex_.empty()) {
        const session::Seek* focused = store_.seek(focusedIndex_);
        if (focused == nullptr || focused->gridSpot() == session::kNoSpot)
            focusedIndex_.clear();
    }
    update();
}

void SeekGraphView::seekPlaced(const session::Seek& seek)
{
    if (auto* discs = platform::qt::accessibleChildrenOf(this))
        discs->came(seek.index());
}

void SeekGraphView::seekTakenOff(const session::Seek& seek)
{
    if (auto* discs = platform::qt::accessibleChildrenOf(this))
        discs->went(seek.index());
}

void SeekGraphView::seekMoved(const session::Seek& seek)
{
    if (auto* discs = platform::qt::accessibleChildrenOf(this))
        discs->moved(seek.index());
}

void SeekGraphView::layOut()
{
    geometry_ = seekGraphGeometry(width(), height(), store_);
}

// A press on empty space replaces the description too, as seekInfoOf() is then given a null seek.
void SeekGraphView::touchBegan(QPoint point)
{
    touchDownPoint_ = point;
    const auto seek = seekAt(geometry_, store_, point.x(), point.y());
    info_ = seekInfoOf(seek.get());
    update();
}

void SeekGraphView::longTouchEnded(QPoint point)
{
    // The disc under the release counts, not the one pressed, so a held pointer can still slide to
    // another seek or off the discs to accept none.
    if (const auto seek = seekAt(geometry_, store_, point.x(), point.y()))
        playSeek(seek->index());
}

} // namespace corvane::seeks::ui
