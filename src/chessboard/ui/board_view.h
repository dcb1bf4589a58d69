// The one board widget of the program: it paints the scene its board supplies, takes moves by
// click-click and, with drag moves on, by drag, runs the keyboard cursor (arrows, Space/Return,
// Escape, Home/Page Up/Page Down/End for the four arrows; keys with a modifier go on to the
// window) and the promotion picker, and shows a screen reader the board's elements. The server,
// offline and explorer boards differ only in the scenery and rules they give it. The view alone
// turns the board: a point or a key gives a display square, which the shown board's one flipped
// flag maps to the real square the rules and names speak.
#pragma once

#include "chessboard/accessible_element.h"
#include "chessboard/board_input.h"
#include "chessboard/board_orientation.h"
#include "chessboard/board_rules.h"
#include "chessboard/board_scenery.h"
#include "chessboard/square_cursor.h"
#include "chessboard/ui/board_image_cache.h"
#include "chessboard/ui/promotion_picker.h"
#include "platform/qt/drawn_elements_accessible.h"
#include "settings/shared_settings.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QVariantAnimation;

namespace corvane::chessboard::ui {

class BoardView : public QWidget, public platform::qt::DrawnElements, private BoardInputListener {
    Q_OBJECT
public:
    // The scenery, rules, settings and image cache outlive the view.
    BoardView(BoardScenery& scenery, BoardRules& rules, const settings::SharedSettings& settings,
        BoardImageCache& images, QWidget* parent = nullptr);
    ~BoardView() override;

    // A board that only shows (a small observation board) takes no clicks, picks or presses;
    // its cursor still moves.
    void setTakesInput(bool takes) { takesInput_ = takes; }
    // Told at the start of every click on the board.
    void setOnPressed(std::function<void()> pressed) { pressed_ = std::move(pressed); }

    // The picked-up real square or holdings square, or -1.
    int selectedSquare() const { return input_.from(); }
    bool promotionShown() const { return input_.promotionShown(); }
    PromotionPicker* promotionPicker() const { return picker_; }
    const CursorPlace& cursor() const { return cursor_.place(); }

    // Arrows 1 to 4 from outside the board (buttons, a menu).
    void arrowClicked(int arrow) { input_.arrowClicked(arrow); }
    // The picker closes without a move (another panel opens over the board).
    void dismissPromotion() { input_.promotionCancelled(); }
    // The game was replaced or changed: nothing stays picked up, no drag goes on, the picker
    // closes, the cursor goes back to the bottom side's king's pawn; the view draws again and
    // the screen reader looks again.
    void resetInput();
    // Draws again what the scenery says now.
    void redrawBoard();
    // The screen reader says this; the board keeps it as its description.
    void announce(const std::string& text);
    // Drops what was last said, so a new game is not described by the last one's end.
    void clearAnnouncement();
    // The scene of the frame as it stands now.
    BoardScene currentScene() const;
    // The next frame fades in over the one shown now.
    void fadeIn();

    int elementCount() const override;
    QString elementName(int index) const override;
    QRect elementRect(int index) const override;
    QAccessible::Role elementRole(int index) const override;
    bool elementPressable(int index) const override;
    void pressElement(int index) override;
    int focusedElement() const override;

protected:
    // What shows behind the board: texture 9 or 10, else the colour, else the window's colour.
    void setBackgroundFill(int texture, std::optional<QColor> colour);
    SceneRequest request() const;
    BoardPicture picture() const { return scenery_.picture(request()); }
    BoardInput& input() { return input_; }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second of two quick presses comes as a double click: it is a press like the first,
    // so two quick clicks on an arrow step twice.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void inputChanged() override;
    void promotionRequested(const PromotionChoices& choices) override;
    void promotionClosed() override;

    BoardHit hitAt(QPointF point) const;
    BoardHit hitAtCursor(const BoardScene& scene, bool flipped) const;
    // The cursor starts on the bottom side's king's pawn and keeps its real square when the
    // board turns.
    void followTurn(bool flipped);
    bool flipped() const { return flipped_.value_or(false); }
    const std::vector<AccessibleElement>& elements() const;
    void renderFrame();
    void paintCursor(QPainter& painter, const BoardScene& scene);
    void placePicker(const BoardScene& scene);
    void moveCursor(CursorStep step);
    ImageQuality quality() const;

    BoardScenery& scenery_;
    const settings::SharedSettings& settings_;
    BoardImageCache& images_;
    BoardInput input_;
    bool takesInput_ = true;
    std::function<void()> pressed_;
    SquareCursor cursor_ { cursorHome(false) };
    // The orientation the cursor was last placed for; none before the first frame.
    std::optional<bool> flipped_;
    std::optional<QColor> background_;
    // Background 9 or 10 drawn as a texture, or 0.
    int texture_ = 0;
    QPointer<PromotionPicker> picker_;

    // A press on the board, whether it picked a piece up, and the piece following the pointer.
    bool pressedOnBoard_ = false;
    bool pickedOnPress_ = false;
    QPointF pressPoint_;
    bool dragging_ = false;
    QPointF dragPoint_;

    // Quick images while the view is being resized, exact ones once it has settled.
    QTimer settle_;
    bool resizing_ = false;
    // The last frame painted, kept for the cross-fade of a new position.
    QPixmap frame_;
    QPixmap previousFrame_;
    QVariantAnimation* fade_;
    double fadeLeft_ = 0;

    mutable std::optional<std::vector<AccessibleElement>> elements_;
};

} // namespace corvane::chessboard::ui
