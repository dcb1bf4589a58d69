// Positions set up rather than played. Pawns on their first and last rows, which no game reaches
// and the FEN reader refuses, handed over as the game's arrays in every variant: the engine keeps
// every pawn step on the board, so searches and the move-by-move consistency check never read or
// write past it (the sanitizer build watches) and no move leaves it. And crazyhouse positions
// from FEN texts, with full hands, promoted pieces and captures that promote.
#include "quorix/fen_position.h"
#include "quorix/perft.h"
#include "quorix/rules_adapter.h"
#include "quorix/support/search_setup.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace corvane::quorix {
namespace {

    using testing::engineFor;

    // The game's display index of a real square ("a8" is 0 on the unturned board); the display
    // is turned when the engine plays White.
    int displayIndex(const GamePosition& position, const char* square)
    {
        const int real = 8 * ('8' - square[1]) + (square[0] - 'a');
        return position.engineIsWhite ? 63 - real : real;
    }

    GamePosition withPawns(const char* fen, std::initializer_list<const char*> white,
        std::initializer_list<const char*> black)
    {
        // Read as crazyhouse for its hand; the other variants' engines never look at hands.
        GamePosition position = parseFen(fen, Variant::crazyhouse).value();
        auto put = [&position](const char* square, int code, int* pawns) {
            const int index = displayIndex(position, square);
            position.arrays.board[index] = code;
            for (int k = 1; k <= 16; ++k)
                if (pawns[k] < 0) {
                    pawns[k] = index;
                    return;
                }
        };
        for (const char* square : white)
            put(square, 1, position.arrays.whitepawns);
        for (const char* square : black)
            put(square, 7, position.arrays.blackpawns);
        return position;
    }

    bool onTheBoard(const std::string& text)
    {
        auto square = [&text](std::size_t at) {
            return text[at] >= 'a' && text[at] <= 'h' && text[at + 1] >= '1' && text[at + 1] <= '8';
        };
        return text.size() >= 4 && (text[1] == '@' || square(0)) && square(2);
    }

    // Searches and counts the position and checks every move both sides have in it.
    void expectStaysOnTheBoard(
        Variant variant, const GamePosition& position, const std::string& name)
    {
        auto engine = engineFor(variant, position);
        const SearchResult result = engine->search(SearchLimits::toDepth(2));
        if (result.outcome == EngineOutcome::move) {
            EXPECT_TRUE(namedMoveOf(result.move, position.engineIsWhite)) << name;
        }
        Position pos;
        pos.setUp(position);
        EXPECT_EQ(perft(pos, variant, 2, true).inconsistency, "") << name;
        for (const bool engineSide : { true, false })
            for (const LegalMove& move : legalMoves(pos, variant, engineSide))
                EXPECT_TRUE(onTheBoard(move.text)) << name << " " << move.text;
    }

    TEST(SetUpPositions, PawnsOnTheirFirstAndLastRowsStayOnTheBoard)
    {
        const Variant variants[] = { Variant::chess, Variant::chess960, Variant::crazyhouse,
            Variant::atomic, Variant::threeCheck, Variant::losers, Variant::giveaway };
        const char* sides[]
            = { "4k3/8/8/3q4/3Q4/8/8/4K3[Pp] w - - 0 1", "4k3/8/8/3q4/3Q4/8/8/4K3[Pp] b - - 0 1" };
        for (const Variant variant : variants)
            for (const char* fen : sides) {
                const GamePosition position = withPawns(
                    fen, { "a8", "d8", "h8", "b1", "g1" }, { "a1", "c1", "h1", "b8", "g8" });
                expectStaysOnTheBoard(
                    variant, position, std::to_string(static_cast<int>(variant)) + " " + fen);
            }
    }

    TEST(SetUpPositions, CrazyhouseWithFullHandsAndPromotedPieces)
    {
        const char* rows[] = {
            "r1b1k2r/pP3ppp/2n2n2/8/8/2N2N2/Pp3PPP/R1B1K2R[QRBNPqrbnp] w KQkq - 0 1",
            "r1b1k2r/pP3ppp/2n2n2/8/8/2N2N2/Pp3PPP/R1B1K2R[QRBNPqrbnp] b KQkq - 0 1",
            "4k3/8/8/3q~4/3Q~4/8/8/4K3[PPNpp] w - - 0 1",
            "r3k2r/1P4P1/8/3pP3/8/8/1p4p1/R3K2R[NNPPnnpp] w KQkq d6 0 1",
        };
        for (const char* fen : rows)
            expectStaysOnTheBoard(
                Variant::crazyhouse, parseFen(fen, Variant::crazyhouse).value(), fen);
    }

} // namespace
} // namespace corvane::quorix
