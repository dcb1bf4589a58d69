/*
 * Turns one written move into the single legal move it names, or into none. The token first loses
 * its marks and is copied into a small buffer; a reader made for that one token then picks a form
 * from its first characters. Each form collects the legal moves for a kind of man, and for a
 * target square where the text gives one, into a shared list, then filters that list with its own
 * test. Collecting has to come before filtering, since the filter sees nothing but the list.
 * Legality is left to the move generator; the parsing only narrows its answer.
 */
#include "rules/san_reader.h"

#include "chess/board.h"
#include "rules/make_move.h"
#include "rules/move_generation.h"
#include "rules/move_text.h"

#include <array>

namespace corvane::rules {

using namespace chess::piece;

namespace {

    int fileOf(char c)
    {
        return c >= 'a' && c <= 'h' ? c - 'a' : -1;
    }
    // Rows count downwards from the eighth rank: '8' gives 0, '3' gives 5 and '1' gives 7. Callers
    // take -1 as "not a rank".
    int rowOfRank(char c)
    {
        return c >= '1' && c <= '8' ? '8' - c : -1;
    }

    // The piece a SAN letter names ("N", "B", "R", "Q", "K"), as its White code; 0 for others.
    int32_t pieceOfSanLetter(char c)
    {
        // Only capitals count, so "b4" stays a pawn move while "Bb4" is a bishop's. "P" is left
        // out, so "Pe4" fits no form.
        return c >= 'A' && c <= 'Z' && c != 'P' ? kindOf(chess::pieceFromCharacter(c)) : 0;
    }

    // The longest text any accepted form has once its marks are gone ("e7e8=Q", "Nh3xg5").
    constexpr std::size_t kLongestForm = 6;

    // The token without check and mate signs anywhere and without trailing "!" and "?" marks,
    // written into `room`; none when it is longer than any form read.
    std::optional<std::string_view> withoutMarks(
        std::string_view token, std::array<char, kLongestForm>& room)
    {
        const auto mark = [](char c) { return c == '+' || c == '#' || c == '!' || c == '?'; };
        // The trailing run of marks goes whole: once "+" and "#" are out, it is all "!" and "?".
        const auto dropTrailingMarks = [&] {
            while (!token.empty() && mark(token.back()))
                token.remove_suffix(1);
        };
        dropTrailingMarks();
        // "exd6ep", "exd6e.p.+": the note only says that the capture is en passant.
        for (const std::string_view note : { "e.p.", "ep" }) {
            // The token must be longer than the note, so a bare "ep" is not emptied. Marks are
            // dropped again afterwards because they may stand on either side of the note:
            // "exd6+ep" loses "ep", then "+".
            if (token.size() > note.size() && token.ends_with(note)) {
                token.remove_suffix(note.size());
                dropTrailingMarks();
                break;
            }
        }
        std::size_t size = 0;
        for (const char c : token) {
            // A "+" or "#" may also stand inside, as in "e8+=Q", which becomes "e8=Q". An inner
            // "!" or "?" is kept and counts as a character of the move.
            if (c == '+' || c == '#')
                continue;
            // "Nh3xg5" just fills the six places; "e7xd8=Q" has a seventh character and is refused
            // here, before anything is written past the end.
            if (size == room.size())
                return std::nullopt;
            room[size++] = c;
        }
        // The view points into the caller's buffer, so it is valid only as long as that buffer is.
        return std::string_view(room.data(), size);
    }

    class Reader {
    public:
        Reader(const Position& position, const RuleOptions& options)
            : position_(position)
            , options_(options)
        {
        }

        // The order of the tests matters. Castling is compared whole, and "@" is looked for before
        // the first letter is judged, because "N@f3" would otherwise go to the piece moves. The
        // length test comes before the first use of text[0], which an empty token does not have.
        std::optional<Move> read(std::string_view text)
        {
            if (text == "O-O" || text == "o-o" || text == "0-0" || text == "OO" || text == "00")
                return castle(true);
            if (text == "O-O-O" || text == "o-o-o" || text == "0-0-0" || text == "OOO"
                || text == "000")
                return castle(false);
            if (const std::size_t at = text.find('@'); at != std::string_view::npos)
                return drop(text, at);
            if (text.size() < 2)
                return std::nullopt;
            if (fileOf(text[0]) >= 0)
                return pawnOrCoordinates(text);
            if (pieceOfSanLetter(text[0]) != 0)
                return pieceMove(text);
            return std::nullopt;
        }

    private:
        const Position& position_;
        const RuleOptions& options_;
        // The legal moves the token may name: those of its kind of man to its square.
        MoveList legal_;

