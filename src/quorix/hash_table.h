// The transposition table of one engine: a fixed array of slots indexed by position key modulo
// its size, allocated when sized and never during a search. Emptying it takes no time whatever its
// size: each slot holds its key mixed with the table's generation, and a new generation makes
// every slot of an earlier one read as empty, so a stop never waits for the table. Without a table
// (a refused size or a failed allocation) nothing is found and stores are dropped, so the searches
// run without.
#pragma once

#include <cstdint>

namespace corvane::quorix {

// One slot. Squares 70 mark "no move".
struct HashEntry {
    // The position's key mixed with the generation it was stored in.
    std::uint64_t tag;
    std::int8_t from;
    std::int8_t to;
    std::int8_t bound; // 1 lower, 0 exact, -1 upper
    std::int8_t depth;
    std::int32_t score;
};

class HashTable {
public:
    HashTable() = default;
    ~HashTable();
    HashTable(const HashTable&) = delete;
    HashTable& operator=(const HashTable&) = delete;

    // Replaces the table by an empty one of 131,072 slots per unit; false, and no table, for a
    // size outside 1 to 4096 units or when the memory cannot be had. The memory comes zeroed from
    // the system, page by page as the searches reach it, so sizing costs no pass over the slots.
    bool resize(int units);
    void release();
    // Starts a new generation: every slot stored so far reads as empty.
    void clear();

    bool allocated() const { return slots_ != nullptr; }
    std::uint64_t size() const { return size_; }

    // The slot of `key` when it holds that position in this generation, else null.
    const HashEntry* find(std::uint64_t key) const
    {
        if (slots_ == nullptr)
            return nullptr;
        const HashEntry* slot = &slots_[key % size_];
        return slot->tag == (key ^ salt_) ? slot : nullptr;
    }
    // Squares and depth fit the slot's bytes.
    void store(std::uint64_t key, int from, int to, int bound, int depth, int score)
    {
        if (slots_)
            slots_[key % size_] = HashEntry { key ^ salt_, static_cast<std::int8_t>(from),
                static_cast<std::int8_t>(to), static_cast<std::int8_t>(bound),
                static_cast<std::int8_t>(depth), score };
    }

private:
    HashEntry* slots_ = nullptr;
    std::uint64_t size_ = 1024;
    std::uint64_t generation_ = 0;
    std::uint64_t salt_ = 0;
};

} // namespace corvane::quorix
