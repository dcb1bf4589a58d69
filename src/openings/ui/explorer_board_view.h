// The explorer's board: it draws the explorer's line at the ply on view (squares in the chosen
// colours and piece set, the selection and its targets, the last-move frame, the opening-name
// strip with the result, the four step arrows and, on the tablet layout, the coordinates), takes
// moves by click, drag or keyboard, asks for the promotion piece, plays the move sound and shows
// the Analyze button when an analysis panel can be had.
// Keyboard: the arrow keys move a square cursor, Space or Return picks a piece up and puts it
// down, Escape puts it back or closes the picker, and Home, Page Up, Page Down and End act as the
// four arrows. A screen reader finds 72 drawn elements (labels, squares, arrows, opening name)
// and then the Analyze button.
#pragma once

#include "board/board_sounds.h"
#include "board/square_cursor.h"
#include "board/ui/board_image_cache.h"
#include "board/ui/drawn_elements_accessible.h"
#include "board/ui/promotion_picker.h"
#include "openings/explorer_board_accessibility.h"
#include "openings/explorer_board_input.h"
#include "openings/explorer_board_scene.h"
#include "platform/sound_player.h"
#include "settings/shared_settings.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPushButton;

namespace corvane::openings::ui {

class ExplorerBoardView : public QWidget,
                          public board::ui::DrawnElements,
                          private ExplorerBoardInputListener {
    Q_OBJECT
public:
    // The game state, settings, image cache and sound player (null: silent) outlive the view.
    ExplorerBoardView(ExplorerGameState& game, const settings::SharedSettings& settings,
        board::ui::BoardImageCache& images, platform::SoundPlayer* sounds,
        QWidget* parent = nullptr);

    // Set by the screen at every layout: its width is not greater than its height.
    void setPortrait(bool portrait);
    void setIsPlaying(bool playing) { input_.setIsPlaying(playing); }
    // The players of the loaded PGN game; empty texts without one.
    void setNames(std::string white, std::string black);
    // Takes the background from the settings and draws again.
    void setBoardBackgroundColor();
    void redraw();

    // Told after every move and every step through the line.
    void setOnLineChanged(std::function<void()> changed) { lineChanged_ = std::move(changed); }
    // Told what a running analysis must hear of those changes.
    void setOnAnalysisChanged(std::function<void(AnalysisChange, std::string_view move)> changed)
    {
        analysisChanged_ = std::move(changed);
    }
    // The Analyze button; hidden until a press can do something.
    QPushButton* analyzeButton() const { return analyzeButton_; }
    void setOnAnalyze(std::function<void()> analyze);

    // A move from the book list or the analysis panel, with its sound.
    bool sendMove(int from, int to, std::string_view promotion);
    // Closes an open promotion picker without a move.
    void dismissPromotion();
    bool promotionShown() const { return input_.promotionShown(); }
    board::ui::PromotionPicker* promotionPicker() const { return picker_; }
    int from() const { return input_.from(); }
    void arrowClicked(int arrow) { input_.arrowClicked(arrow); }
    void playSound(std::string_view name) override;
    // Speaks a text to a running screen reader.
    void announce(const std::string& text);

    ExplorerBoardScene scene() const;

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
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void boardChanged() override;
    void lineChanged() override;
    void analysisChanged(AnalysisChange change, std::string_view move) override;
    void promotionRequested(int from, int to, bool black) override;
    void promotionClosed() override;

    ExplorerBoardSpace space() const;
    ExplorerBoardHit hitAt(QPointF point) const;
    const std::vector<ExplorerElement>& elements() const;
    void changed();
    void placePicker();
    void placeAnalyzeButton();
    void paintScene(QPainter& painter, const ExplorerBoardScene& scene);
    void paintCursor(QPainter& painter, const ExplorerBoardScene& scene);
    void moveCursor(board::CursorStep step);
    int cursorSquare() const;

    ExplorerGameState& game_;
    const settings::SharedSettings& settings_;
    board::ui::BoardImageCache& images_;
    board::BoardSounds sounds_;
    ExplorerBoardInput input_;
    board::SquareCursor cursor_ { 52 };
    bool cursorShown_ = false;
    bool portrait_ = false;
    std::string whiteName_;
    std::string blackName_;
    QColor background_;
    // Background 9 or 10 drawn as a texture, or 0.
    int texture_ = 0;
    QPushButton* analyzeButton_;
    QPointer<board::ui::PromotionPicker> picker_;
    std::function<void()> lineChanged_;
    std::function<void(AnalysisChange, std::string_view)> analysisChanged_;

    bool pressed_ = false;
    QPointF pressPoint_;
    bool dragging_ = false;
    QPointF dragPoint_;

    mutable std::optional<std::vector<ExplorerElement>> elements_;
};

} // namespace corvane::openings::ui
