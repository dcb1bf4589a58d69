#include "rules/move_generation.h"

#include "rules/attacks.h"
#include "rules/make_move.h"

#include <algorithm>
#include <array>

namespace corvane::rules {

using namespace chess::piece;

namespace {

    class Generator {
    public:
        // Lists only the moves of men of `kind` (0: any) that end on `target` (kNoSquare: any).
        Generator(const Position& position, const RuleOptions& options, MoveList& list,
            int32_t target = kNoSquare, int32_t kind = 0)
            : position_(position)
            , board_(position.board)
            , white_(position.whiteToMove)
            , variant_(rulesOf(position.variant))
            , options_(options)
            , atomicChecks_(
                  variant_.explosions && !options.atomicWithoutCheck && !options.pseudoLegal)
            , list_(list)
            , target_(target)
            , kind_(kind)
            , ownKingCode_(codeOf(whiteKing, white_))
        {
        }

        void run()
        {
            list_.clear();
            if (variantGameOver(position_))
                return;
            if (target_ != kNoSquare && kind_ != 0)
                addMenReachingTarget();
            else
                addEveryMansMoves();
            if (variant_.drops)
                addDrops();
            if (options_.pseudoLegal || list_.empty())
                return;
            if (!ownKingFound_)
                ownKing_ = findPiece(board_, ownKingCode_);
            if (atomicChecks_)
                removeMoves([this](const Move& move) { return !atomicSafe(move); });
            else if (variant_.kingMustBeSafe && !variant_.explosions)
                removeMoves([this](const Move& move) { return !kingSafe(move); });
            if (variant_.capturesCompulsory)
                keepOnlyCapturesWhenAny();
        }

    private:
        const Position& position_;
        const Board& board_;
        const bool white_;
        const VariantRules variant_;
        const RuleOptions& options_;
        // Full atomic rules: kings never capture, and explosions are judged.
        const bool atomicChecks_;
        MoveList& list_;
        const int32_t target_;
        const int32_t kind_;
        const int32_t ownKingCode_;
        // The first square holding the mover's king, once found, and whether it is attacked,
        // once asked.
        int32_t ownKing_ = kNoSquare;
        bool ownKingFound_ = false;
        bool inCheck_ = false;
        bool inCheckKnown_ = false;

        void addEveryMansMoves()
        {
            // Asked for one kind, the scan compares codes only, which the processor predicts.
            const int32_t wanted = kind_ != 0 ? codeOf(kind_, white_) : empty;
            for (int32_t square = 0; square < 64; ++square) {
                const int32_t code = board_[square];
                if (code == ownKingCode_ && ownKing_ == kNoSquare)
                    ownKing_ = square;
                if (kind_ != 0 ? code == wanted : belongsTo(code, white_))
                    addManMoves(square);
            }
            ownKingFound_ = true;
        }

        // Only the men of the wanted kind that may reach the target are asked for their moves:
        // found from the target outwards, as attackers are, and taken in square order, they
        // give the entries the whole scan would give.
        void addMenReachingTarget()
        {
            const SquareTables& t = squareTables();
            const int32_t wanted = codeOf(kind_, white_);
            std::array<int32_t, 16> origins {};
            std::size_t count = 0;
            const auto consider = [&](int32_t square) {
                if (square >= 0 && square < 64 && board_[square] == wanted)
                    origins[count++] = square;
            };
            switch (kind_) {
            case whitePawn: {
                // A pawn comes from behind the target: one or two steps, or one beside that.
                const int32_t back = white_ ? 8 : -8;
                consider(target_ + back);
                consider(target_ + 2 * back);
                if (columnOf(target_) > 0)
                    consider(target_ + back - 1);
                if (columnOf(target_) < 7)
                    consider(target_ + back + 1);
                break;
            }
            case whiteKnight:
                for (const int8_t* s = t.knightTargets[target_].data(); *s >= 0; ++s)
                    consider(*s);
                break;
            case whiteKing:
                for (const int8_t* s = t.kingTargets[target_].data(); *s >= 0; ++s)
                    consider(*s);
                // A castling king may stand anywhere on its rank, the target too (Chess960).
                consider(position_.castling.king[white_ ? 0 : 1]);
                break;
            default:
                considerSliders(wanted, consider);
                break;
            }
            const auto end = origins.begin() + static_cast<std::ptrdiff_t>(count);
            std::sort(origins.begin(), end);
            const auto last = std::unique(origins.begin(), end);
            for (auto square = origins.begin(); square != last; ++square)
                addManMoves(*square);
        }

