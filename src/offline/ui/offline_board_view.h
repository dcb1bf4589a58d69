// The offline game's board: the one board widget fed the offline board's scenery and move rules.
// It draws the game with its texts, arrows, legal targets and the crazyhouse hand, takes moves by
// click, drag or keyboard, asks for the promotion piece and hands every legal move to its owner.
// A screen reader finds the board's 76 elements (86 in crazyhouse) and hears each move the owner
// announces.
#pragma once

#include "chessboard/ui/board_image_cache.h"
#include "chessboard/ui/board_view.h"
#include "offline/offline_board_layout.h"
#include "offline/offline_board_rules.h"
#include "offline/offline_board_scenery.h"
#include "settings/shared_settings.h"

#include <functional>

namespace corvane::offline::ui {

class OfflineBoardView : public chessboard::ui::BoardView {
    Q_OBJECT
public:
    using MoveChosen = OfflineBoardRules::MoveChosen;

    // The game, settings and image cache outlive the view; `computerBusy` tells whether the
    // computer's move is being computed.
    OfflineBoardView(OfflineGame& game, const settings::SharedSettings& settings,
        chessboard::ui::BoardImageCache& images, std::function<bool()> computerBusy,
        QWidget* parent = nullptr);

    void setOnMoveChosen(MoveChosen chosen);

    // Draws again what the game and the settings say now.
    void redraw();
    // Takes the background from the settings.
    void setBackground();

    OfflineBoardLayout layout() const { return scenery_.layout(request()); }
    int from() const { return selectedSquare(); }

private:
    const settings::SharedSettings& settings_;
    OfflineBoardScenery scenery_;
    OfflineBoardRules rules_;
};

} // namespace corvane::offline::ui
