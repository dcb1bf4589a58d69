/*
 * Checks joining a tournament from the list. An offer is first taken for a list index and can be
 * shown as a question; joining then compares it with the current list and sends its line. After a
 * successful send the panel closes, the bot information is reset, the channel of a known director
 * is shown, and the bot is asked for its links. The journal records sent lines and host calls
 * together, so the tests can check their order as well as their content.
 */
#include "seeks/tournament_join.h"

#include "seeks/support/journal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::seeks {
namespace {

    using testing::Journal;

    // The context and the hooks refer back to this object, so they must not outlive it.
    struct Fixture {
        session::TournamentList tournaments;
        session::TournamentBotInfo info;
        Journal journal;

        JoinContext context() { return { tournaments, info, journal }; }
        // The host as the shell builds it: the Split Chat tab joins the channel when shown.
        JoinHooks hooks()
        {
            return { [this] { journal.entries.push_back("close panel"); },
                [this](const std::string& channel) {
                    // Lines sent here are dropped when the journal is disconnected, while the
                    // plain entries are recorded regardless. An empty journal therefore proves
                    // that no hook ran.
                    journal.send("multi +channel " + channel);
                    journal.send("multi last " + channel);
                    journal.entries.push_back("show split chat " + channel);
                } };
        }
        JoinOutcome join(std::size_t index)
        {
            const auto offer = joinOffer(tournaments, index);
            // The ASSERT macros return without a value and can't be used in a function that
            // returns one. The missing offer is reported here, and the next line avoids reading
            // it.
            EXPECT_TRUE(offer.has_value());
            return offer ? joinTournament(*offer, context(), hooks()) : JoinOutcome::Refused;
        }
    };

    // The first word, Tomato, is taken as the bot's name, and that name leads to channel 46.
    const char* const tomatoListing = "Tomato Tournament 21: manager Tomato, 7 rounds, 3 0";

    TEST(TournamentJoin, JoiningADirectorsTournamentShowsItsChannelThenAsksForLinks)
    {
        Fixture f;
        // Every field starts filled with another tournament's data, so a field that the join fails
        // to reset shows up below.
        f.info = { "Cooly", "Cooly", "224", "https://i", "https://s", "https://g", "https://m" };
        f.tournaments.addTournData(tomatoListing, "J", "21");

        EXPECT_EQ(f.join(0), JoinOutcome::Joined);
        // The join line goes first because everything after it depends on that send succeeding.
        // The question to the bot comes last, when its channel is already open.
        EXPECT_EQ(f.journal.entries,
            (std::vector<std::string> { "send multi J", "close panel", "send multi +channel 46",
                "send multi last 46", "show split chat 46", "send multi tell Tomato bot_info2" }));
        const session::TournamentBotInfo expected { "Tomato", "", "46", "", "", "", "" };
        EXPECT_EQ(f.info, expected) << "nothing of the earlier tournament is kept";
    }

    TEST(TournamentJoin, BotNamesAreTrustedOnlyWhenTheyAreHandles)
    {
        struct Case {
            const char* name;
            const char* listing;
            std::vector<std::string> entries;
            const char* pendingBot;
        };
        // A missing or unusable bot name doesn't stop the join itself; it drops the question to
        // the bot. "Cup:" fails because of the colon, and the last listing has no space to end a
        // first word. Bishop is a proper handle without a known channel, so the bot is asked but
        // no channel is shown.
        const Case cases[] = {
            { "a handle that directs no known channel",
                "Bishop Tournament 3: manager Bishop, 5 rounds",
                { "send multi join 3", "close panel", "send multi tell Bishop bot_info2" },
                "Bishop" },
            { "a name that is no handle", "Cup: Tournament 3, manager x, 5 rounds",
                { "send multi join 3", "close panel" }, "" },
            { "no space, no bot", "Tournament:manager,rounds",
                { "send multi join 3", "close panel" }, "" },
        };
        for (const Case& c : cases) {
            Fixture f;
            f.tournaments.addTournData(c.listing, "join 3", "3");
            EXPECT_EQ(f.join(0), JoinOutcome::Joined) << c.name;
            EXPECT_EQ(f.journal.entries, c.entries) << c.name;
            EXPECT_EQ(f.info.pendingTomatoBot, c.pendingBot) << c.name;
            EXPECT_EQ(f.info.tomatoChannel, "") << c.name;
        }
    }

