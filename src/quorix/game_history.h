// The positions of the game so far, for the searches' repetition test: one record per ply played,
// as the offline game keeps them (ints 0 to 63 the squares in display order with real colours,
// 64 to 69 the castle squares, 70 the side flag). A root move that recreates the board of a record
// whose side flag is 1 scores as a draw.
#pragma once

#include <array>
#include <vector>

namespace corvane::quorix {

class GameHistory {
public:
    using Record = std::array<int, 71>;

    void add(const Record& record) { records_.push_back(record); }
    int size() const { return static_cast<int>(records_.size()); }
    // Whether the engine's board (squares 1 to 64, engine codes) equals a record's board with
    // side flag 1.
    bool repeats(const int board[65], bool engineIsWhite) const;

private:
    std::vector<Record> records_;
};

} // namespace corvane::quorix
