// The tournaments panel over the Board tab: "Launch Tournament Schedule" and the joinable
// tournaments of the tournament list. The schedule row opens the site's tournament page in the
// browser; a tournament row opens the "Join Tournament?" box, and Yes runs the join flow.
//
// The host builds it with the stores and the sender, sets the callbacks, places it over the
// board and calls reload() whenever the tournament list changes. It closes the panel when asked
// (Cancel, Escape, the schedule row, a join) and before that calls removeJoinPopup().
#pragma once

#include "protocol/command_sender.h"
#include "seeks/tournament_join.h"
#include "seeks/ui/lobby_panel.h"
#include "session/tournament_bot_info.h"
#include "session/tournament_list.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <string>

namespace corvane::seeks::ui {

class TournamentJoinPopup;

class TournamentJoinView : public LobbyPanel {
    Q_OBJECT
public:
    TournamentJoinView(const session::TournamentList& tournaments,
        session::TournamentBotInfo& botInfo, protocol::CommandSender& sender, std::string siteHost,
        QWidget* parent = nullptr);

    // Shows the Split Chat tab on a director bot's channel (the tab joins it when needed).
    void setShowSplitChat(std::function<void(const std::string& channel)> show)
    {
        showSplitChat_ = std::move(show);
    }
    // Opens a web address in the browser; only addresses on the site are passed.
    void setOpenLink(std::function<void(const std::string& url)> open)
    {
        openLink_ = std::move(open);
    }
    // While it answers true (a popup of the popup queue is on screen) rows do nothing.
    void setPopupShowing(std::function<bool()> showing) { popupShowing_ = std::move(showing); }

    void reload();
    void rowActivated(int row);
    void removeJoinPopup();
    TournamentJoinPopup* joinTournamentPopup() const { return joinTournamentPopup_; }

protected:
    void layoutPanel() override;

private:
    void answered(bool accepted);

    const session::TournamentList& tournaments_;
    session::TournamentBotInfo& botInfo_;
    protocol::CommandSender& sender_;
    std::string siteHost_;
    std::function<void(const std::string&)> showSplitChat_;
    std::function<void(const std::string&)> openLink_;
    std::function<bool()> popupShowing_;
    QPointer<TournamentJoinPopup> joinTournamentPopup_;
    std::optional<JoinOffer> offer_;
};

} // namespace corvane::seeks::ui
