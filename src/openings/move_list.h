// A move of the explorer (from and to square in the board encoding, index 0 = a8, and the
// promotion piece as its White code, 2 knight to 5 queen, 0 for none) and a fixed-size list of
// them. 218 moves is the most any chess position has, so the list never needs to grow.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace corvane::openings {

struct ExplorerMove {
    int8_t from = -1;
    int8_t to = -1;
    int8_t promotion = 0;

    bool operator==(const ExplorerMove&) const = default;
};

class MoveList {
public:
    static constexpr std::size_t kCapacity = 256;

    void push(int from, int to, int promotion = 0)
    {
        if (size_ < kCapacity)
            moves_[size_++] = { static_cast<int8_t>(from), static_cast<int8_t>(to),
                static_cast<int8_t>(promotion) };
    }
    void clear() { size_ = 0; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const ExplorerMove& operator[](std::size_t i) const { return moves_[i]; }
    const ExplorerMove* begin() const { return moves_.data(); }
    const ExplorerMove* end() const { return moves_.data() + size_; }

private:
    std::array<ExplorerMove, kCapacity> moves_ {};
    std::size_t size_ = 0;
};

} // namespace corvane::openings
