// The top games and broadcasts panel over the Board tab. Members choose between "Online" (the
// event list's top games) and "Broadcast" (its event games); guests see Broadcast only, without
// the segments. A click observes or examines the game, or hands a library request to the host.
// The rows are read from the event list at every reload, so the host calls reload() whenever the
// list changes.
//
// The close callback gets the game-list request to open after closing ("" for none).
#pragma once

#include "protocol/command_sender.h"
#include "seeks/seek_screens_memory.h"
#include "seeks/top_games_rows.h"
#include "seeks/ui/lobby_panel.h"
#include "session/event_list.h"

#include <functional>
#include <string>

class QTabBar;

namespace corvane::seeks::ui {

class TopGamesView : public LobbyPanel {
    Q_OBJECT
public:
    // `memory` keeps the last segment for the run of the program; it may be null.
    TopGamesView(const session::EventList& events, SeekScreensMemory* memory, bool guest,
        protocol::CommandSender& sender, QWidget* parent = nullptr);

    void setOnClose(std::function<void(const std::string& gameListRequest)> close)
    {
        closeWithRequest_ = std::move(close);
    }

    void reload();
    void rowActivated(int row);
    void pickSegment(TopGamesSegment segment);
    TopGamesSegment viewSelected() const { return viewSelected_; }
    QTabBar* choiceSegment() const { return choiceSegment_; }

protected:
    void layoutPanel() override;

private:
    void closeWith(const std::string& request);

    const session::EventList& events_;
    SeekScreensMemory* memory_;
    bool guest_;
    protocol::CommandSender& sender_;
    TopGamesSegment viewSelected_;
    QTabBar* choiceSegment_;
    std::function<void(const std::string&)> closeWithRequest_;
};

} // namespace corvane::seeks::ui
