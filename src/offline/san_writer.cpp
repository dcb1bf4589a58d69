/*
 * Replays coordinate moves on a private board to write them in algebraic notation. sanText cuts
 * the text into tokens and feeds them in order to one Writer, which picks the pawn, castle or
 * piece form from what stands on the origin square. The text of a ply depends on the position
 * before it, so captures and rivals are looked up first and the pieces moved afterwards. A token
 * that cannot be read makes sanText give back the whole input.
 */
#include "offline/san_writer.h"

#include "chess/fen.h"
#include "offline/attack_test.h"
#include "offline/offline_position.h"
#include "offline/ply.h"

#include <cctype>
#include <optional>

namespace corvane::offline {

using namespace chess::piece;

namespace {

    bool isChess960Castle(std::string_view token)
    {
        return token == "o-o" || token == "o-o-o";
    }

    class Writer {
    public:
        Writer(bool whiteOrientation, const chess::Board& board)
            : whiteOrientation_(whiteOrientation)
            , board_(board)
        {
        }

        // The SAN of one token, played on the working board; none when it is not a move.
        std::optional<std::string> write(std::string_view token)
        {
            if (token.size() >= 2 && token[1] == '@')
                return std::string(token);
            // A Chess960 castle is written as any castle is; its pieces are not moved here.
            if (isChess960Castle(token))
                return token == "o-o" ? "O-O" : "O-O-O";
            // Drops and Chess960 castles are dealt with before this, since their text holds no
            // pair of squares to look up.
            const auto from = indexOf(token.substr(0, 2));
            const auto to = indexOf(token.substr(2, 2));
            if (!from || !to)
                return std::nullopt;
            // Castling is told by an index distance of two, which turning the board leaves alone:
            // e1 to g1 is 60 to 62 in White's order and 3 to 1 when turned.
            const int32_t piece = board_[*from];
            std::string san;
            if (isPawn(piece))
                san = pawnMove(token, *from, *to);
            else if (isKing(piece) && (*from - *to == 2 || *to - *from == 2))
                san = castle(token, *from, *to);
            else
                san = pieceMove(token, *from, *to);
            return san;
        }

    private:
        bool whiteOrientation_;
        chess::Board board_;

        std::optional<int32_t> indexOf(std::string_view square) const
        {
            const auto index = squareOfText(square);
            if (!index)
                return std::nullopt;
            // e2 is 52 in White's order, so it is 63 - 52 = 11 on a turned board.
            return whiteOrientation_ ? *index : 63 - *index;
        }

        std::string target(std::string_view token) const { return std::string(token.substr(2, 2)); }

        // The promotion letter of "e7e8=Q" or "e7e8q" onto the first or last rank, else 0.
        static char promotionLetter(std::string_view token)
        {
            char letter = 0;
            if (token.size() == 5)
                letter = token[4];
            else if (token.size() == 6 && token[4] == '=')
                letter = token[5];
            // The target square was parsed from token[2] and token[3] before this call, so the
            // index is in range.
            const char rank = token[3];
            if (rank != '1' && rank != '8')
                return 0;
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            return pieceOfLetter(letter) >= whiteKnight ? letter : 0;
        }

        std::string pawnMove(std::string_view token, int32_t from, int32_t to)
        {
            std::string san;
            if (token[0] == token[2]) {
                san = target(token);
            } else {
                // The target is examined before the pawn is put there, or no capture would look
                // like en passant. For e5d6 in White's order the target is 19, below 33, so the
                // pawn on 27 (d5) is removed; for e4d3 it is 43, so the one on 35 (d4) goes.
                san = std::string(1, token[0]) + "x" + target(token);
                // A pawn changing file onto an empty square takes en passant.
                if (board_[to] == empty)
                    board_[to < 33 ? to + 8 : to - 8] = empty;
            }
            const int32_t piece = board_[from];
            board_[to] = piece;
            board_[from] = empty;
            // The pawn already stands on the target, so a promotion overwrites it with the new
            // piece in the pawn's colour.
            if (const char letter = promotionLetter(token)) {
                san += '=';
                san += letter;
                const int32_t kind = pieceOfLetter(letter);
                board_[to] = piece == whitePawn ? kind : kind + blackOffset;
            }
            return san;
        }

