/*
 * Judges a position from its board, its counters and the legal list the caller supplies. decideEnd
 * first applies the variant's own rules, then the draws by repetition and by the fifty-move count,
 * so a win on the board outranks both. Its repetition flag is what isThirdRepetition answers over
 * the game's keys, one made by repetitionKey for each position, with the current one last.
 */
#include "rules/game_end.h"

#include "rules/attacks.h"
#include "rules/move_generation.h"

namespace corvane::rules {

using namespace chess::piece;

namespace {

    bool hasMenBesidesKing(const Board& board, bool white)
    {
        for (const int32_t code : board) {
            if (belongsTo(code, white) && kindOf(code) != whiteKing)
                return true;
        }
        return false;
    }

    bool hasMen(const Board& board, bool white)
    {
        for (const int32_t code : board) {
            if (belongsTo(code, white))
                return true;
        }
        return false;
    }

    GameEnd win(bool white)
    {
        return { EndKind::variantWin, white };
    }

    // Mate or stalemate of the side to move, when it has no legal move.
    GameEnd mateOrStalemate(
        const Position& position, const MoveList& legal, const RuleOptions& options)
    {
        if (!legal.empty())
            return {};
        // With atomicWithoutCheck set, an atomic side without a move is stalemated even when its
        // king is attacked.
        const bool checkExists
            = !(position.variant == Variant::Atomic && options.atomicWithoutCheck);
        if (checkExists && isInCheck(position.board, position.whiteToMove, position.variant))
            return { EndKind::checkmate, !position.whiteToMove };
        return { EndKind::stalemate, false };
    }

} // namespace

GameEnd decideEnd(const Position& position, const MoveList& legal, bool thirdRepetition,
    const RuleOptions& options)
{
    const Board& board = position.board;
    // `mover` is a colour, true for White: the side that has just moved. The side to move is
    // !mover.
    const bool mover = !position.whiteToMove;
    GameEnd end;
    switch (position.variant) {
    case Variant::Atomic:
        // The king tests come before the mate test: isInCheck is false without a king, so a side
        // whose king exploded and that has no legal move would otherwise count as stalemated.
        if (findPiece(board, codeOf(whiteKing, !mover)) == kNoSquare)
            return win(mover);
        if (findPiece(board, codeOf(whiteKing, mover)) == kNoSquare)
            return win(!mover);
        end = mateOrStalemate(position, legal, options);
        break;
    case Variant::ThreeChecks:
        end = mateOrStalemate(position, legal, options);
        // A third check that also mates is reported as checkmate; the winner is the same.
        if (!end.over() && position.checksGiven[mover ? 0 : 1] >= 3)
            end = win(mover);
        break;
    case Variant::Losers:
        // The side that has just moved is tested first, so it wins if both kings stand alone.
        if (!hasMenBesidesKing(board, mover))
            return win(mover);
        if (!hasMenBesidesKing(board, !mover) || legal.empty())
            return win(!mover);
        break;
    case Variant::Giveaway:
        if (!hasMen(board, mover))
            return win(mover);
        if (!hasMen(board, !mover))
            return win(!mover);
        if (isInsufficientMaterial(board, position.variant))
            return { EndKind::material, false };
        if (legal.empty())
            return win(!mover);
        break;
    case Variant::Crazyhouse:
    case Variant::Chess:
    case Variant::Chess960:
        end = mateOrStalemate(position, legal, options);
        // Mate goes before material: a knight or bishop can still mate a king hemmed in by its own
        // man, and that win must stand.
        if (!end.over() && rulesOf(position.variant).materialDraw
            && isInsufficientMaterial(board, position.variant))
            end = { EndKind::material, false };
        break;
    }
    if (end.over())
        return end;
    if (thirdRepetition)
        return { EndKind::repetition, false };
    // The clock counts moves of either side, so 100 is fifty by each. Coming last, this test
    // leaves a mate on the hundredth move a win.
    if (position.halfmoveClock >= 100)
        return { EndKind::fiftyMoves, false };
    return {};
}

bool isInsufficientMaterial(const Board& board, Variant variant)
{
    // `last` and `square` are overwritten by each further man of a side, so they mean something
    // only where that side's count is 1.
    int count[2] = {};
    int32_t last[2] = { empty, empty };
    int32_t square[2] = { kNoSquare, kNoSquare };
    bool kings = false;
    for (int32_t s = 0; s < 64; ++s) {
        const int32_t code = board[s];
        if (code == empty)
            continue;
        if (kindOf(code) == whiteKing) {
            kings = true;
            continue;
        }
        const int side = isWhitePiece(code) ? 0 : 1;
        ++count[side];
        last[side] = kindOf(code);
        square[side] = s;
    }
    if (variant == Variant::Giveaway) {
        if (kings || count[0] != 1 || count[1] != 1 || last[0] != whiteBishop
            || last[1] != whiteBishop)
            return false;
        // Square 0 gives 0 and square 7 gives (0 + 7) % 2 = 1: bishops there can never meet, so
        // the game is drawn.
        const auto colour = [](int32_t s) { return (rowOf(s) + columnOf(s)) % 2; };
        return colour(square[0]) != colour(square[1]);
    }
    for (int side = 0; side < 2; ++side) {
        // King and knight against king and bishop passes; two knights against a bare king do not,
        // nor does a single pawn.
        if (count[side] > 1
            || (count[side] == 1 && last[side] != whiteKnight && last[side] != whiteBishop))
            return false;
    }
    return true;
}

RepetitionKey repetitionKey(const Position& position, const RuleOptions& options)
{
    RepetitionKey key { position.board, position.whiteToMove, position.castling, kNoSquare,
        position.hands.holdings };
    // Only a pawn's legal capture onto the square makes the positions differ.
    if (position.enPassant != kNoSquare) {
        const int32_t pawn = codeOf(whitePawn, position.whiteToMove);
        for (const Move& move : legalMoves(position, options)) {
            // Drops are ruled out first, before board[move.from] is read, because a dropped man
            // comes from no square.
            if (!move.isDrop() && move.to == position.enPassant
                && position.board[move.from] == pawn)
                key.enPassant = position.enPassant;
        }
    }
    return key;
}

bool isThirdRepetition(const std::vector<RepetitionKey>& keys)
{
    if (keys.empty())
        return false;
    int earlier = 0;
    // The last key is left out of its own count: for A B A B A two earlier keys match, which makes
    // the third occurrence.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        earlier += keys[i] == keys.back() ? 1 : 0;
    return earlier >= 2;
}

} // namespace corvane::rules
