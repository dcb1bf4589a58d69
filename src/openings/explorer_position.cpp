#include "openings/explorer_position.h"

#include <cstdlib>

namespace corvane::openings {

namespace {

    using namespace chess::piece;

    constexpr int kA8 = 0, kE8 = 4, kH8 = 7, kA1 = 56, kE1 = 60, kH1 = 63;

    constexpr int kKnightSteps[8][2] = { { -2, -1 }, { -2, 1 }, { -1, -2 }, { -1, 2 }, { 1, -2 },
        { 1, 2 }, { 2, -1 }, { 2, 1 } };
    constexpr int kKingSteps[8][2]
        = { { -1, -1 }, { -1, 0 }, { -1, 1 }, { 0, -1 }, { 0, 1 }, { 1, -1 }, { 1, 0 }, { 1, 1 } };
    constexpr int kDiagonals[4][2] = { { -1, -1 }, { -1, 1 }, { 1, -1 }, { 1, 1 } };
    constexpr int kStraights[4][2] = { { -1, 0 }, { 1, 0 }, { 0, -1 }, { 0, 1 } };

    bool isWhite(int32_t code)
    {
        return code >= whitePawn && code <= whiteKing;
    }
    bool isBlack(int32_t code)
    {
        return code >= blackPawn && code <= blackKing;
    }
    // The piece kind of a code: 1 pawn to 6 king, 0 for an empty square.
    int32_t kindOf(int32_t code)
    {
        return isBlack(code) ? code - blackOffset : code;
    }
    bool onBoard(int row, int column)
    {
        return row >= 0 && row < 8 && column >= 0 && column < 8;
    }

