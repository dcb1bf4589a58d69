/*
 * Runs a PopupQueue against two doubles: a panel host that mirrors what is on screen and a sender
 * that records outgoing lines. A test adds entries, takes the id the panel host was given, answers
 * with that id, then compares the lines sent, the entries still queued and the panels still up. An
 * entry can be queued without having a panel, so the two are checked separately. The tab number
 * reported by the fake decides whether panels may appear.
 */
#include "console/popup_queue.h"

#include "console/popup_panel.h"
#include "settings/shared_settings.h"
#include "support/recording_sender.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane::console {
namespace {

    // The name after "Challenge:" is the one put into the accept and decline lines, so answering
    // this entry must mention bob and not alice.
    const char* const bobChallenge = "Challenge: bob (1500) alice (1600) rated blitz 5 0\n";

    // Keeps shown and ids in parallel: the same index in both describes the same panel, in the
    // order the panels were added. Both must change together, or a test would pair an id with
    // another entry's message.
    class FakePanels : public PopupPanels {
    public:
        int getCurrentTab() const override { return tab; }
        void addPopupView(const QueuedPopup& popup) override
        {
            shown.push_back(popup.data.message);
            ids.push_back(popup.id);
        }
        void removePopupView(std::uint64_t id) override
        {
            const auto at = std::find(ids.begin(), ids.end(), id);
            // A request to remove a panel that is not up fails the test. ASSERT_NE also returns
            // from this void function, so the erase calls below are not reached with an end
            // iterator.
            ASSERT_NE(at, ids.end());
            // The position of the id gives the position of its message. This has to happen before
            // ids is erased, since that erase invalidates the iterator.
            shown.erase(shown.begin() + (at - ids.begin()));
            ids.erase(at);
        }
        void waitingChanged(std::size_t count) override { waiting = count; }

        // Starts on a tab that allows panels, so tests that don't care about tabs see them at
        // once.
        int tab = 1;
        std::vector<std::string> shown;
        std::vector<std::uint64_t> ids;
        // Holds the last count reported by the queue, that is, the entries left without a panel.
        std::size_t waiting = 0;
    };

    // Leaves the type at its default, which the queue answers as a challenge.
    PopupData challenge(const std::string& message)
    {
        PopupData entry;
        entry.message = message;
        return entry;
    }

    // The command is stored twice: in the text for the reader, and on its own as the line sent on
    // accept. The index is the number that removeQsuggest matches.
    PopupData suggestion(const std::string& command, const std::string& index)
    {
        PopupData entry;
        entry.type = PopupData::qsuggest;
        entry.message = "Play?\n" + command;
        entry.command = command;
        entry.index = index;
        return entry;
    }

    // The queue is declared last, so it is destroyed first, while the settings, socket and panels
    // it was given still exist.
    struct PopupQueueTest : ::testing::Test {
        PopupQueueTest()
        {
            queue.setSettings(&settings);
            queue.setPanels(&panels);
        }

        settings::SharedSettings settings;
        corvane::testing::RecordingSender socket;
        FakePanels panels;
        PopupQueue queue { socket };
    };

    TEST_F(PopupQueueTest, ChallengeIsShownAndAcceptSendsAndRemovesIt)
    {
        queue.addPopup(challenge(bobChallenge));
        // An ASSERT is needed here because ids.back() below is undefined on an empty list.
        ASSERT_EQ(panels.shown, std::vector<std::string> { bobChallenge });
        EXPECT_TRUE(queue.isPopupShowing());

        queue.clickedAccept(panels.ids.back());
        EXPECT_EQ(socket.writes, std::vector<std::string> { "multi accept bob\n" });
        EXPECT_TRUE(queue.popupsData().empty());
        EXPECT_TRUE(panels.shown.empty());
        EXPECT_FALSE(queue.isPopupShowing());
    }

    // Two challenges are up at once, so the id passed in, and not the position, must pick both the
    // name sent and the entry removed.
    TEST_F(PopupQueueTest, DeclineSendsDeclineForTheAnsweredChallengeOnly)
    {
        queue.addPopup(challenge("Challenge: ann (1400) alice (1600) rated blitz 3 0\n"));
        queue.addPopup(challenge(bobChallenge));
        // Taken by value now, because the panel list changes before this id is used.
        const auto older = panels.ids.front();

        queue.clickedDecline(panels.ids.back());
        EXPECT_EQ(socket.writes, std::vector<std::string> { "multi decline bob\n" });
        ASSERT_EQ(panels.ids, std::vector<std::uint64_t> { older });

        // Answering the older one removes it, not whatever is newest.
        queue.addPopup(challenge(bobChallenge));
        queue.clickedDecline(older);
        EXPECT_EQ(socket.writes.back(), "multi decline ann\n");
        // Ann's and bob's entries were queued before this answer. Had the newest been dropped
        // instead, ann's message would be found here.
        ASSERT_EQ(queue.popupsData().size(), 1u);
        EXPECT_EQ(queue.popupsData()[0].data.message, bobChallenge);
    }

