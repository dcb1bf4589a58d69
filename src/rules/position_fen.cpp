/*
 * Turns FEN text into a Position and back, and names what keeps a position from being played.
 * Reading takes out the "~" marks first and the check counters next, so that what is left splits
 * into the six plain fields. The form of every field is settled before the castling rights and the
 * en-passant square are matched against the men, and the tests of the men come last. Writing picks
 * its castling letters to suit the reader's search for the rook. The problem texts double as the
 * reader's tests: an empty one means the position passed.
 */
#include "rules/position_fen.h"

#include "rules/attacks.h"
#include "rules/men_count.h"
#include "rules/variant_rules.h"
#include "text/words.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace corvane::rules {

using namespace chess::piece;

namespace {

    // The placement without its "~" marks, the squares they marked, and whether one marks no
    // man that a pawn can have become (a pawn, a king, an empty square, a mark or a hand).
    struct Placement {
        std::string text;
        uint64_t promoted = 0;
        // Set by a stray mark too, so a variant without drops can refuse on this flag alone.
        bool marked = false;
        bool strayMark = false;
    };

    // Kinds run from 1 for a pawn to 6 for a king, so the range takes 2 to 5 and leaves out both
    // ends as well as 0, the kind of anything that is no man.
    bool canBePromoted(char letter)
    {
        const int32_t kind = kindOf(chess::pieceFromCharacter(letter));
        return kind >= whiteKnight && kind <= whiteQueen;
    }

    // Walks the first word only and copies what follows unchanged. The layout is not checked here:
    // readPlacement does that later on the cleaned text, so this walk has to bear ranks of any
    // length.
    Placement withoutPromotionMarks(std::string_view text)
    {
        Placement out;
        const std::size_t end = text.find_first_of(" \t");
        const std::string_view placement = text.substr(0, end);
        // The number of squares passed so far, so the man just read stands on `square` - 1. In
        // "Q~7/..." the mark comes when it is 1 and sets bit 0, which is a8.
        int square = 0;
        bool inHand = false;
        char previous = 0;
        for (const char c : placement) {
            // Never goes back to false: letters from the bracket on are men in hand and must not
            // move the square count.
            inHand = inHand || c == '[';
            if (c == '~') {
                out.marked = true;
                out.strayMark = out.strayMark || inHand || !canBePromoted(previous);
                // The text may describe more than 64 squares at this point, and a shift by 64 or
                // more is undefined. A mark before the first man has no square to name.
                if (!inHand && square > 0 && square <= 64)
                    out.promoted |= uint64_t { 1 } << (square - 1);
                // The mark becomes the previous character, so a second "~" after the same man
                // counts as stray.
                previous = c;
                continue;
            }
            if (!inHand) {
                if (c >= '1' && c <= '8')
                    square += c - '0';
                else if (c != '/')
                    ++square;
            }
            previous = c;
            out.text.push_back(c);
        }
        if (end != std::string_view::npos)
            out.text += text.substr(end);
        return out;
    }

    // "2+3": checks each side still has to give; "+1+0": checks given. Any other word is not
    // about checks.
    std::optional<std::array<int32_t, 2>> checkCounters(std::string_view word)
    {
        // Gives -1 for all but "0" to "3", which keeps both counts in the range three checks can
        // use.
        const auto digit = [](char c) { return c >= '0' && c <= '3' ? c - '0' : -1; };
        // Both forms end up as checks given: "2+3" becomes 1 and 0, the same as "+1+0".
        if (word.size() == 3 && word[1] == '+' && digit(word[0]) >= 0 && digit(word[2]) >= 0)
            return std::array<int32_t, 2> { 3 - digit(word[0]), 3 - digit(word[2]) };
        if (word.size() == 4 && word[0] == '+' && word[2] == '+' && digit(word[1]) >= 0
            && digit(word[3]) >= 0)
            return std::array<int32_t, 2> { digit(word[1]), digit(word[3]) };
        return std::nullopt;
    }

