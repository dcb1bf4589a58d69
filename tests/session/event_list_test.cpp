/*
 * Announces and withdraws events and checks in which of three lists they end up, and how often the
 * listener is told. The commands and the entry text decide the list, while the number identifies
 * the event. A withdrawn event leaves a placeholder, so the others keep their positions, and a
 * later event may take that slot. Announcing a known number again updates it in place or moves it
 * to another list.
 */
#include "session/event_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane::session {
namespace {

    using Events = std::vector<EventData>;

    // What a freed position looks like in the lists; tests compare whole lists, so its place
    // counts as much as its content.
    const EventData freedSlot { "-", "-", "-", "-", "-" };

    // Counts notifications, so a test can show both that a change was told and that nothing was
    // told without one.
    struct CountingListener : EventListListener {
        int changes = 0;
        void eventListChanged() override { ++changes; }
    };

    TEST(EventList, EventsAreFiledByTheShapeOfTheirCommands)
    {
        struct Case {
            const char* name;
            EventData announced; // number, join, info, watch, entry
            Events topGames;
            Events eventGames;
            Events videos;
        };
        // The list depends on which commands are empty as well as on their text: a join command
        // keeps an observe event out of the top games, and an info command keeps an examined game
        // out of the events. Command words match in either case, but "LIVE" in the entry must be
        // in capitals. A link counts as a video only if the entry text fits and just one of join
        // and watch holds it.
        const Case cases[] = {
            { "top game with capital Observe", { "1", "", "", "Observe 12", "GM a vs GM b" },
                { { "1", "", "", "Observe 12", "GM a vs GM b" } }, {}, {} },
            { "live broadcast", { "2", "", "", "observe 40", "LIVE Round 3" }, {},
                { { "2", "", "", "observe 40", "LIVE Round 3" } }, {} },
            { "lower-case live is a top game", { "3", "", "", "observe 41", "live Round 3" },
                { { "3", "", "", "observe 41", "live Round 3" } }, {}, {} },
            { "library", { "4", "LibList Tomato", "", "", "Tomato's games" }, {},
                { { "4", "", "LibList Tomato", "", "Show LibList Tomato" } }, {} },
            { "examined game", { "5", "EXAMINE bob -1", "", "", "A famous game" }, {},
                { { "5", "EXAMINE bob -1", "", "", "A famous game" } }, {} },
            { "examined game with an info command", { "6", "examine bob -1", "info 6", "", "x" },
                {}, {}, {} },
            { "observe needs a blank", { "7", "", "", "observe", "GM a vs GM b" }, {}, {}, {} },
            { "top game with a join command", { "8", "join 8", "", "observe 12", "x" }, {}, {},
                {} },
            { "video link in join", { "9", "https://example.test/v", "", "", "New Video" }, {}, {},
                { { "9", "https://example.test/v", "", "", "New Video" } } },
            { "video link in watch", { "10", "", "", "HTTP://example.test/v", "DAZ TV tonight" },
                {}, {}, { { "10", "", "", "HTTP://example.test/v", "DAZ TV tonight" } } },
            { "zovud video", { "11", "", "info", "http://x", "zovud lesson" }, {}, {},
                { { "11", "", "info", "http://x", "zovud lesson" } } },
            { "link that is no video", { "12", "http://x", "", "", "Club news" }, {}, {}, {} },
            { "link in both commands", { "13", "http://x", "", "http://y", "Video" }, {}, {}, {} },
            { "nothing fits", { "14", "", "", "", "Welcome" }, {}, {}, {} },
        };
        for (const auto& c : cases) {
            // A fresh list for each case rules out placeholders and repeated numbers from the case
            // before.
            EventList events;
            CountingListener listener;
            events.setListener(&listener);
            const auto& a = c.announced;
            events.addToEvents(a.number, a.join, a.info, a.watch, a.entry);
            EXPECT_EQ(events.topGames(), c.topGames) << c.name;
            EXPECT_EQ(events.eventGames(), c.eventGames) << c.name;
            EXPECT_EQ(events.videos(), c.videos) << c.name;
            // An event that fits no list changes nothing here, so the listener must stay at 0.
            const bool placed = !(c.topGames.empty() && c.eventGames.empty() && c.videos.empty());
            EXPECT_EQ(listener.changes, placed ? 1 : 0) << c.name;
        }
    }