        // The first man on each of the kind's rays from the target.
        template <typename Consider> void considerSliders(int32_t wanted, Consider& consider)
        {
            const SquareTables& t = squareTables();
            const int first = kind_ == whiteRook ? 4 : 0;
            const int last = kind_ == whiteBishop ? 4 : 8;
            for (int d = first; d < last; ++d) {
                int32_t at = target_;
                for (int32_t k = t.rayLength[target_][d]; k > 0; --k) {
                    at += SquareTables::kSteps[d];
                    if (board_[at] == empty)
                        continue;
                    if (board_[at] == wanted)
                        consider(at);
                    break;
                }
            }
        }

        bool open(int32_t square) const { return !belongsTo(board_[square], white_); }

        void push(const Move& move)
        {
            if (target_ == kNoSquare || move.to == target_)
                list_.add(move);
        }
        void add(int32_t from, int32_t to) { push(boardMove(from, to)); }

        void addManMoves(int32_t square)
        {
            const SquareTables& t = squareTables();
            switch (kindOf(board_[square])) {
            case whitePawn:
                addPawnMoves(square);
                break;
            case whiteKnight:
                for (const int8_t* s = t.knightTargets[square].data(); *s >= 0; ++s) {
                    if (open(*s))
                        add(square, *s);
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
                    // In atomic chess a king that captured would explode itself.
                    if (open(*s) && !(atomicChecks_ && board_[*s] != empty))
                        add(square, *s);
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
                int32_t at = square;
                for (int32_t k = t.rayLength[square][d]; k > 0; --k) {
                    at += SquareTables::kSteps[d];
                    const int32_t code = board_[at];
                    if (code == empty) {
                        add(square, at);
                        continue;
                    }
                    if (!belongsTo(code, white_))
                        add(square, at);
                    break;
                }
            }
        }

        // A pawn reaching its last rank is listed once per piece it may become.
        void addPawnMove(int32_t from, int32_t to)
        {
            if (rowOf(to) != 0 && rowOf(to) != 7) {
                add(from, to);
                return;
            }
            for (const char* letter = variant_.promotionLetters; *letter; ++letter)
                push(boardMove(from, to, kindOf(chess::pieceFromCharacter(*letter))));
        }

        void addPawnMoves(int32_t square)
        {
            const int32_t forward = white_ ? -8 : 8;
            const int32_t ahead = square + forward;
            if (ahead < 0 || ahead > 63)
                return;
            if (board_[ahead] == empty) {
                addPawnMove(square, ahead);
                const int32_t startRow = white_ ? 6 : 1;
                if (rowOf(square) == startRow && board_[ahead + forward] == empty)
                    add(square, ahead + forward);
            }
            // Towards the h-file first, then the a-file.
            const int32_t enemyPawn = codeOf(whitePawn, !white_);
            for (const int32_t sideways : { 1, -1 }) {
                const int32_t column = columnOf(square) + sideways;
                if (column < 0 || column > 7)
                    continue;
                const int32_t target = ahead + sideways;
                if (belongsTo(board_[target], !white_))
                    addPawnMove(square, target);
                else if (target == position_.enPassant && board_[target] == empty
                    && board_[square + sideways] == enemyPawn)
                    add(square, target);
            }
        }

        bool attacked(const Board& board, int32_t square) const
        {
            if (options_.pseudoLegal || !variant_.attacksCount)
                return false;
            if (!variant_.explosions)
                return isSquareAttacked(board, square, !white_);
            if (options_.atomicWithoutCheck)
                return false;
            // A king beside the other king is never in check in atomic chess.
            const int32_t enemyKing = findPiece(board, codeOf(whiteKing, !white_));
            for (const int8_t* s = squareTables().kingTargets[square].data(); *s >= 0; ++s) {
                if (*s == enemyKing)
                    return false;
            }
            return isSquareAttacked(board, square, !white_, false);
        }

        // King and rook go to the squares of standard castling; every square between either man
        // and its target must be empty but for the other man, and the king may not stand on,
        // pass or reach an attacked square, judged without king and rook on their squares.
        void addCastles(int32_t king)
        {
            const CastlingRights& rights = position_.castling;
            if (rights.king[white_ ? 0 : 1] != king || attacked(board_, king))
                return;
            for (const bool kingSide : { true, false }) {
                const int32_t rook = rights.rookOf(white_, kingSide);
                if (rook == kNoSquare || board_[rook] != codeOf(whiteRook, white_))
                    continue;
                const int32_t kingTarget = castledKingSquare(white_, kingSide);
                const int32_t rookTarget = castledRookSquare(white_, kingSide);
                if (!pathClear(king, kingTarget, rook) || !pathClear(rook, rookTarget, king))
                    continue;
                Board trial = board_;
                trial[king] = empty;
                trial[rook] = empty;
                bool safe = true;
                const int32_t step = kingTarget >= king ? 1 : -1;
                for (int32_t s = king; s != kingTarget && safe;) {
                    s += step;
                    trial[s] = codeOf(whiteKing, white_);
                    safe = !attacked(trial, s);
                    trial[s] = empty;
                }
                if (safe)
                    push({ static_cast<int8_t>(king), static_cast<int8_t>(kingTarget), 0, 0,
                        kingSide ? Castle::kingSide : Castle::queenSide });
            }
        }

        // Every square from `from` to `to` (both included) is empty, `from`, or `allowed`.
        bool pathClear(int32_t from, int32_t to, int32_t allowed) const
        {
            const int32_t low = from < to ? from : to;
            const int32_t high = from < to ? to : from;
            for (int32_t s = low; s <= high; ++s) {
                if (board_[s] != empty && s != from && s != allowed)
                    return false;
            }
            return true;
        }

        void addDrops()
        {
            for (int32_t kind = whitePawn; kind <= whiteQueen; ++kind) {
                if (position_.hands.count(white_, kind) <= 0 || (kind_ != 0 && kind != kind_))
                    continue;
                for (int32_t square = 0; square < 64; ++square) {
                    if (board_[square] != empty)
                        continue;
                    if (kind == whitePawn && (rowOf(square) == 0 || rowOf(square) == 7))
                        continue;
                    push({ -1, static_cast<int8_t>(square), 0, static_cast<int8_t>(kind),
                        Castle::none });
                }
            }
        }

        template <typename Refused> void removeMoves(Refused refused)
        {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < list_.size(); ++i) {
                if (!refused(list_[i]))
                    list_[kept++] = list_[i];
            }
            list_.resize(kept);
        }