    // The words of the text after the placement, the check counters taken out, and whether
    // there were any; none when a word holds a "+" without being a pair of counters.
    struct Fields {
        std::vector<std::string_view> words;
        bool checkCounters = false;
    };

    // Takes the counters out wherever they stand after the placement, so they may come before the
    // clocks or at the end. They go straight into `position`, whatever its variant; readFen clears
    // them again where they do not belong. With several pairs the last one holds.
    std::optional<Fields> fieldsWithoutCheckCounters(std::string_view text, Position& position)
    {
        Fields fields;
        for (const std::string_view word : text::spaceSeparatedWords(text)) {
            if (word.empty())
                continue;
            // The first word is the placement and is kept even with a "+" in it, to be judged by
            // readPlacement.
            if (word.find('+') == std::string_view::npos || fields.words.empty()) {
                fields.words.push_back(word);
                continue;
            }
            const auto counters = checkCounters(word);
            if (!counters)
                return std::nullopt;
            position.checksGiven = *counters;
            fields.checkCounters = true;
        }
        return fields;
    }

    // Writes only the squares that hold men and merely steps over the counted empty ones, so the
    // board must come in empty. On failure it may be partly filled.
    bool readPlacement(std::string_view placement, Board& board)
    {
        int row = 0;
        int column = 0;
        for (const char c : placement) {
            if (c == '/') {
                // Refusing a slash after the eighth rank also keeps `row` within the board for the
                // writes below.
                if (column != 8 || row == 7)
                    return false;
                ++row;
                column = 0;
            } else if (c >= '1' && c <= '8') {
                column += c - '0';
                if (column > 8)
                    return false;
            } else {
                const int32_t code = chess::pieceFromCharacter(c);
                // The column is tested before the write: a ninth man in a rank would otherwise
                // land on the next rank.
                if (code == empty || column >= 8)
                    return false;
                board[row * 8 + column++] = code;
            }
        }
        return row == 7 && column == 8;
    }

    // Looks at the letters alone, not at the men. Repeated letters pass, and "-" is good only as
    // the whole word. rightRook relies on this test: it turns a file letter into a column without
    // a check of its own.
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

    std::optional<int64_t> counter(std::string_view word)
    {
        int64_t value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars stops at the first character it cannot use, so the end must be compared to
        // refuse "12x". It also takes a minus sign, hence the test for negative values, and it
        // reports a number too large for 64 bits as an error.
        if (error != std::errc {} || end != word.data() + word.size() || value < 0
            || value > kMaxFenCounter)
            return std::nullopt;
        return value;
    }

    // Finds the rook a castling letter means. "K" and "Q" search from the edge towards the king
    // and stop at the first rook; a file letter looks at its own square only. With a king on e1
    // and rooks on f1 and h1, "K" gives h1 and "F" gives f1.
    int32_t rightRook(const Position& position, bool white, int32_t king, char letter)
    {
        const int32_t row = backRow(white) * 8;
        const int32_t rook = codeOf(whiteRook, white);
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        if (lower == 'k' || lower == 'q') {
            const bool kingSide = lower == 'k';
            for (int32_t c = kingSide ? 7 : 0; kingSide ? c > columnOf(king) : c < columnOf(king);
                 c += kingSide ? -1 : 1) {
                if (position.board[row + c] == rook)
                    return row + c;
            }
            return kNoSquare;
        }
        const int32_t square = row + (lower - 'a');
        return position.board[square] == rook ? square : kNoSquare;
    }

