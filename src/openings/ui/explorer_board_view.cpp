#include "openings/ui/explorer_board_view.h"

#include "board/board_colors.h"
#include "board/piece_images.h"
#include "board/promotion_choices.h"
#include "board/ui/board_painter.h"
#include "openings/ui/button_titles.h"
#include "platform/qt/localized_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <utility>

namespace corvane::openings::ui {

namespace {

    using platform::qt::localizedText;

    QColor toQColor(const platform::Color& c)
    {
        return QColor(c.red, c.green, c.blue, c.alpha);
    }

    QRectF toQRectF(const platform::ViewRect& r)
    {
        return QRectF(r.x, r.y, r.width, r.height);
    }

    QRect toQRect(const platform::ViewRect& r)
    {
        return QRect(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
            static_cast<int>(r.height));
    }

    // The board's texts are in "Courier" at sizes given in points of the layout.
    QFont courier(int size)
    {
        QFont font(QStringLiteral("Courier"));
        font.setPixelSize(std::max(size, 1));
        return font;
    }

    void drawFrame(QPainter& painter, const platform::ViewRect& r, int width, QColor colour)
    {
        const double w = width;
        painter.fillRect(QRectF(r.x, r.y, r.width, w), colour);
        painter.fillRect(QRectF(r.x, r.y, w, r.height), colour);
        painter.fillRect(QRectF(r.x + r.width - w, r.y, w, r.height), colour);
        painter.fillRect(QRectF(r.x, r.y + r.height - w, r.width, w), colour);
    }

} // namespace

ExplorerBoardView::ExplorerBoardView(ExplorerGameState& game,
    const settings::SharedSettings& settings, board::ui::BoardImageCache& images,
    platform::SoundPlayer* sounds, QWidget* parent)
    : QWidget(parent)
    , game_(game)
    , settings_(settings)
    , images_(images)
    , sounds_(sounds)
    , input_(game, settings, *this)
    , background_(toQColor(kExplorerDefaultBackground))
    , analyzeButton_(makeLargeButton(localizedText("Analyze"), this))
{
    board::ui::installDrawnElementsAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(localizedText("Explorer board"));
    analyzeButton_->hide();
    setBoardBackgroundColor();
}

void ExplorerBoardView::setOnAnalyze(std::function<void()> analyze)
{
    disconnect(analyzeButton_, nullptr, this, nullptr);
    analyzeButton_->setVisible(static_cast<bool>(analyze));
    if (analyze)
        connect(analyzeButton_, &QPushButton::clicked, this, std::move(analyze));
}

void ExplorerBoardView::setPortrait(bool portrait)
{
    portrait_ = portrait;
    changed();
}

void ExplorerBoardView::setNames(std::string white, std::string black)
{
    whiteName_ = std::move(white);
    blackName_ = std::move(black);
    changed();
}

void ExplorerBoardView::setBoardBackgroundColor()
{
    const int choice = settings_.boardBackground();
    if (board::isTextureBackground(choice)) {
        texture_ = choice;
    } else if (const auto colour = explorerBackground(choice)) {
        background_ = toQColor(*colour);
        texture_ = 0;
    }
    update();
}

void ExplorerBoardView::redraw()
{
    changed();
}

bool ExplorerBoardView::sendMove(int from, int to, std::string_view promotion)
{
    return input_.sendMove(from, to, promotion);
}

void ExplorerBoardView::dismissPromotion()
{
    input_.promotionCancelled();
}

void ExplorerBoardView::playSound(std::string_view name)
{
    sounds_.play(name);
}

void ExplorerBoardView::announce(const std::string& text)
{
    board::ui::announceToScreenReader(this, QString::fromStdString(text));
}

ExplorerBoardSpace ExplorerBoardView::space() const
{
    return { width(), height(), true, portrait_, game_.pgnEntry() >= 0, false };
}

ExplorerBoardScene ExplorerBoardView::scene() const
{
    ExplorerSceneInput input;
    input.game = &game_;
    input.settings = &settings_;
    input.space = space();
    input.from = input_.from();
    input.dragging = dragging_;
    input.dragX = dragPoint_.x();
    input.dragY = dragPoint_.y();
    input.whiteName = whiteName_;
    input.blackName = blackName_;
    return buildExplorerBoardScene(input);
}

ExplorerBoardHit ExplorerBoardView::hitAt(QPointF point) const
{
    const ExplorerBoardGeometry g = explorerBoardGeometry(space());
    return { explorerArrowAt(g, point.x(), point.y()),
        explorerSquareAt(g, game_.userFlip(), point.x(), point.y()) };
}

void ExplorerBoardView::changed()
{
    elements_.reset();
    placePicker();
    placeAnalyzeButton();
    update();
}

void ExplorerBoardView::placeAnalyzeButton()
{
    analyzeButton_->setGeometry(toQRect(explorerBoardGeometry(space()).analyzeButton));
    fitTitle(analyzeButton_);
}

void ExplorerBoardView::placePicker()
{
    if (!picker_)
        return;
    const ExplorerBoardGeometry g = explorerBoardGeometry(space());
    picker_->setGeometry(g.boardX, g.boardY + 3 * g.squareY, 8 * g.squareX, g.squareY);
}

// Painting.

void ExplorerBoardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    board::ui::paintBoardBackground(painter, *this, images_, texture_, background_);
    const ExplorerBoardScene drawn = scene();
    paintScene(painter, drawn);
    paintCursor(painter, drawn);
}

