// Transposition table sizing, freeing and emptying.
#include "quorix/hash_table.h"

#include <cstdlib>

namespace corvane::quorix {

namespace {
    constexpr std::uint64_t kHashUnit = 8;
    constexpr std::uint64_t kEntriesPerUnit = kHashUnit * 16384;
    // More than this many units would not be a sensible request; refusing it keeps the size
    // computation far from overflow.
    constexpr int kMaxUnits = 4096;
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
    slots_ = static_cast<HashEntry*>(std::malloc(size_ * sizeof(HashEntry)));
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
    if (slots_ == nullptr)
        return;
    for (std::uint64_t i = 0; i < size_; ++i)
        slots_[i] = HashEntry { 0, 70, 70, 0, 0, 0 };
}

} // namespace corvane::quorix
