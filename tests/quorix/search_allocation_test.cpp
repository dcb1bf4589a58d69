// The searches allocate nothing: global operator new is counted while fixed-depth searches of
// every variant run.
#include "quorix/support/search_setup.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting { false };
std::atomic<long> allocations { 0 };
} // namespace

void* operator new(std::size_t size)
{
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace corvane::quorix {
namespace {

    TEST(SearchAllocation, FixedDepthSearchesOfEveryVariantAllocateNothing)
    {
        struct Row {
            Variant variant;
            const char* fen;
        };
        const Row rows[] = {
            { Variant::chess,
                "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1" },
            { Variant::chess960,
                "bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9" },
            { Variant::crazyhouse,
                "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R[Pp] w KQkq - 0 1" },
            { Variant::threeCheck, "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1" },
            { Variant::atomic, "rnbqkb1r/pppppppp/5n2/8/8/5N2/PPPPPPPP/RNBQKB1R w KQkq - 0 1" },
            { Variant::giveaway, "rnbqkbnr/p1pppppp/8/1p6/8/4P3/PPPP1PPP/RNBQKBNR w - - 0 1" },
            { Variant::losers, "rnbqkbnr/pppp1ppp/8/4p3/3P4/8/PPP1PPPP/RNBQKBNR w KQkq - 0 1" },
        };
        for (const Row& row : rows) {
            auto prepared = testing::prepareSearch(row.variant, row.fen, 5);
            allocations = 0;
            counting = true;
            const SearchResult result = prepared.engine->search(prepared.limits);
            counting = false;
            EXPECT_EQ(allocations.load(), 0) << static_cast<int>(row.variant);
            EXPECT_GT(result.nodes, 0);
        }
    }

} // namespace
} // namespace corvane::quorix
