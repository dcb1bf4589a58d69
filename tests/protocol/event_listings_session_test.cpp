// Tournament and event announcements from the scripted server, played through a socket one byte
// per write and fed to the parser directly: each lands in the list of its kind, and the join
// commands reach the tournament list as the server wrote them.
#include "protocol/lobby_commands.h"
#include "protocol/support/session_harness.h"

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

    using Events = std::vector<session::EventData>;
    using Texts = std::vector<std::string>;

    const session::EventData freedSlot { "-", "-", "-", "-", "-" };

    void checkLists(const Session& s, const std::string& mode)
    {
        EXPECT_EQ(s.tournaments.tournIds(), (Texts { "21", "5", "40" })) << mode;
        EXPECT_EQ(s.tournaments.eventListings(),
            (Texts { "Tomato Tournament 21: manager Tomato, 7 rounds, 3 0 blitz",
                "Tournament 5 manager TomatoBot 7 rounds blitz",
                "Cooly Tournament 40: manager Cooly, 5 rounds" }))
            << mode;
        EXPECT_EQ(s.tournaments.joinCommands(),
            (Texts { "J", "tell TomatoBot join 5", "join 40\nresign" }))
            << mode;

        EXPECT_EQ(s.events.topGames(),
            (Events { { "31", "", "", "observe 302", "Round 3 ended: x vs y" } }))
            << mode;
        EXPECT_EQ(s.events.eventGames(),
            (Events { freedSlot, { "32", "", "LibList Tomato", "", "Show LibList Tomato" },
                { "33", "examine Tomato %3", "", "", "A famous game" } }))
            << mode;
        EXPECT_EQ(s.events.videos(),
            (Events { { "34", "https://www.daz.example/v/1", "", "", "New video: endgames" } }))
            << mode;
    }

    TEST(EventListingsSession, EachAnnouncementLandsInTheListOfItsKind)
    {
        const std::string script = std::string(CORVANE_TEST_DATA) + "/event_listings_session.txt";
        {
            Session s(std::filesystem::temp_directory_path());
            s.runThroughServer(script, 1, { "tester", "secret", false });
            checkLists(s, "through the server");
        }
        Session s(std::filesystem::temp_directory_path());
        s.feedBytewise(script);
        checkLists(s, "fed directly");

        // The join command the server broke over two lines is not sent as one.
        const auto& joins = s.tournaments.joinCommands();
        EXPECT_EQ(protocol::tournamentJoinLine(joins[0]), "multi J");
        EXPECT_EQ(protocol::tournamentJoinLine(joins[2]), std::nullopt);
    }

} // namespace
} // namespace corvane::testing
