/*
 * Writes legal moves in algebraic notation, one at a time or as a whole line. A single move is
 * written from the position before it is played: the origin hint comes from comparing it with the
 * other moves to its square, and the check mark from playing it on a copy and looking at the
 * result. A line repeats this token by token, playing each move on its own position before reading
 * the next, so every token depends on all those before it.
 */
#include "rules/san_writer.h"

#include "chess/board.h"
#include "rules/attacks.h"
#include "rules/game_end.h"
#include "rules/make_move.h"
#include "rules/move_generation.h"
#include "rules/move_text.h"

namespace corvane::rules {

using namespace chess::piece;

namespace {

    std::string disambiguation(
        const Position& position, const Move& move, const SanOptions& options)
    {
        RuleOptions rivalRules = options.rules;
        // Pseudo-legal moves include those that leave the own king attacked, so a pinned man turns
        // up as a rival. The change is made on a copy and does not reach the check mark.
        rivalRules.pseudoLegal = rivalRules.pseudoLegal || options.pinnedRivalsCount;
        const int32_t man = position.board[move.from];
        bool rival = false, sameFile = false, sameRow = false;
        for (const Move& other : legalMoves(position, rivalRules)) {
            if (other.isDrop() || other.isCastle() || other.to != move.to || other.from == move.from
                || position.board[other.from] != man)
                continue;
            rival = true;
            sameFile = sameFile || columnOf(other.from) == columnOf(move.from);
            sameRow = sameRow || rowOf(other.from) == rowOf(move.from);
        }
        const std::string square = chess::squareName(move.from);
        if (!rival)
            return {};
        // The file is preferred: knights on b1 and f3 going to d2 give "b". Rooks on a1 and a5
        // going to a3 share the file, so the rank "1" is used. This also covers a rival sharing
        // neither.
        if (!sameFile)
            return square.substr(0, 1);
        if (!sameRow)
            return square.substr(1, 1);
        return square;
    }

    // "+" for a check; "#" for a move that wins by it: a mate, or in the variants with check a
    // win of their own (an exploded king, the third check). Giveaway has no check, and in
    // loser's chess a mated side wins, so neither marks a move "#".
    std::string checkMark(const Position& position, const Move& move, const SanOptions& options)
    {
        const Position after = playedOn(position, move);
        const bool check = isInCheck(after.board, after.whiteToMove, after.variant);
        const VariantRules variant = rulesOf(after.variant);
        // Without check there is nothing to mark, except where a king can be exploded by a move
        // that gives no check. Leaving here saves generating every reply.
        if (!check && !variant.explosions)
            return {};
        const GameEnd end
            = decideEnd(after, legalMoves(after, options.rules), false, options.rules);
        // The winner is compared with the side to move before the move, which is the mover.
        const bool moverWins = (end.kind == EndKind::checkmate || end.kind == EndKind::variantWin)
            && end.whiteWins == position.whiteToMove;
        if (moverWins && variant.attacksCount)
            return "#";
        return check ? "+" : "";
    }

} // namespace

std::string sanText(const Position& position, const Move& move, const SanOptions& options)
{
    std::string text;
    if (move.isDrop()) {
        text = std::string(1, chess::pieceLetter(move.dropped)) + "@" + chess::squareName(move.to);
    } else if (move.isCastle()) {
        // Castling is settled before the piece branch, because in Chess960 the king's target may
        // hold its own rook and would be written as a capture.
        text = move.castle == Castle::kingSide ? "O-O" : "O-O-O";
    } else if (const int32_t kind = kindOf(position.board[move.from]); kind == whitePawn) {
        // A change of file marks the capture rather than a man on the target, since that square is
        // empty in an en passant capture.
        if (columnOf(move.from) != columnOf(move.to))
            text = chess::squareName(move.from).substr(0, 1) + "x";
        text += chess::squareName(move.to);
        if (rowOf(move.to) == 0 || rowOf(move.to) == 7) {
            text += '=';
            text += chess::pieceLetter(move.promotion ? move.promotion : whiteQueen);
        }
    } else {
        text = std::string(1, chess::pieceLetter(kind)) + disambiguation(position, move, options);
        if (position.board[move.to] != empty)
            text += 'x';
        text += chess::squareName(move.to);
    }
    if (options.checkMarks)
        text += checkMark(position, move, options);
    return text;
}

std::string sanLine(Position position, std::string_view moves, const SanOptions& options)
{
    std::string result;
    std::size_t start = 0;
    while (start < moves.size()) {
        std::size_t end = moves.find(' ', start);
        if (end == std::string_view::npos)
            end = moves.size();
        if (end > start) {
            const auto move
                = moveFromCoordinates(position, moves.substr(start, end - start), options.rules);
            if (!move)
                return std::string(moves);
            result += sanText(position, *move, options) + " ";
            // The move is played only after it is written, as its text needs the man still on its
            // origin.
            play(position, *move);
        }
        start = end + 1;
    }
    // Nothing was written if the input was empty or held only blanks.
    return result.empty() ? std::string(moves) : result;
}

} // namespace corvane::rules
