// Game datagrams fed straight to the parser, for what the scripted sessions do not reach.
#include "protocol/support/session_harness.h"

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

    TEST(GameHandlers, RefusedMoveIsReportedToTheBoardWithItsSound)
    {
        Session session(std::filesystem::temp_directory_path());
        session.settings.setGameSounds(true);
        session.parser.feed("\x19(42 7 e2e5 1\x19)");
        EXPECT_EQ(session.screens.events, (std::vector<std::string> { "moveRefused" }));
        EXPECT_EQ(session.screens.sounds.size(), 1u);
    }

} // namespace
} // namespace corvane::testing
