// The transposition table of one engine: a fixed array of slots indexed by position key modulo
// its size, allocated when sized and never during a search. Without a table (a refused size or
// a failed allocation) probes find nothing and stores are dropped, so the searches run without.
#pragma once

#include <cstdint>

namespace corvane::quorix {

// One slot. A slot whose key word is 0 is empty; squares 70 mark "no move".
struct HashEntry {
    std::uint64_t key;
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
    // size outside 1 to 4096 units or when the memory cannot be had.
    bool resize(int units);
    void release();
    void clear();

    bool allocated() const { return slots_ != nullptr; }
    std::uint64_t size() const { return size_; }

    HashEntry* probe(std::uint64_t key) const { return slots_ ? &slots_[key % size_] : nullptr; }
    // Squares and depth fit the slot's bytes.
    void store(std::uint64_t key, int from, int to, int bound, int depth, int score)
    {
        if (slots_)
            slots_[key % size_]
                = HashEntry { key, static_cast<std::int8_t>(from), static_cast<std::int8_t>(to),
                      static_cast<std::int8_t>(bound), static_cast<std::int8_t>(depth), score };
    }

private:
    HashEntry* slots_ = nullptr;
    std::uint64_t size_ = 1024;
};

} // namespace corvane::quorix