        // The colour is stripped, so comparing with the White codes works for either side to move.
        int32_t kindAt(int square) const { return kindOf(position_.board[square]); }

        // Every move a token's fit can accept must be among these.
        void collect(int32_t to, int32_t kind)
        {
            legalMovesTo(position_, to, kind, legal_, options_);
        }

        std::optional<Move> castle(bool kingSide)
        {
            // Castling is listed under the square the king ends on, so that square is the target
            // asked for.
            collect(castledKingSquare(position_.whiteToMove, kingSide), whiteKing);
            const Castle side = kingSide ? Castle::kingSide : Castle::queenSide;
            return only([side](const Move& m) { return m.castle == side; });
        }

        // The one legal move that fits, the promotion piece aside (`promotion` picks it, 0 a
        // queen); none when no move or more than one fits.
        template <typename Fits> std::optional<Move> only(Fits fits, int32_t promotion = 0) const
        {
            std::optional<Move> found;
            for (const Move& move : legal_) {
                if (!fits(move))
                    continue;
                // Moves that differ only in the promotion piece are not rivals: the four
                // promotions of one pawn on e8 count as one move here. Any other difference makes
                // the token ambiguous.
                if (found
                    && (found->from != move.from || found->to != move.to
                        || found->castle != move.castle || found->dropped != move.dropped))
                    return std::nullopt;
                const int32_t wanted = promotion != 0 ? promotion : whiteQueen;
                // The first fit is kept provisionally, and a later one replaces it only if it has
                // the wanted piece. The result therefore does not depend on the order in which the
                // generator lists promotions.
                if (!found || move.promotion == wanted)
                    found = move;
            }
            // The provisional fit may still carry the wrong piece. For "e8=K" in standard chess no
            // king promotion is listed, so the kept move fails this test and the token names none.
            if (found && found->promotion != 0
                && found->promotion != (promotion != 0 ? promotion : whiteQueen))
                return std::nullopt;
            return found;
        }

        std::optional<Move> drop(std::string_view text, std::size_t at)
        {
            // Nothing before "@" means a pawn and one character names the piece; a longer prefix
            // gives 0 and is refused below.
            const int32_t kind = at == 0 ? whitePawn : (at == 1 ? pieceOfLetter(text[0]) : 0);
            const auto to = chess::squareFromName(text.substr(at + 1));
            if (kind == 0 || !to)
                return std::nullopt;
            collect(*to, kind);
            return only([&](const Move& m) { return m.dropped == kind && m.to == *to; });
        }

        std::optional<Move> pawnOrCoordinates(std::string_view text)
        {
            int32_t promotion = 0;
            // The suffix has to go first: "e8=Q" is four characters long and would otherwise be
            // taken for two squares. What remains is "e8", or "e7e8" for the coordinate form.
            if (text.size() >= 3 && text[text.size() - 2] == '=') {
                promotion = pieceOfLetter(text.back());
                if (promotion < whiteKnight)
                    return std::nullopt;
                text.remove_suffix(2);
            }
            const auto board = [](const Move& m) { return !m.isDrop(); };
            const auto isPawn = [&](int square) { return kindAt(square) == whitePawn; };
            const std::size_t x = text.find('x');
            if (x == std::string_view::npos) {
                if (text.size() == 4) {
                    const auto from = chess::squareFromName(text.substr(0, 2));
                    const auto to = chess::squareFromName(text.substr(2, 2));
                    if (!from || !to)
                        return std::nullopt;
                    // The kind comes from the man on the origin square, so this form serves every
                    // man, "g1f3" as well as "e2e4".
                    collect(*to, kindAt(*from));
                    return only(
                        [&](const Move& m) {
                            // In Chess960 a king on f1 may both step to g1 and castle to g1.
                            // Leaving castling out there makes "f1g1" the plain step; castling
                            // must then be written as O-O.
                            return board(m) && m.from == *from && m.to == *to
                                && (!m.isCastle() || position_.variant != Variant::Chess960);
                        },
                        promotion);
                }
                const auto to = chess::squareFromName(text);
                if (!to)
                    return std::nullopt;
                collect(*to, whitePawn);
                return only(
                    [&](const Move& m) {
                        // The pawn has to stay on its file, so "d5" never names the capture exd5.
                        return board(m) && m.to == *to && isPawn(m.from)
                            && columnOf(m.from) == columnOf(*to);
                    },
                    promotion);
            }
            const std::string_view left = text.substr(0, x);
            const std::string_view right = text.substr(x + 1);
            // One file letter is all that may precede the "x", which is what turns "e4xd5" away.
            if (left.size() != 1 || fileOf(left[0]) < 0)
                return std::nullopt;
            const int fromFile = fileOf(left[0]);
            if (right.size() == 2) {
                const auto to = chess::squareFromName(right);
                // A pawn captures onto a neighbouring file, so "exg5" is refused without
                // generating moves.
                if (!to || (columnOf(*to) - fromFile != 1 && fromFile - columnOf(*to) != 1))
                    return std::nullopt;
                collect(*to, whitePawn);
                return only(
                    [&](const Move& m) {
                        return board(m) && m.to == *to && isPawn(m.from)
                            && columnOf(m.from) == fromFile;
                    },
                    promotion);
            }
            const int toFile = right.size() == 1 ? fileOf(right[0]) : -1;
            if (toFile < 0 || (toFile - fromFile != 1 && fromFile - toFile != 1))
                return std::nullopt;
            // The short form "exd" gives no square, so pawn moves are collected without one and
            // matched by files. With pawns on e4 and e5 able to take on d5 and d6, two moves fit
            // and none is returned.
            collect(kNoSquare, whitePawn);
            return only(
                [&](const Move& m) {
                    return board(m) && isPawn(m.from) && columnOf(m.from) == fromFile
                        && columnOf(m.to) == toFile;
                },
                promotion);
        }

