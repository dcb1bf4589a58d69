// The popup queue fed by the server parser: challenge lines, withdrawal notices and quick
// suggestions arrive as server text, and answers go back on the same connection.
#include "console/popup_panel.h"
#include "console/popup_queue.h"
#include "protocol/server_parser.h"
#include "session/chat_log.h"
#include "settings/shared_settings.h"
#include "support/recording_sender.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    // Takes the place of the screen: it remembers the ids of the panels now open, oldest first, so
    // tests can see what the queue opened and closed.
    class ChatTabs : public PopupPanels {
    public:
        int getCurrentTab() const override { return 2; }
        void addPopupView(const QueuedPopup& popup) override { shown.push_back(popup.id); }
        // Erasing by value makes the removal of an id that is not open harmless.
        void removePopupView(std::uint64_t id) override { std::erase(shown, id); }
        std::vector<std::uint64_t> shown;
    };

    // Joins a real parser to a real queue and records what both send. Members are built in the
    // order declared and destroyed in reverse, so the settings, logs, socket and tabs must stay
    // above the queue and parser that use them.
    struct PopupQueueSession : ::testing::Test {
        PopupQueueSession()
        {
            queue.setSettings(&settings);
            queue.setPanels(&tabs);
            protocol::ParserListeners listeners;
            listeners.popups = &queue;
            parser.setListeners(listeners);
        }

        settings::SharedSettings settings;
        session::SessionState sessionState;
        session::ChatLog chatLog;
        session::ChatLog gameChatLog;
        corvane::testing::RecordingSender socket;
        ChatTabs tabs;
        PopupQueue queue { socket };
        protocol::ServerParser parser { settings, sessionState, chatLog, gameChatLog, socket };
    };

    const std::string challengeLine = "Challenge: bob (1500) alice (1600) rated blitz 5 0";

    TEST_F(PopupQueueSession, ChallengeLineBecomesAPanelThatAcceptAnswers)
    {
        // The parser is fed a complete line, and the stored message keeps the newline.
        parser.feed(challengeLine + "\n");
        ASSERT_EQ(queue.popupsData().size(), 1u);
        EXPECT_EQ(queue.popupsData()[0].data.message, challengeLine + "\n");
        EXPECT_EQ(queue.popupsData()[0].data.type, PopupData::challenge);
        ASSERT_EQ(tabs.shown.size(), 1u);

        // Drops anything written while the challenge came in, so the check below sees the answer
        // alone.
        socket.writes.clear();
        // The id recorded by the tabs leads back to the queued challenge, and the name in the
        // reply comes from its message. Accepting also closes the panel.
        queue.clickedAccept(tabs.shown.back());
        EXPECT_EQ(socket.writes, std::vector<std::string> { "multi accept bob\n" });
        EXPECT_TRUE(tabs.shown.empty());
    }

    TEST_F(PopupQueueSession, DeclineAnswersTheChallenge)
    {
        parser.feed(challengeLine + "\n");
        socket.writes.clear();
        queue.clickedDecline(tabs.shown.back());
        EXPECT_EQ(socket.writes, std::vector<std::string> { "multi decline bob\n" });
        EXPECT_TRUE(queue.popupsData().empty());
    }

    TEST_F(PopupQueueSession, WithdrawalRemovesTheChallengersPanel)
    {
        parser.feed(challengeLine + "\n");
        parser.feed("Challenge: carol (1700) alice (1600) rated blitz 5 0\n");
        // The notice carries only a name, so the queue has to match it against the challengers.
        // Bob's entry and panel go, and Carol's stay.
        parser.feed("The challenge from bob has been withdrawn.\n");
        ASSERT_EQ(queue.popupsData().size(), 1u);
        EXPECT_EQ(getChallenger(queue.popupsData()[0].data.message), "carol");
        EXPECT_EQ(tabs.shown.size(), 1u);
    }

} // namespace
} // namespace corvane::console