    // Needs the board and the variant already set. A letter that no king and rook bear out is
    // passed over without failing the read, and a later letter for the same side and wing replaces
    // the earlier one.
    void readCastling(Position& position, std::string_view letters)
    {
        const bool free = rulesOf(position.variant).freeArrangement;
        for (const char letter : letters) {
            if (letter == '-')
                continue;
            const bool white = std::isupper(static_cast<unsigned char>(letter)) != 0;
            const int32_t row = backRow(white) * 8;
            int32_t king = kNoSquare;
            for (int32_t c = 0; c < 8; ++c) {
                if (position.board[row + c] == codeOf(whiteKing, white))
                    king = row + c;
            }
            if (king == kNoSquare)
                continue;
            const int32_t rook = rightRook(position, white, king, letter);
            if (rook == kNoSquare || rook == king)
                continue;
            // The wing follows from where the rook stands, not from the letter, so a file letter
            // needs no case of its own. Both squares lie on one row, so comparing them compares
            // their columns.
            const bool kingSide = rook > king;
            // Without a free arrangement, a king on e1 and a lone rook on g1 give no right for
            // "K": the search finds g1, whose column is 6 and not 7.
            if (!free && (columnOf(king) != 4 || columnOf(rook) != (kingSide ? 7 : 0)))
                continue;
            const int side = white ? 0 : 1;
            position.castling.king[side] = king;
            position.castling.rook[side][kingSide ? 0 : 1] = rook;
        }
    }

    // The square counts when the pawn that passed it stands in front of it.
    int32_t readEnPassant(const Position& position, int32_t square)
    {
        if (square == kNoSquare)
            return kNoSquare;
        const bool white = position.whiteToMove;
        const int32_t pawnSquare = white ? square + 8 : square - 8;
        // The row test must come first: it keeps `pawnSquare` on the board before that index is
        // used. With White to move, e6 is square 20 in row 2, and the black pawn must stand on 28,
        // which is e5.
        if (rowOf(square) != (white ? 2 : 5) || position.board[square] != empty
            || position.board[pawnSquare] != codeOf(whitePawn, !white))
            return kNoSquare;
        return square;
    }

    // Call it only for a right that is held, since the column comes from the rook's square. It
    // looks from the rook out to the edge: if another rook of the colour stands there, "K" or "Q"
    // would be read back as that one, so the file letter is written instead. A right on f1 with a
    // second rook on h1 becomes "F".
    char castlingLetter(const Position& position, bool white, bool kingSide)
    {
        const int32_t rook = position.castling.rookOf(white, kingSide);
        const int32_t row = backRow(white) * 8;
        bool outermost = true;
        for (int32_t c = columnOf(rook) + (kingSide ? 1 : -1); c >= 0 && c < 8;
             c += kingSide ? 1 : -1) {
            outermost = outermost && position.board[row + c] != codeOf(whiteRook, white);
        }
        char letter = outermost ? (kingSide ? 'k' : 'q') : static_cast<char>('a' + columnOf(rook));
        return white ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
    }

    // A man a crazyhouse hand can hold: a pawn, knight, bishop, rook or queen.
    bool isHandMan(char letter)
    {
        const int32_t kind = kindOf(chess::pieceFromCharacter(letter));
        return kind >= whitePawn && kind <= whiteQueen;
    }

    // Nothing the variant has no field for: men in a hand and "~" marks outside crazyhouse,
    // a stray mark or a letter no hand holds in it, check counters outside three checks.
    bool hasOnlyVariantFields(
        Variant variant, const Placement& placement, std::string_view hand, bool checkCounters)
    {
        if (checkCounters && variant != Variant::ThreeChecks)
            return false;
        // An empty pair of brackets leaves `hand` empty, so "[]" passes in every variant.
        if (!rulesOf(variant).drops)
            return hand.empty() && !placement.marked;
        return !placement.strayMark
            && std::all_of(hand.begin(), hand.end(), [](char c) { return isHandMan(c); });
    }

