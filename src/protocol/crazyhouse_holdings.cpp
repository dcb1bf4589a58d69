/*
 * Turns a holdings line into ten piece counts on a game record. The line yields one bracketed word
 * per side, and each word is tallied into its own half of a zeroed array. The record is written
 * only once both words have been accepted, so it never gets one side's counts alone.
 */
#include "protocol/crazyhouse_holdings.h"

#include "text/words.h"

#include <vector>

namespace corvane::protocol {

namespace {

    bool isBracketed(std::string_view word)
    {
        return word.size() >= 2 && word.front() == '[' && word.back() == ']';
    }

    int holdingsIndex(char letter)
    {
        switch (letter) {
        case 'P':
            return 0;
        case 'N':
            return 1;
        case 'B':
            return 2;
        case 'R':
            return 3;
        case 'Q':
            return 4;
        default:
            return -1;
        }
    }

    // White's base is 0 and Black's 5: with base 5, "[QR]" adds one at 5 + 4 = 9 and one at 5 + 3
    // = 8.
    void countInto(session::Holdings& holdings, std::string_view word, int base)
    {
        for (char c : word.substr(1, word.size() - 2)) {
            if (const int index = holdingsIndex(c); index >= 0)
                ++holdings[base + index];
        }
    }

} // namespace

std::optional<HoldingsWords> parseHoldingsLine(std::string_view line)
{
    // "<b1> game 6 white [PPN] black [QR]": White's word follows the fourth space, Black's the
    // sixth; the game number is not read.
    const std::vector<std::string_view> words = text::spaceSeparatedWords(line);
    if (words.size() < 7 || !isBracketed(words[4]) || !isBracketed(words[6]))
        return std::nullopt;
    return HoldingsWords { std::string(words[4]), std::string(words[6]) };
}

std::optional<session::Holdings> countHoldings(std::string_view white, std::string_view black)
{
    // Words handed straight to parseCrazyHoldings skip the bracket test, and on an empty one the
    // substr(1, ...) in countInto would throw.
    if (white.size() < 2 || black.size() < 2)
        return std::nullopt;
    session::Holdings holdings {};
    countInto(holdings, white, 0);
    countInto(holdings, black, 5);
    return holdings;
}

void setCrazyBoard(session::GameState& game, std::string_view line)
{
    if (const std::optional<HoldingsWords> words = parseHoldingsLine(line))
        parseCrazyHoldings(game, words->white, words->black);
}

void parseCrazyHoldings(session::GameState& game, std::string_view white, std::string_view black)
{
    if (const std::optional<session::Holdings> counted = countHoldings(white, black))
        game.setHoldings(*counted);
}

} // namespace corvane::protocol