    TEST(EventList, SameNumberIsUpdatedInPlace)
    {
        EventList events;
        events.addToEvents("1", "", "", "observe 10", "first");
        events.addToEvents("2", "", "", "observe 11", "second");
        // The known number 1 keeps position 0 and takes the new command and text; it is not
        // appended behind 2.
        events.addToEvents("1", "", "", "observe 12", "first, move 30");
        EXPECT_EQ(events.topGames(),
            (Events { { "1", "", "", "observe 12", "first, move 30" },
                { "2", "", "", "observe 11", "second" } }));
    }

    TEST(EventList, WithdrawnEventsLeaveFreedSlotsThatAreReused)
    {
        EventList events;
        events.addToEvents("1", "", "", "observe 10", "first");
        events.addToEvents("2", "", "", "observe 11", "second");
        events.addToEvents("3", "", "", "observe 12", "LIVE third");
        CountingListener listener;
        // Set after the three additions, so the count covers only what follows.
        events.setListener(&listener);

        events.removeFromEvents("1");
        events.removeFromEvents("3");
        EXPECT_EQ(
            events.topGames(), (Events { freedSlot, { "2", "", "", "observe 11", "second" } }));
        EXPECT_EQ(events.eventGames(), (Events { freedSlot }));
        EXPECT_EQ(listener.changes, 2);

        // Event 4 takes the slot that 1 left at position 0. When 1 returns, the top games have no
        // free slot and it goes to the end; the free slot in the event games belongs to another
        // list and is not used.
        events.addToEvents("4", "", "", "observe 13", "fourth");
        events.addToEvents("1", "", "", "observe 10", "first again");
        EXPECT_EQ(events.topGames(),
            (Events { { "4", "", "", "observe 13", "fourth" },
                { "2", "", "", "observe 11", "second" },
                { "1", "", "", "observe 10", "first again" } }));

        // The count is noted because the two additions raised it; only the difference made by the
        // unknown number matters.
        const int changes = listener.changes;
        events.removeFromEvents("99");
        EXPECT_EQ(events.topGames().size(), 3u);
        EXPECT_EQ(listener.changes, changes) << "nothing freed, nothing to reload";
    }

    TEST(EventList, ALaterAnnouncementOfTheSameNumberLeavesOnlyItsNewList)
    {
        EventList events;
        events.addToEvents("5", "", "", "observe 10", "top game");
        events.addToEvents("6", "", "", "observe 11", "another top game");
        CountingListener listener;
        events.setListener(&listener);

        // Moving frees the slot in the top games and fills one in the event games, yet the
        // listener hears of it once.
        events.addToEvents("5", "examine x -1", "", "", "examined");
        EXPECT_EQ(events.topGames(),
            (Events { freedSlot, { "6", "", "", "observe 11", "another top game" } }));
        EXPECT_EQ(events.eventGames(), (Events { { "5", "examine x -1", "", "", "examined" } }));
        EXPECT_EQ(listener.changes, 1);

        events.addToEvents("5", "", "", "http://v", "video");
        EXPECT_EQ(events.eventGames(), (Events { freedSlot }));
        EXPECT_EQ(events.videos(), (Events { { "5", "", "", "http://v", "video" } }));

        // An announcement that fits no list still ends the earlier one.
        events.addToEvents("5", "", "", "", "Welcome");
        EXPECT_EQ(events.videos(), (Events { freedSlot }));
        EXPECT_EQ(listener.changes, 3);

        // Its slot was already freed by the previous announcement, so the placeholder must not be
        // taken for event 5.
        events.removeFromEvents("5");
        EXPECT_EQ(listener.changes, 3) << "nothing left to free";
    }

    TEST(EventList, RemoveAllEmptiesTheThreeLists)
    {
        EventList events;
        events.addToEvents("1", "", "", "observe 10", "top");
        events.addToEvents("2", "liblist x", "", "", "lib");
        events.addToEvents("3", "http://v", "", "", "video");
        // Unlike single removals, this leaves no placeholders: the lists are truly empty.
        events.removeAll();
        EXPECT_TRUE(events.topGames().empty());
        EXPECT_TRUE(events.eventGames().empty());
        EXPECT_TRUE(events.videos().empty());
    }

} // namespace
} // namespace corvane::session
