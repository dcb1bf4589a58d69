// A move of the rules core and a fixed-size list of them. A move is a man going from one square
// to another (with the piece a pawn becomes on its last rank), a drop of a man from the hand, or
// a castle, written as the king's move to its castled square with the side it castles to (in
// Chess960 the king may already stand there). Squares are in normal orientation (0 = a8).
#pragma once

#include "chess/board.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace corvane::rules {

enum class Castle : int8_t { none, kingSide, queenSide };

struct Move {
    // The origin, kNoSquare for a drop.
    int8_t from = -1;
    int8_t to = -1;
    // The White code of the piece a pawn becomes (2 knight to 6 king), 0 for none.
    int8_t promotion = 0;
    // The White code of the man dropped (1 pawn to 5 queen), 0 for a board move.
    int8_t dropped = 0;
    Castle castle = Castle::none;

    bool isDrop() const { return dropped != 0; }
    bool isCastle() const { return castle != Castle::none; }
    bool operator==(const Move&) const = default;
};

inline Move boardMove(int from, int to, int promotion = 0)
{
    return { static_cast<int8_t>(from), static_cast<int8_t>(to), static_cast<int8_t>(promotion), 0,
        Castle::none };
}

// Room for every move of any position of the seven variants: at most 218 board moves, each
// promotion counted five times in giveaway, and five kinds of drop on at most 62 empty squares.
class MoveList {
public:
    static constexpr std::size_t kCapacity = 1024;

    MoveList() { }
    MoveList(const MoveList& other) { *this = other; }
    MoveList& operator=(const MoveList& other)
    {
        size_ = other.size_;
        std::copy(other.begin(), other.end(), store_.moves);
        return *this;
    }

    void add(const Move& move)
    {
        if (size_ < kCapacity)
            store_.moves[size_++] = move;
    }
    void clear() { size_ = 0; }
    void resize(std::size_t size) { size_ = size < size_ ? size : size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Move& operator[](std::size_t i) const { return store_.moves[i]; }
    Move& operator[](std::size_t i) { return store_.moves[i]; }
    const Move* begin() const { return store_.moves; }
    const Move* end() const { return store_.moves + size_; }

private:
    // Entries past the size are never read, so a new list writes none of its 5 kB: a list is
    // made for every move a game reads.
    union Store {
        Store() { }
        Move moves[kCapacity];
    } store_;
    std::size_t size_ = 0;
};

} // namespace corvane::rules
