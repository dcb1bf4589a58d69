/*
 * Turns FEN text into a FenPosition and back. parseFen cuts the text into fields and overwrites
 * the defaults of a fresh position field by field; the first bad field ends the reading with
 * nullopt, so a caller never sees a half-filled position. fenText goes the other way and builds on
 * placementText for the board. Both directions keep a square at index row * 8 + column with row 0
 * as rank 8.
 */
#include "chess/fen.h"

#include "text/words.h"

#include <charconv>

namespace corvane::chess {

namespace {

    // Walks the text with a row and column cursor. In "4P3" the 4 moves column to 4, the P is
    // stored there and moves it to 5, and the 3 brings it to 8, a full rank.
    std::optional<Board> parsePlacement(std::string_view placement)
    {
        Board board {};
        int row = 0;
        int column = 0;
        for (const char c : placement) {
            if (c == '/') {
                // A slash is valid only after a full rank, and not after the eighth, which keeps
                // row at 7 or less and the index below inside 0 to 63.
                if (column != 8 || row == 7)
                    return std::nullopt;
                ++row;
                column = 0;
            } else if (c >= '1' && c <= '8') {
                column += c - '0';
                if (column > 8)
                    return std::nullopt;
            } else {
                // The digits 0 and 9 also land here, as the branch above takes 1 to 8 only.
                const int32_t code = pieceFromCharacter(c);
                if (code == piece::empty || column >= 8)
                    return std::nullopt;
                board[row * 8 + column++] = code;
            }
        }
        // The last rank has no slash after it, so its width and the number of ranks are checked
        // here; empty text fails too.
        if (row != 7 || column != 8)
            return std::nullopt;
        return board;
    }

    // Checks length and letters only: order and repeats are not looked at, nor whether king and
    // rooks stand where the rights need them.
    bool validCastling(std::string_view castling)
    {
        if (castling == "-")
            return true;
        if (castling.empty() || castling.size() > 4)
            return false;
        for (const char c : castling) {
            const bool letter = c == 'K' || c == 'Q' || c == 'k' || c == 'q';
            const bool file = (c >= 'A' && c <= 'H') || (c >= 'a' && c <= 'h');
            if (!letter && !file)
                return false;
        }
        return true;
    }

    // The whole word must be a number. from_chars stops at the first foreign character, so "12x"
    // is caught by the end test; an empty word or a value too large for int sets the error, and a
    // minus sign is read, hence the test for below zero.
    std::optional<int> counter(std::string_view word)
    {
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc {} || end != word.data() + word.size() || value < 0)
            return std::nullopt;
        return value;
    }

} // namespace

std::optional<FenPosition> parseFen(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    std::vector<std::string_view> fields;
    // Empty words are dropped so that extra blanks between fields don't shift the field numbers
    // used below.
    for (const std::string_view word : text::spaceSeparatedWords(text)) {
        if (!word.empty())
            fields.push_back(word);
    }
    if (fields.empty())
        return std::nullopt;

    FenPosition position;
    std::string_view placement = fields[0];
    if (const std::size_t open = placement.find('['); open != std::string_view::npos) {
        if (placement.back() != ']')
            return std::nullopt;
        // The closing bracket is known to be last, so the length leaves out both brackets: for
        // "[Pn]" it is 4 - 2 = 2. The hand letters are stored unchecked.
        position.hand = std::string(placement.substr(open + 1, placement.size() - open - 2));
        placement = placement.substr(0, open);
    }
    const auto board = parsePlacement(placement);
    if (!board)
        return std::nullopt;
    position.board = *board;

    // From here on each field is read only if present, otherwise the default in FenPosition stays.
    // Fields after the sixth are ignored.
    if (fields.size() > 1) {
        if (fields[1] != "w" && fields[1] != "b")
            return std::nullopt;
        position.whiteToMove = fields[1] == "w";
    }
    if (fields.size() > 2) {
        if (!validCastling(fields[2]))
            return std::nullopt;
        position.castling = std::string(fields[2]);
    }
    if (fields.size() > 3 && fields[3] != "-") {
        const auto square = squareFromName(fields[3]);
        if (!square)
            return std::nullopt;
        position.enPassant = *square;
    }
    if (fields.size() > 4) {
        const auto halfmoves = counter(fields[4]);
        if (!halfmoves)
            return std::nullopt;
        position.halfmoveClock = *halfmoves;
    }
    if (fields.size() > 5) {
        const auto moves = counter(fields[5]);
        if (!moves)
            return std::nullopt;
        position.fullmoveNumber = *moves;
    }
    return position;
}

char pieceLetter(int32_t code)
{
    // The blank at index 0 lines the letters up with the piece codes: 1 is P, 6 is K, 7 is p, 12
    // is k.
    static constexpr char kLetters[] = " PNBRQKpnbrqk";
    return code >= 1 && code <= 12 ? kLetters[code] : ' ';
}

std::string squareName(int32_t square)
{
    if (square < 0 || square > 63)
        return {};
    // Index 36 is column 4 and row 4, which gives 'e' and '8' - 4 = '4'.
    return { static_cast<char>('a' + square % 8), static_cast<char>('8' - square / 8) };
}

std::string placementText(const Board& board)
{
    std::string text;
    for (int row = 0; row < 8; ++row) {
        // Counts the empty squares since the last piece; the count is written before the next
        // piece and at the end of the rank, so a zero never appears.
        int empty = 0;
        for (int column = 0; column < 8; ++column) {
            const int32_t code = board[row * 8 + column];
            if (code < 1 || code > 12) {
                ++empty;
                continue;
            }
            if (empty > 0)
                text.push_back(static_cast<char>('0' + empty));
            empty = 0;
            text.push_back(pieceLetter(code));
        }
        if (empty > 0)
            text.push_back(static_cast<char>('0' + empty));
        if (row < 7)
            text.push_back('/');
    }
    return text;
}

std::string fenText(const FenPosition& position)
{
    std::string text = placementText(position.board);
    // The hand follows without a blank because parseFen looks for it inside the first field.
    if (!position.hand.empty())
        text += "[" + position.hand + "]";
    text += position.whiteToMove ? " w " : " b ";
    // An empty string must become "-", or the later fields would move up by one when the text is
    // read again.
    text += position.castling.empty() ? "-" : position.castling;
    text += " ";
    text += position.enPassant == kNoSquare ? "-" : squareName(position.enPassant);
    text += " " + std::to_string(position.halfmoveClock) + " "
        + std::to_string(position.fullmoveNumber);
    return text;
}

} // namespace corvane::chess
