/*
 * Draws the board into an off-screen frame and turns mouse, keyboard and screen reader actions
 * into calls on input_. Each paint asks the scenery for a fresh picture, makes a scene of it and
 * copies the finished frame to the widget. When input_ reports a change, redrawBoard brings the
 * cursor, the picker and the cached elements into line and schedules the next paint. cursor_ holds
 * display squares while input_ works in real ones, so each crossing between them goes through
 * flipped_, which redrawBoard and resetInput keep up to date.
 */
#include "chessboard/ui/board_view.h"

#include "chessboard/board_hits.h"
#include "chessboard/board_picture.h"
#include "chessboard/ui/board_keyboard.h"
#include "chessboard/ui/board_painter.h"
#include "platform/qt/qt_rect.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVariantAnimation>

#include <algorithm>

namespace corvane::chessboard::ui {

namespace {

    using chess::kNoSquare;
    using platform::qt::toQRect;

    constexpr int kTransitionMs = 150;
    constexpr int kResizeSettledMs = 150;
    // An 800 by 600 view at scale 1 gets an 880 by 660 frame, so it can grow by a tenth each way
    // before a new one is needed.
    constexpr double kFrameSpare = 1.1;

} // namespace

BoardView::BoardView(BoardScenery& scenery, BoardRules& rules,
    const settings::SharedSettings& settings, BoardImageCache& images, QWidget* parent)
    : QWidget(parent)
    , scenery_(scenery)
    , settings_(settings)
    , images_(images)
    , input_(rules, *this)
    , fade_(new QVariantAnimation(this))
{
    platform::qt::installDrawnElementsAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // Each resize starts this timer again, so it fires once, 150 ms after the last resize, and the
    // repaint then uses exact images.
    settle_.setSingleShot(true);
    settle_.setInterval(kResizeSettledMs);
    connect(&settle_, &QTimer::timeout, this, [this] {
        resizing_ = false;
        update();
    });
    // The animated value is the opacity of the old frame, not of the new one, so it runs down from
    // 1 to 0.
    fade_->setDuration(kTransitionMs);
    fade_->setStartValue(1.0);
    fade_->setEndValue(0.0);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        fadeLeft_ = value.toDouble();
        update();
    });
    connect(fade_, &QVariantAnimation::finished, this, [this] {
        // A null previousFrame_ is how paintEvent knows that no fade is going on.
        previousFrame_ = QPixmap();
        update();
    });
}

BoardView::~BoardView() = default;

// Painting, hit testing and the elements all start from this request, so they agree on size,
// selection and drag. A view without a parent counts as its own host.
SceneRequest BoardView::request() const
{
    SceneRequest r;
    r.width = width();
    r.height = height();
    const QSize host = parentWidget() != nullptr ? parentWidget()->size() : size();
    r.hostWidth = host.width();
    r.hostHeight = host.height();
    r.from = input_.from();
    r.dragging = dragging_;
    r.dragX = dragPoint_.x();
    r.dragY = dragPoint_.y();
    return r;
}

void BoardView::setBackgroundFill(int texture, std::optional<QColor> colour)
{
    texture_ = texture;
    if (colour)
        background_ = colour;
    update();
}

BoardScene BoardView::currentScene() const
{
    return sceneOf(picture(), request());
}

void BoardView::resetInput()
{
    dragging_ = false;
    pressedOnBoard_ = false;
    pickedOnPress_ = false;
    input_.reset();
    // The picture is read after the drag flags and the input are cleared, so its request carries
    // no old drag. Setting flipped_ here keeps followTurn, called by redrawBoard, from seeing a
    // turn and moving the cursor off its home square.
    flipped_ = picture().shown.flipped;
    cursor_.moveTo({ false, cursorHome(*flipped_) });
    redrawBoard();
    // Another game may bring other texts, pieces and hand cells: the reader looks again.
    platform::qt::notifyElementsChanged(this);
}

// The scene built here only serves the cursor's hand cells and the picker's place; painting builds
// its own later. Use this rather than update() when the position, size or selection changes,
// because update() alone leaves the cached elements stale.
void BoardView::redrawBoard()
{
    const BoardPicture shown = picture();
    const BoardScene scene = sceneOf(shown, request());
    followTurn(shown.shown.flipped);
    cursor_.setHoldingsCells(scene.holdingsCells);
    elements_.reset();
    placePicker(scene);
    update();
}

