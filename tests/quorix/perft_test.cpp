// Perft table: legal-move node counts per variant and position, with a divide on failure.
#include "quorix/fen_position.h"
#include "quorix/perft.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvane::quorix {
namespace {

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

struct PerftRow {
    const char* name;
    Variant variant;
    const char* fen;
    int depth;
    std::uint64_t expected;
};

const PerftRow kRows[] = {
    { "chess_start_d5", Variant::chess, kStart, 5, 4865609 },
    { "crazyhouse_start_d5", Variant::crazyhouse, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR[] w KQkq - 0 1", 5, 4888832 },
    { "three_check_start_d5", Variant::threeCheck, kStart, 5, 4865609 },
    { "giveaway_start_d4", Variant::giveaway, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1", 4, 153299 },
    { "losers_start_d4", Variant::losers, kStart, 4, 152955 },
};

class PerftTable : public ::testing::TestWithParam<PerftRow> { };

TEST_P(PerftTable, CountsLegalLines)
{
    const PerftRow& row = GetParam();
    auto engine = std::make_unique<QuorixEngine>();
    engine->setVariant(row.variant);
    ASSERT_TRUE(loadFenPosition(*engine, row.fen));
    PerftResult result = perft(*engine, row.depth, false);
    if (result.nodes != row.expected) {
        ASSERT_TRUE(loadFenPosition(*engine, row.fen));
        perft(*engine, row.depth, false, [](const std::string& move, std::uint64_t n) {
            std::printf("%s: %llu\n", move.c_str(), static_cast<unsigned long long>(n));
        });
    }
    EXPECT_EQ(result.nodes, row.expected) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Variants, PerftTable, ::testing::ValuesIn(kRows),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvane::quorix
