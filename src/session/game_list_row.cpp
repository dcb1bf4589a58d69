/*
 * Turns one parsed row into display columns. Both row builders empty the shared column list and
 * refill it from left to right, so data() holds the latest call's row only. Server codes are
 * compared as text or looked up in the tables first and padded afterwards, and one helper builds
 * the time-control bracket for both layouts.
 */
#include "session/game_list_row.h"

#include "text/leading_number.h"

#include <array>
#include <cstddef>
#include <utility>

namespace corvane::session {

namespace {

    // The server's short codes for how a game ended, by result status (row: decisive, drawn,
    // adjourned, aborted) and end mode (column). By the winner field, "Q" becomes "WQ" or "BQ", "X"
    // the side's letter and "A" "WA" or "BA"; an empty cell is an unknown combination.
    constexpr const char* unknownEnd = "??";
    constexpr std::array<std::array<std::string_view, 13>, 4> endCodes = { {
        { "Res", "Mat", "Fla", "Adj", "Q", "Q", "Q", "Res", "Mat", "Fla", "Q", "Q", "1-0" },
        { "Agr", "Sta", "Rep", "50", "TM", "NM", "NT", "Adj", "Agr", "NT", "1/2", "", "" },
        { "AGR", "XDQ", "Shu", "Cur", "Adj", "X-DQ", "", "", "", "", "", "", "" },
        { "Agr", "A", "SD", "A", "Adj", "Sho", "Q", "Sho", "Sho", "Sho", "Adj", "Q", "?" },
    } };

    // Rating-type codes and the letters a game list shows for them; "0" and "5" name the variant.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 11> ratingLetters = { {
        { "1", "b" },
        { "2", "s" },
        { "3", "B" },
        { "4", "D" },
        { "6", "z" },
        { "7", "f" },
        { "8", "o" },
        { "10", "F" },
        { "11", "M" },
        { "12", "w0" },
        { "13", "960" },
    } };

    // Characters as the table's text layout counts them: one UTF-16 unit per character, two for
    // those beyond the basic plane (four-byte UTF-8 sequences).
    std::size_t utf16Length(std::string_view text)
    {
        std::size_t length = 0;
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            // Continuation bytes (10xxxxxx) add nothing, so a character counts once, at its lead
            // byte: the two bytes C3 A9 give 1, and a sequence starting with F0 gives 2.
            if ((byte & 0xC0) != 0x80)
                length += byte >= 0xF0 ? 2 : 1;
        }
        return length;
    }

    std::size_t padding(std::string_view text, int width)
    {
        const std::size_t length = utf16Length(text);
        // Returning here when the text fills the width also keeps the unsigned subtraction below
        // from wrapping. The width must be known positive before the cast.
        if (text.empty() || width <= 0 || length >= static_cast<std::size_t>(width))
            return 0;
        return static_cast<std::size_t>(width) - length;
    }

    // " [" letters time increment "]", e.g. " [  br   3   0]".
    std::string bracket(const GameRowFields& row)
    {
        // A variant can fill the four places: type "0" with wild "27", rated, gives "w27r". Any
        // rated value but "1" reads as unrated.
        const std::string letters
            = GameListRow::getRatedType(row.ratingType, row.wild) + (row.rated == "1" ? "r" : "u");
        return " [" + GameListRow::rightJustify(letters, 4) + " "
            + GameListRow::rightJustify(row.initialTime, 3) + " "
            + GameListRow::rightJustify(row.increment, 3) + "]";
    }

    std::string whenPlayed(const GameRowFields& row)
    {
        return row.date + " " + row.time;
    }

} // namespace

