/*
 * Carries positions and moves between the rules code and the engine, which numbers the board from
 * its own side. A rules position is turned into display order and unpacked into the engine's
 * arrays, with the side to move as the engine's side. On the way back, an engine move is first put
 * into the rules' terms and then matched against the legal moves of the position it was searched
 * from. Nothing is stored between calls, so both directions must be given the same engine colour
 * or the squares come out mirrored.
 */
#include "quorix/rules_adapter.h"

#include "rules/move_generation.h"

namespace corvane::quorix {

namespace {

    using namespace chess::piece;

    // The engine sees the display of the offline game: turned when it plays White.
    int displayOf(int square, bool engineIsWhite)
    {
        // The turn is its own inverse (0 becomes 63 and 63 becomes 0), so the same function serves
        // from square to display and back.
        return engineIsWhite ? 63 - square : square;
    }

    // Castle squares k1w, r1w, r2w, k1b, r1b, r2b as display indexes (-1 when lost); the first
    // rook is the one nearer display index 0.
    void castleSquares(const rules::Position& position, bool engineIsWhite, int out[6])
    {
        for (const bool white : { true, false }) {
            int* side = out + (white ? 0 : 3);
            side[0] = side[1] = side[2] = -1;
            const int32_t king = position.castling.king[white ? 0 : 1];
            // A side without a castling king square has no rights left, so its three entries stay
            // -1 and its rooks are not looked up.
            if (king == chess::kNoSquare)
                continue;
            side[0] = displayOf(king, engineIsWhite);
            for (const bool kingSide : { true, false }) {
                const int32_t rook = position.castling.rookOf(white, kingSide);
                if (rook == chess::kNoSquare)
                    continue;
                // Unturned, the queen-side rook is the first; turned, the king-side one.
                const bool first = kingSide == engineIsWhite;
                side[first ? 1 : 2] = displayOf(rook, engineIsWhite);
            }
        }
    }

} // namespace

RuleOptions engineRuleOptions(const rules::RuleOptions& options)
{
    return { .atomicWithoutCheck = options.atomicWithoutCheck };
}

Variant engineVariant(chess::Variant variant)
{
    switch (variant) {
    case chess::Variant::Chess960:
        return Variant::chess960;
    case chess::Variant::Crazyhouse:
        return Variant::crazyhouse;
    case chess::Variant::Atomic:
        return Variant::atomic;
    case chess::Variant::ThreeChecks:
        return Variant::threeCheck;
    case chess::Variant::Losers:
        return Variant::losers;
    case chess::Variant::Giveaway:
        return Variant::giveaway;
    // Chess shares the final return, and with no default label a compiler can warn when a new
    // variant is not handled.
    case chess::Variant::Chess:
        break;
    }
    return Variant::chess;
}

chess::Variant coreVariant(Variant variant)
{
    // Inverts engineVariant by trying each known variant, so the pairs are written down in one
    // place only.
    for (const chess::VariantInfo& info : chess::kVariants) {
        if (engineVariant(info.variant) == variant)
            return info.variant;
    }
    return chess::Variant::Chess;
}

GamePosition gamePositionOf(const rules::Position& position)
{
    const bool engineIsWhite = position.whiteToMove;
    GamePosition out;
    GameArrays& arrays = out.arrays;
    // Display 0 is a real square, so -1 marks an unused entry. The counters are raised before use,
    // so slot 0 is never filled and 16 men take slots 1 to 16.
    for (int k = 0; k < 17; ++k)
        arrays.whitepawns[k] = arrays.blackpawns[k] = -1;
    int whitePawns = 0, blackPawns = 0;
    for (int display = 0; display < 64; ++display) {
        const int square = displayOf(display, engineIsWhite);
        const int32_t code = position.board[static_cast<std::size_t>(square)];
        arrays.board[display] = code;
        // The promoted mask is indexed by the rules' square, not by the display. Promoted pieces
        // are listed with the pawns, since in crazyhouse they turn back into pawns when captured.
        const bool promoted = (position.hands.promoted >> square) & 1;
        if ((code == whitePawn || (promoted && rules::isWhitePiece(code))) && whitePawns < 16)
            arrays.whitepawns[++whitePawns] = display;
        else if ((code == blackPawn || (promoted && rules::isBlackPiece(code))) && blackPawns < 16)
            arrays.blackpawns[++blackPawns] = display;
    }
    int whiteSlot = 0, blackSlot = 0;
    // One entry per man, the kinds in ascending code order: two pawns and a queen in White's hand
    // give whitePawn, whitePawn, whiteQueen in slots 1 to 3. The limit of 31 keeps the slots
    // within the hand arrays.
    for (int32_t kind = whitePawn; kind <= whiteQueen; ++kind) {
        for (int n = position.hands.count(true, kind); n > 0 && whiteSlot < 31; --n)
            arrays.whiteplops[++whiteSlot] = kind;
        for (int n = position.hands.count(false, kind); n > 0 && blackSlot < 31; --n)
            arrays.blackplops[++blackSlot] = kind + blackOffset;
    }
    // The marks: 7 where White's double step passed, 1 where Black's did.
    if (position.enPassant != chess::kNoSquare) {
        const int display = displayOf(position.enPassant, engineIsWhite);
        // With White to move, the double step just played was Black's, so the mark goes into
        // Black's array.
        if (position.whiteToMove)
            arrays.blackenpassant[display] = 1;
        else
            arrays.whiteenpassant[display] = 7;
    }
    castleSquares(position, engineIsWhite, out.castleRights);
    out.engineIsWhite = engineIsWhite;
    out.whiteChecks = position.checksGiven[0];
    out.blackChecks = position.checksGiven[1];
    return out;
}

std::optional<rules::Move> namedMoveOf(const EngineMove& move, bool engineIsWhite)
{
    rules::Move named;
    // Castles are named by side alone and return before the range checks. For a White engine -1
    // gives true != true, hence king side; for a Black one true != false, hence queen side.
    if (move.castle == -1 || move.castle == -2) {
        // Castle -1 goes towards engine square 1: a8 for a Black engine, h1 for a White one.
        const bool queenSide = (move.castle == -1) != engineIsWhite;
        named.castle = queenSide ? rules::Castle::queenSide : rules::Castle::kingSide;
        return named;
    }
    // Out-of-range values are refused before they are narrowed to int8_t. A negative start square
    // is a drop, and codes past the queen cannot be dropped.
    if (move.to < 1 || move.to > 64 || move.from > 64 || move.from < -whiteQueen)
        return std::nullopt;
    named.to = static_cast<int8_t>(realIndex(move.to, engineIsWhite));
    if (move.from >= 1)
        named.from = static_cast<int8_t>(realIndex(move.from, engineIsWhite));
    else
        named.dropped = static_cast<int8_t>(-move.from);
    named.promotion = static_cast<int8_t>(move.promotion);
    return named;
}

std::optional<rules::Move> ruleMoveOf(
    const EngineMove& move, const rules::Position& position, const rules::RuleOptions& options)
{
    // The side to move stands for the engine's colour, so the position must be the one before the
    // move. The result is empty when the move cannot be named.
    const auto named = namedMoveOf(move, position.whiteToMove);
    return named ? rules::legalMoveNamed(position, *named, options, false) : std::nullopt;
}

GameHistory::Record historyRecordOf(const rules::Position& position, bool engineIsWhite)
{
    GameHistory::Record record {};
    for (int display = 0; display < 64; ++display)
        record[static_cast<std::size_t>(display)]
            = position.board[static_cast<std::size_t>(displayOf(display, engineIsWhite))];
    int c[6];
    castleSquares(position, engineIsWhite, c);
    // The record keeps both kings first, then White's rooks, then Black's, whereas castleSquares
    // groups the entries by colour. Records are comparable only while this order stays the same.
    const int order[6] = { c[0], c[3], c[1], c[2], c[4], c[5] };
    for (int k = 0; k < 6; ++k)
        record[static_cast<std::size_t>(64 + k)] = order[k];
    // The last entry is 0 when the engine is to move and 1 when its opponent is. The colour is a
    // parameter because the game's positions alternate in side to move but must all be seen from
    // the engine's side.
    record[70] = position.whiteToMove != engineIsWhite ? 1 : 0;
    return record;
}

} // namespace corvane::quorix
