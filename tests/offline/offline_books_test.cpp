/*
 * Checks how opening books are read from text and how the computer picks a move from them. Book
 * lines become a tree of counted moves; the plies played so far select the candidates, and a
 * random draw chooses among them by weight. Fixed numbers replace the random draws, so a result
 * can be traced to one draw. The last test reads book files from the resource directory.
 */
#include "offline/offline_books.h"

#include "offline/offline_game.h"

#include "offline/support/game_setup.h"
#include "rules/move_text.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace corvane::offline {
namespace {

    // The text goes into the tree named bigbook, the one that the Chess games in these tests draw
    // from.
    std::shared_ptr<OfflineBooks> booksWith(std::string_view text)
    {
        auto books = std::make_shared<OfflineBooks>();
        books->tree("bigbook").addBookText(text);
        return books;
    }

    // The computer's book move as coordinate text, "" for none.
    std::string bookMove(const OfflineGame& game, const UniformRandom& random)
    {
        const auto move = bookMoveForComputer(*game.books(), game, random);
        return move ? rules::coordinateText(*move) : "";
    }

    constexpr std::string_view kSmallBook
        = "Quorix book: a note\r\ne2e4e7e5\r\ne2e4 c7c5\r\ne2e4e7e5g1f3\r\nd2d4d7d5\r\n";

    TEST(OfflineBooks, TreeCountsTheLines)
    {
        const auto books = booksWith(kSmallBook);
        const BookTree& tree = books->tree("bigbook");
        using Candidates = std::vector<std::pair<std::string, int>>;
        // The note line adds nothing, and both CRLF endings and a space between moves are
        // accepted. Three of the four lines start with e2e4; two of those go on with e7e5 and one
        // with c7c5.
        EXPECT_EQ(tree.candidates({}), (Candidates { { "e2e4", 3 }, { "d2d4", 1 } }));
        EXPECT_EQ(tree.candidates({ "e2e4" }), (Candidates { { "e7e5", 2 }, { "c7c5", 1 } }));
        EXPECT_EQ(tree.candidates({ "e2e4", "e7e5" }), (Candidates { { "g1f3", 1 } }));
        EXPECT_TRUE(tree.candidates({ "e2e4", "e7e5", "g1f3" }).empty());
        EXPECT_TRUE(tree.candidates({ "a2a3" }).empty());
    }

    TEST(OfflineBooks, ThirteenCharactersGiveThreePlies)
    {
        BookTree tree;
        // A move takes four characters, so 13 hold three moves and the leftover x is dropped.
        tree.addBookText("e2e4e7e5g1f3x\n$\ne2e4d7d5\n");
        EXPECT_EQ(tree.candidates({ "e2e4", "e7e5" }).size(), 1u);
        EXPECT_EQ(tree.candidates({}).front().second, 1) << "nothing after $ is read";
    }

    TEST(OfflineBooks, ComputerChoiceIsWeightedByCount)
    {
        OfflineGame game;
        game.setPlayers(false, true);
        game.startNewGame([](std::uint32_t) { return 0u; });
        game.setBooks(booksWith(kSmallBook));
        std::map<std::string, int> chosen;
        // With counts 3 and 1, three of the four draws fall to e2e4 and one to d2d4. No cap
        // applies at ply 0, where the average of 2 would have cut the 3.
        for (std::uint32_t r = 0; r < 4; ++r)
            ++chosen[bookMove(game, [r](std::uint32_t) { return r; })];
        EXPECT_EQ(chosen, (std::map<std::string, int> { { "e2e4", 3 }, { "d2d4", 1 } }));
    }