        std::string castle(std::string_view token, int32_t from, int32_t to)
        {
            const int32_t row = rowOf(to) * 8;
            // Column 5 as the limit serves both orientations. In White's order e1g1 ends on column
            // 6 and the rook goes from 63 to 61; turned, it ends on column 1 and the rook goes
            // from 0 to 2. Turned e1c1 ends on column 5 and needs the corner at 7.
            const int32_t corner = columnOf(to) >= 5 ? row + 7 : row;
            const int32_t rook = board_[corner];
            board_[corner] = empty;
            board_[to] = board_[from];
            board_[from] = empty;
            board_[to > from ? to - 1 : to + 1] = rook;
            // The file letter decides, because left and right swap with the orientation.
            return token[2] == 'c' ? "O-O-O" : "O-O";
        }

        std::string pieceMove(std::string_view token, int32_t from, int32_t to)
        {
            const int32_t piece = board_[from];
            std::string san;
            // Rivals are looked for while the piece is still on its origin, where it blocks those
            // behind it: with rooks on a1 and b1, b1d1 is just "Rd1". An empty origin yields no
            // letter.
            if (piece != empty) {
                san = chess::pieceLetter(kindOf(piece));
                san += disambiguation(token, from, to, piece);
            }
            if (board_[to] != empty)
                san += 'x';
            san += target(token);
            board_[to] = piece;
            board_[from] = empty;
            return san;
        }

        // The other pieces of the same code that reach the target (pins not considered) are
        // told apart by the origin's file letter when none of them stands on that file, else by
        // its rank digit when none stands on that rank, else by both.
        std::string disambiguation(std::string_view token, int32_t from, int32_t to, int32_t piece)
        {
            if (isKing(piece) || piece == empty)
                return {};
            bool rival = false;
            bool sameFile = false;
            bool sameRank = false;
            for (int32_t square = 0; square < 64; ++square) {
                if (square == from || board_[square] != piece
                    || !reaches(square, to, kindOf(piece)))
                    continue;
                rival = true;
                sameFile = sameFile || columnOf(square) == columnOf(from);
                sameRank = sameRank || rowOf(square) == rowOf(from);
            }
            if (!rival)
                return {};
            if (!sameFile)
                return std::string(token.substr(0, 1));
            // Rooks on a1 and a5 share a file but no rank, so a1a3 becomes "R1a3".
            if (!sameRank)
                return std::string(token.substr(1, 1));
            return std::string(token.substr(0, 2));
        }

        bool reaches(int32_t from, int32_t to, int32_t kind) const
        {
            const SquareTables& t = squareTables();
            if (kind == whiteKnight) {
                // A negative entry ends the list of knight targets.
                for (const int8_t* s = t.knightTargets[from].data(); *s >= 0; ++s) {
                    if (*s == to)
                        return true;
                }
                return false;
            }
            // Directions 0 to 3 serve the bishop and 4 to 7 the rook; a queen takes all eight.
            const int first = kind == whiteRook ? 4 : 0;
            const int last = kind == whiteBishop ? 4 : 8;
            for (int d = first; d < last; ++d) {
                int32_t at = from;
                for (int32_t k = t.rayLength[from][d]; k > 0; --k) {
                    at += SquareTables::kSteps[d];
                    // Tested before the blocker check, so a target holding a piece to capture
                    // still counts as reached.
                    if (at == to)
                        return true;
                    if (board_[at] != empty)
                        break;
                }
            }
            return false;
        }
    };

} // namespace

std::vector<std::string> splitMoves(std::string_view text)
{
    std::vector<std::string> tokens;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t blank = text.find(' ', start);
        const std::size_t end = blank == std::string_view::npos ? text.size() : blank;
        if (end > start)
            tokens.emplace_back(text.substr(start, end - start));
        // After the last token start is size + 1, which ends the loop.
        start = end + 1;
    }
    return tokens;
}

std::string sanText(std::string_view moves, bool whiteOrientation, const chess::Board& board)
{
    const std::vector<std::string> tokens = splitMoves(moves);
    Writer writer(whiteOrientation, board);
    std::string result;
    for (const std::string& token : tokens) {
        if (token.size() < 4 && !isChess960Castle(token))
            return std::string(moves);
        const auto san = writer.write(token);
        if (!san)
            return std::string(moves);
        result += *san + " ";
    }
    return result.empty() ? std::string(moves) : result;
}

} // namespace corvane::offline
