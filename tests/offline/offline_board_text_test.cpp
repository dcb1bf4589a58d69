/*
 * Checks the list of texts the offline board shows: their places, font sizes and wording in tall
 * and wide layouts. A test brings a game to some state, turns a window space into a layout, asks
 * offlineBoardTexts for the list and looks entries up by key. The largest test goes further: it
 * turns texts, arrows, board and holdings into named rectangles and compares them in pairs over a
 * table of window sizes.
 */
#include "offline/offline_board_text.h"

#include "offline/offline_game.h"
#include "offline/support/game_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace corvane::offline {
namespace {

    using testing::playReal;

    // Returns the first entry with the key, or nullptr when there is none. The pointer refers into
    // the vector passed in, so the caller must keep that list alive while using it.
    const OfflineText* textOf(const std::vector<OfflineText>& texts, TextKey key)
    {
        for (const OfflineText& text : texts) {
            if (text.key == key)
                return &text;
        }
        return nullptr;
    }

    // When the key is missing, the ASSERT leaves this helper before the null pointer is read, but
    // the calling test carries on with its next check. The name tells several calls in one test
    // apart.
    void expectAt(const std::vector<OfflineText>& texts, TextKey key, double x, double y, int size,
        const char* name)
    {
        const OfflineText* text = textOf(texts, key);
        ASSERT_NE(text, nullptr) << name;
        EXPECT_DOUBLE_EQ(text->x, x) << name;
        EXPECT_DOUBLE_EQ(text->y, y) << name;
        EXPECT_EQ(text->fontSize, size) << name;
    }