    bool sameColour(int32_t a, int32_t b)
    {
        return (isWhite(a) && isWhite(b)) || (isBlack(a) && isBlack(b));
    }

} // namespace

ExplorerPosition::ExplorerPosition()
    : board_(chess::standardStartPosition())
{
}

std::optional<ExplorerPosition> ExplorerPosition::fromFen(const chess::FenPosition& fen)
{
    ExplorerPosition position;
    position.board_ = fen.board;
    position.whiteToMove_ = fen.whiteToMove;
    if (position.kingSquare(true) < 0 || position.kingSquare(false) < 0)
        return std::nullopt;
    for (int column = 0; column < 8; ++column) {
        const int32_t top = fen.board[column];
        const int32_t bottom = fen.board[56 + column];
        if (kindOf(top) == whitePawn || kindOf(bottom) == whitePawn)
            return std::nullopt;
    }
    const auto has = [&](char letter) { return fen.castling.find(letter) != std::string::npos; };
    const auto& b = fen.board;
    CastlingRights& c = position.castling_;
    c.whiteKingSide = has('K') && b[kE1] == whiteKing && b[kH1] == whiteRook;
    c.whiteQueenSide = has('Q') && b[kE1] == whiteKing && b[kA1] == whiteRook;
    c.blackKingSide = has('k') && b[kE8] == blackKing && b[kH8] == blackRook;
    c.blackQueenSide = has('q') && b[kE8] == blackKing && b[kA8] == blackRook;
    position.keyFlags_
        = { c.whiteKingSide, c.whiteQueenSide, c.blackKingSide, c.blackQueenSide, false };

    // The en-passant square counts only behind a pawn that can have made the double step.
    if (const int ep = fen.enPassant; ep >= 0 && ep < 64) {
        const int pawnSquare = fen.whiteToMove ? ep + 8 : ep - 8;
        const int32_t pawn = fen.whiteToMove ? blackPawn : whitePawn;
        const int row = ep / 8;
        if ((fen.whiteToMove ? row == 2 : row == 5) && b[pawnSquare] == pawn && b[ep] == empty) {
            position.enPassantSquare_ = ep;
            const int column = pawnSquare % 8;
            const int32_t enemy = fen.whiteToMove ? whitePawn : blackPawn;
            position.keyFlags_.enPassant = (column > 0 && b[pawnSquare - 1] == enemy)
                || (column < 7 && b[pawnSquare + 1] == enemy);
        }
    }
    position.fiftyMoveCounter_ = fen.halfmoveClock;
    return position;
}

bool ExplorerPosition::isMoversPiece(int square) const
{
    if (square < 0 || square > 63)
        return false;
    return whiteToMove_ ? isWhite(board_[square]) : isBlack(board_[square]);
}

int ExplorerPosition::kingSquare(bool white) const
{
    const int32_t king = white ? whiteKing : blackKing;
    for (int square = 0; square < 64; ++square) {
        if (board_[square] == king)
            return square;
    }
    return -1;
}

bool ExplorerPosition::attackedBy(int square, bool byWhite) const
{
    const int row = square / 8;
    const int column = square % 8;
    const int32_t offset = byWhite ? 0 : blackOffset;
    const auto holds = [&](int r, int c, int32_t kind) {
        return onBoard(r, c) && board_[r * 8 + c] == kind + offset;
    };
    // A white pawn takes towards row 0, so it attacks from the row below (higher index).
    const int pawnRow = byWhite ? row + 1 : row - 1;
    if (holds(pawnRow, column - 1, whitePawn) || holds(pawnRow, column + 1, whitePawn))
        return true;
    for (const auto& step : kKnightSteps) {
        if (holds(row + step[0], column + step[1], whiteKnight))
            return true;
    }
    for (const auto& step : kKingSteps) {
        if (holds(row + step[0], column + step[1], whiteKing))
            return true;
    }
    const auto rayHits = [&](const int(*directions)[2], int32_t slider) {
        for (int d = 0; d < 4; ++d) {
            int r = row + directions[d][0];
            int c = column + directions[d][1];
            while (onBoard(r, c)) {
                const int32_t code = board_[r * 8 + c];
                if (code != empty) {
                    if (code == slider + offset || code == whiteQueen + offset)
                        return true;
                    break;
                }
                r += directions[d][0];
                c += directions[d][1];
            }
        }
        return false;
    };
    return rayHits(kDiagonals, whiteBishop) || rayHits(kStraights, whiteRook);
}

bool ExplorerPosition::inCheck() const
{
    const int king = kingSquare(whiteToMove_);
    return king >= 0 && attackedBy(king, !whiteToMove_);
}

void ExplorerPosition::addStepMoves(
    int square, const int (*steps)[2], int count, MoveList& moves) const
{
    const int32_t mover = board_[square];
    for (int i = 0; i < count; ++i) {
        const int r = square / 8 + steps[i][0];
        const int c = square % 8 + steps[i][1];
        if (onBoard(r, c) && !sameColour(mover, board_[r * 8 + c]))
            moves.push(square, r * 8 + c);
    }
}

void ExplorerPosition::addRayMoves(
    int square, const int (*directions)[2], int count, MoveList& moves) const
{
    const int32_t mover = board_[square];
    for (int d = 0; d < count; ++d) {
        int r = square / 8 + directions[d][0];
        int c = square % 8 + directions[d][1];
        while (onBoard(r, c)) {
            const int32_t code = board_[r * 8 + c];
            if (sameColour(mover, code))
                break;
            moves.push(square, r * 8 + c);
            if (code != empty)
                break;
            r += directions[d][0];
            c += directions[d][1];
        }
    }
}

void ExplorerPosition::addPawnMoves(int square, MoveList& moves) const
{
    const bool white = isWhite(board_[square]);
    const int forward = white ? -8 : 8;
    const int startRow = white ? 6 : 1;
    const int one = square + forward;
    if (one < 0 || one > 63)
        return;
    if (board_[one] == empty) {
        moves.push(square, one);
        const int two = one + forward;
        if (square / 8 == startRow && board_[two] == empty)
            moves.push(square, two);
    }
    const int column = square % 8;
    for (const int side : { -1, 1 }) {
        if (column + side < 0 || column + side > 7)
            continue;
        const int target = one + side;
        const int32_t code = board_[target];
        const bool enemy = white ? isBlack(code) : isWhite(code);
        if (enemy || target == enPassantSquare_)
            moves.push(square, target);
    }
}

void ExplorerPosition::addCastlings(MoveList& moves) const
{
    const bool white = whiteToMove_;
    const int king = white ? kE1 : kE8;
    const int32_t kingCode = white ? whiteKing : blackKing;
    const int32_t rookCode = white ? whiteRook : blackRook;
    if (board_[king] != kingCode || attackedBy(king, !white))
        return;
    const bool kingSide = white ? castling_.whiteKingSide : castling_.blackKingSide;
    const bool queenSide = white ? castling_.whiteQueenSide : castling_.blackQueenSide;
    if (kingSide && board_[king + 3] == rookCode && board_[king + 1] == empty
        && board_[king + 2] == empty && !attackedBy(king + 1, !white)
        && !attackedBy(king + 2, !white))
        moves.push(king, king + 2);
    if (queenSide && board_[king - 4] == rookCode && board_[king - 1] == empty
        && board_[king - 2] == empty && board_[king - 3] == empty && !attackedBy(king - 1, !white)
        && !attackedBy(king - 2, !white))
        moves.push(king, king - 2);
}

MoveList ExplorerPosition::candidateMoves() const
{
    MoveList moves;
    for (int square = 0; square < 64; ++square) {
        if (!isMoversPiece(square))
            continue;
        switch (kindOf(board_[square])) {
        case whitePawn:
            addPawnMoves(square, moves);
            break;
        case whiteKnight:
            addStepMoves(square, kKnightSteps, 8, moves);
            break;
        case whiteBishop:
            addRayMoves(square, kDiagonals, 4, moves);
            break;
        case whiteRook:
            addRayMoves(square, kStraights, 4, moves);
            break;
        case whiteQueen:
            addRayMoves(square, kDiagonals, 4, moves);
            addRayMoves(square, kStraights, 4, moves);
            break;
        case whiteKing:
            addStepMoves(square, kKingSteps, 8, moves);
            break;
        default:
            break;
        }
    }
    addCastlings(moves);
    return moves;
}

bool ExplorerPosition::leavesKingSafe(const ExplorerMove& move) const
{
    ExplorerPosition trial = *this;
    trial.play(move);
    const int king = trial.kingSquare(whiteToMove_);
    return king < 0 || !trial.attackedBy(king, !whiteToMove_);
}

MoveList ExplorerPosition::legalMoves() const
{
    MoveList moves = candidateMoves();
    moves.retain([this](const ExplorerMove& move) { return leavesKingSafe(move); });
    return moves;
}

bool ExplorerPosition::isLegal(const ExplorerMove& move) const
{
    for (const ExplorerMove& candidate : candidateMoves()) {
        if (candidate.from == move.from && candidate.to == move.to)
            return leavesKingSafe(candidate);
    }
    return false;
}

void ExplorerPosition::updateKeyFlags(const ExplorerMove& move)
{
    const int32_t piece = board_[move.from];
    KeyFlags& k = keyFlags_;
    k.enPassant = false;
    if (kindOf(piece) == whitePawn && std::abs(move.to - move.from) == 16) {
        const int32_t enemy = piece == whitePawn ? blackPawn : whitePawn;
        const int column = move.to % 8;
        k.enPassant = (column > 0 && board_[move.to - 1] == enemy)
            || (column < 7 && board_[move.to + 1] == enemy);
    }
    if (piece == whiteKing)
        k.whiteKingSide = k.whiteQueenSide = false;
    if (piece == blackKing)
        k.blackKingSide = k.blackQueenSide = false;
    if (piece == whiteRook && move.from == kH1)
        k.whiteKingSide = false;
    if (piece == whiteRook && move.from == kA1)
        k.whiteQueenSide = false;
    if (piece == blackRook && move.from == kH8)
        k.blackKingSide = false;
    if (piece == blackRook && move.from == kA8)
        k.blackQueenSide = false;
}

void ExplorerPosition::updateCastlingRights(const ExplorerMove& move)
{
    CastlingRights& c = castling_;
    for (const int square : { static_cast<int>(move.from), static_cast<int>(move.to) }) {
        c.whiteKingSide = c.whiteKingSide && square != kE1 && square != kH1;
        c.whiteQueenSide = c.whiteQueenSide && square != kE1 && square != kA1;
        c.blackKingSide = c.blackKingSide && square != kE8 && square != kH8;
        c.blackQueenSide = c.blackQueenSide && square != kE8 && square != kA8;
    }
}

void ExplorerPosition::play(const ExplorerMove& move)
{
    if (move.from < 0 || move.from > 63 || move.to < 0 || move.to > 63)
        return;
    const int32_t piece = board_[move.from];
    const bool pawn = kindOf(piece) == whitePawn;
    const bool capture = board_[move.to] != empty;
    updateKeyFlags(move);
    updateCastlingRights(move);
    fiftyMoveCounter_ = pawn || capture ? 0 : fiftyMoveCounter_ + 1;

    board_[move.to] = piece;
    board_[move.from] = empty;
    if (kindOf(piece) == whiteKing && std::abs(move.to - move.from) == 2) {
        const bool kingSide = move.to > move.from;
        const int rookFrom = kingSide ? move.to + 1 : move.to - 2;
        const int rookTo = kingSide ? move.to - 1 : move.to + 1;
        board_[rookTo] = board_[rookFrom];
        board_[rookFrom] = empty;
    }
    if (pawn && move.to == enPassantSquare_ && !capture && (move.to - move.from) % 8 != 0)
        board_[piece == whitePawn ? move.to + 8 : move.to - 8] = empty;
    if (pawn && (move.to < 8 || move.to > 55)) {
        const int kind = move.promotion >= whiteKnight && move.promotion <= whiteQueen
            ? move.promotion
            : whiteQueen;
        board_[move.to] = piece == whitePawn ? kind : kind + blackOffset;
    }
    enPassantSquare_ = pawn && std::abs(move.to - move.from) == 16 ? (move.from + move.to) / 2
                                                                   : chess::kNoSquare;
    whiteToMove_ = !whiteToMove_;
}

bool ExplorerPosition::insufficientMaterial() const
{
    int minors[2] = { 0, 0 };
    for (const int32_t code : board_) {
        const int32_t kind = kindOf(code);
        if (kind == empty || kind == whiteKing)
            continue;
        if (kind != whiteKnight && kind != whiteBishop)
            return false;
        ++minors[isBlack(code) ? 1 : 0];
    }
    return minors[0] <= 1 && minors[1] <= 1;
}

bool ExplorerPosition::repeats(const ExplorerPosition& other) const
{
    return board_ == other.board_ && whiteToMove_ == other.whiteToMove_
        && castling_ == other.castling_;
}

} // namespace corvane::openings
