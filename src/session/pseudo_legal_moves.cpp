#include "session/pseudo_legal_moves.h"

#include <array>

namespace corvane::session {

namespace {

    struct Step {
        int rows;
        int columns;
    };

    // Names in normal orientation; the walks never wrap from one side of the board to the other.
    constexpr std::array<Step, 4> kBishopSteps { { { 1, 1 }, { 1, -1 }, { -1, 1 }, { -1, -1 } } };
    constexpr std::array<Step, 4> kRookSteps { { { 1, 0 }, { 0, 1 }, { -1, 0 }, { 0, -1 } } };
    // Index steps +10, +17, +6, +15, -10, -17, -6, -15, in this order.
    constexpr std::array<Step, 8> kKnightSteps { { { 1, 2 }, { 2, 1 }, { 1, -2 }, { 2, -1 },
        { -1, -2 }, { -2, -1 }, { -1, 2 }, { -2, 1 } } };

    bool onBoard(int row, int column)
    {
        return row >= 0 && row < 8 && column >= 0 && column < 8;
    }

    int otherColour(int colour)
    {
        return colour == kWhiteMover ? kBlackMover : kWhiteMover;
    }

    // An enemy piece, never an empty square: code 0 would pass the White test.
    bool holdsEnemy(const Board& board, int square, int colour)
    {
        return board[square] != piece::empty
            && pieceMatchesColor(board[square], otherColour(colour));
    }

    bool holdsEnemyPawn(const Board& board, int square, int colour)
    {
        return board[square] == (colour == kWhiteMover ? piece::blackPawn : piece::whitePawn);
    }

    template <std::size_t N>
    void addSliderMoves(PseudoMoves& moves, const Board& board, int colour, int from,
        const std::array<Step, N>& steps)
    {
        for (const Step& step : steps) {
            int row = from / 8 + step.rows;
            int column = from % 8 + step.columns;
            for (; onBoard(row, column); row += step.rows, column += step.columns) {
                const int to = row * 8 + column;
                if (board[to] == piece::empty) {
                    addPseudoMove(from, to, moves);
                    continue;
                }
                if (holdsEnemy(board, to, colour))
                    addPseudoMove(from, to, moves);
                break;
            }
        }
    }

    void addKnightMoves(PseudoMoves& moves, const Board& board, int colour, int from)
    {
        for (const Step& step : kKnightSteps) {
            const int row = from / 8 + step.rows;
            const int column = from % 8 + step.columns;
            if (!onBoard(row, column))
                continue;
            const int to = row * 8 + column;
            if (board[to] == piece::empty || holdsEnemy(board, to, colour))
                addPseudoMove(from, to, moves);
        }
    }

    // Pushes, captures and en passant of one pawn. `up` is -1 when the pawn moves toward lower
    // indices and +1 toward higher ones; the candidates keep the order of the up-moving table, the
    // down-moving one being its mirror image through the board's centre.
    void addPawnMoves(PseudoMoves& moves, const Board& board, int colour, int from, int up,
        int32_t enPassantSquare)
    {
        const int row = from / 8;
        const int column = from % 8;
        const int startRow = up < 0 ? 6 : 1;
        const int enPassantRow = up < 0 ? 3 : 4;
        // Column steps of the two diagonals, first the one toward the a-file when moving up.
        const int firstSide = up < 0 ? -1 : 1;
        const int single = from + 8 * up;
        if (single < 0 || single > 63)
            return;
        if (row == startRow && board[single] == piece::empty
            && board[single + 8 * up] == piece::empty)
            addPseudoMove(from, single + 8 * up, moves);
        if (board[single] == piece::empty)
            addPseudoMove(from, single, moves);
        for (const int side : { firstSide, -firstSide }) {
            if (onBoard(row, column + side) && holdsEnemy(board, single + side, colour))
                addPseudoMove(from, single + side, moves);
        }
        if (row != enPassantRow)
            return;
        for (const int side : { firstSide, -firstSide }) {
            const int target = single + side;
            if (onBoard(row, column + side) && target == enPassantSquare
                && board[target] == piece::empty && holdsEnemyPawn(board, from + side, colour))
                addPseudoMove(from, target, moves);
        }
    }

    // Every generator is one scan of the squares in index order over the pieces of one code.
    template <typename AddMoves>
    int forEachPiece(const PseudoMoves& moves, const Board& board, int32_t pieceCode, AddMoves add)
    {
        for (int square = 0; square < 64; ++square) {
            if (board[square] == pieceCode)
                add(square);
        }
        return static_cast<int>(moves.size());
    }

} // namespace

int addPseudoMove(int32_t from, int32_t to, PseudoMoves& moves)
{
    moves.push_back({ from, to });
    return static_cast<int>(moves.size());
}

bool pieceMatchesColor(int32_t code, int colour)
{
    return colour == kWhiteMover ? code < 7 : code > 6;
}

int generatePawnMoves(PseudoMoves& moves, const Board& board, int colour, int32_t pieceCode,
    int orientationFlag, int32_t enPassantSquare)
{
    // White moves toward rank 8 and Black toward rank 1 in either orientation.
    const int up = (colour == kWhiteMover) == (orientationFlag == 1) ? -1 : 1;
    return forEachPiece(moves, board, pieceCode,
        [&](int square) { addPawnMoves(moves, board, colour, square, up, enPassantSquare); });
}

int generateBishopMoves(PseudoMoves& moves, const Board& board, int colour, int32_t pieceCode)
{
    return forEachPiece(moves, board, pieceCode,
        [&](int square) { addSliderMoves(moves, board, colour, square, kBishopSteps); });
}

int generateRookMoves(PseudoMoves& moves, const Board& board, int colour, int32_t pieceCode)
{
    return forEachPiece(moves, board, pieceCode,
        [&](int square) { addSliderMoves(moves, board, colour, square, kRookSteps); });
}

int generateKnightMoves(PseudoMoves& moves, const Board& board, int colour, int32_t pieceCode)
{
    return forEachPiece(
        moves, board, pieceCode, [&](int square) { addKnightMoves(moves, board, colour, square); });
}

} // namespace corvane::session