void ExplorerBoardView::paintScene(QPainter& painter, const ExplorerBoardScene& s)
{
    painter.fillRect(toQRectF(s.geometry.openingStrip), toQColor(kExplorerOpeningStrip));
    painter.setPen(toQColor(s.textColor));
    for (const PlacedBoardText& text : s.texts) {
        painter.setFont(courier(text.fontSize));
        painter.drawText(QRectF(text.x, text.y, 4000, text.fontSize * 2.0),
            Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(text.text));
    }

    const qreal scale = devicePixelRatioF();
    const auto drawPiece = [&](int32_t code, const platform::ViewRect& rect) {
        const QRectF target = toQRectF(rect);
        const QPixmap& pixmap = images_.piece(
            board::pieceImageName(settings_.pieceType(), code), target.size().toSize(), scale);
        if (!pixmap.isNull())
            painter.drawPixmap(target.topLeft(), pixmap);
    };
    for (const ExplorerSceneSquare& square : s.squares) {
        painter.fillRect(toQRectF(square.rect), toQColor(square.fill));
        if (square.piece != chess::piece::empty && !square.heldBack)
            drawPiece(square.piece, square.rect);
        if (square.lastMoveFrame)
            drawFrame(painter, square.rect, s.geometry.frameWidth, toQColor(s.frameColor));
    }
    for (const platform::ViewRect& bar : s.targetBars)
        painter.fillRect(toQRectF(bar), toQColor(kExplorerTargetBar));
    if (s.draggedRect)
        drawPiece(s.draggedPiece, *s.draggedRect);

    QFont labelFont = font();
    labelFont.setPixelSize(16);
    painter.setFont(labelFont);
    const std::pair<const ExplorerSceneLabel*, Qt::Alignment> labels[]
        = { { &s.whiteName, Qt::AlignLeft }, { &s.blackName, Qt::AlignRight },
              { &s.materialCount, Qt::AlignHCenter } };
    for (const auto& [label, alignment] : labels) {
        if (label->shown)
            painter.drawText(toQRectF(label->rect),
                alignment | Qt::AlignVCenter | Qt::TextSingleLine,
                QString::fromStdString(label->text));
    }
}

void ExplorerBoardView::paintCursor(QPainter& painter, const ExplorerBoardScene& s)
{
    if (!hasFocus() || !cursorShown_ || input_.promotionShown())
        return;
    const QRect cell = toQRect(s.geometry.squareRect(cursor_.place().index));
    // A highlight with a white inner line shows on light and dark squares alike.
    painter.setPen(QPen(palette().highlight().color(), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.adjusted(1, 1, -2, -2));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(cell.adjusted(3, 3, -4, -4));
}

void ExplorerBoardView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    changed();
}

// Mouse and keyboard.

void ExplorerBoardView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || input_.promotionShown()) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    pressPoint_ = event->position();
    cursorShown_ = false;
    const ExplorerBoardHit hit = hitAt(pressPoint_);
    if (hit.arrow == 0 && hit.square >= 0)
        cursor_.moveTo({ false, game_.userFlip() ? 63 - hit.square : hit.square });
    if (settings_.dragMove()) {
        dragging_ = input_.dragStarted(hit);
        dragPoint_ = pressPoint_;
        update();
    }
}

void ExplorerBoardView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || input_.promotionShown())
        return;
    dragPoint_ = event->position();
    update();
}

void ExplorerBoardView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    const QPointF point = event->position();
    if (settings_.dragMove()) {
        if (dragging_) {
            dragging_ = false;
            input_.dragEnded(hitAt(point));
        }
        changed();
        return;
    }
    // A click picks up or puts down; a press that moved away is no click.
    if ((point - pressPoint_).manhattanLength() < QApplication::startDragDistance())
        input_.touch(hitAt(point));
}

