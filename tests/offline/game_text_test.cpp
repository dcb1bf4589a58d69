#include "offline/game_text.h"

#include "offline/offline_game.h"
#include "offline/ply.h"
#include "offline/result_decision.h"
#include "offline/support/game_setup.h"
#include "platform/device_idiom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace corvane::offline {
namespace {

    UniformRandom firstChoice()
    {
        return [](std::uint32_t) { return 0u; };
    }

    TEST(GameText, SavedGameAsWritten)
    {
        platform::setDeviceIdiom(platform::DeviceIdiom::Pad);
        OfflineGame game;
        ASSERT_TRUE(game.appendPly("e2e4"));
        ASSERT_TRUE(game.appendPly("e7e5"));
        ASSERT_TRUE(finishGame(game, "Quorix Wins"));
        EXPECT_EQ(pgnText(game, "2026.12.15"),
            "[Event \"Quorix Chess Easy\"]\n"
            "[Site \"iPad\"]\n"
            "[Date \"2026.12.15\"]\n"
            "[Round \"-\"]\n"
            "[White \"Player\"]\n"
            "[Black \"Quorix\"]\n"
            "[Result \"0-1\"]\n"
            "\n"
            "1. e2e4 e7e5 \n"
            "{Quorix Wins}\n"
            "0-1\n");
        platform::setDeviceIdiom(platform::DeviceIdiom::Phone);
        EXPECT_NE(pgnText(game, "2026.12.15").find("[Site \"iPhone\"]"), std::string::npos);
        platform::setDeviceIdiom(platform::DeviceIdiom::Pad);
    }

    TEST(GameText, Chess960GameOfABlackHuman)
    {
        OfflineGame game;
        game.variant = Variant::Chess960;
        game.maxDepth = 9;
        game.setPlayers(false, true);
        game.startNewGame(firstChoice());
        // Computer (White) then the human, both given as display texts.
        ASSERT_TRUE(game.appendPly(mirroredText("e2e4")));
        ASSERT_TRUE(game.appendPly(mirroredText("e7e5")));
        ASSERT_TRUE(finishGame(game, "Draw/Rep"));
        const std::string text = pgnText(game, "2026.01.02");
        EXPECT_NE(text.find("[Event \"Quorix Chess960 40 moves 5 min\"]\n"), std::string::npos);
        EXPECT_NE(text.find("[Result \"1/2-1/2\"]\n[Fen \"" + game.getFRFen()
                      + "\"]\n[Variant \"Chess960\"]\n\n1. e2e4 e7e5 \n{Draw/Rep}\n1/2-1/2\n"),
            std::string::npos)
            << text;
        EXPECT_TRUE(game.getFRFen().ends_with(" w KQkq - 0"));
    }

    TEST(GameText, VariantTags)
    {
        const std::pair<Variant, const char*> rows[] = {
            { Variant::Crazyhouse, "[Variant \"Crazyhouse\"]" },
            { Variant::Atomic, "[Variant \"Atomic\"]" },
            { Variant::ThreeChecks, "[Variant \"Three checks\"]" },
            { Variant::Losers, "[Variant \"Loser's chess\"]" },
            { Variant::Giveaway, "[Variant \"Giveaway\"]" },
        };
        for (const auto& [variant, expected] : rows) {
            OfflineGame game;
            game.variant = variant;
            game.startNewGame(firstChoice());
            EXPECT_NE(pgnText(game, "d").find(expected), std::string::npos) << expected;
        }
        EXPECT_EQ(pgnText(OfflineGame(), "d").find("Variant"), std::string::npos);
    }

    TEST(GameText, SavingAppendsGamesOfTwoPlies)
    {
        const auto folder = std::filesystem::temp_directory_path()
            / ("offline-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(folder);
        std::filesystem::remove(folder / kSavedGamesFile);
        OfflineGame game;
        ASSERT_TRUE(game.appendPly("e2e4"));
        EXPECT_FALSE(saveToPgn(game, folder));
        EXPECT_FALSE(std::filesystem::exists(folder / kSavedGamesFile));
        ASSERT_TRUE(game.appendPly("e7e5"));
        EXPECT_TRUE(saveToPgn(game, folder));
        EXPECT_TRUE(saveToPgn(game, folder));
        std::ifstream in(folder / kSavedGamesFile, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string once = pgnText(game, todayText()) + "\r\n";
        EXPECT_EQ(text.str(), once + once);
        EXPECT_FALSE(saveToPgn(game, folder / "missing" / "deeper"));
        std::filesystem::remove_all(folder);
    }

    TEST(GameText, ClockTexts)
    {
        const std::pair<const char*, const char*> rows[] = { { "0", "0:00" }, { "59", "0:59" },
            { "65", "1:05" }, { "600", "10:00" }, { "3600", "60:00" }, { "-1", "-0:01" },
            { "-65", "-1:05" }, { "", "0:00" }, { "abc", "0:00" } };
        for (const auto& [seconds, expected] : rows)
            EXPECT_EQ(clockText(seconds), expected) << seconds;
    }

    TEST(GameText, SpokenLastMove)
    {
        const std::string spoken = spokenLastMove("12.. Nxa4 ");
        const auto at = [&](const char* word) { return spoken.find(word); };
        ASSERT_EQ(at("12..."), 0u) << spoken;
        EXPECT_LT(at("..."), at("Knight"));
        EXPECT_LT(at("Knight"), at("takes"));
        EXPECT_LT(at("takes"), at("A File"));
        EXPECT_LT(at("A File"), at("4"));
        EXPECT_NE(spokenLastMove("3 O-O ").find("King side castle"), std::string::npos);
        EXPECT_NE(spokenLastMove("3 o-o-o").find("Queen side castle"), std::string::npos);
        EXPECT_EQ(spokenLastMove("14 Qxf3 "), "14 Queen takes f3") << "no double blanks";
    }

    TEST(GameText, LevelNamesAndResults)
    {
        EXPECT_EQ(levelName(1), "Easy");
        EXPECT_EQ(levelName(7), "Difficult");
        EXPECT_EQ(levelName(8), "40 moves 3 min");
        EXPECT_EQ(levelName(14), "40 moves 60 min");
        EXPECT_EQ(levelName(0), "Easy");
        EXPECT_EQ(levelName(99), "40 moves 60 min");
        EXPECT_EQ(resultText("2"), "1/2-1/2");
        EXPECT_EQ(resultText("*"), "*");
    }

} // namespace
} // namespace corvane::offline