void BoardView::announce(const std::string& text)
{
    platform::qt::announceToScreenReader(this, QString::fromStdString(text));
}

void BoardView::clearAnnouncement()
{
    platform::qt::announceToScreenReader(this, QString());
}

// Call this before the new position is painted, since frame_ must still hold the old one; a
// redrawBoard just before does no harm, as it only schedules the paint. The pixmap copy is shared
// until renderFrame paints into frame_, which then detaches and leaves the old pixels here. A view
// that is hidden or was never painted has nothing to fade from.
void BoardView::fadeIn()
{
    if (!isVisible() || frame_.isNull())
        return;
    previousFrame_ = frame_;
    fadeLeft_ = 1.0;
    // Starting a running animation does nothing, so it is stopped first to begin again at full
    // opacity.
    fade_->stop();
    fade_->start();
}

// Painting.

void BoardView::paintEvent(QPaintEvent*)
{
    renderFrame();
    // The source rectangle is in device pixels and cuts off the frame's spare room: a 400 by 400
    // view at ratio 2 takes 800 by 800 pixels out of an 880 by 880 frame.
    const QRectF shown(QPointF(0, 0), QSizeF(size()) * devicePixelRatioF());
    QPainter painter(this);
    painter.drawPixmap(QPointF(0, 0), frame_, shown);
    if (!previousFrame_.isNull()) {
        painter.setOpacity(fadeLeft_);
        // The old frame can be smaller than the view after a resize, so only the part it has is
        // drawn.
        painter.drawPixmap(QPointF(0, 0), previousFrame_, shown & QRectF(previousFrame_.rect()));
    }
}

void BoardView::renderFrame()
{
    const qreal scale = devicePixelRatioF();
    const QSize pixels = size() * scale;
    // The frame only grows, with room to spare, so that a window being resized does not make a
    // new one at every step.
    if (frame_.width() < pixels.width() || frame_.height() < pixels.height()
        || frame_.devicePixelRatio() != scale) {
        frame_ = QPixmap(pixels * kFrameSpare);
        frame_.setDevicePixelRatio(scale);
    }
    QPainter painter(&frame_);
    paintBoardBackground(painter, *this, images_, texture_, background_, quality());
    const BoardScene scene = currentScene();
    paintBoardScene(painter, scene, images_, { settings_.pieceType(), scale, quality(), font() });
    paintCursor(painter, scene);
}

void BoardView::paintCursor(QPainter& painter, const BoardScene& scene)
{
    // The cursor shows from the moment the board has the focus, however it got it.
    if (!hasFocus() || !scene.hasGame || input_.promotionShown())
        return;
    const CursorPlace& place = cursor_.place();
    // The cursor counts hand cells from the opposite end to the scene: with 5 cells, index 0 is
    // cell 4 and index 4 is cell 0. hitAtCursor and focusedElement turn the index round in the
    // same way.
    const platform::ViewRect cell = place.holdings
        ? scene.geometry.holdingsCell(scene.holdingsCells - 1 - place.index)
        : scene.geometry.squareRect(place.index);
    paintKeyboardCursor(painter, toQRect(cell), palette().highlight().color());
}

void BoardView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // An event without a valid old size is the first sizing, not a resize by the user, so it keeps
    // exact images.
    if (event->oldSize().isValid()) {
        resizing_ = true;
        settle_.start();
    }
    redrawBoard();
}

ImageQuality BoardView::quality() const
{
    return resizing_ ? ImageQuality::Quick : ImageQuality::Exact;
}

// Mouse and keyboard.

void BoardView::followTurn(bool flipped)
{
    // The cursor's index is a display square, so after a turn it goes to its real square by the
    // old orientation and back to a display square by the new one. flipped_ is therefore replaced
    // last. A cursor in the holdings column stays where it is.
    if (!flipped_)
        cursor_.moveTo({ false, cursorHome(flipped) });
    else if (*flipped_ != flipped && !cursor_.place().holdings)
        cursor_.moveTo(
            { false, displaySquare(realSquare(cursor_.place().index, *flipped_), flipped) });
    flipped_ = flipped;
}

BoardHit BoardView::hitAt(QPointF point) const
{
    return hitOf(picture(), request(), point.x(), point.y());
}

