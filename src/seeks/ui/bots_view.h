// The Play Bots panel over the Board tab: the server's training programs, computer opponents
// and endgame trainers (the guest list for guests). A click on a playable row sends its command
// and asks to close; header rows do nothing, and for the first half second after the panel
// opens no row does anything, so the click that opened it cannot start a game.
#pragma once

#include "protocol/command_sender.h"
#include "seeks/bots_list.h"
#include "seeks/ui/lobby_panel.h"

#include <vector>

namespace corvane::seeks::ui {

class PlayBotsView : public LobbyPanel {
    Q_OBJECT
public:
    PlayBotsView(bool guest, protocol::CommandSender& sender, QWidget* parent = nullptr);

    bool delayTouch() const { return delayTouch_; }
    void enableTouch() { delayTouch_ = false; }
    void rowActivated(int row);

protected:
    void layoutPanel() override;

private:
    protocol::CommandSender& sender_;
    std::vector<BotRow> rows_;
    bool delayTouch_ = true;
};

} // namespace corvane::seeks::ui
