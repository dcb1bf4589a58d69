#include "offline/legal_moves.h"

#include "offline/attack_test.h"
#include "offline/move_rules.h"
#include "offline/variant_rules.h"

namespace corvane::offline {

using namespace chess::piece;

namespace {

    struct Side {
        bool white;
        // The side drawn at the bottom moves its pawns up the display.
        bool bottom;
        bool own(int32_t code) const { return white ? isWhitePiece(code) : isBlackPiece(code); }
        bool enemy(int32_t code) const { return white ? isBlackPiece(code) : isWhitePiece(code); }
        int32_t code(int32_t whiteCode) const
        {
            return white ? whiteCode : whiteCode + blackOffset;
        }
    };

    class Generator {
    public:
        Generator(
            const Position& position, bool whiteToMove, const GameRules& rules, LegalMoveList& list)
            : position_(position)
            , board_(position.board)
            , rules_(rules)
            , variant_(rulesOf(rules.variant))
            , side_ { whiteToMove, whiteToMove == rules.playerWhite }
            , list_(list)
        {
        }

        void run()
        {
            list_.count = 0;
            for (int32_t square = 0; square < 64; ++square) {
                if (side_.own(board_[square]))
                    addPieceMoves(square);
            }
            if (variant_.drops)
                addDrops();
            if (variant_.kingMustBeSafe)
                removeMovesIntoCheck();
            if (variant_.capturesCompulsory)
                keepOnlyCapturesWhenAny();
        }

    private:
        const Position& position_;
        const Board& board_;
        const GameRules& rules_;
        const VariantRules variant_;
        const Side side_;
        LegalMoveList& list_;

        bool open(int32_t square) const { return !side_.own(board_[square]); }

        bool attacked(const Board& board, int32_t square) const
        {
            return variant_.attacksCount
                && isSquareAttacked(board, square, !side_.white, rules_.playerWhite);
        }

        void addPieceMoves(int32_t square)
        {
            const SquareTables& t = squareTables();
            switch (kindOf(board_[square])) {
            case whitePawn:
                addPawnMoves(square);
                break;
            case whiteKnight:
                for (const int8_t* s = t.knightTargets[square].data(); *s >= 0; ++s) {
                    if (open(*s))
                        list_.add(square, *s);
                }
                break;
            case whiteBishop:
                addRays(square, 0, 4);
                break;
            case whiteRook:
                addRays(square, 4, 8);
                break;
            case whiteQueen:
                addRays(square, 0, 8);
                break;
            case whiteKing:
                for (const int8_t* s = t.kingTargets[square].data(); *s >= 0; ++s) {
                    if (open(*s))
                        list_.add(square, *s);
                }
                addCastles(square);
                break;
            default:
                break;
            }
        }

        void addRays(int32_t square, int first, int last)
        {
            const SquareTables& t = squareTables();
            for (int d = first; d < last; ++d) {
                const int32_t step = SquareTables::kSteps[d];
                int32_t at = square;
                for (int32_t k = t.rayLength[square][d]; k > 0; --k) {
                    at += step;
                    const int32_t code = board_[at];
                    if (code == empty) {
                        list_.add(square, at);
                        continue;
                    }
                    if (side_.enemy(code))
                        list_.add(square, at);
                    break;
                }
            }
        }

        void addPawnMoves(int32_t square)
        {
            const int32_t forward = side_.bottom ? -8 : 8;
            const int32_t ahead = square + forward;
            if (ahead < 0 || ahead > 63)
                return;
            if (board_[ahead] == empty) {
                list_.add(square, ahead);
                const int32_t startRow = side_.bottom ? 6 : 1;
                if (rowOf(square) == startRow && board_[ahead + forward] == empty)
                    list_.add(square, ahead + forward);
            }
            // Diagonals: towards the higher column first for the bottom side, in mirror image
            // for the top side.
            const int32_t enPassant
                = side_.white ? position_.blackEnPassant : position_.whiteEnPassant;
            const int32_t enemyPawn = side_.white ? blackPawn : whitePawn;
            for (const int32_t sideways : { side_.bottom ? 1 : -1, side_.bottom ? -1 : 1 }) {
                const int32_t column = columnOf(square) + sideways;
                if (column < 0 || column > 7)
                    continue;
                const int32_t target = ahead + sideways;
                if (side_.enemy(board_[target])
                    || (target == enPassant && board_[square + sideways] == enemyPawn))
                    list_.add(square, target);
            }
        }

