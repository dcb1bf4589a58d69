/*
 * Puts what the last session left behind back to its starting values; the steps are independent of
 * each other, except that the send prefixes also need the settings.
 */
#include "shell/connection_reset.h"

namespace corvane::shell {

void resetForConnect(const ConnectionState& state)
{
    if (auto* session = state.session) {
        session->setLoggedOn(false);
        session->setHavePlayed(false);
        session->setReceivingNotify(false);
        session->setFullyLoggedOn(false);
        session->setLastTeller("");
    }
    // The settings decide the mode the prefixes restart in, so without them the prefixes are left
    // as they are.
    if (state.chatScreens && state.settings)
        state.chatScreens->startLogOn(state.settings->useChannelsList());
    if (auto* game = state.game) {
        game->setClockRunning(false);
        game->setObservingGameNumber("");
        game->setUserExamines(false);
        game->setRelation(session::Relation::IsolatedPosition);
    }
    if (state.seeks)
        state.seeks->resetToStartCondition();
    if (state.events)
        state.events->removeAll();
    if (state.tournaments)
        state.tournaments->clearTournData();
    if (state.tournamentBot)
        state.tournamentBot->reset();
}

} // namespace corvane::shell