    TEST(TournamentJoin, NothingMoreHappensWhenTheJoinCannotBeSent)
    {
        Fixture f;
        f.info.tomatoChannel = "224";
        f.tournaments.addTournData(tomatoListing, "J", "21");
        f.journal.connected = false;

        EXPECT_EQ(f.join(0), JoinOutcome::NotConnected);
        EXPECT_TRUE(f.journal.entries.empty()) << "the panel stays, no tab change";
        // The old channel survives, so the information is reset after the send succeeds and not
        // before.
        EXPECT_EQ(f.info.tomatoChannel, "224");
        EXPECT_EQ(joinOutcomeText(JoinOutcome::NotConnected),
            "Not connected to the server. Nothing was sent.");
    }

    TEST(TournamentJoin, OnlyTheLineTheBoxShowedIsSent)
    {
        Fixture f;
        f.tournaments.addTournData(tomatoListing, "J", "21");
        const auto offer = joinOffer(f.tournaments, 0);
        ASSERT_TRUE(offer);
        EXPECT_EQ(joinOfferText(*offer),
            "Join Tournament?\n" + std::string(tomatoListing) + "\n\nYes sends: multi J");

        // New data for the same number changes the join command while the question is open. The
        // offer still holds "multi J", which no longer matches the list, so nothing is sent. A
        // removed tournament ends the same way.
        f.tournaments.addTournData(tomatoListing, "tell Tomato join 21", "21");
        EXPECT_EQ(joinTournament(*offer, f.context(), f.hooks()), JoinOutcome::NoLongerOffered);
        f.tournaments.removeTournData("21");
        EXPECT_EQ(joinTournament(*offer, f.context(), f.hooks()), JoinOutcome::NoLongerOffered);
        EXPECT_TRUE(f.journal.entries.empty());
    }

    TEST(TournamentJoin, ACommandOfTheWrongShapeIsOfferedButNeverSent)
    {
        Fixture f;
        // The line break would make a second command of "resign".
        f.tournaments.addTournData(tomatoListing, "join 21\nresign", "21");
        const auto offer = joinOffer(f.tournaments, 0);
        ASSERT_TRUE(offer);
        // The offer exists but carries no line, which lets the question explain the problem.
        // Joining is then refused before the panel closes.
        EXPECT_FALSE(offer->line);
        EXPECT_NE(joinOfferText(*offer).find("not one this program sends"), std::string::npos);
        EXPECT_EQ(joinTournament(*offer, f.context(), f.hooks()), JoinOutcome::Refused);
        EXPECT_TRUE(f.journal.entries.empty());
    }

    TEST(TournamentJoin, RowsAndOffers)
    {
        session::TournamentList tournaments;
        tournaments.addTournData(tomatoListing, "", "21");
        // This entry has a join command, yet it gets neither a row nor an offer.
        tournaments.addTournData("Flash Tomato Tournament 22: manager Tomato, 5 rounds", "J", "22");
        // Row 0 opens the schedule, so tournament 0 is in row 1. An offer is asked for by list
        // index, not by row.
        EXPECT_EQ(tournamentRows(tournaments),
            (std::vector<std::string> { "Launch Tournament Schedule", tomatoListing }));
        EXPECT_FALSE(joinOffer(tournaments, 0)) << "no join command";
        EXPECT_FALSE(joinOffer(tournaments, 1)) << "past the list";
        EXPECT_EQ(tournamentScheduleAddress("www.daz.example"),
            "https://www.daz.example/help/tournaments");
        EXPECT_EQ(tournamentsNote(tournaments), "");
        EXPECT_EQ(tournamentsNote(session::TournamentList()), "No tournaments are running now.");
    }

    TEST(TournamentJoin, BotNameAndChannel)
    {
        EXPECT_EQ(getBotName("Tomato Tournament"), "Tomato");
        // Without a space there is no first word to take, so even "Tomato" alone gives no name.
        EXPECT_EQ(getBotName("ab"), "");
        EXPECT_EQ(getBotName("a b"), "a");
        EXPECT_EQ(getBotName("Tomato"), "");
        EXPECT_EQ(getBotChannel("Yenta"), "232");
        EXPECT_EQ(getBotChannel("tomato"), "") << "names compare exactly";
        EXPECT_EQ(getBotChannel(""), "");
    }

} // namespace
} // namespace corvane::seeks
