#include "shell/ui/board_tab_panel_factories.h"

#include "offline/ui/offline_play.h"
#include "xboard/stand_in_engine.h"

namespace corvane::shell::ui {

BoardTabPanelFactories::BoardTabPanelFactories(const BoardTabPanelServices& s)
    : analysisEngine_(std::make_unique<xboard::StandInLauncher>())
    , analysisServices_ { &s.settings, s.folders.documents, analysisEngine_.get(), &s.dispatcher,
        &s.openGames }
    , offlinePlay_(std::make_unique<offline::ui::OfflinePlay>(offline::ui::OfflinePlayServices {
          s.settings, s.defaults, s.folders, s.engineBooks, s.images, s.sounds, s.dispatcher }))
{
}

BoardTabPanelFactories::~BoardTabPanelFactories() = default;

board::ui::BoardTabPanels BoardTabPanelFactories::panels()
{
    board::ui::BoardTabPanels panels;
    panels.makePlayScreen = [this](QWidget* parent, board::ui::BoardTabPanels::Close close) {
        return offlinePlay_->makePlayScreen(parent, std::move(close));
    };
    panels.makeAnalysis = [this](QWidget* parent, std::shared_ptr<session::GameState> game) {
        return openings::ui::makeBoardAnalysisPanel(analysisServices_, parent, std::move(game));
    };
    return panels;
}

} // namespace corvane::shell::ui
