// FEN text to the offline game's arrays, in the orientation the engine sees them.
#include "quorix/fen_position.h"

#include <cctype>
#include <charconv>
#include <string>

namespace corvane::quorix {

namespace {

    int pieceCode(char c)
    {
        static constexpr std::string_view letters = "PNBRQKpnbrqk";
        auto at = letters.find(c);
        return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
    }

    // Three-check counters: "2+3" gives the checks each side has still to give (3 - checks
    // given), "+1+0" the checks given so far; false for a field that is not a pair of counters
    // from 0 to 3.
    bool readCheckCounters(const std::string& field, GamePosition& out)
    {
        auto digit = [&](std::size_t at) {
            return at < field.size() && field[at] >= '0' && field[at] <= '3' ? field[at] - '0' : -1;
        };
        if (field.size() == 3 && field[1] == '+' && digit(0) >= 0 && digit(2) >= 0) {
            out.whiteChecks = 3 - digit(0);
            out.blackChecks = 3 - digit(2);
            return true;
        }
        if (field.size() == 4 && field[0] == '+' && field[2] == '+' && digit(1) >= 0
            && digit(3) >= 0) {
            out.whiteChecks = digit(1);
            out.blackChecks = digit(3);
            return true;
        }
        return false;
    }

} // namespace

std::optional<GamePosition> parseFen(std::string_view fen, Variant variant)
{
    GamePosition out;
    int white[64] = {}; // White's order: 0 = a8
    bool promoted[64] = {}; // crazyhouse: a "~" after the piece, which goes to hand as a pawn
    std::size_t pos = 0;
    int r = 0, c = 0;
    for (; pos < fen.size() && fen[pos] != ' ' && fen[pos] != '['; ++pos) {
        char ch = fen[pos];
        if (ch == '/') {
            if (c != 8)
                return std::nullopt;
            ++r;
            c = 0;
        } else if (std::isdigit(static_cast<unsigned char>(ch))) {
            c += ch - '0';
        } else if (ch == '~') {
            // Only a knight, bishop, rook or queen can have been a pawn.
            const int last = c > 0 ? white[8 * r + c - 1] : 0;
            const int kind = last > 6 ? last - 6 : last;
            if (kind < 2 || kind > 5 || promoted[8 * r + c - 1])
                return std::nullopt;
            promoted[8 * r + c - 1] = true;
        } else if (int code = pieceCode(ch); code && r < 8 && c < 8) {
            // A pawn never stands on the first or the last row.
            if ((code == 1 || code == 7) && (r == 0 || r == 7))
                return std::nullopt;
            white[8 * r + c++] = code;
        } else {
            return std::nullopt;
        }
        if (c > 8)
            return std::nullopt;
    }
    if (r != 7 || c != 8)
        return std::nullopt;
    std::string hand;
    if (pos < fen.size() && fen[pos] == '[') {
        auto close = fen.find(']', pos);
        if (close == std::string_view::npos)
            return std::nullopt;
        hand = std::string(fen.substr(pos + 1, close - pos - 1));
        pos = close + 1;
    }
    auto field = [&](std::string& value) {
        while (pos < fen.size() && fen[pos] == ' ')
            ++pos;
        value.clear();
        while (pos < fen.size() && fen[pos] != ' ')
            value.push_back(fen[pos++]);
    };
    std::string side, castling, ep;
    field(side);
    field(castling);
    field(ep);
    if (side != "w" && side != "b")
        return std::nullopt;
    // The rules core's rule: check counters may stand in any later field; the other fields are
    // the two move counters, numbers; a word with "+" that is no pair of counters, or any
    // further word, is refused.
    int moveCounters = 0;
    for (std::string extra; field(extra), !extra.empty();) {
        if (readCheckCounters(extra, out))
            continue;
        if (extra.find('+') != std::string::npos)
            return std::nullopt;
        int value = 0;
        const auto [end, error] = std::from_chars(extra.data(), extra.data() + extra.size(), value);
        const bool number
            = error == std::errc {} && end == extra.data() + extra.size() && value >= 0;
        if (++moveCounters > 2 || !number)
            return std::nullopt;
    }
    out.engineIsWhite = side == "w";
    // The human plays the other side; a Black human sees the board turned.
    const bool rotated = out.engineIsWhite;
    auto display = [&](int w) { return rotated ? 63 - w : w; };
    for (int w = 0; w < 64; ++w)
        out.arrays.board[display(w)] = white[w];
    for (int k = 0; k < 17; ++k)
        out.arrays.whitepawns[k] = out.arrays.blackpawns[k] = -1;
    // The pawn lists follow pawns and promoted pawns.
    int nw = 0, nb = 0;
    for (int i = 0; i < 64; ++i) {
        const int code = out.arrays.board[i];
        const bool listed = code == 1 || code == 7 || promoted[display(i)];
        if (listed && code <= 6 && nw < 16)
            out.arrays.whitepawns[++nw] = i;
        else if (listed && code >= 7 && nb < 16)
            out.arrays.blackpawns[++nb] = i;
    }
    int hw = 0, hb = 0;
    for (char ch : hand) {
        int code = pieceCode(ch);
        if (code >= 1 && code <= 5 && hw < 31)
            out.arrays.whiteplops[++hw] = code;
        else if (code >= 7 && code <= 11 && hb < 31)
            out.arrays.blackplops[++hb] = code;
    }
    if (ep.size() == 2 && ep[0] >= 'a' && ep[0] <= 'h' && (ep[1] == '3' || ep[1] == '6')) {
        int w = 8 * ('8' - ep[1]) + (ep[0] - 'a');
        if (ep[1] == '3')
            out.arrays.whiteenpassant[display(w)] = 7;
        else
            out.arrays.blackenpassant[display(w)] = 1;
    }
    // Castle squares: the king and each rook with a right, as display indexes. The first rook
    // is the one met first scanning the display from index 0.
    for (int colour = 0; colour < 2; ++colour) {
        const int king = colour == 0 ? 6 : 12, rook = colour == 0 ? 4 : 10;
        const int rankBase = colour == 0 ? 56 : 0;
        int kingFile = -1;
        for (int f = 0; f < 8; ++f)
            if (white[rankBase + f] == king)
                kingFile = f;
        if (kingFile < 0)
            continue;
        int rookFiles[2] = { -1, -1 };
        int n = 0;
        for (char ch : castling) {
            bool mine = colour == 0 ? std::isupper(static_cast<unsigned char>(ch))
                                    : std::islower(static_cast<unsigned char>(ch));
            if (!mine || ch == '-')
                continue;
            char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            int file = -1;
            if (lower == 'k') {
                for (int f = 7; f > kingFile && file < 0; --f)
                    if (white[rankBase + f] == rook)
                        file = f;
            } else if (lower == 'q') {
                for (int f = 0; f < kingFile && file < 0; ++f)
                    if (white[rankBase + f] == rook)
                        file = f;
            } else if (lower >= 'a' && lower <= 'h') {
                file = lower - 'a';
            }
            // Outside Chess960 castling knows only the king on the e-file and the rooks in the
            // corners: a right naming other squares is dropped, as the rules core drops it.
            const bool standard = kingFile == 4 && (file == 0 || file == 7);
            if (file >= 0 && n < 2 && white[rankBase + file] == rook
                && (variant == Variant::chess960 || standard))
                rookFiles[n++] = file;
        }
        if (n == 0)
            continue;
        int* rights = out.castleRights + 3 * colour;
        rights[0] = display(rankBase + kingFile);
        for (int k = 0; k < n; ++k) {
            // On the unturned board the queen-side rook comes first, on the turned one the
            // king-side rook.
            bool queenSide = rookFiles[k] < kingFile;
            bool first = rotated ? !queenSide : queenSide;
            rights[first ? 1 : 2] = display(rankBase + rookFiles[k]);
        }
    }
    return out;
}

bool loadFenPosition(Position& pos, std::string_view fen, Variant variant)
{
    std::optional<GamePosition> position = parseFen(fen, variant);
    if (!position)
        return false;
    pos.setUp(*position);
    return true;
}

} // namespace corvane::quorix
