#include "board/ui/board_tab_overlays.h"

#include "board/ui/game_message_box_layer.h"
#include "platform/qt/qt_rect.h"
#include "platform/qt/screen_cover.h"
#include "protocol/board_tab_commands.h"

#include <QApplication>

namespace corvane::board::ui {

namespace {

    // The desktop's tab bar sits outside the tab, so the explorer keeps the whole height.
    constexpr double kTabHeight = 0;

} // namespace

template <typename Screen> void BoardTabOverlays::closeSlot(QPointer<Screen>& slot)
{
    if (!slot)
        return;
    QWidget* screen = slot;
    slot = nullptr;
    takeOffScreen(screen);
}

void BoardTabOverlays::closePanel(std::unique_ptr<BoardTabPanel>& slot)
{
    if (!slot)
        return;
    const std::unique_ptr<BoardTabPanel> panel = std::move(slot);
    if (QWidget* screen = panel->widget())
        takeOffScreen(screen);
}

void BoardTabOverlays::takeOffScreen(QWidget* screen)
{
    const bool hadFocus = screen->isAncestorOf(QApplication::focusWidget());
    // The screen may be the one asking; it goes once that event is over.
    screen->hide();
    screen->deleteLater();
    // What it covered shows again; the tab hides what it changed its mind about meanwhile.
    if (services_.uncovered)
        services_.uncovered();
    // The keyboard goes back where it was when the screen opened.
    if (hadFocus && focusBefore_ && focusBefore_->isVisible())
        focusBefore_->setFocus(Qt::OtherFocusReason);
}

BoardTabOverlays::BoardTabOverlays(QWidget& tab, Services services)
    : tab_(tab)
    , services_(std::move(services))
{
}

TabSize BoardTabOverlays::tabSize() const
{
    return { static_cast<double>(tab_.width()), static_cast<double>(tab_.height()), 0 };
}

void BoardTabOverlays::place(QWidget* screen, const platform::ViewRect& frame)
{
    if (screen != nullptr)
        screen->setGeometry(platform::qt::toQRect(frame));
}

void BoardTabOverlays::present(QWidget* screen)
{
    if (screen == nullptr)
        return;
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && !isScreen(focused))
        focusBefore_ = focused;
    layOut();
    // Shown over the board, the screen takes the keyboard, the mouse and the screen reader: what
    // it covers is hidden while it shows.
    platform::qt::ScreenCover::coverSiblings(screen);
    screen->show();
    screen->raise();
    // The part the screen chose while it was made (its board, a browser it opened over itself)
    // takes the keyboard; a screen that chose none takes it itself.
    QWidget* chosen = screen->focusWidget();
    if (chosen == nullptr || !screen->isAncestorOf(chosen) || !chosen->isVisibleTo(screen))
        chosen = screen;
    chosen->setFocus(Qt::OtherFocusReason);
}

void BoardTabOverlays::addPlaceSeekView()
{
    if (!services_.lobby.makeFindGame)
        return;
    closeSlot(placeASeekView_);
    // A guest's seek goes out unrated without touching the stored preference, which stays for
    // a member who logs on later.
    placeASeekView_ = services_.lobby.makeFindGame(&tab_, [this] { removeSeekView(); });
    present(placeASeekView_);
}

void BoardTabOverlays::removeSeekView()
{
    closeSlot(placeASeekView_);
}

void BoardTabOverlays::addPlayBotsView()
{
    if (!services_.lobby.makePlayBots)
        return;
    closeSlot(playBotsView_);
    playBotsView_ = services_.lobby.makePlayBots(&tab_, guest(), [this] { removePlayBots(); });
    present(playBotsView_);
}

void BoardTabOverlays::removePlayBots()
{
    closeSlot(playBotsView_);
}

void BoardTabOverlays::addTournamentJoinView()
{
    if (tournamentJoinView_ || !services_.lobby.makeTournaments)
        return;
    auto made = services_.lobby.makeTournaments(&tab_, [this] { removeTournamentJoinView(); });
    tournamentJoinView_ = made.widget;
    reloadTournaments_ = std::move(made.reload);
    present(tournamentJoinView_);
}

void BoardTabOverlays::removeTournamentJoinView()
{
    // Its "Join Tournament?" box is its child and goes with it.
    closeSlot(tournamentJoinView_);
}

void BoardTabOverlays::addTopGamesView()
{
    if (!services_.lobby.makeTopGames)
        return;
    closeSlot(topGamesView_);
    auto made = services_.lobby.makeTopGames(
        &tab_, guest(), [this](const std::string& request) { removeTopGamesView(request); });
    topGamesView_ = made.widget;
    reloadTopGames_ = std::move(made.reload);
    present(topGamesView_);
}

void BoardTabOverlays::removeTopGamesView(const std::string& gameListRequest)
{
    closeSlot(topGamesView_);
    if (!gameListRequest.empty())
        addGameListView(gameListRequest);
}

void BoardTabOverlays::reloadTopGames()
{
    if (topGamesView_ && reloadTopGames_)
        reloadTopGames_();
}

void BoardTabOverlays::reloadTournaments()
{
    if (tournamentJoinView_ && reloadTournaments_)
        reloadTournaments_();
}

void BoardTabOverlays::addGameListView(const std::string& request)
{
    const auto opening = protocol::gameListOpening(request, services_.session.whoAmI());
    if (!opening)
        return;
    closeSlot(dazGameViewClass_);
    auto* overlay = new GameListOverlay(services_.gameList, services_.sender, &tab_);
    overlay->setOnClose([this] { removeDAZGameListView(); });
    dazGameViewClass_ = overlay;
    present(overlay);
    // Without a connection the overlay keeps saying what it asked for.
    overlay->requestList(opening->line, opening->tryingRow);
}