void GameListRow::addHistoryRow(const GameRowFields& row, const GameListKey& key)
{
    const bool history = key.kind == "history";
    const bool ownerWhite = key.owner == row.whiteName;

    std::string mark;
    // Status "2" or an unknown one leaves the mark empty. It is still pushed, so the columns after
    // it keep their places.
    if (row.status == "0") {
        const bool ownerWon
            = (ownerWhite && row.winner == "0") || (!ownerWhite && row.winner == "1");
        mark = ownerWon ? "+" : "-";
    } else if (row.status == "1") {
        mark = "=";
    } else if (row.status == "3") {
        mark = "a";
    }

    data_.clear();
    // Only the history kind has the index and the end code: ten columns against eight, so the mark
    // stands at position 1 there and at 0 otherwise.
    if (history)
        data_.push_back(rightJustify(row.index, 2));
    data_.push_back(mark);
    data_.push_back(rightJustify(ownerWhite ? row.whiteRating : row.blackRating, 4));
    data_.push_back(ownerWhite ? "W" : "B");
    data_.push_back(leftJustify(ownerWhite ? row.blackName : row.whiteName, 15));
    data_.push_back(rightJustify(ownerWhite ? row.blackRating : row.whiteRating, 4));
    data_.push_back(bracket(row));
    data_.push_back(rightJustify(row.eco, 3));
    if (history)
        data_.push_back(rightJustify(getGameEndCode(row.status, row.endMode, row.winner), 3));
    data_.push_back(whenPlayed(row));
}

void GameListRow::addSearchLiblistRow(
    const GameRowFields& row, const std::optional<std::string>& extra)
{
    std::string result;
    if (row.status == "0")
        result = row.winner == "1" ? "0-1" : "1-0";
    else if (row.status == "1")
        result = "=";
    else if (row.status == "3")
        result = "a";

    data_.clear();
    data_.push_back(rightJustify(row.index, 3));
    data_.push_back(leftJustify(row.whiteName, 15));
    data_.push_back(rightJustify(row.whiteRating, 4));
    data_.push_back(leftJustify(row.blackName, 15));
    data_.push_back(rightJustify(row.blackRating, 4));
    data_.push_back(rightJustify(result, 3));
    data_.push_back(bracket(row));
    data_.push_back(rightJustify(row.eco, 3));
    data_.push_back(whenPlayed(row));
    // A note that is present but empty still adds a tenth column; only an absent one leaves nine.
    if (extra)
        data_.push_back(*extra);
}

std::string GameListRow::getGameEndCode(
    std::string_view status, std::string_view mode, std::string_view winner)
{
    const int s = text::leadingInt(status);
    const int m = text::leadingInt(mode);
    const int w = text::leadingInt(winner);
    // Both numbers index the table, so negative and too large values must be turned away first.
    if (s < 0 || s >= static_cast<int>(endCodes.size()) || m < 0
        || m >= static_cast<int>(endCodes[0].size()))
        return unknownEnd;
    const std::string_view code = endCodes[s][m];
    if (code.empty())
        return unknownEnd;
    // In a decisive game the letter names the loser: winner "1" (Black) gives "WQ".
    if (code == "Q")
        return w == 1 ? "WQ" : "BQ";
    // The side's letter replaces only the X: with winner "1", "XDQ" becomes "WDQ" and "X-DQ"
    // becomes "W-DQ".
    if (code.starts_with("X"))
        return (w != 0 ? "W" : "B") + std::string(code.substr(1));
    if (code == "A")
        return w == 0 ? "BA" : w == 1 ? "WA" : unknownEnd;
    return std::string(code);
}

std::string GameListRow::getRatedType(std::string_view ratingType, std::string_view wild)
{
    if (ratingType == "0" || ratingType == "5")
        return "w" + std::string(wild);
    for (const auto& [code, letters] : ratingLetters) {
        if (code == ratingType)
            return std::string(letters);
    }
    // A code outside the table, such as "9", is shown as the server sent it.
    return std::string(ratingType);
}

std::string GameListRow::rightJustify(std::string_view text, int width)
{
    return std::string(padding(text, width), ' ') + std::string(text);
}

std::string GameListRow::leftJustify(std::string_view text, int width)
{
    return std::string(text) + std::string(padding(text, width), ' ');
}

} // namespace corvane::session
