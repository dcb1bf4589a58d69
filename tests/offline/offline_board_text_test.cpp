#include "offline/offline_board_text.h"

#include "offline/offline_game.h"
#include "offline/support/game_setup.h"

#include <gtest/gtest.h>

namespace corvane::offline {
namespace {

    using testing::playReal;

    const OfflineText* textOf(const std::vector<OfflineText>& texts, TextKey key)
    {
        for (const OfflineText& text : texts) {
            if (text.key == key)
                return &text;
        }
        return nullptr;
    }

    void expectAt(const std::vector<OfflineText>& texts, TextKey key, double x, double y, int size,
        const char* name)
    {
        const OfflineText* text = textOf(texts, key);
        ASSERT_NE(text, nullptr) << name;
        EXPECT_DOUBLE_EQ(text->x, x) << name;
        EXPECT_DOUBLE_EQ(text->y, y) << name;
        EXPECT_EQ(text->fontSize, size) << name;
    }

    OfflineBoardLayout tall()
    {
        return layOutOfflineBoard({ 768, 989, 768, 1024, false, false });
    }

    TEST(OfflineBoardText, TallPlacesEachSide)
    {
        OfflineGame game;
        game.setPlayers(true, true);
        game.reloadMovesFromMoveList();
        const auto texts = offlineBoardTexts(game, tall());
        const double bottom = 8 * 84 + 10 + 100 + 40 + 30;
        expectAt(texts, TextKey::GameString, 63, 10, 24, "game line");
        expectAt(texts, TextKey::TopName, 63, 40, 24, "Black's line");
        expectAt(texts, TextKey::TopClock, 558, 35, 36, "Black's clock");
        expectAt(texts, TextKey::BottomName, 63, bottom, 24, "White's line");
        expectAt(texts, TextKey::BottomClock, 558, bottom - 6, 36, "White's clock");
        EXPECT_EQ(textOf(texts, TextKey::TopName)->text, "Quorix(C) ");
        EXPECT_EQ(textOf(texts, TextKey::GameString)->text, " 39-39    Chess");
        // Before the first move there is no last move to read.
        EXPECT_EQ(textOf(texts, TextKey::LastMove), nullptr);
    }

    TEST(OfflineBoardText, TallReadsTheLastMoveInsideTheGameLine)
    {
        OfflineGame game;
        ASSERT_EQ(playReal(game, { "e2e4" }), 1);
        const auto texts = offlineBoardTexts(game, tall());
        EXPECT_EQ(textOf(texts, TextKey::GameString)->text, " 39-39    Chess   1 e4 ");
        const OfflineText* last = textOf(texts, TextKey::LastMove);
        ASSERT_NE(last, nullptr);
        EXPECT_FALSE(last->drawn);
        EXPECT_DOUBLE_EQ(last->frame.x, 63 + 250);
        EXPECT_EQ(last->text, "1 e4 ");
    }

    TEST(OfflineBoardText, ThreeChecksShowsTheChecks)
    {
        OfflineGame game;
        game.variant = Variant::ThreeChecks;
        game.startNewGame([](std::uint32_t) { return 0u; });
        ASSERT_EQ(playReal(game, { "e2e4", "f7f6", "d1h5" }), 3);
        const auto texts = offlineBoardTexts(game, tall());
        EXPECT_EQ(textOf(texts, TextKey::TopName)->text, "Quorix(C) Black Checks: 0");
        EXPECT_EQ(textOf(texts, TextKey::BottomName)->text, "Player White Checks: 1");
    }

    TEST(OfflineBoardText, WideCrazyhouseTextClearsTheHoldings)
    {
        OfflineGame game;
        game.variant = Variant::Crazyhouse;
        game.startNewGame([](std::uint32_t) { return 0u; });
        const OfflineBoardLayout layout = layOutOfflineBoard({ 1024, 641, 1024, 700, true, false });
        const auto texts = offlineBoardTexts(game, layout);
        const double x = 9 * layout.geometry.squareX + 8;
        expectAt(texts, TextKey::GameString, x, 10, 24, "game line");
        // No move yet: the last-move text is empty, and still read.
        ASSERT_NE(textOf(texts, TextKey::LastMove), nullptr);
        EXPECT_EQ(textOf(texts, TextKey::LastMove)->text, "");
        expectAt(
            texts, TextKey::TopClock, x + 20, 80 + layout.geometry.squareY / 2, 48, "top clock");
    }

    // The engine's score and line stay clear of the lower clock at every wide size and variant.
    TEST(OfflineBoardText, WideThinkingTextStaysUnderTheLowerClock)
    {
        struct Case {
            Variant variant;
            int width;
            int height;
        };
        for (const Case c :
            { Case { Variant::Crazyhouse, 1024, 641 }, Case { Variant::Chess, 1024, 641 },
                Case { Variant::Crazyhouse, 880, 520 }, Case { Variant::Chess, 1440, 800 } }) {
            OfflineGame game;
            game.variant = c.variant;
            game.startNewGame([](std::uint32_t) { return 0u; });
            const auto texts = offlineBoardTexts(game,
                layOutOfflineBoard({ c.width, c.height, c.width, c.height + 59,
                    c.variant == Variant::Crazyhouse, false }));
            const OfflineText* clock = textOf(texts, TextKey::BottomClock);
            const OfflineText* score = textOf(texts, TextKey::ThinkingScore);
            ASSERT_TRUE(clock && score);
            EXPECT_GE(score->y, clock->frame.y + clock->frame.height) << c.width << "x" << c.height;
        }
    }

    TEST(OfflineBoardText, BlackHumanSeesWhiteAtTheTop)
    {
        OfflineGame game;
        game.setPlayers(false, false);
        game.startNewGame([](std::uint32_t) { return 0u; });
        const auto texts
            = offlineBoardTexts(game, layOutOfflineBoard({ 1024, 641, 1024, 700, false, false }));
        EXPECT_EQ(textOf(texts, TextKey::TopName)->text, "Player2");
        EXPECT_EQ(textOf(texts, TextKey::BottomName)->text, "Player");
    }

    TEST(OfflineBoardText, CoordinatesForABlackHuman)
    {
        OfflineGame game;
        game.setPlayers(false, true);
        game.startNewGame([](std::uint32_t) { return 0u; });
        const OfflineBoardLayout layout = layOutOfflineBoard({ 768, 989, 768, 1024, false, true });
        std::string ranks, files;
        for (const OfflineText& text : offlineBoardTexts(game, layout)) {
            if (text.key != TextKey::None || text.fontSize != 30)
                continue;
            (text.text[0] >= '1' && text.text[0] <= '8' ? ranks : files) += text.text;
        }
        EXPECT_EQ(ranks, "12345678");
        EXPECT_EQ(files, "hgfedcba");
    }

    TEST(OfflineBoardText, RowLetters)
    {
        EXPECT_EQ(rowLetter(1), "a");
        EXPECT_EQ(rowLetter(7), "g");
        EXPECT_EQ(rowLetter(8), "h");
        EXPECT_EQ(rowLetter(0), "h");
    }

} // namespace
} // namespace corvane::offline
