#include "offline/ui/offline_board_view.h"

#include "offline/offline_board_elements.h"
#include "offline/offline_board_scene.h"
#include "offline/offline_game.h"

#include "board/board_colors.h"
#include "board/board_hits.h"
#include "board/promotion_choices.h"
#include "board/ui/board_keyboard.h"
#include "board/ui/board_painter.h"
#include "platform/qt/localized_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace corvane::offline::ui {

namespace {

    using board::ui::announceToScreenReader;
    using board::ui::notifyElementFocus;
    using board::ui::notifyElementsChanged;

    constexpr int kHoldingsCells = 10;

    QColor toQColor(const platform::Color& c, int alpha = 255)
    {
        return QColor(c.red, c.green, c.blue, alpha);
    }

    QRectF toQRectF(const platform::ViewRect& r)
    {
        return QRectF(r.x, r.y, r.width, r.height);
    }

    // One or two triangles pointing left (arrows 1, 2) or right (3, 4); arrows 1 and 4 also
    // carry a bar at the end they jump to.
    QPainterPath arrowGlyph(int arrow, const QRectF& box)
    {
        const bool left = arrow <= 2;
        const bool jump = arrow == 1 || arrow == 4;
        const double side = std::min(box.width(), box.height()) * 0.6;
        const double top = box.center().y() - side / 2;
        const double width = jump ? side * 1.4 : side * 0.8;
        const double start = box.center().x() - width / 2;
        QPainterPath path;
        const auto triangle = [&](double x) {
            const double tip = left ? x : x + side * 0.6;
            const double base = left ? x + side * 0.6 : x;
            path.moveTo(tip, top + side / 2);
            path.lineTo(base, top);
            path.lineTo(base, top + side);
            path.closeSubpath();
        };
        if (jump) {
            const double bar = side * 0.15;
            path.addRect(QRectF(left ? start : start + width - bar, top, bar, side));
            triangle(left ? start + bar : start + width - bar - side * 0.6);
            triangle(left ? start + bar + side * 0.45 : start + width - bar - side * 1.05);
        } else {
            triangle(start + (width - side * 0.6) / 2);
        }
        return path;
    }

} // namespace

OfflineBoardView::OfflineBoardView(OfflineGame& game, const settings::SharedSettings& settings,
    board::ui::BoardImageCache& images, std::function<bool()> computerBusy, QWidget* parent)
    : QWidget(parent)
    , game_(game)
    , settings_(settings)
    , images_(images)
    , input_(game, std::move(computerBusy), *this)
{
    board::ui::installDrawnElementsAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(platform::qt::localizedText("Board"));
    setBackground();
}

bool OfflineBoardView::crazyhouse() const
{
    return game_.variant == Variant::Crazyhouse;
}

OfflineBoardLayout OfflineBoardView::layout() const
{
    OfflineSpace space;
    space.width = width();
    space.height = height();
    const QSize host = parentWidget() != nullptr ? parentWidget()->size() : size();
    space.parentWidth = host.width();
    space.parentHeight = host.height();
    space.crazyhouse = crazyhouse();
    space.showCoordinates = settings_.showCoordinates();
    return layOutOfflineBoard(space);
}

void OfflineBoardView::redraw()
{
    cursor_.setHoldingsCells(crazyhouse() ? kHoldingsCells : 0);
    const std::size_t before = elements_ ? elements_->size() : 0;
    elements_.reset();
    if (before != elements().size())
        notifyElementsChanged(this);
    placePicker();
    update();
}

void OfflineBoardView::setBackground()
{
    const int choice = settings_.boardBackground();
    if (board::isTextureBackground(choice)) {
        texture_ = choice;
    } else if (const auto colour = board::backgroundColor(choice, false, false)) {
        background_ = toQColor(*colour);
        texture_ = 0;
    }
    update();
}

void OfflineBoardView::announce(const std::string& text)
{
    announceToScreenReader(this, QString::fromStdString(text));
}

void OfflineBoardView::resetInput()
{
    dragging_ = false;
    pressed_ = false;
    input_.reset();
    redraw();
    // A new game may bring other texts, pieces and hand cells: the reader looks again.
    notifyElementsChanged(this);
}

// Painting.

void OfflineBoardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter);
    const OfflineBoardLayout where = layout();
    const std::vector<OfflineText> texts = offlineBoardTexts(game_, where);
    OfflineSceneInput input;
    input.game = &game_;
    input.settings = &settings_;
    input.layout = &where;
    input.texts = &texts;
    input.from = input_.from();
    input.dragging = dragging_;
    input.dragX = dragPoint_.x();
    input.dragY = dragPoint_.y();
    const OfflineScene scene = buildOfflineScene(input);
    painter.setRenderHint(QPainter::Antialiasing, false);
    board::ui::paintBoardScene(painter, scene.board, images_, settings_.pieceType(),
        devicePixelRatioF(), board::ui::ImageQuality::Exact);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    for (const platform::ViewRect& target : scene.legalTargets)
        painter.drawRect(toQRectF(target).adjusted(0.5, 0.5, -0.5, -0.5));
    const double frame = scene.board.frameWidth;
    for (const platform::ViewRect& square : scene.lastMove) {
        const QRectF r = toQRectF(square);
        const QColor colour = toQColor(scene.lastMoveColor);
        painter.fillRect(QRectF(r.x(), r.y(), r.width(), frame), colour);
        painter.fillRect(QRectF(r.x(), r.y(), frame, r.height()), colour);
        painter.fillRect(QRectF(r.right() - frame, r.y(), frame, r.height()), colour);
        painter.fillRect(QRectF(r.x(), r.bottom() - frame, r.width(), frame), colour);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < 4; ++i) {
        const SceneArrow& arrow = scene.arrows[static_cast<std::size_t>(i)];
        const QRectF box = toQRectF(arrow.rect);
        // The left fifth of an arrow belongs to its neighbour; the glyph sits in the rest.
        const QRectF glyphBox(
            box.x() + box.width() * 0.2, box.y(), box.width() * 0.7, box.height());
        painter.fillPath(arrowGlyph(i + 1, glyphBox),
            toQColor(scene.arrowColor, arrow.live ? scene.liveAlpha : scene.faintAlpha));
    }
    paintCursor(painter, where);
}

void OfflineBoardView::paintBackground(QPainter& painter)
{
    board::ui::paintBoardBackground(painter, *this, images_, texture_, background_);
}

void OfflineBoardView::paintCursor(QPainter& painter, const OfflineBoardLayout& where)
{
    if (!hasFocus() || !cursorShown_ || input_.promotionShown())
        return;
    const board::CursorPlace& place = cursor_.place();
    const platform::ViewRect cell = place.holdings
        ? where.geometry.holdingsCell(kHoldingsCells - 1 - place.index)
        : where.geometry.squareRect(place.index);
    painter.setRenderHint(QPainter::Antialiasing, false);
    board::ui::paintKeyboardCursor(painter, toQRectF(cell).toRect(), palette().highlight().color());
}

void OfflineBoardView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    redraw();
}

// Mouse and keyboard.

board::BoardHit OfflineBoardView::hitAt(QPointF point) const
{
    const OfflineBoardLayout where = layout();
    return { arrowAt(where, point.x(), point.y()),
        board::detectSquareClicked(where.geometry, crazyhouse(), !game_.playerWhite, input_.from(),
            point.x(), point.y()) };
}

board::BoardHit OfflineBoardView::hitAtCursor() const
{
    const board::CursorPlace& place = cursor_.place();
    if (!place.holdings)
        return { 0, place.index };
    int square = board::holdingsSquareAtCell(place.index, !game_.playerWhite);
    // As with the mouse, only the picked-up cell counts while something is picked up.
    if (input_.from() != -1 && input_.from() != square)
        square = -1;
    return { 0, square };
}

void OfflineBoardView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || input_.promotionShown()) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    pressPoint_ = event->position();
    cursorShown_ = false;
    const board::BoardHit hit = hitAt(pressPoint_);
    if (board::isBoardSquare(hit.square))
        cursor_.moveTo({ false, hit.square });
    pressSelected_ = settings_.dragMove() && input_.dragStarted(hit);
    if (pressSelected_) {
        dragging_ = true;
        dragPoint_ = pressPoint_;
        update();
    }
}

void OfflineBoardView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    dragPoint_ = event->position();
    update();
}

void OfflineBoardView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    const QPointF point = event->position();
    const board::BoardHit hit = hitAt(point);
    const bool click = (point - pressPoint_).manhattanLength() < QApplication::startDragDistance();
    const bool wasDragging = dragging_;
    dragging_ = false;
    if (wasDragging && !click)
        input_.dragEnded(hit);
    else if (!pressSelected_)
        input_.tap(hit);
    pressSelected_ = false;
    redraw();
}

