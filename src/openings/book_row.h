// One line of the explorer's book-move list: the move (its squares and its label, the ply
// prefix and the move in SAN), the games won, drawn and lost by the side to move as condensed
// texts, the side to move's score as a fraction, and the user's colour mark. Rows that come only
// from the user's marks have "0" counts and no score.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::openings {

// The user's colour marks of moves; gray means not marked.
enum class MoveMark { Green = 1, Yellow = 2, Red = 3, Gray = 4 };

struct BookRow {
    int from = -1;
    int to = -1;
    MoveMark color = MoveMark::Gray;
    std::string win;
    std::string draw;
    std::string loss;
    std::string move;
    std::string percent;
};

// The prefix of a move label at ply `ply` (0 = the start, White to move): "1 " before White's
// first move, "1.. " before Black's reply, "2 " before White's second move.
std::string plyPrefix(int64_t ply);

// A game count as the list shows it: 1000 to 9999 with one decimal and "k" (1999 gives "1.9k"),
// 10000 to 99999 as whole thousands and "k" (99999 gives "99k"); any other number unchanged.
std::string condenseThousands(std::string_view count);

// The score of the side to move, (wins + draws / 2) / games with two decimals; "0.00" without
// games.
std::string scoreText(long long wins, long long draws, long long losses);

// The letters of the three count columns, as the screen's language writes them.
struct CountLetters {
    std::string win = "W";
    std::string draw = "D";
    std::string loss = "L";
};

// The one-line texts of the rows for the list: label, then W, D and L with their counts, each
// column padded to the longest count of all rows, then the score of an unmarked row ("1 e4  W12k
// D5.3k L9.1k  .56").
std::vector<std::string> bookRowTexts(
    const std::vector<BookRow>& rows, const CountLetters& letters = {});

} // namespace corvane::openings
