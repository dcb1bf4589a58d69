/*
 * Translates reports about chat, games, lists and log-on into calls on the tabs and the small
 * boards, keeping no copy of the game or chat data. Most reports are passed straight on. Where it
 * matters what the user can see, the window is asked for its current tab at that moment, so an
 * answer never goes stale after a switch. Only the start of the user's own game and a refused
 * log-on travel the other way and change the tab. The work of a log-on is split: one part runs at
 * once, the other is posted to the main queue.
 */
#include "shell/ui/presenter.h"

#include "protocol/output_sinks.h"
#include "shell/tab_switch.h"
#include "shell/ui/small_boards.h"

namespace corvane::shell::ui {

// self_ is a shared box holding the raw pointer to this object. It does not own the presenter; it
// dies with it, which is how posted work finds out that the presenter has gone. sounds may be
// null, and then moves are silent.
Presenter::Presenter(Screens screens, const settings::SharedSettings& settings,
    const session::SessionState& session, const session::ChatLog& chatLog,
    const session::ChatLog& gameChatLog, platform::SoundPlayer* sounds,
    platform::Dispatcher& mainQueue)
    : screens_(screens)
    , settings_(settings)
    , session_(session)
    , chatLog_(chatLog)
    , gameChatLog_(gameChatLog)
    , sounds_(sounds)
    , mainQueue_(mainQueue)
    , self_(std::make_shared<Presenter*>(this))
{
}

bool Presenter::shown(int tab) const
{
    return screens_.window.getCurrentTab() == tab;
}

void Presenter::chatAdded(const session::ChatLog& log, std::string_view)
{
    // The logs are told apart by address, so the listener must be registered on the very objects
    // given to the constructor; news from another log is ignored. Game chat that arrives while the
    // Board tab is hidden is not passed on.
    if (&log == &gameChatLog_) {
        if (shown(boardIndex))
            screens_.board.gameChatAdded();
        return;
    }
    if (&log != &chatLog_)
        return;
    // A console that is not shown reads the log again when its tab appears.
    if (shown(channelsIndex))
        screens_.channels.chatAdded();
    else if (shown(mainViewIndex))
        screens_.mainView.chatAdded();
}

bool Presenter::gameListOverlayOpen() const
{
    return screens_.board.gameListShown();
}

bool Presenter::smallBoardShown() const
{
    // True even if the tab holding the small board is not the one shown; positionChanged adds that
    // test itself.
    return screens_.mainView.smallBoardShown() || screens_.channels.smallBoardShown();
}

void Presenter::shownGameChanged(const std::shared_ptr<session::GameState>& game)
{
    screens_.smallBoards.shownGameChanged(game);
}

void Presenter::setNextPrevGameButtonsVisibleEnabled(bool visible)
{
    screens_.board.setNextPrevGameButtonsVisibleEnabled(visible);
}

void Presenter::playMoveSound()
{
    // An event without a sound file gives an empty name, and nothing is played.
    const std::string_view file = protocol::soundFileFor("move");
    if (sounds_ != nullptr && !file.empty())
        sounds_->play(file);
}

void Presenter::showGame(const std::shared_ptr<session::GameState>& game)
{
    screens_.board.showGame(game);
}

void Presenter::gameStarted(const std::shared_ptr<session::GameState>& current)
{
    screens_.smallBoards.gameStarted(current);
    screens_.board.gameRestyled();
}

void Presenter::ownGameStarting()
{
    screens_.board.ownGameStarting();
}

void Presenter::ownGameStarted()
{
    if (!shown(boardIndex))
        screens_.window.bringBoardTabForward();
}

void Presenter::boardsChanged(const std::shared_ptr<session::GameState>& game)
{
    screens_.smallBoards.refresh(game);
    screens_.board.gameRestyled();
}

void Presenter::gameEnded(bool current)
{
    // The shown game is read before the Board tab hears of the end. clockChanged does the reverse:
    // the Board tab goes first and the game is read afterwards.
    screens_.smallBoards.gameEnded(current, screens_.board.shownGame());
    screens_.board.gameEnded(current);
}

void Presenter::examiningChanged()
{
    screens_.smallBoards.examiningChanged();
    screens_.board.examiningChanged();
}

void Presenter::clockChanged(std::string_view running)
{
    screens_.board.clockChanged(running);
    screens_.smallBoards.clockChanged(running, screens_.board.shownGame());
}

void Presenter::userToMove(const std::shared_ptr<session::GameState>& game)
{
    // Only the Board tab's board takes premoves.
    screens_.board.userToMove(*game);
}

void Presenter::positionChanged(bool current, bool analysable)
{
    // Moves of a game the user does not play fade in.
    screens_.smallBoards.positionChanged(current, analysable, screens_.board.shownGame());
    screens_.board.positionChanged(current, analysable);
    // At most one sound is played per move: this test needs the Board tab in front, the next one
    // the Main View or the Channels tab. With the Board tab shown and both settings on, only this
    // call plays.
    if (shown(boardIndex) && settings_.gameSounds() && current)
        playMoveSound();
    // An observed game's moves are heard while its small board is on screen.
    const bool smallBoardOnScreen = (shown(mainViewIndex) && screens_.mainView.smallBoardShown())
        || (shown(channelsIndex) && screens_.channels.smallBoardShown());
    if (settings_.observationSounds() && current && smallBoardOnScreen)
        playMoveSound();
}

void Presenter::holdingsChanged(bool current)
{
    screens_.smallBoards.holdingsChanged(current, screens_.board.shownGame());
    screens_.board.holdingsChanged(current);
    if (shown(boardIndex) && settings_.gameSounds())
        playMoveSound();
}

void Presenter::moveRefused()
{
    screens_.board.moveRefused();
}

void Presenter::lastMoveAnnounced(const session::GameState& game, const std::string& moveText)
{
    if (shown(boardIndex))
        screens_.board.lastMoveAnnounced(game, moveText);
}

void Presenter::boardSettingsChanged()
{
    screens_.board.boardSettingsChanged();
    screens_.smallBoards.refresh(nullptr);
}

void Presenter::eventListChanged()
{
    if (shown(boardIndex))
        screens_.board.eventListChanged();
}

void Presenter::tournamentListChanged()
{
    // Passed on whichever tab is shown, whereas eventListChanged reaches the Board tab only while
    // it is in front.
    screens_.board.tournamentListChanged();
}

void Presenter::loggedOn()
{
    // After the rest of this chunk, as the bar reads state that later datagrams may set.
    mainQueue_.postToMain([weak = std::weak_ptr(self_)] {
        // The lock fails once the presenter is destroyed, and the work is dropped. It keeps only
        // the box alive, not the presenter, so destruction must stay on the main thread, where it
        // cannot fall between this check and the calls below.
        if (const auto self = weak.lock()) {
            (*self)->screens_.mainView.logOnChanged();
            (*self)->screens_.board.chatPolicyChanged();
        }
    });
    screens_.logOn.loggedOn();
}

void Presenter::logOnRefused()
{
    // A refusal after the server has named the user is not about this log-on.
    if (!session_.whoAmI().empty())
        return;
    // The Log-on tab learns of the refusal before returnToLogOn selects it and tells it that it
    // appeared, so it already knows when tabShown runs.
    screens_.logOn.logOnRefused();
    screens_.window.returnToLogOn();
}

void Presenter::networkUnavailable()
{
    screens_.mainView.networkUnavailable();
}

void Presenter::loggedOff()
{
    screens_.mainView.logOnChanged();
    screens_.board.chatPolicyChanged();
}

} // namespace corvane::shell::ui
