// The board view of a server game. In BoardTab mode it is the Board tab's board: it draws the
// game with its text lines and arrows, takes moves by click, drag or keyboard, asks for the
// promotion piece, sends moves through the CommandSender, runs the shown clock and plays the
// board's sounds. In Small mode it is an observation board of the Main View or the Channels tab:
// it only draws the game, with three short lines, and takes no moves.
// The presenter hands it the game to show and tells it when the server changed or ended that
// game; the view never parses server text and builds its command lines in src/protocol.
// Keyboard: the arrow keys move a square cursor, Space or Return picks a piece up and puts it
// down, Escape puts it back or closes the picker, and Home, Page Up, Page Down and End act as
// the four arrows wherever those are drawn. A screen reader finds 74 elements (more in
// crazyhouse) that follow what is drawn.
#pragma once

#include "board/board_accessibility.h"
#include "board/board_geometry.h"
#include "board/board_scene.h"
#include "board/board_sounds.h"
#include "board/move_input.h"
#include "board/square_cursor.h"
#include "board/ui/board_image_cache.h"
#include "board/ui/drawn_elements_accessible.h"
#include "board/ui/promotion_picker.h"
#include "platform/sound_player.h"
#include "protocol/command_sender.h"
#include "session/game_state.h"
#include "settings/shared_settings.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QVariantAnimation;

namespace corvane::board::ui {

class ServerBoardView : public QWidget, public DrawnElements, private MoveInputListener {
    Q_OBJECT
public:
    enum class Mode { BoardTab, Small };

    // The settings, sender, sound player (null: silent) and image cache outlive the view.
    ServerBoardView(Mode mode, settings::SharedSettings& settings, protocol::CommandSender& sender,
        platform::SoundPlayer* sounds, BoardImageCache& images, QWidget* parent = nullptr);
    ~ServerBoardView() override;

    Mode mode() const { return mode_; }

    // The game shown. Another game closes the promotion picker, drops the selection and any
    // move not yet confirmed; the view redraws.
    void setShownGame(std::shared_ptr<session::GameState> game);
    const std::shared_ptr<session::GameState>& shownGame() const { return input_.game(); }

    // The server changed the shown game (a board line, a move, holdings): a move shown before
    // now stands or is replaced. `transition` fades the new position in over 0.15 s.
    void gameUpdated(bool transition = false);
    // Draws again what the record and the settings say now, e.g. after a settings change.
    void redraw();
    // Takes the background from the settings (in the finished tint once the game has a result).
    void setBackground();
    // "0" stops the shown clock; any other text starts it ticking every 0.1 s.
    void startStopClock(std::string_view running);
    bool clockTicking() const { return clock_.isActive(); }
    // The shown game ended: the clock stops, the picker closes, nothing stays picked up.
    void gameEnded();
    // The server refused the user's move: the last position it confirmed is shown again.
    void moveRefused();

    // The Board tab's four arrow buttons (1 start, 2 back, 3 forward, 4 end).
    void arrowClicked(int arrow);
    // The Board tab's console area for a view of that size.
    ConsoleArea setConsoleBounds(int width, int height) const;
    // Where the lower player's line starts beside a board of that size.
    double lowerPlayerTop(int width, int height) const;
    // The text and arrows stand under the board (as at the last layout).
    bool vertical() const;
    bool promotionShown() const { return input_.promotionShown(); }
    PromotionPicker* promotionPicker() const { return picker_; }
    // The picked-up square, or -1.
    int from() const { return input_.from(); }

    // Told at the start of every click on the Board tab's board (the Board tab closes its
    // message box).
    void setOnBoardTouched(std::function<void()> touched) { touched_ = std::move(touched); }

    // Shows and removals of the Channels tab's board: an odd count means it is on screen.
    int appearance() const { return appearance_; }
    void setAppearance(int value) { appearance_ = value; }
    bool shown() const { return appearance_ % 2 == 1; }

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
    // A double click changes nothing and goes no further.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void boardChanged() override;
    void promotionRequested(int from, int to, bool black) override;
    void promotionClosed() override;
    void announce(const std::string& text) override;
    void sendFailed() override;

    SceneInput sceneInput() const;
    BoardLayout layout() const;
    BoardHit hitAt(QPointF point) const;
    BoardHit hitAtCursor() const;
    const std::vector<AccessibleElement>& elements() const;
    void changed();
    void renderFrame();
    void paintBackground(QPainter& painter);
    void paintCursor(QPainter& painter, const BoardLayout& layout);
    void placePicker();
    void moveCursor(CursorStep step);
    void tick();
    bool takesMoves() const { return mode_ == Mode::BoardTab; }
    ImageQuality quality() const;

    Mode mode_;
    settings::SharedSettings& settings_;
    BoardImageCache& images_;
    BoardSounds sounds_;
    MoveInput input_;
    SquareCursor cursor_ { 52 };
    bool cursorShown_ = false;
    std::optional<QColor> background_;
    // Background 9 or 10 drawn as a texture, or 0.
    int texture_ = 0;
    QTimer clock_;
    // Quick images while the view is being resized, exact ones once it has settled.
    QTimer settle_;
    bool resizing_ = false;
    QPointer<PromotionPicker> picker_;
    std::function<void()> touched_;
    int appearance_ = 0;

    // A press on the board and the piece following the pointer.
    bool pressed_ = false;
    QPointF pressPoint_;
    bool dragging_ = false;
    QPointF dragPoint_;

    // The last frame painted, kept for the cross-fade of a new position.
    QPixmap frame_;
    QPixmap previousFrame_;
    QVariantAnimation* fade_;
    double fadeLeft_ = 0;

    mutable std::optional<std::vector<AccessibleElement>> elements_;
};

} // namespace corvane::board::ui