    // The first two numbers are the view's width and height; the two flags are crazyhouse and
    // coordinates. A view higher than wide gives the tall layout.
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
        // Eight squares of 84 make 672 and the four offsets add 180, so White's line is expected
        // at y 852 and White's clock, 6 higher, at 846.
        const double bottom = 8 * 84 + 10 + 100 + 40 + 30;
        expectAt(texts, TextKey::GameString, 63, 10, 24, "game line");
        expectAt(texts, TextKey::TopName, 63, 44, 24, "Black's line");
        expectAt(texts, TextKey::TopClock, 558, 39, 36, "Black's clock");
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
        // The entry still exists so that its text and frame can be read, but it is not drawn: the
        // game line already contains the move, and drawing both would show it twice.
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
        // With f7 vacated, the queen on h5 looks through g6 and f7 at the king on e8, which makes
        // one check for White.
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
        // Eight files and one column of holdings make nine square widths, and a gap of 8 keeps the
        // text off that column.
        const double x = 9 * layout.geometry.squareX + 8;
        expectAt(texts, TextKey::GameString, x, 10, 24, "game line");
        // No move yet: the last-move text is empty, and still read.
        ASSERT_NE(textOf(texts, TextKey::LastMove), nullptr);
        EXPECT_EQ(textOf(texts, TextKey::LastMove)->text, "");
        expectAt(
            texts, TextKey::TopClock, x + 20, layout.row(WideRow::TopClock).y, 48, "top clock");
    }

    // What the board draws, each where its letters, shape or cells take room.
    struct Drawn {
        std::string name;
        platform::ViewRect rect;
    };

    std::vector<Drawn> drawnParts(const OfflineGame& game, const OfflineBoardLayout& layout)
    {
        std::vector<Drawn> parts;
        for (const OfflineText& text : offlineBoardTexts(game, layout)) {
            if (!text.drawn || text.text.empty())
                continue;
            // The box is estimated from the number of letters, as the font is fixed-width, and
            // from 1.15 times the font size rounded up: size 24 gives 27.6, so 28 high.
            parts.push_back({ "\"" + text.text + "\"",
                { text.x, text.y, courierWidth(text.text.size(), text.fontSize),
                    std::ceil(text.fontSize * 1.15) } });
        }
        for (int arrow = 1; arrow <= 4; ++arrow) {
            // The glyph takes the arrow's box but for its left fifth and right tenth.
            const platform::ViewRect box = layout.arrowRect(arrow);
            // For a box 100 wide at x 0 the glyph is taken to cover 20 to 90.
            parts.push_back({ "arrow " + std::to_string(arrow),
                { box.x + 0.2 * box.width, box.y, 0.7 * box.width, box.height } });
        }
        const chessboard::BoardGeometry& g = layout.geometry;
        parts.push_back({ "board",
            { static_cast<double>(g.left()), static_cast<double>(g.boardY), 8.0 * g.squareX,
                8.0 * g.squareY } });
        if (game.variant == Variant::Crazyhouse) {
            // Cell 9 is taken as the top of the column and cell 0 as its bottom, so one rectangle
            // spans the cells between them.
            const platform::ViewRect top = g.holdingsCell(9);
            const platform::ViewRect bottom = g.holdingsCell(0);
            parts.push_back(
                { "holdings", { top.x, top.y, top.width, bottom.y + bottom.height - top.y } });
        }
        return parts;
    }

    bool overlap(const platform::ViewRect& a, const platform::ViewRect& b)
    {
        // Neighbouring arrows meet at an edge that single precision may put a hair apart.
        constexpr double hair = 0.01;
        // The rectangles must overlap on both axes by more than the hair. Spans 0 to 10 and 10 to
        // 20 merely touch: 10 + 0.01 < 10 is false, so they count as apart.
        return a.x + hair < b.x + b.width && b.x + hair < a.x + a.width
            && a.y + hair < b.y + b.height && b.y + hair < a.y + a.height;
    }

    // A finished game with every text filled: each text, arrow, the board and the holdings
    // stand apart and inside the view, in both variant layouts, wide and tall, from the
    // smallest window up.
    TEST(OfflineBoardText, NothingDrawnCoversAnother)
    {
        struct Case {
            const char* name;
            OfflineSpace space;
        };
        // The crazyhouse flag is filled in by the inner loop on a copy of the row, so the seven
        // rows give 14 layouts.
        const Case cases[] = {
            { "minimum window", { 878, 496, 878, 555 } },
            { "1024 x 768 screen", { 920, 567, 920, 626 } },
            { "1440 x 900 screen", { 1294, 686, 1294, 745 } },
            { "wide window", { 1898, 596, 1898, 655 } },
            { "tall window", { 958, 1017, 958, 1076 } },
            { "low wide view", { 700, 330, 700, 390 } },
            { "with coordinates", { 920, 567, 920, 626, false, true } },
        };
        for (const Case& c : cases) {
            for (const Variant variant : { Variant::Chess, Variant::Crazyhouse }) {
                OfflineGame game;
                game.variant = variant;
                game.startNewGame([](std::uint32_t) { return 0u; });
                ASSERT_EQ(playReal(game, { "e2e4", "e7e5", "g1f3" }), 3);
                game.result = GameResult::Player2Wins;
                game.whiteELO = "1500";
                game.blackELO = "1250";
                game.whiteClock = "10:00";
                game.blackClock = "9:58";
                game.thinkingScore = "Depth: 7 Score: -1.45 Time: 3.2";
                game.thinkingLine = "1... Nc6 2. Bb5 a6 3. Ba4 Nf6";
                OfflineSpace space = c.space;
                space.crazyhouse = variant == Variant::Crazyhouse;
                const OfflineBoardLayout layout = layOutOfflineBoard(space);
                const std::string where
                    = std::string(c.name) + (space.crazyhouse ? ", crazyhouse" : ", chess");
                const auto parts = drawnParts(game, layout);
                for (std::size_t i = 0; i < parts.size(); ++i) {
                    const platform::ViewRect& r = parts[i].rect;
                    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= space.width
                        && r.y + r.height <= space.height)
                        << where << ": " << parts[i].name << " leaves the view";
                    for (std::size_t j = i + 1; j < parts.size(); ++j)
                        EXPECT_FALSE(overlap(r, parts[j].rect))
                            << where << ": " << parts[i].name << " and " << parts[j].name;
                }
            }
        }
    }

    TEST(OfflineBoardText, BlackHumanSeesWhiteAtTheTop)
    {
        OfflineGame game;
        // The second argument says whether the computer plays. Here it does not, so the opponent
        // is called Player2 and not Quorix.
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
            // Coordinate labels have no key of their own and are recognised by size 30. They are
            // gathered in list order, so the expected strings fix that order too: on the turned
            // board it starts with rank 1 and file h.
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