BoardHit BoardView::hitAtCursor(const BoardScene& scene, bool flipped) const
{
    const CursorPlace& place = cursor_.place();
    if (!place.holdings)
        return { 0, realSquare(place.index, flipped) };
    // With 5 cells and 3 pieces in hand, index 0 gives cell 4, which is empty, and so no square. A
    // negative result turns into a huge unsigned number and fails the same bounds check.
    const std::size_t cell = static_cast<std::size_t>(scene.holdingsCells - 1 - place.index);
    int square = cell < scene.holdings.size() ? scene.holdings[cell].holdingsSquare : kNoSquare;
    // As with the mouse, only the picked-up cell counts while something is picked up.
    if (input_.from() != kNoSquare && input_.from() != square)
        square = kNoSquare;
    return { 0, square };
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !takesInput_) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (pressed_)
        pressed_();
    // A click beside the open picker closes it without a move.
    if (input_.promotionShown()) {
        // Returning before pressedOnBoard_ is set makes the release of this click do nothing, so
        // it cannot also pick up a piece.
        input_.promotionCancelled();
        return;
    }
    pressedOnBoard_ = true;
    pressPoint_ = event->position();
    const BoardHit hit = hitAt(pressPoint_);
    if (isBoardSquare(hit.square))
        cursor_.moveTo({ false, displaySquare(hit.square, flipped()) });
    // This is read before dragStarted, which can change the selection. A press that picks up a
    // piece sets pickedOnPress_; a press made with something already picked up does not, so its
    // click still reaches tap. With drag moves off, dragStarted is not called and each click goes
    // to tap.
    const bool pickedBefore = input_.from() != kNoSquare;
    dragging_ = settings_.dragMove() && input_.dragStarted(hit);
    pickedOnPress_ = dragging_ && !pickedBefore;
    if (dragging_) {
        dragPoint_ = pressPoint_;
        update();
    }
}

void BoardView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || input_.promotionShown())
        return;
    dragPoint_ = event->position();
    update();
}

void BoardView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressedOnBoard_ || event->button() != Qt::LeftButton)
        return;
    pressedOnBoard_ = false;
    const QPointF point = event->position();
    const BoardHit hit = hitAt(point);
    // With a start distance of 10, a move of 6 across and 3 down is still a click, while 6 and 4
    // make a drag. A longer move with nothing being dragged is neither, and the input hears
    // nothing of it.
    const bool click = (point - pressPoint_).manhattanLength() < QApplication::startDragDistance();
    const bool dragged = dragging_ && !click;
    dragging_ = false;
    // A click on the piece the press just picked up leaves it picked up for a second click.
    if (dragged)
        input_.dragEnded(hit);
    else if (click && !pickedOnPress_)
        input_.tap(hit);
    pickedOnPress_ = false;
    redrawBoard();
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void BoardView::keyPressEvent(QKeyEvent* event)
{
    const BoardKey key = boardKeyOf(*event);
    // A key that is used returns from its case; the others break out to QWidget, which lets them
    // travel on to the parent. Steps work even when the board takes no input.
    switch (key.action) {
    case BoardKeyAction::Step:
        moveCursor(key.step);
        return;
    case BoardKeyAction::Pick:
        if (takesInput_) {
            input_.tap(hitAtCursor(currentScene(), flipped()));
            return;
        }
        break;
    case BoardKeyAction::PutBack:
        if (takesInput_ && (input_.promotionShown() || input_.from() != kNoSquare)) {
            input_.clearSelection();
            return;
        }
        break;
    case BoardKeyAction::Arrow:
        if (takesInput_ && currentScene().stepArrows) {
            input_.arrowClicked(key.arrow);
            return;
        }
        break;
    case BoardKeyAction::None:
        break;
    }
    QWidget::keyPressEvent(event);
}

void BoardView::moveCursor(CursorStep step)
{
    cursor_.step(step);
    update();
    platform::qt::notifyElementFocus(this, focusedElement());
}

void BoardView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    platform::qt::notifyElementFocus(this, focusedElement());
}

void BoardView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// What the input asks of the view.

void BoardView::inputChanged()
{
    // The redraw drops the cached elements first, so a reader that answers the notice at once gets
    // the new ones.
    redrawBoard();
    platform::qt::notifyElementsChanged(this);
}

