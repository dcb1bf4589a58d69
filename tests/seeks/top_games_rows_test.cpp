/*
 * Checks the rows of the top games list and what a click on one does. Each event carries join,
 * info and watch commands, and a click turns the one that is filled into a tap: send a line, open
 * a game list, refuse, or do nothing. The list is split into two segments, which treat removed
 * events differently. Further tests cover the note for an empty segment and the segment shown
 * first.
 */
#include "seeks/top_games_rows.h"

#include <gtest/gtest.h>

namespace corvane::seeks {
namespace {

    using Kind = EventTap::Kind;
    // The value a removed event leaves in its place, with a dash in all five fields.
    const session::EventData freedSlot { "-", "-", "-", "-", "-" };

    TEST(TopGamesRows, WhatAClickDoes)
    {
        struct Case {
            const char* name;
            session::EventData event; // number, join, info, watch, entry
            TopGamesSegment segment;
            EventTap expected;
        };
        const auto online = TopGamesSegment::Online;
        const auto broadcast = TopGamesSegment::Broadcast;
        // The verb is put in lower case and the argument kept, so "LibList Tomato" gives "liblist
        // Tomato". A line break or semicolon could carry a second command, so the whole command is
        // refused rather than cut, and the refused tap holds no text. A freed slot gives the
        // default tap, which is different from a refusal.
        const Case cases[] = {
            { "top game", { "1", "", "", "Observe 12", "GM a vs GM b" }, online,
                { Kind::Send, "observe 12" } },
            { "freed top game", freedSlot, online, {} },
            { "top game with a second line", { "1", "", "", "observe 12\nresign", "x" }, online,
                { Kind::Refused, "" } },
            { "live broadcast", { "2", "", "", "observe 40", "LIVE Round 3" }, broadcast,
                { Kind::Send, "observe 40" } },
            { "examined game", { "3", "examine bob -1", "", "", "A game" }, broadcast,
                { Kind::Send, "examine bob -1" } },
            { "library", { "4", "", "LibList Tomato", "", "Show LibList Tomato" }, broadcast,
                { Kind::OpenGameList, "liblist Tomato" } },
            { "library of a hostile name", { "4", "", "liblist a;b", "", "Show" }, broadcast,
                { Kind::Refused, "" } },
            { "examine of a command", { "5", "examine x; resign", "", "", "x" }, broadcast,
                { Kind::Refused, "" } },
        };
        for (const Case& c : cases)
            EXPECT_EQ(tapEvent(c.event, c.segment), c.expected) << c.name;
    }

    TEST(TopGamesRows, OnlineShowsFreedSlotsBroadcastSkipsThem)
    {
        session::EventList events;
        events.addToEvents("1", "", "", "observe 10", "top");
        events.addToEvents("2", "", "", "observe 11", "LIVE a");
        events.addToEvents("3", "", "", "observe 12", "LIVE b");
        events.addToEvents("4", "", "", "observe 13", "second top");
        // One event is removed from each segment, so both treatments show in the same list.
        events.removeFromEvents("1");
        events.removeFromEvents("2");
        // The freed slot keeps row 0, so the second game stays in row 1 and a click there still
        // reaches the same game.
        EXPECT_EQ(segmentRows(events, TopGamesSegment::Online),
            (std::vector<session::EventData> {
                freedSlot, { "4", "", "", "observe 13", "second top" } }));
        EXPECT_EQ(segmentRows(events, TopGamesSegment::Broadcast),
            (std::vector<session::EventData> { { "3", "", "", "observe 12", "LIVE b" } }));
    }

    TEST(TopGamesRows, AnEmptySegmentSaysSo)
    {
        session::EventList events;
        EXPECT_EQ(
            segmentNote(events, TopGamesSegment::Online), "No top games are being played now.");
        EXPECT_EQ(
            segmentNote(events, TopGamesSegment::Broadcast), "No games are being broadcast now.");
        events.addToEvents("1", "", "", "observe 10", "top");
        EXPECT_EQ(segmentNote(events, TopGamesSegment::Online), "");
        events.removeFromEvents("1");
        // The note depends on the number of rows, not on games that can still be watched.
        EXPECT_EQ(segmentNote(events, TopGamesSegment::Online), "") << "a freed slot is a row";
    }

    TEST(TopGamesRows, GuestsStartOnBroadcast)
    {
        // Either argument alone is enough to choose Broadcast.
        EXPECT_EQ(initialSegment(0, false), TopGamesSegment::Online);
        EXPECT_EQ(initialSegment(1, false), TopGamesSegment::Broadcast);
        EXPECT_EQ(initialSegment(0, true), TopGamesSegment::Broadcast);
        EXPECT_EQ(segmentTitle(TopGamesSegment::Broadcast), "Broadcast Games");
    }

} // namespace
} // namespace corvane::seeks