    TEST(OfflineBooks, WeightsAreCappedAtTheAverageFromPlyFour)
    {
        OfflineGame game;
        std::string text;
        for (int i = 0; i < 10; ++i)
            text += "g1f3g8f6f3g1f6g8e2e4\n";
        // The knights go out and come back, so the start position stands again and the three
        // replies are legal. Twelve lines over three moves average 4, which cuts the 10 down to 4.
        text += "g1f3g8f6f3g1f6g8d2d4\ng1f3g8f6f3g1f6g8c2c4\n";
        game.setBooks(booksWith(text));
        for (const char* ply : { "g1f3", "g8f6", "f3g1", "f6g8" })
            ASSERT_TRUE(testing::appendText(game, ply));
        // Counts 10, 1, 1 become 4, 1, 1: draws 0..3 give e2e4, 4 gives d2d4, 5 gives c2c4.
        std::map<std::string, int> chosen;
        for (std::uint32_t r = 0; r < 6; ++r)
            ++chosen[bookMove(game, [r](std::uint32_t bound) {
                EXPECT_EQ(bound, 6u);
                return r;
            })];
        EXPECT_EQ(
            chosen, (std::map<std::string, int> { { "e2e4", 4 }, { "d2d4", 1 }, { "c2c4", 1 } }));
    }

    TEST(OfflineBooks, NoMoveWhenTheLineEndsOrTheVariantHasNone)
    {
        OfflineGame game;
        game.setBooks(booksWith(kSmallBook));
        for (const char* ply : { "e2e4", "e7e5", "g1f3" })
            ASSERT_TRUE(testing::appendText(game, ply));
        const auto random = [](std::uint32_t) { return 0u; };
        // Three plies reach the end of the longest line, so the tree has no candidate left.
        EXPECT_EQ(bookMove(game, random), "");
        OfflineGame crazyhouse;
        crazyhouse.variant = Variant::Crazyhouse;
        crazyhouse.setBooks(booksWith(kSmallBook));
        EXPECT_EQ(bookMove(crazyhouse, random), "");
        crazyhouse.setThinkingToPossibleBookMoves();
        EXPECT_EQ(crazyhouse.thinkingLine, "");
    }

    TEST(OfflineBooks, IllegalBookMoveIsRefused)
    {
        OfflineGame game;
        // A pawn cannot go from e2 to e5, so the sole candidate yields no move instead of an
        // illegal one.
        game.setBooks(booksWith("e2e5\n"));
        EXPECT_EQ(bookMove(game, [](std::uint32_t) { return 0u; }), "");
    }

    TEST(OfflineBooks, CandidatesAsThinkingLine)
    {
        OfflineGame game;
        game.setBooks(booksWith(kSmallBook));
        game.setThinkingToPossibleBookMoves();
        EXPECT_EQ(game.thinkingLine, "e4(3) d4(1)");
        EXPECT_EQ(game.thinkingScore, "Book:");
        OfflineGame black;
        black.setPlayers(false, false);
        black.startNewGame([](std::uint32_t) { return 0u; });
        black.setBooks(booksWith(kSmallBook));
        ASSERT_TRUE(testing::appendText(black, "e2e4"));
        black.setThinkingToPossibleBookMoves();
        EXPECT_EQ(black.thinkingLine, "e5(2) c5(1)");
    }

    TEST(OfflineBooks, ResourceBooksAreRead)
    {
        OfflineBooks books;
        books.buildBooks(CORVANE_RESOURCES "/quorix");
        for (const Variant variant : { Variant::Chess, Variant::Atomic, Variant::Losers,
                 Variant::Giveaway, Variant::ThreeChecks }) {
            for (const bool white : { true, false })
                EXPECT_FALSE(books.treeFor(variant, white)->candidates({}).empty())
                    << chess::variantName(variant) << white;
        }
        EXPECT_EQ(books.treeFor(Variant::Crazyhouse, true), nullptr);
        OfflineBooks missing;
        missing.buildBooks("/nonexistent");
        // An absent directory still gives a tree, though an empty one, whereas Crazyhouse above
        // gives a null pointer, so the result of treeFor needs a null check before use.
        EXPECT_TRUE(missing.treeFor(Variant::Chess, true)->candidates({}).empty());
    }

} // namespace
} // namespace corvane::offline