void BoardTabOverlays::removeDAZGameListView()
{
    if (!dazGameViewClass_)
        return;
    closeSlot(dazGameViewClass_);
    services_.gameList.resetGameLists();
}

void BoardTabOverlays::addMessageView(protocol::GameMessageKind kind)
{
    dismissSendBox();
    auto* layer = new GameMessageBoxLayer(services_.board, &tab_);
    auto* box = new GameMessageBox(kind, services_.sender, services_.echoLog, layer);
    box->setOnClose([this] { dismissSendBox(); });
    // A touch of the board beside the box closes it.
    layer->setOnTouched([this] { dismissSendBox(); });
    layer->setFocusProxy(box);
    messageView_ = box;
    messageLayer_ = layer;
    present(layer);
}

void BoardTabOverlays::dismissSendBox()
{
    messageView_ = nullptr;
    closeSlot(messageLayer_);
}

bool BoardTabOverlays::addOpeningsView(bool pgnBrowser)
{
    if (!services_.panels.makeExplorer)
        return false;
    dismissOpeningsView();
    openingsView_ = services_.panels.makeExplorer(
        &tab_, [this] { dismissOpeningsView(); }, pgnBrowser);
    if (!openingsView_ || !openingsView_->widget()) {
        openingsView_.reset();
        return false;
    }
    lookingAt_ = lookingAtExplorer;
    present(openingsView_->widget());
    openingsView_->panelAppeared();
    return true;
}

void BoardTabOverlays::dismissOpeningsView()
{
    if (!openingsView_)
        return;
    openingsView_->panelDisappeared();
    closePanel(openingsView_);
    lookingAt_ = lookingAtBoard;
}

bool BoardTabOverlays::addQuorixView()
{
    if (!services_.panels.makePlayScreen)
        return false;
    dismissQuorixView();
    quorixView_ = services_.panels.makePlayScreen(&tab_, [this] { dismissQuorixView(); });
    if (!quorixView_ || !quorixView_->widget()) {
        quorixView_.reset();
        return false;
    }
    lookingAt_ = lookingAtPlayScreen;
    present(quorixView_->widget());
    quorixView_->panelAppeared();
    return true;
}

void BoardTabOverlays::dismissQuorixView()
{
    if (!quorixView_)
        return;
    quorixView_->panelDisappeared();
    closePanel(quorixView_);
    lookingAt_ = lookingAtBoard;
}

void BoardTabOverlays::presentInPlaceOfTheTab(QWidget* screen)
{
    if (screen == nullptr)
        return;
    // A screen of its own hides the whole tab.
    screen->setAutoFillBackground(true);
    QPalette white = screen->palette();
    white.setColor(QPalette::Window, Qt::white);
    screen->setPalette(white);
    present(screen);
}

bool BoardTabOverlays::isScreen(QWidget* widget) const
{
    for (QWidget* screen :
        { static_cast<QWidget*>(placeASeekView_), static_cast<QWidget*>(playBotsView_),
            static_cast<QWidget*>(tournamentJoinView_), static_cast<QWidget*>(topGamesView_),
            static_cast<QWidget*>(dazGameViewClass_), static_cast<QWidget*>(messageLayer_),
            static_cast<QWidget*>(helpView_), static_cast<QWidget*>(videosView_) }) {
        if (screen != nullptr && (screen == widget || screen->isAncestorOf(widget)))
            return true;
    }
    return false;
}

void BoardTabOverlays::showHelp()
{
    if (!services_.lobby.makeHelp)
        return;
    closeSlot(helpView_);
    helpView_ = services_.lobby.makeHelp(&tab_, guest(), [this] { removeHelp(); });
    presentInPlaceOfTheTab(helpView_);
}

void BoardTabOverlays::removeHelp()
{
    closeSlot(helpView_);
}

void BoardTabOverlays::showVideos()
{
    if (!services_.lobby.makeVideos)
        return;
    closeSlot(videosView_);
    videosView_ = services_.lobby.makeVideos(&tab_, guest(), [this] { removeVideosView(); });
    presentInPlaceOfTheTab(videosView_);
}

void BoardTabOverlays::removeVideosView()
{
    closeSlot(videosView_);
}

void BoardTabOverlays::closeForMenu()
{
    dismissSendBox();
    removeTopGamesView({});
    removeTournamentJoinView();
    removeVideosView();
    removeSeekView();
    removeDAZGameListView();
    removePlayBots();
}

void BoardTabOverlays::removeBoardSubViews()
{
    removeTopGamesView({});
    removeVideosView();
}

void BoardTabOverlays::layOut()
{
    const TabSize tab = tabSize();
    const platform::ViewRect lists = topGameViewRectangle(tab);
    // The layer fills the tab, so the box stands where it would on the tab itself.
    place(messageLayer_, { 0, 0, tab.width, tab.height });
    place(messageView_, messageViewBounds(boardFrame(tab)));
    for (QWidget* panel :
        { static_cast<QWidget*>(topGamesView_), static_cast<QWidget*>(playBotsView_),
            static_cast<QWidget*>(dazGameViewClass_), static_cast<QWidget*>(tournamentJoinView_) })
        place(panel, lists);
    place(placeASeekView_, placeSeekViewRectangle(tab));
    const platform::ViewRect whole { 0, 0, tab.width, tab.height };
    place(helpView_, whole);
    place(videosView_, whole);
    if (openingsView_ && lookingAt_ == lookingAtExplorer) {
        place(openingsView_->widget(), openingsRectangle(tab, kTabHeight));
        openingsView_->layoutPanel();
    } else if (quorixView_ && lookingAt_ == lookingAtPlayScreen) {
        place(quorixView_->widget(), quorixRectangle(tab));
        quorixView_->layoutPanel();
    }
}

} // namespace corvane::board::ui
