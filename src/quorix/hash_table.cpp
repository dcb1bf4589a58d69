// Transposition table sizing, freeing and its generations.
#include "quorix/hash_table.h"

#include <cstdlib>

namespace corvane::quorix {

namespace {
    constexpr std::uint64_t kHashUnit = 8;
    constexpr std::uint64_t kEntriesPerUnit = kHashUnit * 16384;
    // More than this many units would not be a sensible request; refusing it keeps the size
    // computation far from overflow.
    constexpr int kMaxUnits = 4096;

    // Spreads the bits of a generation number over the whole word (the finaliser of
    // SplitMix64), so that the tags of two generations share no pattern with the keys.
    std::uint64_t mixed(std::uint64_t n)
    {
        n = (n ^ (n >> 30)) * 0xbf58476d1ce4e5b9ULL;
        n = (n ^ (n >> 27)) * 0x94d049bb133111ebULL;
        return n ^ (n >> 31);
    }
} // namespace

HashTable::~HashTable()
{
    release();
}

bool HashTable::resize(int units)
{
    release();
    if (units < 1 || units > kMaxUnits)
        return false;
    size_ = kEntriesPerUnit * static_cast<std::uint64_t>(units);
    slots_ = static_cast<HashEntry*>(std::calloc(size_, sizeof(HashEntry)));
    if (slots_ == nullptr)
        return false;
    clear();
    return true;
}

void HashTable::release()
{
    std::free(slots_);
    slots_ = nullptr;
}

void HashTable::clear()
{
    salt_ = mixed(++generation_);
}

} // namespace corvane::quorix
