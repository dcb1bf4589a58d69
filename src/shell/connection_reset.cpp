#include "shell/connection_reset.h"

#include "platform/localized.h"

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
    if (auto* settings = state.settings) {
        // A prefix chosen under one log-on ("tell bob") is no choice of the next user's.
        const std::string command = platform::localized("Command");
        settings->setMainSelectedPrefix(command);
        settings->setMainVisibleSelectedPrefix(command);
        if (!settings->useChannelsList()) {
            settings->setSplitSelectedPrefix(command);
            settings->setSplitVisibleSelectedPrefix(command);
        }
    }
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
