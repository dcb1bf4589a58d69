#include "board/ui/server_board_view.h"

#include "board/board_clock.h"
#include "board/board_colors.h"
#include "board/board_hits.h"
#include "board/board_text_layout.h"
#include "board/game_kind.h"
#include "board/promotion_choices.h"
#include "board/ui/board_image_cache.h"
#include "board/ui/board_keyboard.h"
#include "board/ui/board_painter.h"
#include "board/ui/promotion_picker.h"
#include "platform/qt/alert.h"
#include "platform/qt/localized_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVariantAnimation>

namespace corvane::board::ui {

namespace {

    using chess::kNoSquare;
    using platform::qt::localizedText;

    constexpr int kClockTickMs = 100;
    constexpr int kTransitionMs = 150;
    constexpr int kResizeSettledMs = 150;
    constexpr double kFrameSpare = 1.1;
    constexpr int kHoldingsCells = 10;

    QRect toQRect(const platform::ViewRect& r)
    {
        return QRect(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
            static_cast<int>(r.height));
    }

} // namespace

ServerBoardView::ServerBoardView(Mode mode, settings::SharedSettings& settings,
    protocol::CommandSender& sender, platform::SoundPlayer* sounds, BoardImageCache& images,
    QWidget* parent)
    : QWidget(parent)
    , mode_(mode)
    , settings_(settings)
    , images_(images)
    , sounds_(sounds)
    , input_(settings, sender, sounds_, *this)
    , fade_(new QVariantAnimation(this))
{
    installDrawnElementsAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(localizedText(mode == Mode::BoardTab ? "Board" : "Observation board"));
    clock_.setInterval(kClockTickMs);
    connect(&clock_, &QTimer::timeout, this, [this] { tick(); });
    settle_.setSingleShot(true);
    settle_.setInterval(kResizeSettledMs);
    connect(&settle_, &QTimer::timeout, this, [this] {
        resizing_ = false;
        update();
    });
    fade_->setDuration(kTransitionMs);
    fade_->setStartValue(1.0);
    fade_->setEndValue(0.0);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        fadeLeft_ = value.toDouble();
        update();
    });
    connect(fade_, &QVariantAnimation::finished, this, [this] {
        previousFrame_ = QPixmap();
        update();
    });
    setBackground();
}

ServerBoardView::~ServerBoardView() = default;

void ServerBoardView::setShownGame(std::shared_ptr<session::GameState> game)
{
    input_.setGame(std::move(game));
    changed();
    notifyElementsChanged(this);
}

void ServerBoardView::gameUpdated(bool transition)
{
    input_.positionConfirmed();
    if (transition && isVisible() && !frame_.isNull()) {
        previousFrame_ = frame_;
        fadeLeft_ = 1.0;
        fade_->stop();
        fade_->start();
    }
    changed();
    notifyElementsChanged(this);
}

void ServerBoardView::redraw()
{
    changed();
}

void ServerBoardView::setBackground()
{
    const int choice = settings_.boardBackground();
    // The Board tab's board shows the two wood choices as textures over its whole area.
    if (mode_ == Mode::BoardTab && isTextureBackground(choice)) {
        texture_ = choice;
    } else if (const auto colour = backgroundColor(choice,
                   shownGame() && !shownGame()->gameResult().empty(), mode_ == Mode::Small)) {
        background_ = QColor(colour->red, colour->green, colour->blue, colour->alpha);
        texture_ = 0;
    }
    update();
}

void ServerBoardView::startStopClock(std::string_view running)
{
    if (running == "0")
        clock_.stop();
    else
        clock_.start();
}

void ServerBoardView::gameEnded()
{
    clock_.stop();
    input_.gameEnded();
    setBackground();
    changed();
}

void ServerBoardView::moveRefused()
{
    input_.moveRefused();
}

void ServerBoardView::arrowClicked(int arrow)
{
    input_.arrowClicked(arrow);
}

ConsoleArea ServerBoardView::setConsoleBounds(int width, int height) const
{
    SceneInput input = sceneInput();
    input.width = width;
    input.height = height;
    return board::setConsoleBounds(boardSpace(input));
}

double ServerBoardView::lowerPlayerTop(int width, int height) const
{
    SceneInput input = sceneInput();
    input.width = width;
    input.height = height;
    return board::lowerPlayerTop(setOffsets(boardSpace(input)), height, input.pad);
}

bool ServerBoardView::vertical() const
{
    return layout().vertical;
}