    // menProblem without the count of men: the kings, and the pawns on the first and last
    // ranks (what an engine cannot play with).
    std::string kingsAndPawnsProblem(const Position& position)
    {
        const Board& board = position.board;
        if (position.variant != Variant::Giveaway) {
            for (const bool white : { true, false }) {
                int kings = 0;
                for (const int32_t code : board)
                    kings += code == codeOf(whiteKing, white) ? 1 : 0;
                const std::string side = white ? "White" : "Black";
                if (kings == 0)
                    return side + " has no king";
                if (kings > 1)
                    return side + " has more than one king";
            }
        }
        for (int32_t column = 0; column < 8; ++column) {
            // kindOf drops the colour, so comparing with the white pawn finds pawns of both sides.
            // Squares 56 to 63 are the last row.
            if (kindOf(board[column]) == whitePawn || kindOf(board[56 + column]) == whitePawn)
                return "a pawn stands on the first or last rank";
        }
        return {};
    }

    // The side that has just moved cannot have left its king attacked: the side to move would
    // take it.
    std::string checkProblem(const Position& position)
    {
        if (!isInCheck(position.board, !position.whiteToMove, position.variant))
            return {};
        return position.whiteToMove ? "Black is in check with White to move"
                                    : "White is in check with Black to move";
    }

} // namespace

// The reading levels are compared by their order in the enum, so a new level must be put in its
// place there. Each test runs once the fields it needs have been filled in.
std::optional<Position> readFen(std::string_view text, Variant variant, FenReading reading)
{
    Position position;
    position.variant = variant;
    // Must outlive `fields`: the words, and the board and hand cut from them, are views into its
    // text.
    const Placement placement = withoutPromotionMarks(text);
    const auto fields = fieldsWithoutCheckCounters(placement.text, position);
    // Placement, side, castling, en passant and the two counters: a seventh word is not FEN.
    if (!fields || fields->words.empty() || fields->words.size() > 6)
        return std::nullopt;
    const std::vector<std::string_view>& words = fields->words;
    std::string_view board = words[0];
    std::string_view hand;
    if (const std::size_t open = board.find('['); open != std::string_view::npos) {
        if (board.back() != ']')
            return std::nullopt;
        // The closing bracket is known to be last, so the two brackets account for the 2 taken off
        // and the length cannot fall below zero.
        hand = board.substr(open + 1, board.size() - open - 2);
        board = board.substr(0, open);
    }
    if (!readPlacement(board, position.board))
        return std::nullopt;
    // Asked before the fields are dropped below, while it can still be seen that the text had
    // them.
    if (reading >= FenReading::variantFields
        && !hasOnlyVariantFields(variant, placement, hand, fields->checkCounters))
        return std::nullopt;
    const auto field
        = [&words](std::size_t i) { return i < words.size() ? words[i] : std::string_view {}; };
    if (!field(1).empty() && field(1) != "w" && field(1) != "b")
        return std::nullopt;
    position.whiteToMove = field(1) != "b";
    if (!field(2).empty() && !validCastling(field(2)))
        return std::nullopt;
    // Two kinds of nothing: kNoSquare means there is no en-passant square, while an empty optional
    // means a bad name and fails the read.
    std::optional<int32_t> enPassant = kNoSquare;
    if (!field(3).empty() && field(3) != "-")
        enPassant = chess::squareFromName(field(3));
    const auto halfmoves = field(4).empty() ? std::optional<int64_t>(0) : counter(field(4));
    const auto moves = field(5).empty() ? std::optional<int64_t>(1) : counter(field(5));
    if (!enPassant || !halfmoves || !moves)
        return std::nullopt;
    position.halfmoveClock = *halfmoves;
    // A move number of 0 is accepted and becomes 1.
    position.fullmoveNumber = *moves > 0 ? *moves : 1;
    // Both calls look at the men, and the en-passant test also needs the side to move, so they
    // wait until those are set.
    readCastling(position, field(2));
    position.enPassant = readEnPassant(position, *enPassant);
    if (rulesOf(variant).drops) {
        position.hands.promoted = placement.promoted;
        for (const char c : hand) {
            const int32_t code = chess::pieceFromCharacter(c);
            // Below the variantFields level the hand may still hold other letters, and skipping
            // them keeps the index within the ten counts. A black knight goes to index 5 + 2 - 1 =
            // 6.
            if (isHandMan(c))
                position.hands.holdings[Hands::index(isWhitePiece(code), kindOf(code))] += 1;
        }
    }
    // The counters were stored before the variant was looked at. Left in, they would make this
    // position unequal to the same one read without them.
    if (variant != Variant::ThreeChecks)
        position.checksGiven = {};
    if (reading >= FenReading::playableMen
        && (!kingsAndPawnsProblem(position).empty() || !checkProblem(position).empty()))
        return std::nullopt;
    // The kings, pawns and check were tested just above, as this level lies beyond playableMen, so
    // only the count of men remains.
    if (reading >= FenReading::gameMen && !menCountProblem(position).empty())
        return std::nullopt;
    return position;
}