void BoardView::promotionRequested(const PromotionChoices& choices)
{
    // The view is the picker's parent and deletes it at the latest with itself. The choice goes
    // back through input_, not straight to the rules.
    picker_ = new PromotionPicker(choices, settings_.pieceType(), images_, this);
    picker_->setOnChosen([this](int32_t piece) { input_.promotionChosen(piece); });
    picker_->setOnCancelled([this] { input_.promotionCancelled(); });
    placePicker(currentScene());
    picker_->show();
    picker_->setFocus(Qt::OtherFocusReason);
    redrawBoard();
    platform::qt::notifyElementsChanged(this);
}

void BoardView::promotionClosed()
{
    if (!picker_)
        return;
    closePromotionPicker(picker_, *this);
    redrawBoard();
    platform::qt::notifyElementsChanged(this);
}

// redrawBoard calls this too, which keeps an open picker in place while the view is resized.
void BoardView::placePicker(const BoardScene& scene)
{
    if (picker_)
        picker_->setGeometry(toQRect(scene.geometry.pickerRect()));
}

// What a screen reader finds.

const std::vector<AccessibleElement>& BoardView::elements() const
{
    // The list is built on first use and kept until redrawBoard drops it, so references into it
    // must not be held across a redraw.
    if (!elements_)
        elements_ = elementsOf(picture(), request());
    return *elements_;
}

int BoardView::elementCount() const
{
    // While the picker is open it is the board's only element.
    return input_.promotionShown() ? 0 : static_cast<int>(elements().size());
}

QString BoardView::elementName(int index) const
{
    return QString::fromStdString(elements()[static_cast<std::size_t>(index)].name);
}

QRect BoardView::elementRect(int index) const
{
    const AccessibleElement& element = elements()[static_cast<std::size_t>(index)];
    return element.shown ? toQRect(element.frame) : QRect();
}

QAccessible::Role BoardView::elementRole(int index) const
{
    if (elements()[static_cast<std::size_t>(index)].role == ElementRole::Text)
        return QAccessible::StaticText;
    return QAccessible::Button;
}

bool BoardView::elementPressable(int index) const
{
    // The index is checked before elements() is indexed; with the picker open the count is 0 and
    // no index passes.
    if (!takesInput_ || input_.promotionShown() || index < 0 || index >= elementCount())
        return false;
    const AccessibleElement& element = elements()[static_cast<std::size_t>(index)];
    return element.shown && element.role != ElementRole::Text;
}

void BoardView::pressElement(int index)
{
    if (!elementPressable(index))
        return;
    // This is a copy on purpose: a tap can lead to inputChanged and redrawBoard, which destroys
    // the list while the element is still in use.
    const AccessibleElement element = elements()[static_cast<std::size_t>(index)];
    switch (element.role) {
    case ElementRole::Arrow:
        input_.arrowClicked(element.target);
        return;
    case ElementRole::Square:
        cursor_.moveTo({ false, displaySquare(element.target, flipped()) });
        input_.tap({ 0, element.target });
        return;
    case ElementRole::Holding: {
        const int from = input_.from();
        // While something else is picked up, a hand cell counts as no square, the same rule as in
        // hitAtCursor.
        input_.tap({ 0, from == kNoSquare || from == element.target ? element.target : kNoSquare });
        return;
    }
    case ElementRole::Text:
        return;
    }
}

// The result is an index into elements(), or -1 when the picker is open or no element has the
// cursor's role and target, as on an empty hand cell.
int BoardView::focusedElement() const
{
    if (input_.promotionShown())
        return -1;
    const CursorPlace& place = cursor_.place();
    int target = realSquare(place.index, flipped());
    if (place.holdings) {
        const BoardScene scene = currentScene();
        const std::size_t cell = static_cast<std::size_t>(scene.holdingsCells - 1 - place.index);
        target = cell < scene.holdings.size() ? scene.holdings[cell].holdingsSquare : kNoSquare;
    }
    const ElementRole role = place.holdings ? ElementRole::Holding : ElementRole::Square;
    const std::vector<AccessibleElement>& all = elements();
    const auto found = std::find_if(all.begin(), all.end(),
        [&](const AccessibleElement& e) { return e.role == role && e.target == target; });
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

} // namespace corvane::chessboard::ui