SceneInput ServerBoardView::sceneInput() const
{
    SceneInput input;
    input.game = shownGame().get();
    input.settings = &settings_;
    input.width = width();
    input.height = height();
    input.embedded = mode_ == Mode::Small;
    input.from = input_.from();
    input.dragging = dragging_;
    input.dragX = dragPoint_.x();
    input.dragY = dragPoint_.y();
    return input;
}

BoardLayout ServerBoardView::layout() const
{
    return layOutBoard(sceneInput());
}

BoardHit ServerBoardView::hitAt(QPointF point) const
{
    const BoardLayout where = layout();
    return { detectArrowClicked(where.arrows, point.x(), point.y()),
        detectSquareClicked(
            where.geometry, where.crazyhouse, where.flipped, input_.from(), point.x(), point.y()) };
}

BoardHit ServerBoardView::hitAtCursor() const
{
    const CursorPlace& place = cursor_.place();
    if (!place.holdings)
        return { 0, place.index };
    const bool flipped = shownGame() && isFlipped(*shownGame());
    int square = holdingsSquareAtCell(place.index, flipped);
    // As with the mouse, only the picked-up cell counts while something is picked up.
    if (input_.from() != kNoSquare && input_.from() != square)
        square = kNoSquare;
    return { 0, square };
}

void ServerBoardView::changed()
{
    cursor_.setHoldingsCells(shownGame() && isCrazyhouse(*shownGame()) ? kHoldingsCells : 0);
    elements_.reset();
    placePicker();
    update();
}

void ServerBoardView::tick()
{
    if (shownGame() && tickClock(*shownGame(), session::monotonicClockSeconds())) {
        elements_.reset();
        update();
    }
}

// Painting.

void ServerBoardView::paintEvent(QPaintEvent*)
{
    renderFrame();
    const QRectF shown(QPointF(0, 0), QSizeF(size()) * devicePixelRatioF());
    QPainter painter(this);
    painter.drawPixmap(QPointF(0, 0), frame_, shown);
    if (!previousFrame_.isNull()) {
        painter.setOpacity(fadeLeft_);
        painter.drawPixmap(QPointF(0, 0), previousFrame_, shown & QRectF(previousFrame_.rect()));
    }
}

void ServerBoardView::renderFrame()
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
    paintBackground(painter);
    const BoardScene scene = buildBoardScene(sceneInput());
    paintBoardScene(painter, scene, images_, settings_.pieceType(), scale, quality());
    paintCursor(painter, scene.layout);
}

void ServerBoardView::paintBackground(QPainter& painter)
{
    paintBoardBackground(painter, *this, images_, texture_, background_, quality());
}

void ServerBoardView::paintCursor(QPainter& painter, const BoardLayout& where)
{
    if (!hasFocus() || !cursorShown_ || !shownGame())
        return;
    const CursorPlace& place = cursor_.place();
    const QRect cell
        = toQRect(place.holdings ? where.geometry.holdingsCell(kHoldingsCells - 1 - place.index)
                                 : where.geometry.squareRect(place.index));
    paintKeyboardCursor(painter, cell, palette().highlight().color());
}

void ServerBoardView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->oldSize().isValid()) {
        resizing_ = true;
        settle_.start();
    }
    changed();
}

ImageQuality ServerBoardView::quality() const
{
    return resizing_ ? ImageQuality::Quick : ImageQuality::Exact;
}

// Mouse and keyboard.

void ServerBoardView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !takesMoves()) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (touched_)
        touched_();
    // A click beside the open picker closes it without a move.
    if (input_.promotionShown()) {
        input_.promotionCancelled();
        return;
    }
    pressed_ = true;
    pressPoint_ = event->position();
    cursorShown_ = false;
    const BoardHit hit = hitAt(pressPoint_);
    if (isBoardSquare(hit.square))
        cursor_.moveTo({ false, hit.square });
    if (settings_.dragMove() && input_.dragStarted(hit)) {
        dragging_ = true;
        dragPoint_ = pressPoint_;
        update();
    }
}

void ServerBoardView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || input_.promotionShown())
        return;
    dragPoint_ = event->position();
    update();
}

void ServerBoardView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    const QPointF point = event->position();
    const BoardHit hit = hitAt(point);
    const bool click = (point - pressPoint_).manhattanLength() < QApplication::startDragDistance();
    if (dragging_) {
        dragging_ = false;
        input_.dragEnded(hit);
    }
    if (click)
        input_.tap(hit);
    changed();
}