        void addCastles(int32_t king)
        {
            const CastleSquares& rights = position_.castleRights;
            const int slot = side_.white ? k1w : k1b;
            if (rights[slot] != king)
                return;
            if (variant_.chess960Castling)
                addChess960Castles(king, slot);
            else
                addOrdinaryCastles(king, slot);
        }

        bool ownRookOn(int32_t square) const
        {
            return square != kNoSquare && board_[square] == side_.code(whiteRook);
        }

        // The king steps two squares towards a rook still on its square; the squares it
        // passes must be empty (and the one beside the rook, unless the rook stands in the
        // corner there) and none of the three it stands on, passes or reaches is attacked.
        void addOrdinaryCastles(int32_t king, int slot)
        {
            const CastleSquares& rights = position_.castleRights;
            for (const int32_t direction : { -1, 1 }) {
                const int32_t rook = rights[direction < 0 ? slot + 1 : slot + 2];
                const int32_t column = columnOf(king);
                if (!ownRookOn(rook) || column + 3 * direction < 0 || column + 3 * direction > 7)
                    continue;
                const int32_t beyond = king + 3 * direction;
                const bool beyondIsCorner = columnOf(beyond) == (direction < 0 ? 0 : 7);
                if (board_[king + direction] != empty || board_[king + 2 * direction] != empty
                    || (!beyondIsCorner && board_[beyond] != empty))
                    continue;
                if (attacked(board_, king) || kingSquareAttacked(king, king + direction)
                    || kingSquareAttacked(king, king + 2 * direction))
                    continue;
                list_.add(king, king + 2 * direction);
            }
        }

        bool kingSquareAttacked(int32_t king, int32_t square) const
        {
            Board trial = board_;
            trial[square] = trial[king];
            return attacked(trial, square);
        }

        // King and rook go to the standard castled squares; every square between either piece
        // and its target must be empty but for the other piece, and the king may not stand,
        // pass or land on an attacked square, judged without the king and the rook on theirs.
        void addChess960Castles(int32_t king, int slot)
        {
            if (attacked(board_, king))
                return;
            const CastleSquares& rights = position_.castleRights;
            for (const int which : { 1, 2 }) {
                const int32_t rook = rights[slot + which];
                if (!ownRookOn(rook))
                    continue;
                const bool kingSide = (which == 2) == rules_.playerWhite;
                const CastleTargets targets = chess960Targets(side_.white, kingSide, rules_);
                if (!pathClear(king, targets.king, rook) || !pathClear(rook, targets.rook, king))
                    continue;
                Board trial = board_;
                trial[king] = empty;
                trial[rook] = empty;
                bool safe = true;
                const int32_t step = targets.king >= king ? 1 : -1;
                for (int32_t s = targets.king == king ? king : king + step;; s += step) {
                    const int32_t saved = trial[s];
                    trial[s] = side_.code(whiteKing);
                    safe = !attacked(trial, s);
                    trial[s] = saved;
                    if (!safe || s == targets.king)
                        break;
                }
                if (safe)
                    list_.add(king, targets.king, -which);
            }
        }

        // Every square after `from` up to and including `to` is empty or holds `allowed`.
        bool pathClear(int32_t from, int32_t to, int32_t allowed) const
        {
            const int32_t step = to >= from ? 1 : -1;
            for (int32_t s = from; s != to;) {
                s += step;
                if (board_[s] != empty && s != allowed)
                    return false;
            }
            return true;
        }

