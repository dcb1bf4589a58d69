/*
 * Checks a newly built SessionState through its getters, with the flags in one table and the texts
 * in another, and labels each failure with the getter's name.
 */
#include "session/session_state.h"

#include <gtest/gtest.h>

namespace corvane::session {
namespace {

    // A session starts with nobody logged on, written out literally so that a wrong start fails
    // here.
    TEST(SessionState, StartsWithNobodyLoggedOn)
    {
        const SessionState s;
        struct Flag {
            const char* name;
            bool value;
            bool expected;
        };
        // receivingNotify is the one flag expected to start as true, so the rows carry their own
        // expected value.
        const Flag flags[] = {
            { "guest", s.guest(), false },
            { "loggedOn", s.loggedOn(), false },
            { "fullyLoggedOn", s.fullyLoggedOn(), false },
            { "receivingNotify", s.receivingNotify(), true },
            { "havePlayed", s.havePlayed(), false },
        };
        for (const auto& flag : flags)
            EXPECT_EQ(flag.value, flag.expected) << flag.name;
        struct Text {
            const char* name;
            std::string value;
        };
        const Text texts[] = {
            { "whoAmI", s.whoAmI() },
            { "lastTeller", s.lastTeller() },
            { "lastSearchType", s.lastSearchType() },
            { "lastSearchName", s.lastSearchName() },
        };
        // EXPECT_EQ lets the loop go on after a failure, so one run names every text that isn't
        // empty.
        for (const auto& text : texts)
            EXPECT_EQ(text.value, "") << text.name;
    }

} // namespace
} // namespace corvane::session