void OfflineBoardView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void OfflineBoardView::keyPressEvent(QKeyEvent* event)
{
    const board::ui::BoardKey key = board::ui::boardKeyOf(*event);
    switch (key.action) {
    case board::ui::BoardKeyAction::Step:
        moveCursor(key.step);
        return;
    case board::ui::BoardKeyAction::Pick:
        cursorShown_ = true;
        input_.tap(hitAtCursor());
        return;
    case board::ui::BoardKeyAction::PutBack:
        if (input_.promotionShown() || input_.from() != -1) {
            input_.clearSelection();
            return;
        }
        break;
    case board::ui::BoardKeyAction::Arrow:
        input_.arrowClicked(key.arrow);
        return;
    case board::ui::BoardKeyAction::None:
        break;
    }
    QWidget::keyPressEvent(event);
}

void OfflineBoardView::moveCursor(board::CursorStep step)
{
    cursor_.step(step);
    cursorShown_ = true;
    update();
    notifyElementFocus(this, focusedElement());
}

void OfflineBoardView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    notifyElementFocus(this, focusedElement());
}

void OfflineBoardView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// What the move input asks of the view.

void OfflineBoardView::moveChosen(const LegalMove& move, std::string_view promotion)
{
    if (moveChosen_)
        moveChosen_(move, promotion);
    redraw();
}

void OfflineBoardView::promotionRequested(int, int, bool black)
{
    picker_ = new board::ui::PromotionPicker(
        board::PromotionChoices(game_.ratingType(), black), settings_.pieceType(), images_, this);
    picker_->setOnChosen([this](std::string_view suffix) { input_.promotionChosen(suffix); });
    picker_->setOnCancelled([this] { input_.promotionCancelled(); });
    placePicker();
    picker_->show();
    picker_->setFocus(Qt::OtherFocusReason);
    redraw();
    notifyElementsChanged(this);
}

void OfflineBoardView::promotionClosed()
{
    if (!picker_)
        return;
    board::ui::closePromotionPicker(picker_, *this);
    redraw();
    notifyElementsChanged(this);
}

void OfflineBoardView::inputChanged()
{
    redraw();
}

void OfflineBoardView::placePicker()
{
    if (!picker_)
        return;
    const board::BoardGeometry g = layout().geometry;
    picker_->setGeometry(g.boardX, g.boardY + 3 * g.squareY, 8 * g.squareX, g.squareY);
}

// What a screen reader finds.

const std::vector<board::AccessibleElement>& OfflineBoardView::elements() const
{
    if (!elements_) {
        const OfflineBoardLayout where = layout();
        const std::vector<OfflineText> texts = offlineBoardTexts(game_, where);
        OfflineElementInput input;
        input.game = &game_;
        input.layout = &where;
        input.texts = &texts;
        input.from = input_.from();
        input.announceEmpty = settings_.announceEmpty();
        input.promotionShown = input_.promotionShown();
        elements_ = offlineBoardElements(input);
    }
    return *elements_;
}

int OfflineBoardView::elementCount() const
{
    return static_cast<int>(elements().size());
}

QString OfflineBoardView::elementName(int index) const
{
    return QString::fromStdString(elements()[static_cast<std::size_t>(index)].name);
}

QRect OfflineBoardView::elementRect(int index) const
{
    const platform::ViewRect& r = elements()[static_cast<std::size_t>(index)].frame;
    return QRect(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
        static_cast<int>(r.height));
}

QAccessible::Role OfflineBoardView::elementRole(int index) const
{
    if (elements()[static_cast<std::size_t>(index)].role == board::ElementRole::Text)
        return QAccessible::StaticText;
    return QAccessible::Button;
}

bool OfflineBoardView::elementPressable(int index) const
{
    return elements()[static_cast<std::size_t>(index)].role != board::ElementRole::Text;
}

void OfflineBoardView::pressElement(int index)
{
    if (index < 0 || index >= elementCount() || !elementPressable(index))
        return;
    const board::AccessibleElement element = elements()[static_cast<std::size_t>(index)];
    switch (element.role) {
    case board::ElementRole::Arrow:
        input_.arrowClicked(element.target);
        return;
    case board::ElementRole::Square:
        cursor_.moveTo({ false, element.target });
        input_.tap({ 0, element.target });
        return;
    case board::ElementRole::Holding: {
        const int from = input_.from();
        input_.tap({ 0, from == -1 || from == element.target ? element.target : -1 });
        return;
    }
    case board::ElementRole::Text:
        return;
    }
}

int OfflineBoardView::focusedElement() const
{
    if (input_.promotionShown())
        return -1;
    const board::CursorPlace& place = cursor_.place();
    if (place.holdings)
        return offlineHoldingElement(board::holdingsSquareAtCell(place.index, !game_.playerWhite));
    return offlineSquareElement(place.index);
}

} // namespace corvane::offline::ui