void ExplorerBoardView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void ExplorerBoardView::keyPressEvent(QKeyEvent* event)
{
    constexpr std::pair<int, board::CursorStep> kSteps[]
        = { { Qt::Key_Left, board::CursorStep::Left }, { Qt::Key_Right, board::CursorStep::Right },
              { Qt::Key_Up, board::CursorStep::Up }, { Qt::Key_Down, board::CursorStep::Down } };
    for (const auto& [key, step] : kSteps) {
        if (event->key() == key && event->modifiers() == Qt::NoModifier) {
            moveCursor(step);
            return;
        }
    }
    constexpr std::pair<int, int> kArrowKeys[] = { { Qt::Key_Home, 1 }, { Qt::Key_PageUp, 2 },
        { Qt::Key_PageDown, 3 }, { Qt::Key_End, 4 } };
    for (const auto& [key, arrow] : kArrowKeys) {
        if (event->key() == key) {
            input_.arrowClicked(arrow);
            return;
        }
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cursorShown_ = true;
        input_.touch({ 0, cursorSquare() });
        return;
    case Qt::Key_Escape:
        if (input_.promotionShown() || input_.from() >= 0) {
            input_.promotionCancelled();
            input_.clearSelection();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

int ExplorerBoardView::cursorSquare() const
{
    const int shown = cursor_.place().index;
    return game_.userFlip() ? 63 - shown : shown;
}

void ExplorerBoardView::moveCursor(board::CursorStep step)
{
    cursor_.step(step);
    cursorShown_ = true;
    update();
    board::ui::notifyElementFocus(this, focusedElement());
}

void ExplorerBoardView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    board::ui::notifyElementFocus(this, focusedElement());
}

void ExplorerBoardView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// What the input asks of the view.

void ExplorerBoardView::boardChanged()
{
    changed();
    board::ui::notifyElementsChanged(this);
}

void ExplorerBoardView::lineChanged()
{
    if (lineChanged_)
        lineChanged_();
}

void ExplorerBoardView::analysisChanged(AnalysisChange change, std::string_view move)
{
    if (analysisChanged_)
        analysisChanged_(change, move);
}

void ExplorerBoardView::promotionRequested(int, int, bool black)
{
    picker_ = new board::ui::PromotionPicker(
        board::PromotionChoices("Chess", black), settings_.pieceType(), images_, this);
    picker_->setOnChosen([this](std::string_view suffix) { input_.promotionChosen(suffix); });
    picker_->setOnCancelled([this] { input_.promotionCancelled(); });
    placePicker();
    picker_->show();
    picker_->setFocus(Qt::OtherFocusReason);
    board::ui::notifyElementsChanged(this);
}

void ExplorerBoardView::promotionClosed()
{
    if (!picker_)
        return;
    board::ui::closePromotionPicker(picker_, *this);
    board::ui::notifyElementsChanged(this);
}

// What a screen reader finds.

const std::vector<ExplorerElement>& ExplorerBoardView::elements() const
{
    if (!elements_)
        elements_ = explorerAccessibleElements(scene(), game_, input_.from());
    return *elements_;
}

int ExplorerBoardView::elementCount() const
{
    // While the picker is open it is the board's only element.
    return input_.promotionShown() ? 0 : static_cast<int>(elements().size());
}

QString ExplorerBoardView::elementName(int index) const
{
    return QString::fromStdString(elements()[static_cast<std::size_t>(index)].name);
}

QRect ExplorerBoardView::elementRect(int index) const
{
    const ExplorerElement& element = elements()[static_cast<std::size_t>(index)];
    return element.shown ? toQRect(element.frame) : QRect();
}

QAccessible::Role ExplorerBoardView::elementRole(int index) const
{
    const ExplorerElementRole role = elements()[static_cast<std::size_t>(index)].role;
    if (role == ExplorerElementRole::Square || role == ExplorerElementRole::Arrow)
        return QAccessible::Button;
    return QAccessible::StaticText;
}

bool ExplorerBoardView::elementPressable(int index) const
{
    return elementRole(index) == QAccessible::Button && !input_.promotionShown();
}

void ExplorerBoardView::pressElement(int index)
{
    if (!elementPressable(index))
        return;
    const ExplorerElement element = elements()[static_cast<std::size_t>(index)];
    if (element.role == ExplorerElementRole::Arrow) {
        input_.arrowClicked(element.target);
        return;
    }
    cursor_.moveTo({ false, element.target });
    input_.touch({ 0, cursorSquare() });
}

int ExplorerBoardView::focusedElement() const
{
    return kExplorerFirstSquareElement + cursor_.place().index;
}

} // namespace corvane::openings::ui