// Runs of empty squares are gathered within a rank and written before the next man or at the
// rank's end, so a rank with rooks in the corners and a king on the e-file reads "r3k2r".
std::string placementText(const Board& board)
{
    std::string text;
    for (int row = 0; row < 8; ++row) {
        int emptySquares = 0;
        for (int column = 0; column < 8; ++column) {
            const int32_t code = board[static_cast<std::size_t>(row * 8 + column)];
            if (!isPiece(code)) {
                ++emptySquares;
                continue;
            }
            if (emptySquares > 0)
                text.push_back(static_cast<char>('0' + emptySquares));
            emptySquares = 0;
            text.push_back(chess::pieceLetter(code));
        }
        if (emptySquares > 0)
            text.push_back(static_cast<char>('0' + emptySquares));
        if (row < 7)
            text.push_back('/');
    }
    return text;
}

std::string fenText(const Position& position)
{
    const bool house = rulesOf(position.variant).drops;
    std::string text;
    const std::string placement = placementText(position.board);
    // Follows the placement text square by square, as the reader does, to put each "~" behind its
    // man. The bit is tested before the step forward because the letter just copied stands on
    // `square` itself.
    int32_t square = 0;
    for (const char c : placement) {
        text.push_back(c);
        if (c >= '1' && c <= '8') {
            square += c - '0';
        } else if (c != '/') {
            if (house && (position.hands.promoted & (uint64_t { 1 } << square)))
                text.push_back('~');
            ++square;
        }
    }
    if (house) {
        // Written even when both hands are empty, as "[]". White's men come first, each side from
        // queen down to pawn, as in "[QPn]".
        text.push_back('[');
        for (const bool white : { true, false }) {
            for (int32_t kind = whiteQueen; kind >= whitePawn; --kind) {
                for (int32_t n = position.hands.count(white, kind); n > 0; --n)
                    text.push_back(chess::pieceLetter(codeOf(kind, white)));
            }
        }
        text.push_back(']');
    }
    text += position.whiteToMove ? " w " : " b ";
    std::string castling;
    for (const bool white : { true, false }) {
        for (const bool kingSide : { true, false }) {
            if (position.castling.has(white, kingSide))
                castling.push_back(castlingLetter(position, white, kingSide));
        }
    }
    text += castling.empty() ? "-" : castling;
    text += " ";
    text += position.enPassant == kNoSquare ? "-" : chess::squareName(position.enPassant);
    // The counters stand between the en-passant square and the clocks, as checks still to give:
    // one check by White and none by Black gives "2+3".
    if (position.variant == Variant::ThreeChecks)
        text += " " + std::to_string(3 - position.checksGiven[0]) + "+"
            + std::to_string(3 - position.checksGiven[1]);
    text += " " + std::to_string(position.halfmoveClock) + " "
        + std::to_string(position.fullmoveNumber);
    return text;
}

std::string menProblem(const Position& position)
{
    if (std::string problem = kingsAndPawnsProblem(position); !problem.empty())
        return problem;
    return menCountProblem(position);
}

// The men are asked first, so outside giveaway the check test runs only when each side has exactly
// one king.
std::string validityProblem(const Position& position)
{
    if (std::string problem = menProblem(position); !problem.empty())
        return problem;
    return checkProblem(position);
}

} // namespace corvane::rules