void ServerBoardView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void ServerBoardView::keyPressEvent(QKeyEvent* event)
{
    const BoardKey key = boardKeyOf(*event);
    switch (key.action) {
    case BoardKeyAction::Step:
        moveCursor(key.step);
        return;
    case BoardKeyAction::Pick:
        if (takesMoves()) {
            cursorShown_ = true;
            input_.touch(hitAtCursor());
            return;
        }
        break;
    case BoardKeyAction::PutBack:
        if (takesMoves() && (input_.promotionShown() || input_.from() != kNoSquare)) {
            input_.clearSelection();
            return;
        }
        break;
    case BoardKeyAction::Arrow:
        if (takesMoves() && layout().arrows.drawn) {
            input_.arrowClicked(key.arrow);
            return;
        }
        break;
    case BoardKeyAction::None:
        break;
    }
    QWidget::keyPressEvent(event);
}

void ServerBoardView::moveCursor(CursorStep step)
{
    cursor_.step(step);
    cursorShown_ = true;
    update();
    notifyElementFocus(this, focusedElement());
}

void ServerBoardView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    notifyElementFocus(this, focusedElement());
}

void ServerBoardView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// What the move input asks of the view.

void ServerBoardView::boardChanged()
{
    changed();
}

void ServerBoardView::promotionRequested(int, int, bool black)
{
    const std::string variant = shownGame() ? shownGame()->ratingType() : std::string();
    picker_ = new PromotionPicker(
        PromotionChoices(variant, black), settings_.pieceType(), images_, this);
    picker_->setOnChosen([this](std::string_view suffix) { input_.promotionChosen(suffix); });
    picker_->setOnCancelled([this] { input_.promotionCancelled(); });
    placePicker();
    picker_->show();
    picker_->setFocus(Qt::OtherFocusReason);
    changed();
}

void ServerBoardView::promotionClosed()
{
    closePromotionPicker(picker_, *this);
}

void ServerBoardView::placePicker()
{
    if (!picker_)
        return;
    const BoardGeometry g = layout().geometry;
    picker_->setGeometry(g.left(), g.boardY + 3 * g.squareY, 8 * g.squareX, g.squareY);
}

void ServerBoardView::announce(const std::string& text)
{
    announceToScreenReader(this, QString::fromStdString(text));
}

void ServerBoardView::sendFailed()
{
    platform::qt::showAlert(this, localizedText("Check Network Status."),
        localizedText("This application requires internet.  Check that you are connected."));
}

// What a screen reader finds.

const std::vector<AccessibleElement>& ServerBoardView::elements() const
{
    if (!elements_) {
        const SceneInput input = sceneInput();
        elements_ = accessibleElements(buildBoardScene(input), input);
    }
    return *elements_;
}

int ServerBoardView::elementCount() const
{
    return static_cast<int>(elements().size());
}

QString ServerBoardView::elementName(int index) const
{
    return QString::fromStdString(elements()[static_cast<std::size_t>(index)].name);
}

QRect ServerBoardView::elementRect(int index) const
{
    const AccessibleElement& element = elements()[static_cast<std::size_t>(index)];
    return element.shown ? toQRect(element.frame) : QRect();
}

QAccessible::Role ServerBoardView::elementRole(int index) const
{
    if (elements()[static_cast<std::size_t>(index)].role == ElementRole::Text)
        return QAccessible::StaticText;
    return QAccessible::Button;
}

bool ServerBoardView::elementPressable(int index) const
{
    const AccessibleElement& element = elements()[static_cast<std::size_t>(index)];
    return takesMoves() && element.shown && element.role != ElementRole::Text;
}

void ServerBoardView::pressElement(int index)
{
    if (!elementPressable(index))
        return;
    const AccessibleElement element = elements()[static_cast<std::size_t>(index)];
    switch (element.role) {
    case ElementRole::Arrow:
        input_.arrowClicked(element.target);
        return;
    case ElementRole::Square:
        cursor_.moveTo({ false, element.target });
        input_.touch({ 0, element.target });
        return;
    case ElementRole::Holding: {
        const int from = input_.from();
        input_.touch(
            { 0, from == kNoSquare || from == element.target ? element.target : kNoSquare });
        return;
    }
    case ElementRole::Text:
        return;
    }
}

int ServerBoardView::focusedElement() const
{
    const CursorPlace& place = cursor_.place();
    if (place.holdings)
        return kBoardElementCount + place.index;
    return squareElement(place.index);
}

} // namespace corvane::board::ui