    // With no name there is nobody to address, so neither answer sends a line and the entry stays
    // queued. That is also why ids.back() is still valid for the second click.
    TEST_F(PopupQueueTest, ChallengeWithoutANameIsNotAnswered)
    {
        queue.addPopup(challenge("Challenge:\n"));
        queue.clickedAccept(panels.ids.back());
        queue.clickedDecline(panels.ids.back());
        EXPECT_TRUE(socket.writes.empty());
        EXPECT_EQ(queue.popupsData().size(), 1u);
    }

    // Declining a suggestion just drops it, while accepting sends its command with a newline
    // added.
    TEST_F(PopupQueueTest, SuggestionAndMessageAnswers)
    {
        queue.addPopup(suggestion("match bob 5 0", "7"));
        queue.clickedDecline(panels.ids.back());
        EXPECT_TRUE(socket.writes.empty());
        EXPECT_TRUE(queue.popupsData().empty());

        queue.addPopup(suggestion("match bob 5 0", "7"));
        queue.clickedAccept(panels.ids.back());
        EXPECT_EQ(socket.writes, std::vector<std::string> { "match bob 5 0\n" });

        PopupData message;
        message.type = PopupData::popup;
        message.message = "uscf can't find your uscfid on file";
        queue.addPopup(message);
        // Accepting a plain message dismisses it without sending. The recorder is not cleared in
        // this test, so the expected 1 is the suggestion's line from before.
        queue.clickedAccept(panels.ids.back());
        EXPECT_EQ(socket.writes.size(), 1u);
        EXPECT_TRUE(queue.popupsData().empty());
    }

    // Being off a panel tab holds back the panel but not the entry, which stays queued until a tab
    // that allows it.
    TEST_F(PopupQueueTest, PanelsOnlyOnTheChatAndBoardTabs)
    {
        panels.tab = 0;
        queue.addPopup(challenge(bobChallenge));
        EXPECT_TRUE(panels.shown.empty());
        EXPECT_FALSE(queue.isPopupShowing());
        EXPECT_EQ(queue.popupsData().size(), 1u);

        for (int tab : { 1, 2, 3 }) {
            panels.tab = tab;
            queue.addAllPopups();
            EXPECT_EQ(panels.shown.size(), 1u) << "tab " << tab;
            // Takes the panels down and leaves the queue alone, so the next pass of the loop has
            // the same entry to show again.
            queue.removeAllVisiblePopups();
            EXPECT_TRUE(panels.shown.empty()) << "tab " << tab;
            EXPECT_EQ(queue.popupsData().size(), 1u) << "tab " << tab;
        }
        panels.tab = 4;
        queue.addAllPopups();
        EXPECT_TRUE(panels.shown.empty());
    }

    // Ann's entry arrives on tab 4 and gets no panel then, while bob's arrives on tab 2. The views
    // must still list ann first, following the queue and not the order in which panels could
    // appear. The second call must not add panels that are already up.
    TEST_F(PopupQueueTest, AddAllPopupsKeepsQueueOrderAndMakesNoDoubles)
    {
        panels.tab = 4;
        queue.addPopup(challenge("Challenge: ann (1400) alice (1600) rated blitz 3 0\n"));
        panels.tab = 2;
        queue.addPopup(challenge(bobChallenge));
        queue.addAllPopups();
        queue.addAllPopups();
        ASSERT_EQ(panels.shown.size(), 2u);
        EXPECT_EQ(queue.popupsViews().front(), queue.popupsData().front().id);
    }

    // Entries that arrive while popups are off are dropped, not kept for later.
    TEST_F(PopupQueueTest, PopupsSwitchedOffDropNewEntries)
    {
        settings.setShowPopups(false);
        queue.addPopup(challenge(bobChallenge));
        EXPECT_TRUE(queue.popupsData().empty());
        EXPECT_TRUE(panels.shown.empty());
    }