        void addDrops()
        {
            const auto& holdings = position_.hands.holdings;
            for (int32_t kind = whitePawn; kind <= whiteQueen; ++kind) {
                if (holdings[side_.white ? kind - 1 : kind + 4] <= 0)
                    continue;
                const int32_t from = dropSquare(side_.code(kind));
                for (int32_t square = 0; square < 64; ++square) {
                    if (board_[square] != empty)
                        continue;
                    if (kind == whitePawn && (rowOf(square) == 0 || rowOf(square) == 7))
                        continue;
                    list_.add(from, square);
                }
            }
        }

        // Plays each entry on a scratch board and keeps it when the own king is not attacked
        // afterwards. Chess960 castles were tested square by square when they were listed.
        void removeMovesIntoCheck()
        {
            Board scratch = board_;
            const int32_t king = findPiece(board_, side_.code(whiteKing));
            int kept = 0;
            for (int i = 0; i < list_.count; ++i) {
                const LegalMove move = list_.moves[i];
                if (move.castle == 0) {
                    const bool drop = isDrop(move.from);
                    const int32_t from = drop ? -dropPiece(move.from) : move.from;
                    const bool kingMoves = !drop && isKing(board_[from]);
                    makePhysicalMove(scratch, from, move.to, 0, rules_, position_.whiteEnPassant,
                        position_.blackEnPassant);
                    const bool unsafe = isSquareAttacked(
                        scratch, kingMoves ? move.to : king, !side_.white, rules_.playerWhite);
                    restore(scratch, from, move.to);
                    if (unsafe)
                        continue;
                }
                list_.moves[kept++] = move;
            }
            list_.count = kept;
        }

        // Undoes a physical move on the scratch board: it changes at most the two squares of
        // the move, the square of a pawn taken en passant and a castling rook's two squares.
        void restore(Board& scratch, int32_t from, int32_t to) const
        {
            if (from >= 0)
                scratch[from] = board_[from];
            const int32_t row = rowOf(to) * 8;
            for (const int32_t s : { to, to - 8, to + 8, to - 1, to + 1, row, row + 7 }) {
                if (s >= 0 && s < 64)
                    scratch[s] = board_[s];
            }
        }

        bool isCapture(const LegalMove& move) const
        {
            if (isDrop(move.from))
                return false;
            return board_[move.to] != empty
                || (isPawn(board_[move.from]) && (move.to - move.from) % 8 != 0);
        }

        void keepOnlyCapturesWhenAny()
        {
            bool anyCapture = false;
            for (const LegalMove& move : list_)
                anyCapture = anyCapture || isCapture(move);
            if (!anyCapture)
                return;
            int kept = 0;
            for (int i = 0; i < list_.count; ++i) {
                if (isCapture(list_.moves[i]))
                    list_.moves[kept++] = list_.moves[i];
            }
            list_.count = kept;
        }
    };

} // namespace

void fetchMoves(
    const Position& position, bool whiteToMove, const GameRules& rules, LegalMoveList& list)
{
    Generator(position, whiteToMove, rules, list).run();
}

bool isPromotion(const Position& position, const LegalMove& move, const GameRules& rules)
{
    if (isDrop(move.from) || move.castle != 0)
        return false;
    const int32_t piece = position.board[move.from];
    if (!isPawn(piece))
        return false;
    const bool bottom = (piece == whitePawn) == rules.playerWhite;
    return rowOf(move.to) == (bottom ? 0 : 7);
}

Ply plyOf(const LegalMove& move, int32_t promotion, const GameRules& rules)
{
    Ply ply;
    if (move.castle != 0) {
        ply.kind = Ply::Kind::castle;
        // The first rook is the queen side's for a White human, the king side's for a Black one.
        ply.kingSide = (move.castle == -2) == rules.playerWhite;
        return ply;
    }
    if (isDrop(move.from)) {
        ply.kind = Ply::Kind::drop;
        ply.from = -dropPiece(move.from);
    } else {
        ply.from = move.from;
        ply.promotion = promotion;
    }
    ply.to = move.to;
    return ply;
}

} // namespace corvane::offline