        // Castles were judged square by square while they were listed. A move of another man
        // leaves the king where the listing found it.
        bool kingSafe(const Move& move)
        {
            if (move.isCastle())
                return true;
            const bool kingMoves = !move.isDrop() && board_[move.from] == ownKingCode_;
            if (!kingMoves && cannotUncoverTheKing(move) && !inCheck())
                return true;
            Board scratch = board_;
            moveMen(scratch, position_, move);
            const int32_t king = kingMoves ? findPiece(scratch, ownKingCode_) : ownKing_;
            return king == kNoSquare || !isSquareAttacked(scratch, king, !white_);
        }

        // Attacks on a king run along the lines through its square: a man leaving a square off
        // them opens none, and the man arriving and the man it takes only close or remove one.
        // An en-passant capture empties a second square, so it is always judged on the board.
        bool cannotUncoverTheKing(const Move& move) const
        {
            if (ownKing_ == kNoSquare || move.isDrop())
                return true;
            if (move.to == position_.enPassant && kindOf(board_[move.from]) == whitePawn)
                return false;
            const int32_t rows = rowOf(move.from) - rowOf(ownKing_);
            const int32_t columns = columnOf(move.from) - columnOf(ownKing_);
            return rows != 0 && columns != 0 && rows != columns && rows != -columns;
        }

        bool inCheck()
        {
            if (!inCheckKnown_) {
                inCheck_ = ownKing_ != kNoSquare && isSquareAttacked(board_, ownKing_, !white_);
                inCheckKnown_ = true;
            }
            return inCheck_;
        }

        // Atomic: the own king must survive; blowing up the other king wins outright; touching
        // kings are never in check.
        bool atomicSafe(const Move& move) const
        {
            if (move.isCastle())
                return true;
            Board scratch = board_;
            moveMen(scratch, position_, move);
            const int32_t king = findPiece(scratch, codeOf(whiteKing, white_));
            if (king == kNoSquare)
                return false;
            if (findPiece(scratch, codeOf(whiteKing, !white_)) == kNoSquare || kingsTouch(scratch))
                return true;
            return !isSquareAttacked(scratch, king, !white_, false);
        }