    // Starts with a challenge, a suggestion and another challenge, all mentioning bob, to show
    // which one each kind of removal picks.
    TEST_F(PopupQueueTest, RemovalByNameAndBySuggestionNumber)
    {
        queue.addPopup(challenge(bobChallenge));
        queue.addPopup(suggestion("match bob 5 0", "7"));
        queue.addPopup(challenge("Challenge: bob (1500) alice (1600) rated lightning 1 0\n"));

        queue.removeChallengeByName("carol");
        EXPECT_EQ(queue.popupsData().size(), 3u);

        // Removes one entry, the older challenge by bob. The suggestion stays although its command
        // names him, which leaves the lightning challenge at index 1.
        queue.removeChallengeByName("bob");
        ASSERT_EQ(queue.popupsData().size(), 2u);
        EXPECT_EQ(queue.popupsData()[1].data.message,
            "Challenge: bob (1500) alice (1600) rated lightning 1 0\n");

        queue.removeQsuggest("8");
        EXPECT_EQ(queue.popupsData().size(), 2u);
        queue.removeQsuggest("7");
        ASSERT_EQ(queue.popupsData().size(), 1u);
        EXPECT_EQ(panels.shown.size(), 1u);

        // An index past the end is ignored: one entry is queued, so index 5 matches nothing.
        queue.removePopupAtIndex(5);
        EXPECT_EQ(queue.popupsData().size(), 1u);
        queue.removeAllPopups();
        EXPECT_TRUE(queue.popupsData().empty());
        EXPECT_TRUE(panels.shown.empty());
    }

    TEST_F(PopupQueueTest, RemovePopupDropsTheNewest)
    {
        queue.addPopup(challenge("Challenge: ann (1400) alice (1600) rated blitz 3 0\n"));
        queue.addPopup(challenge(bobChallenge));
        queue.removePopup();
        ASSERT_EQ(panels.shown.size(), 1u);
        EXPECT_EQ(getChallenger(panels.shown[0]), "ann");
    }

    // Adds p0 to p4999. The queue keeps the last 100, so its oldest is p4900; three of these have
    // panels and the other 97 are reported as waiting.
    TEST_F(PopupQueueTest, AFloodShowsTheNewestFewAndCountsTheRest)
    {
        auto challengeFrom = [](int n) {
            return challenge("Challenge: p" + std::to_string(n) + " (1500) alice (1600) blitz\n");
        };
        for (int n = 0; n < 5000; ++n)
            queue.addPopup(challengeFrom(n));
        const std::size_t most = PopupQueue::kMaxPanels;
        ASSERT_EQ(panels.shown.size(), most);
        ASSERT_EQ(queue.popupsData().size(), PopupQueue::kMaxQueued);
        EXPECT_EQ(getChallenger(queue.popupsData().front().data.message), "p4900")
            << "the oldest are dropped";
        EXPECT_EQ(panels.waiting, PopupQueue::kMaxQueued - most);
        const auto newest = queue.popupsViews().back();
        EXPECT_EQ(newest, queue.popupsData().back().id);

        // Answering the newest brings the next older entry up from the waiting ones.
        queue.clickedDecline(newest);
        EXPECT_EQ(socket.writes, std::vector<std::string> { "multi decline p4999\n" });
        ASSERT_EQ(panels.shown.size(), most);
        // After one answer 99 entries remain, at indexes 0 to 98. The three panels belong to 96,
        // 97 and 98, so the oldest one shown is at 100 - 4 = 96.
        EXPECT_EQ(queue.popupsViews().front(), queue.popupsData()[PopupQueue::kMaxQueued - 4].id);
        EXPECT_EQ(panels.waiting, PopupQueue::kMaxQueued - 1 - most);

        queue.removeAllPopups();
        EXPECT_TRUE(panels.shown.empty());
        EXPECT_TRUE(queue.popupsData().empty());
    }

    // The write is tried once and fails, yet the entry goes, so a lost connection does not leave a
    // panel that can't be dismissed.
    TEST_F(PopupQueueTest, AnAnswerThatCannotBeSentStillRemovesTheEntry)
    {
        socket.connected = false;
        queue.addPopup(challenge(bobChallenge));
        queue.clickedAccept(panels.ids.back());
        EXPECT_EQ(socket.attempts, 1);
        EXPECT_TRUE(queue.popupsData().empty());
    }

} // namespace
} // namespace corvane::console
