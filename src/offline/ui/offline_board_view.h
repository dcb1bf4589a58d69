// The offline game's board: it draws the game with its texts, arrows, legal targets and the
// crazyhouse hand, takes moves by click, drag or keyboard, asks for the promotion piece and
// hands every legal move to its owner. Keyboard: the arrow keys move a square cursor, Space or
// Return picks a piece up and puts it down, Escape puts it back or closes the picker, and Home,
// Page Up, Page Down and End act as the four arrows. A screen reader finds the board's 76
// elements (86 in crazyhouse) and hears each move the owner announces.
#pragma once

#include "offline/offline_board_input.h"
#include "offline/offline_board_layout.h"
#include "offline/offline_board_text.h"

#include "board/board_accessibility.h"
#include "board/square_cursor.h"
#include "board/ui/board_image_cache.h"
#include "board/ui/drawn_elements_accessible.h"
#include "board/ui/promotion_picker.h"
#include "settings/shared_settings.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace corvane::offline::ui {

class OfflineBoardView : public QWidget,
                         public board::ui::DrawnElements,
                         private OfflineBoardInputListener {
    Q_OBJECT
public:
    using MoveChosen = std::function<void(const LegalMove& move, std::string_view promotion)>;

    // The game, settings and image cache outlive the view; `computerBusy` tells whether the
    // computer's move is being computed.
    OfflineBoardView(OfflineGame& game, const settings::SharedSettings& settings,
        board::ui::BoardImageCache& images, std::function<bool()> computerBusy,
        QWidget* parent = nullptr);

    void setOnMoveChosen(MoveChosen chosen) { moveChosen_ = std::move(chosen); }

    // Draws again what the game and the settings say now.
    void redraw();
    // Takes the background from the settings.
    void setBackground();
    // The screen reader says this.
    void announce(const std::string& text);
    // The game was replaced or changed: nothing stays picked up and the picker closes.
    void resetInput();
    // The picker closes without a move (another panel opens over the board).
    void dismissPromotion() { input_.promotionCancelled(); }

    OfflineBoardLayout layout() const;
    int from() const { return input_.from(); }
    bool promotionShown() const { return input_.promotionShown(); }
    board::ui::PromotionPicker* promotionPicker() const { return picker_; }
    const board::CursorPlace& cursor() const { return cursor_.place(); }

    int elementCount() const override;
    QString elementName(int index) const override;
    QRect elementRect(int index) const override;
    QAccessible::Role elementRole(int index) const override;
    bool elementPressable(int index) const override;
    void pressElement(int index) override;
    int focusedElement() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A double click changes nothing.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void moveChosen(const LegalMove& move, std::string_view promotion) override;
    void promotionRequested(int from, int to, bool black) override;
    void promotionClosed() override;
    void inputChanged() override;

    board::BoardHit hitAt(QPointF point) const;
    board::BoardHit hitAtCursor() const;
    const std::vector<board::AccessibleElement>& elements() const;
    void paintBackground(QPainter& painter);
    void paintArrows(QPainter& painter, const OfflineBoardLayout& layout);
    void paintCursor(QPainter& painter, const OfflineBoardLayout& layout);
    void placePicker();
    void moveCursor(board::CursorStep step);
    bool crazyhouse() const;

    OfflineGame& game_;
    const settings::SharedSettings& settings_;
    board::ui::BoardImageCache& images_;
    OfflineBoardInput input_;
    MoveChosen moveChosen_;
    board::SquareCursor cursor_ { 52 };
    bool cursorShown_ = false;
    std::optional<QColor> background_;
    // Background 9 or 10 drawn as a texture, or 0.
    int texture_ = 0;
    QPointer<board::ui::PromotionPicker> picker_;

    bool pressed_ = false;
    // The press itself picked the piece up (drag moves): its click only selects.
    bool pressSelected_ = false;
    QPointF pressPoint_;
    bool dragging_ = false;
    QPointF dragPoint_;

    mutable std::optional<std::vector<board::AccessibleElement>> elements_;
};

} // namespace corvane::offline::ui
