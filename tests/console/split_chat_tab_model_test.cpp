/*
 * Exercises the tab's model through the objects it shares: the sender, the chat log, the
 * remembered screen state, the split set and the session. Choosing a channel may send join lines,
 * and it moves the prefix, updates the memory and asks for a redraw. A typed line takes the
 * current prefix, goes to the sender and is echoed to the log if it went out. Hiding and showing
 * the tab passes the prefix through the memory, and a new session number makes the model forget
 * what it had joined.
 */
#include "console/split_chat_tab_model.h"

#include "console/chat_colors.h"
#include "platform/user_defaults.h"
#include "session/chat_log.h"
#include "session/session_state.h"
#include "session/tournament_bot_info.h"
#include "settings/shared_settings.h"
#include "support/recording_sender.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    // Counts redraw requests, so a test can tell one redraw from none or from several.
    struct Listener : SplitChatTabListener {
        void redrawConsoles() override { ++redraws; }
        int redraws = 0;
    };

    // Member order matters: manager is built from defaults and model from six of the members above
    // it, so those must be constructed first and destroyed last.
    struct SplitChatTabModelTest : ::testing::Test {
        SplitChatTabModelTest()
        {
            sessionState.setLoggedOn(true);
            model.setListener(&listener);
            model.setSession(1);
        }

        // Needs at least one log entry, because total() - 1 is -1 for an empty log. The same holds
        // for lastLogType.
        std::string lastLogText() const { return log.getChatAt(log.total() - 1); }
        std::string lastLogType() const { return log.getTypeAt(log.total() - 1); }

        platform::MemoryUserDefaults defaults;
        settings::SharedSettings settings;
        ChatScreensMemory memory;
        session::SessionState sessionState;
        console::ChatColors manager { defaults };
        session::ChatLog log;
        corvane::testing::RecordingSender socket;
        Listener listener;
        SplitChatTabModel model { settings, memory, sessionState, manager, log, socket };
    };

    // A first choice sends two lines, the join and the request for recent messages. The same
    // choice puts "tell 250" in force and adds 250 to the split set beside notify and tell.
    TEST_F(SplitChatTabModelTest, ChoosingANewChannelJoinsItAndSetsPrefixAndSplitSet)
    {
        model.chooseChannel("250");
        EXPECT_EQ(socket.writes,
            (std::vector<std::string> { "multi +channel 250\n", "multi last 250\n" }));
        EXPECT_EQ(model.prompt(), "tell 250");
        EXPECT_EQ(model.selectedPrefix(), "tell 250");
        EXPECT_EQ(memory.channelOnChannelsList, "250");
        EXPECT_EQ(manager.splitChannels(), (std::vector<std::string> { "250", "notify", "tell" }));
        EXPECT_EQ(listener.redraws, 1);

        // The prefix set by the choice applies to the next typed line without any further step.
        model.sendTypedLine("hi", false);
        EXPECT_EQ(socket.writes.back(), "tell 250 hi\n");
    }

    // The first choice turns shouts on at the server; a second one in the same session has nothing
    // left to send.
    TEST_F(SplitChatTabModelTest, ShoutsAreTurnedOnOncePerSession)
    {
        model.chooseChannel("shout");
        EXPECT_EQ(socket.writes, std::vector<std::string> { "multi set shout 1\n" });
        EXPECT_EQ(model.prompt(), "shout");
        model.chooseChannel("shout");
        EXPECT_EQ(socket.writes.size(), 1u);
    }

    TEST_F(SplitChatTabModelTest, JoiningFollowsTheSessionNotTheLog)
    {
        // A line of the channel from an earlier connection does not mean it is joined now.
        log.addChat("bob(250): hello\n", "250");
        model.chooseChannel("250");
        EXPECT_EQ(socket.writes.size(), 2u);

        // The running total shows what was sent: 2 for joining 250, 1 more for shout, and nothing
        // for going back to 250, which is already joined.
        model.chooseChannel("shout");
        model.chooseChannel("250");
        EXPECT_EQ(socket.writes.size(), 3u);

        // A new session starts with nothing joined, so 250 is joined again with two more lines, 3
        // + 2 = 5.
        model.setSession(2);
        model.chooseChannel("250");
        EXPECT_EQ(socket.writes.size(), 5u);
    }

    // The prefix changes even while offline, but the channel is marked as joined only after its
    // line went out. Marking it earlier would make the second choice skip the join, and the user
    // would never be in the channel.
    TEST_F(SplitChatTabModelTest, ALineThatDidNotGoOutIsNotCountedAsJoined)
    {
        socket.connected = false;
        model.chooseChannel("43");
        EXPECT_EQ(model.prompt(), "tell 43");
        EXPECT_FALSE(model.joinedThisSession("43"));
        socket.connected = true;
        model.chooseChannel("43");
        EXPECT_EQ(socket.writes.size(), 2u);
        EXPECT_TRUE(model.joinedThisSession("43"));
    }

    // "400" is out of range and the others are not plain numbers. They are turned away before
    // anything changes: no line, no remembered channel, and the prompt stays at "Command".
    TEST_F(SplitChatTabModelTest, ChannelsThatAreNotPlainAreIgnored)
    {
        for (const char* channel : { "", "400", "12abc", "1; quit" })
            model.chooseChannel(channel);
        EXPECT_TRUE(socket.writes.empty());
        EXPECT_EQ(memory.channelOnChannelsList, "");
        EXPECT_EQ(model.prompt(), "Command");
    }

    TEST_F(SplitChatTabModelTest, TypedLinesAndTheirEcho)
    {
        struct Row {
            const char* name;
            const char* prefix;
            const char* text;
            bool examining;
            const char* sent;
            bool echoed;
        };
        // Each sent line ends in one newline, even when the text is just a newline. "Command" adds
        // no prefix, and a leading slash skips the one in force. Curly quotes become plain ones,
        // while other non-ASCII letters pass through unchanged. An empty line while examining is
        // sent but not echoed, so stepping through a game does not fill the log.
        const Row rows[] = {
            { "command", "Command", "finger", false, "finger\n", true },
            { "prefix", "tell 250", "hi", false, "tell 250 hi\n", true },
            { "slash skips the prefix", "tell 250", "/who", false, "/who\n", true },
            { "quotes straightened", "Command", "say \u201Chi\u201D it\u2019s", false,
                "say \"hi\" it's\n", true },
            { "empty step while examining", "Command", "\n", true, "\n", false },
            { "empty line otherwise", "Command", "\n", false, "\n", true },
            { "non-ASCII echo", "shout", "gr\u00FC\u00DF", false, "shout gr\u00FC\u00DF\n", true },
        };
        for (const auto& row : rows) {
            socket.writes.clear();
            // The log is not cleared between rows, so an echo is detected by growth from this
            // count.
            const int entries = log.total();
            model.setPrefix(row.prefix);
            model.sendTypedLine(row.text, row.examining);
            EXPECT_EQ(socket.writes, std::vector<std::string> { row.sent }) << row.name;
            EXPECT_EQ(log.total() > entries, row.echoed) << row.name;
            if (row.echoed) {
                EXPECT_EQ(lastLogText(), row.sent) << row.name;
                EXPECT_EQ(lastLogType(), "typed_text") << row.name;
            }
        }
    }

    // Both ways of sending add to the log only after a successful write, so the log does not show
    // lines the server never got.
    TEST_F(SplitChatTabModelTest, LinesThatDidNotGoOutAreNotEchoed)
    {
        socket.connected = false;
        model.sendTypedLine("hello", false);
        model.sendBlockReport("+censor bob");
        EXPECT_EQ(log.total(), 0);
    }

    // The newline is added here too, but the echo has the type "typed", not the "typed_text" of
    // lines from the command line.
    TEST_F(SplitChatTabModelTest, BlockAndReportCommandsAreEchoedAsTyped)
    {
        model.sendBlockReport("+censor bob");
        EXPECT_EQ(socket.writes, std::vector<std::string> { "+censor bob\n" });
        EXPECT_EQ(lastLogType(), "typed");
    }

    TEST_F(SplitChatTabModelTest, PrefixSheetAndChoices)
    {
        log.addChat("a\n", "250");
        log.addChat("b\n", "shout");
        sessionState.setLastTeller("bob");
        const auto entries = model.launchSendTextMenu();
        // The teller comes first after "Command", then the log's sources from newest to oldest.
        // The indexes passed to choosePrefix below refer to this order.
        EXPECT_EQ(
            entries, (std::vector<std::string> { "Command", "tell bob", "shout", "tell 250" }));

        // For the teller the prompt shows just the name while the full prefix stays in force.
        // Choosing a person also turns autocorrection on, and index 0, "Command", turns it off
        // again.
        model.choosePrefix(1);
        EXPECT_EQ(model.prompt(), "bob");
        EXPECT_EQ(model.selectedPrefix(), "tell bob");
        EXPECT_EQ(memory.splitPrefix.inForce, "tell bob");
        EXPECT_TRUE(model.autocorrection());

        model.choosePrefix(3);
        EXPECT_EQ(model.prompt(), "tell 250");
        // Four entries end at index 3, so 4 is ignored and the earlier choice stands.
        model.choosePrefix(4);
        EXPECT_EQ(model.prompt(), "tell 250");
        model.choosePrefix(0);
        EXPECT_EQ(model.prompt(), "Command");
        EXPECT_FALSE(model.autocorrection());
    }

    // The first argument decides the prefix; the other two are kept as the top and bottom
    // selectors. A "dummy" row leaves the stored top selector alone, although an empty one is
    // passed with it.
    TEST_F(SplitChatTabModelTest, DoubleTapMovesThePrefixAndKeepsTheSelectors)
    {
        settings.setUseChannelsList(false);
        model.rowDoubleClicked("0", "", "0");
        EXPECT_EQ(model.prompt(), "Command");
        EXPECT_EQ(memory.bottomChatSelector, "0");
        model.rowDoubleClicked("shout", "shout", "0");
        EXPECT_EQ(model.selectedPrefix(), "shout");
        EXPECT_EQ(memory.topChatSelector, "shout");
        model.rowDoubleClicked("dummy", "", "");
        EXPECT_EQ(memory.topChatSelector, "shout");
    }

    TEST_F(SplitChatTabModelTest, AppearingRestoresThePrefixAndSwitchesModes)
    {
        // Channel-list mode with nothing chosen offers the chooser.
        auto appearance = model.tabShown();
        EXPECT_FALSE(appearance.bottomConsoleShown);
        EXPECT_TRUE(appearance.offerChooser);
        EXPECT_EQ(model.prompt(), "Command");

        model.chooseChannel("250");
        // Leaving stores the prefix in the memory, and the next tabShown reads it back. With a
        // channel chosen, the chooser is no longer offered.
        model.tabHidden();
        EXPECT_EQ(memory.splitPrefix.shown, "tell 250");
        appearance = model.tabShown();
        EXPECT_FALSE(appearance.offerChooser);
        EXPECT_EQ(model.prompt(), "tell 250");
        EXPECT_EQ(model.selectedPrefix(), "tell 250");

        // Switching to Split Chat mode brings the bottom console back with "Command".
        model.tabHidden();
        // The mode changes while the tab is hidden and takes effect at the next tabShown. The
        // stored "tell 250" is then not restored, since the prefix starts over with the new mode.
        settings.setUseChannelsList(false);
        appearance = model.tabShown();
        EXPECT_TRUE(appearance.bottomConsoleShown);
        EXPECT_FALSE(appearance.offerChooser);
        EXPECT_EQ(model.prompt(), "Command");
        EXPECT_EQ(model.selectedPrefix(), "Command");

        // And back: the bottom console leaves.
        settings.setUseChannelsList(true);
        EXPECT_FALSE(model.tabShown().bottomConsoleShown);
    }

    // The prompt text and the prefix are different strings here, so both must be stored. Restoring
    // from the prompt alone would give "bob" and lose the "tell".
    TEST_F(SplitChatTabModelTest, TellerPrefixSurvivesLeavingTheTab)
    {
        sessionState.setLastTeller("bob");
        model.launchSendTextMenu();
        model.choosePrefix(1);
        model.tabHidden();
        model.tabShown();
        EXPECT_EQ(model.prompt(), "bob");
        EXPECT_EQ(model.selectedPrefix(), "tell bob");
    }

    // Knowing the tournament channel is not enough to show the actions: that channel must also be
    // the one chosen, and choosing another hides them again.
    TEST_F(SplitChatTabModelTest, ActionsFollowTheTournamentChannel)
    {
        session::TournamentBotInfo info;
        info.tomatoChannel = "46";
        model.setTournInfo(&info);
        EXPECT_FALSE(model.actionsVisible());
        model.chooseChannel("46");
        EXPECT_TRUE(model.actionsVisible());
        model.chooseChannel("250");
        EXPECT_FALSE(model.actionsVisible());
    }

} // namespace
} // namespace corvane::console
