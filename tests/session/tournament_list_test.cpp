/*
 * Drives a TournamentList through adding, replacing, removing and clearing, then reads back its
 * ids, join commands and listings. The three lists run in parallel: an entry has the same index in
 * each, so they have to change together. Where the listener is counted, a change to the entries
 * calls it once and a refused one not at all.
 */
#include "session/tournament_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::session {
namespace {

    using Texts = std::vector<std::string>;

    constexpr const char* swiss = "Tomato Tournament 12: manager Tomato, 5 rounds, 3 0";

    struct CountingListener : TournamentListListener {
        int changes = 0;
        void tournamentListChanged() override { ++changes; }
    };

    TEST(TournamentList, OnlyManagedTournamentsAreStored)
    {
        // "Tournament", "manager" and "rounds" must all occur, in any order and in this case, and
        // a listing that begins with "Flash" is refused even if it has all three.
        struct Case {
            const char* name;
            const char* listing;
            bool stored;
        };
        const Case cases[] = {
            { "managed tournament", swiss, true },
            { "words anywhere", "rounds: 7, manager Cooly, Tournament of the week", true },
            { "flash event", "Flash Tomato Tournament 12: manager Tomato, 5 rounds", false },
            { "flash only at the start counts", "Tournament Flash: manager x, 5 rounds", true },
            { "lower-case tournament", "Tomato tournament 12: manager Tomato, 5 rounds", false },
            { "no manager", "Tomato Tournament 12: 5 rounds", false },
            { "no rounds", "Tomato Tournament 12: manager Tomato", false },
            { "empty listing", "", false },
        };
        for (const auto& c : cases) {
            // A new store and listener for each row keep the expected size and count at 0 or 1.
            TournamentList store;
            CountingListener listener;
            store.setListener(&listener);
            EXPECT_EQ(store.addTournData(c.listing, "join 12", "12"), c.stored) << c.name;
            EXPECT_EQ(store.tournIds().size(), c.stored ? 1u : 0u) << c.name;
            EXPECT_EQ(listener.changes, c.stored ? 1 : 0) << c.name;
        }
    }

    TEST(TournamentList, KnownIdIsReplacedInPlace)
    {
        TournamentList store;
        ASSERT_TRUE(store.addTournData(swiss, "join 12", "12"));
        ASSERT_TRUE(store.addTournData("Cooly Tournament 3: manager Cooly, 9 rounds", "", "3"));
        // Id 12 comes again, so its entry takes the new listing and command but stays at index 0;
        // removing and appending would give 3, 12.
        ASSERT_TRUE(store.addTournData(
            "Tomato Tournament 12: manager Tomato, 7 rounds", "td join 12", "12"));
        EXPECT_EQ(store.tournIds(), (Texts { "12", "3" }));
        EXPECT_EQ(store.eventListings(),
            (Texts { "Tomato Tournament 12: manager Tomato, 7 rounds",
                "Cooly Tournament 3: manager Cooly, 9 rounds" }));
        EXPECT_EQ(store.joinCommands(), (Texts { "td join 12", "" }));

        // A new listing for a known id that fails the filter leaves the old entry as it was.
        EXPECT_FALSE(store.addTournData("Flash Tomato Tournament 12: manager, rounds", "x", "12"));
        EXPECT_EQ(store.joinCommands(), (Texts { "td join 12", "" }));

        // Replacing never adds: id 99 is unknown, so this returns false although the listing
        // itself would pass the filter.
        EXPECT_FALSE(store.replaceTournInfo(swiss, "join", "99"));
        EXPECT_EQ(store.tournIds().size(), 2u);
    }

    TEST(TournamentList, RemoveAndClear)
    {
        TournamentList store;
        store.addTournData(swiss, "join 12", "12");
        store.addTournData("Cooly Tournament 3: manager Cooly, 9 rounds", "join 3", "3");
        // Set after the two adds, so that the count starts at 0 for the removals.
        CountingListener listener;
        store.setListener(&listener);

        EXPECT_FALSE(store.removeTournData("4"));
        EXPECT_EQ(store.tournIds().size(), 2u);
        EXPECT_EQ(listener.changes, 0) << "nothing removed, nothing to reload";

        EXPECT_TRUE(store.removeTournData("12"));
        // If one list kept its first element, id 3 would be paired with the join command or
        // listing of 12.
        EXPECT_EQ(store.tournIds(), (Texts { "3" }));
        EXPECT_EQ(store.joinCommands(), (Texts { "join 3" }));
        EXPECT_EQ(store.eventListings(), (Texts { "Cooly Tournament 3: manager Cooly, 9 rounds" }));
        EXPECT_EQ(listener.changes, 1);

        store.clearTournData();
        EXPECT_TRUE(store.tournIds().empty());
        EXPECT_TRUE(store.joinCommands().empty());
        EXPECT_TRUE(store.eventListings().empty());
        EXPECT_FALSE(store.removeTournData("3"));
    }

} // namespace
} // namespace corvane::session
