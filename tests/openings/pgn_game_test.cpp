/*
 * Checks how one game, built from its tag lines and movetext, settles its variant and start
 * position and then turns its move tokens into legal moves. The tags decide first: a FEN without a
 * white king, or a variant such as atomic, leaves no start position, and replay then yields no
 * moves. Otherwise replay goes through the tokens and stops at the first one it cannot play,
 * keeping the moves before it. Squares and promotion codes are then read by ply index.
 */
#include "openings/pgn_game.h"

#include "rules/move_text.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    // Replays the game in place and returns the moves it then holds as coordinate text. The game
    // is taken by reference because a second call must meet the plies of the first, which
    // ReplaysUpToTheLimitOnce relies on.
    std::vector<std::string> replayed(PgnGame& game, std::size_t limit = 500)
    {
        game.replay(limit);
        std::vector<std::string> moves;
        for (const rules::Move& move : game.plies())
            moves.push_back(rules::coordinateText(move));
        return moves;
    }

    TEST(PgnGame, ReplayStopsAtTheFirstMoveThatIsNotLegal)
    {
        struct Row {
            const char* name;
            const char* movetext;
            std::vector<std::string> moves;
        };
        // Moves after the stop are dropped even where they would be legal: after Ke3 fails, Nc6 is
        // not played, and after -- neither is d4. Castling comes out as the king's own move, so OO
        // and 00 both give e1g1, and Black's long castle gives e8c8. The en passant notes are no
        // moves and must not end the replay: exf6 is e5f6, and Nxf6 follows as g8f6.
        const Row rows[] = {
            { "king into a wall", "1. e4 e5 2. Ke3 Nc6 *", { "e2e4", "e7e5" } },
            { "board edge", "1. e2e9 *", {} },
            { "coordinate castling", "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. e1g1 *",
                { "e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "e1g1" } },
            { "suffixes", "1. e4! e5?? 2. Qh5?! Nc6 3. Bc4 Nf6?? 4. Qxf7# 1-0",
                { "e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7" } },
            { "unknown token", "1. e4 -- 2. d4 *", { "e2e4" } },
            { "en passant marked", "1. e4 d5 2. e5 f5 3. exf6 e.p. Nxf6 *",
                { "e2e4", "d7d5", "e4e5", "f7f5", "e5f6", "g8f6" } },
            // Other readers go on past these forms.
            { "en passant marked without dots", "1. e4 d5 2. e5 f5 3. exf6 ep Nxf6 4. d4 *",
                { "e2e4", "d7d5", "e4e5", "f7f5", "e5f6", "g8f6", "d2d4" } },
            { "en passant note joined", "1. e4 d5 2. e5 f5 3. exf6ep Nxf6 *",
                { "e2e4", "d7d5", "e4e5", "f7f5", "e5f6", "g8f6" } },
            { "castling without dashes",
                "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. OO d6 5. d3 Bg4 6. Nc3 Qd7 7. Be3 OOO *",
                { "e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "e1g1", "d7d6", "d2d3", "c8g4",
                    "b1c3", "d8d7", "c1e3", "e8c8" } },
            // Zeros are castles, not move numbers: read past, the next move would be taken for
            // the other side's and a different game shown.
            { "castling with zeros",
                "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. 00 d6 5. d3 Bg4 6. Nc3 Qd7 7. Be3 000 *",
                { "e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "e1g1", "d7d6", "d2d3", "c8g4",
                    "b1c3", "d8d7", "c1e3", "e8c8" } },
        };
        for (const Row& row : rows) {
            PgnGame game({}, row.movetext);
            EXPECT_EQ(replayed(game), row.moves) << row.name;
        }
    }

    TEST(PgnGame, StartsFromItsFen)
    {
        PgnGame game({ "[SetUp \"1\"]", "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 20\"]" },
            "20... Kd7 21. e4 Kc6 *");
        // Plies before Black's 20th move: 19 full moves make 38, and White's 20th makes 39.
        EXPECT_EQ(game.startPly(), 39);
        EXPECT_EQ(replayed(game), (std::vector<std::string> { "e8d7", "e2e4", "d7c6" }));

        // SetUp 0 switches the FEN off, so both moves are played from the standard start. In the
        // FEN Black is to move with only a king, and e4 could not be played.
        PgnGame ignored(
            { "[SetUp \"0\"]", "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 20\"]" }, "1. e4 e5 *");
        EXPECT_EQ(replayed(ignored).size(), 2u);

        // White has no king here, so the FEN gives no start position at all; the game does not
        // fall back to the standard one.
        PgnGame broken({ "[SetUp \"1\"]", "[FEN \"4k3/8/8/8/8/8/8/8 w - - 0 1\"]" }, "1. Kd2 *");
        EXPECT_FALSE(broken.startPosition());
        EXPECT_TRUE(replayed(broken).empty());
    }

    TEST(PgnGame, ReplaysUpToTheLimitOnce)
    {
        // Knights going out and back, Nf3 Nf6 on odd moves and Ng1 Ng8 on even ones, stay legal
        // for 300 moves, or 600 plies. Repeated positions do not end the replay.
        std::string movetext;
        for (int move = 1; move <= 300; ++move)
            movetext += std::to_string(move) + (move % 2 ? ". Nf3 Nf6 " : ". Ng1 Ng8 ");
        PgnGame game({}, movetext);
        EXPECT_EQ(game.moveTokens().size(), 600u);
        EXPECT_EQ(replayed(game, 500).size(), 500u);
        // The first replay settles the plies: a higher limit later adds none.
        EXPECT_EQ(replayed(game, 600).size(), 500u);
        // With 500 plies the last index is 499, so 500 gives -1 instead of a square.
        EXPECT_EQ(game.fromSquare(500), -1);
        EXPECT_EQ(game.toSquare(0), *chess::squareFromName("f3"));
    }

    TEST(PgnGame, PromotionCodesInTheMoversColour)
    {
        // The FEN is used although no SetUp tag stands beside it. The letter after = names only
        // the kind of piece; the colour comes from the side that moved, White for ply 0 and Black
        // for ply 1.
        PgnGame game({ "[FEN \"4k3/P7/8/8/8/8/4p3/K7 w - - 0 1\"]" }, "1. a8=N e1=R+ *");
        game.replay(500);
        ASSERT_EQ(game.plies().size(), 2u);
        EXPECT_EQ(game.promotionCode(0), chess::piece::whiteKnight);
        EXPECT_EQ(game.promotionCode(1), chess::piece::blackRook);
    }

    TEST(PgnGame, VariantByTagOrByTheEventOfAnOldSave)
    {
        struct Row {
            const char* name;
            std::vector<std::string> tags;
            const char* variant;
        };
        // An empty variant stands for standard chess. Blanks around a tag's value are dropped,
        // known names come out in one spelling (losers and Loser's chess both give Losers), and an
        // unknown name is kept as written. The event counts only without a Variant tag, and it
        // needs both the prefix of the old saves and the variant as a whole word, so neither
        // Atomic Open nor Atomically names one.
        const Row rows[] = {
            { "no tags", {}, "" },
            { "standard", { "[Variant \"Standard\"]" }, "" },
            { "blanks inside the quotes", { "[Variant \" Standard \"]" }, "" },
            { "a known variant padded", { "[Variant \"  Crazyhouse \"]" }, "Crazyhouse" },
            { "three-check", { "[Variant \"Three-check\"]" }, "Three-check" },
            { "three checks as saved before", { "[Variant \"Three checks\"]" }, "Three-check" },
            { "losers in small letters", { "[Variant \"losers\"]" }, "Losers" },
            { "loser's chess as saved before", { "[Variant \"Loser's chess\"]" }, "Losers" },
            { "unknown variant as written", { "[Variant \"Suicide\"]" }, "Suicide" },
            { "old atomic save", { "[Event \"Quorix Atomic Easy\"]" }, "Atomic" },
            { "old Chess960 save",
                { "[Event \"Quorix Chess960 40 moves 5 min\"]",
                    "[Fen \"bbqnnrkr/pppppppp/8/8/8/8/PPPPPPPP/BBQNNRKR w KQkq - 0\"]" },
                "Chess960" },
            { "old three checks save", { "[Event \"Quorix Three Checks Strong\"]" },
                "Three-check" },
            { "old loser's save", { "[Event \"Quorix Loser's Normal\"]" }, "Losers" },
            { "old chess save", { "[Event \"Quorix Chess Easy\"]" }, "" },
            { "a tag outweighs the event",
                { "[Event \"Quorix Atomic Easy\"]", "[Variant \"Chess\"]" }, "" },
            { "event of another program", { "[Event \"Atomic Open\"]" }, "" },
            { "event with a longer word", { "[Event \"Quorix Atomically\"]" }, "" },
        };
        for (const Row& row : rows)
            EXPECT_EQ(PgnGame(row.tags, "1. e2e4 e7e5 *").variant(), row.variant) << row.name;

        // An old atomic save is not replayed as chess, where its captures would leave exploded
        // men standing.
        PgnGame atomic({ "[Event \"Quorix Atomic Easy\"]" }, "1. e2e4 d7d5 2. e4d5 d8d5 *");
        // As with the kingless FEN, the missing start position keeps replay from playing anything,
        // even e2e4, which would be legal in chess.
        EXPECT_FALSE(atomic.startPosition());
        EXPECT_TRUE(replayed(atomic).empty());
    }

    TEST(PgnGame, TagValues)
    {
        // Once the C++ escapes are undone, the White tag holds a backslash before the quote and a
        // doubled backslash; tagValue takes the first backslash of each pair away.
        PgnGame game({ "[White \"O\\\"Brien \\\\ Co\"]", "[Black \"\"]", "[Event noquotes]" }, "");
        EXPECT_EQ(game.tagValue("White"), "O\"Brien \\ Co");
        // An empty value, a value without quotes, an absent tag and a quote that never closes all
        // read as an empty string, so the value alone cannot tell them apart.
        EXPECT_EQ(game.tagValue("Black"), "");
        EXPECT_EQ(game.tagValue("Event"), "");
        EXPECT_EQ(game.tagValue("Site"), "");
        EXPECT_EQ(tagLineValue("[Site \"unclosed]"), "");
    }

} // namespace
} // namespace corvane::openings