        void keepOnlyCapturesWhenAny()
        {
            bool anyCapture = false;
            for (const Move& move : list_)
                anyCapture = anyCapture || isCapture(position_, move);
            if (anyCapture)
                removeMoves([this](const Move& move) { return !isCapture(position_, move); });
        }
    };

} // namespace

bool variantGameOver(const Position& position)
{
    switch (position.variant) {
    case Variant::Atomic:
        return findPiece(position.board, whiteKing) == kNoSquare
            || findPiece(position.board, blackKing) == kNoSquare;
    case Variant::ThreeChecks:
        return position.checksGiven[0] >= 3 || position.checksGiven[1] >= 3;
    case Variant::Losers:
    case Variant::Giveaway: {
        // Loser's counts the men besides the king, giveaway every man.
        const bool losers = position.variant == Variant::Losers;
        int32_t men[2] = {};
        for (const int32_t code : position.board) {
            if (isPiece(code) && !(losers && kindOf(code) == whiteKing))
                ++men[isWhitePiece(code) ? 0 : 1];
        }
        return men[0] == 0 || men[1] == 0;
    }
    default:
        return false;
    }
}

void legalMoves(const Position& position, MoveList& list, const RuleOptions& options)
{
    Generator(position, options, list).run();
}

MoveList legalMoves(const Position& position, const RuleOptions& options)
{
    MoveList list;
    legalMoves(position, list, options);
    return list;
}

void legalMovesTo(
    const Position& position, int32_t to, int32_t kind, MoveList& list, const RuleOptions& options)
{
    // Whether a capture is compulsory depends on every man's moves.
    if (rulesOf(position.variant).capturesCompulsory && !options.pseudoLegal) {
        legalMoves(position, list, options);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Move& move = list[i];
            const int32_t moved = move.isDrop() ? move.dropped : kindOf(position.board[move.from]);
            if ((to == kNoSquare || move.to == to) && (kind == 0 || moved == kind))
                list[kept++] = move;
        }
        list.resize(kept);
        return;
    }
    Generator(position, options, list, to, kind).run();
}

bool isLegal(const Position& position, const Move& move, const RuleOptions& options)
{
    MoveList list;
    if (move.to < 0 || move.to > 63 || (!move.isDrop() && (move.from < 0 || move.from > 63)))
        return false;
    legalMovesTo(position, move.to,
        move.isDrop() ? move.dropped : kindOf(position.board[move.from]), list, options);
    for (const Move& legal : list) {
        if (legal == move)
            return true;
    }
    return false;
}

std::optional<Move> legalMoveNamed(
    const Position& position, const Move& named, const RuleOptions& options, bool defaultQueen)
{
    const bool onBoard = named.to >= 0 && named.to <= 63;
    const bool fromOnBoard = named.from >= 0 && named.from <= 63;
    if (!named.isCastle() && (!onBoard || (!named.isDrop() && !fromOnBoard)))
        return std::nullopt;
    const int32_t kind = named.isDrop() ? named.dropped
        : named.isCastle()              ? whiteKing
                                        : kindOf(position.board[named.from]);
    // A castle named by its side, or by a Chess960 king's move onto its rook, is found in the
    // whole list; any other move among the moves of its man to its square.
    MoveList list;
    if (named.isCastle() || (kind == whiteKing && position.variant == Variant::Chess960))
        legalMoves(position, list, options);
    else
        legalMovesTo(position, named.to, kind, list, options);
    for (const Move& move : list) {
        if (named.isCastle()) {
            if (move.castle == named.castle)
                return move;
            continue;
        }
        if (named.isDrop()) {
            if (move.isDrop() && move.to == named.to && move.dropped == named.dropped)
                return move;
            continue;
        }
        if (move.isDrop() || move.from != named.from)
            continue;
        const bool ontoRook = move.isCastle() && position.variant == Variant::Chess960
            && position.castling.rookOf(position.whiteToMove, move.castle == Castle::kingSide)
                == named.to;
        if (move.to != named.to && !ontoRook)
            continue;
        // A plain step to the square a Chess960 castle also reaches is listed first.
        if (move.promotion == 0)
            return named.promotion == 0 ? std::optional<Move>(move) : std::nullopt;
        if (move.promotion
            == (named.promotion != 0 ? named.promotion : (defaultQueen ? whiteQueen : -1)))
            return move;
    }
    return std::nullopt;
}

} // namespace corvane::rules
