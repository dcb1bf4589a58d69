// The explorer's board: the one board widget fed the explorer's scenery and move rules. It draws
// the explorer's line at the ply on view (squares in the chosen colours and piece set, the
// selection and its targets, the last-move frame, the opening-name strip with the result, the
// four step arrows and the coordinates), takes moves by click, drag or keyboard, asks for the
// promotion piece, plays the move sound and shows the Analyze button when an analysis panel can
// be had. A screen reader finds 72 drawn elements (labels, squares, arrows, opening name) and
// then the Analyze button.
#pragma once

#include "chessboard/board_sounds.h"
#include "chessboard/ui/board_image_cache.h"
#include "chessboard/ui/board_view.h"
#include "openings/explorer_board_rules.h"
#include "openings/explorer_board_scene.h"
#include "openings/explorer_board_scenery.h"
#include "platform/sound_player.h"
#include "settings/shared_settings.h"

#include <functional>
#include <string>
#include <string_view>

class QPushButton;

namespace corvane::openings::ui {

class ExplorerBoardView : public chessboard::ui::BoardView, private ExplorerBoardListener {
    Q_OBJECT
public:
    // The game state, settings, image cache and sound player (null: silent) outlive the view.
    ExplorerBoardView(ExplorerGameState& game, const settings::SharedSettings& settings,
        chessboard::ui::BoardImageCache& images, platform::SoundPlayer* sounds,
        QWidget* parent = nullptr);

    // Set by the screen at every layout, before it redraws the board: the screen's width is not
    // greater than its height; the width of its column right of the board, or 0.
    void setShape(bool portrait, int columnWidth);
    void setIsPlaying(bool playing) { rules_.setIsPlaying(playing); }
    // The players of the loaded PGN game; empty texts without one.
    void setNames(std::string white, std::string black);
    // Takes the background from the settings and draws again.
    void setBoardBackgroundColor();
    void redraw();

    // Told after every move and every step through the line.
    void setOnLineChanged(std::function<void()> changed) { lineChanged_ = std::move(changed); }
    // Told what a running analysis must hear of those changes.
    void setOnAnalysisChanged(
        std::function<void(AnalysisChange, const std::optional<rules::Move>& move)> changed)
    {
        analysisChanged_ = std::move(changed);
    }
    // The Analyze button; hidden until a press can do something.
    QPushButton* analyzeButton() const { return analyzeButton_; }
    void setOnAnalyze(std::function<void()> analyze);

    // A move from the book list or the analysis panel, with its sound; it closes an open
    // promotion picker first.
    bool sendMove(const rules::Move& move);
    // The selected real square (0 = a8), or -1.
    int from() const { return selectedSquare(); }
    // The geometry of the board as it stands now.
    ExplorerBoardGeometry geometry() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void lineChanged() override;
    void analysisChanged(AnalysisChange change, const std::optional<rules::Move>& move) override;
    void playSound(std::string_view name) override;
    void placeAnalyzeButton();

    ExplorerGameState& game_;
    const settings::SharedSettings& settings_;
    chessboard::BoardSounds sounds_;
    ExplorerBoardScenery scenery_;
    ExplorerBoardRules rules_;
    QPushButton* analyzeButton_;
    std::function<void()> lineChanged_;
    std::function<void(AnalysisChange, const std::optional<rules::Move>&)> analysisChanged_;
};

} // namespace corvane::openings::ui
