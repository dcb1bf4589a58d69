/*
 * Fills a set of callbacks that build the lobby screens when the Board tab asks for them. Each
 * callback keeps its own copy of the services struct, whose references still lead to the shared
 * stores, so the struct passed in may go away but the stores may not. Screens whose content can
 * change on the server are returned with a reload function beside the widget.
 */
#include "shell/ui/board_tab_screens.h"

#include "platform/qt/qt_timer.h"
#include "seeks/ui/bots_view.h"
#include "seeks/ui/find_game_panel.h"
#include "seeks/ui/help_viewer.h"
#include "seeks/ui/top_games_view.h"
#include "seeks/ui/tournament_join_popup.h"
#include "seeks/ui/tournament_join_view.h"
#include "seeks/ui/video_list_view.h"

#include <QPointer>

namespace corvane::shell::ui {

namespace {

    // The help page of the Board tab.
    constexpr int kBoardHelp = 1;

    // The panel reads its store again while it lives.
    template <typename Panel> std::function<void()> reloadOf(Panel* panel)
    {
        // QPointer turns null when the widget is deleted, so a reload function kept after its
        // screen has closed does nothing.
        return [panel = QPointer<Panel>(panel)] {
            if (panel)
                panel->reload();
        };
    }

} // namespace

board::ui::LobbyScreens makeBoardTabScreens(const BoardTabScreenServices& s)
{
    using Close = board::ui::LobbyScreens::Close;
    using CloseWithRequest = board::ui::LobbyScreens::CloseWithRequest;
    board::ui::LobbyScreens screens;
    screens.makeFindGame = [s](QWidget* parent, Close close) -> QWidget* {
        auto* panel
            = new seeks::ui::FindGamePanel(s.seeks, s.memory.seekForm, s.session, s.sender, parent);
        // Read once, when the panel opens; a missing callback counts as not connected.
        panel->setConnected(s.connected && s.connected());
        // The panel is also the context object, so Qt drops the connection when the panel is
        // deleted.
        QObject::connect(panel, &seeks::ui::FindGamePanel::closeRequested, panel, close);
        return panel;
    };
    using ListScreen = board::ui::LobbyScreens::ListScreen;
    screens.makeTournaments = [s](QWidget* parent, Close close) -> ListScreen {
        // siteHost is called without a test, here and for the help and video screens, so it must
        // be set: an empty std::function throws.
        auto* panel = new seeks::ui::TournamentJoinView(
            s.tournaments, s.tournamentBot, s.sender, s.siteHost(), parent);
        panel->setOnClose(std::move(close));
        panel->setShowSplitChat(s.showSplitChat);
        panel->setOpenLink(s.openLink);
        panel->setPopupShowing(s.popupShowing);
        // The link, channel and popup callbacks are in place before the first fill, so the list is
        // not loaded without them.
        panel->reload();
        return { panel, reloadOf(panel) };
    };
    screens.makeTopGames = [s](QWidget* parent, bool guest, CloseWithRequest close) -> ListScreen {
        auto* panel = new seeks::ui::TopGamesView(s.events, &s.memory, guest, s.sender, parent);
        panel->setOnClose(std::move(close));
        // Unlike the tournaments, no reload is called here before the panel is handed over.
        return { panel, reloadOf(panel) };
    };
    screens.makePlayBots = [s](QWidget* parent, bool guest, Close close) -> QWidget* {
        auto* panel = new seeks::ui::PlayBotsView(guest, s.sender, parent);
        panel->setOnClose(std::move(close));
        return panel;
    };
    screens.makeHelp = [s](QWidget* parent, bool guest, Close close) -> QWidget* {
        auto* viewer
            = new seeks::ui::HelpViewer(s.helpFolder, kBoardHelp, guest, s.siteHost(), parent);
        viewer->setOnClose(std::move(close));
        viewer->setOpenLink(s.openLink);
        return viewer;
    };
    screens.makeVideos = [s](QWidget* parent, bool guest, Close close) -> QWidget* {
        // The host is fixed for the life of this list, and a changed setting reaches the next one
        // opened. The timer entry is a factory that gives a new timer per call, while the
        // thumbnails are one cache shared by each list opened.
        const seeks::ui::VideoListServices services { s.siteHost(), s.network, s.dispatcher,
            [] { return std::make_unique<platform::qt::QtTimer>(); }, s.thumbnails };
        auto* list = new seeks::ui::VideoListView(services, guest, parent);
        list->setOnClose(std::move(close));
        return list;
    };
    return screens;
}

} // namespace corvane::shell::ui