        // Rivals of a piece move: other men of the same kind that may go to the same square (all
        // of them among the collected moves).
        bool needsWholeSquare(const Move& move) const
        {
            bool sameFile = false, sameRow = false;
            for (const Move& other : legal_) {
                if (other.isDrop() || other.isCastle() || other.to != move.to
                    || other.from == move.from
                    || position_.board[other.from] != position_.board[move.from])
                    continue;
                // The two flags may come from different rivals. For a knight on h3 going to g5,
                // one on h7 shares the file and one on f3 the rank, so only "Nh3g5" is exact.
                sameFile = sameFile || columnOf(other.from) == columnOf(move.from);
                sameRow = sameRow || rowOf(other.from) == rowOf(move.from);
            }
            return sameFile && sameRow;
        }

        std::optional<Move> pieceMove(std::string_view text)
        {
            const int32_t kind = pieceOfSanLetter(text[0]);
            std::string_view hint;
            std::string_view target;
            if (const std::size_t x = text.find('x'); x != std::string_view::npos) {
                // The piece letter takes the first place, so x is at least 1 and the length cannot
                // wrap below zero. "Nxf3" gives an empty hint, "Nbxd2" gives "b".
                hint = text.substr(1, x - 1);
                target = text.substr(x + 1);
            } else if (text.size() >= 3) {
                // The last two characters are the target and whatever lies between is the hint:
                // "Nbd2" splits into "b" and "d2".
                hint = text.substr(1, text.size() - 3);
                target = text.substr(text.size() - 2);
            }
            const auto to = chess::squareFromName(target);
            if (!to || hint.size() > 2)
                return std::nullopt;
            int hintFile = -1;
            int hintRow = -1;
            if (hint.size() == 2) {
                hintFile = fileOf(hint[0]);
                hintRow = rowOfRank(hint[1]);
                if (hintFile < 0 || hintRow < 0)
                    return std::nullopt;
            } else if (hint.size() == 1) {
                // A character is a file or a rank, not both, so one value stays -1 and the filter
                // below ignores it.
                hintFile = fileOf(hint[0]);
                hintRow = rowOfRank(hint[0]);
                if (hintFile < 0 && hintRow < 0)
                    return std::nullopt;
            }
            collect(*to, kind);
            const auto move = only([&](const Move& m) {
                return !m.isDrop() && !m.isCastle() && m.to == *to && kindAt(m.from) == kind
                    && (hintFile < 0 || columnOf(m.from) == hintFile)
                    && (hintRow < 0 || rowOf(m.from) == hintRow);
            });
            // The whole origin square is read only where neither its file nor its rank would do.
            if (move && hint.size() == 2 && !needsWholeSquare(*move))
                return std::nullopt;
            return move;
        }
    };

} // namespace

std::optional<Move> resolveMoveToken(
    const Position& position, std::string_view token, const RuleOptions& options)
{
    // The buffer lives here because the stripped text is a view into it for the whole read.
    std::array<char, kLongestForm> room;
    const auto text = withoutMarks(token, room);
    if (!text)
        return std::nullopt;
    Reader reader(position, options);
    return reader.read(*text);
}

} // namespace corvane::rules
