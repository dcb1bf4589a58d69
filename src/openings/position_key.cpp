#include "openings/position_key.h"

#include <array>

namespace corvane::openings {

namespace {

    // The values every key is made of, drawn once in a fixed order: for each square 0 to 63 the
    // piece indexes 1 to 24 (13 to 24 are drawn only to keep the order and are never used), then
    // the side, the base value, the four castling flags and the en-passant flag. Each value is
    // the product of two draws, so it is below 2^62.
    struct KeyTable {
        std::array<std::array<uint64_t, 25>, 64> pieces {};
        uint64_t blackToMove = 0;
        uint64_t base = 0;
        uint64_t whiteKingSide = 0;
        uint64_t whiteQueenSide = 0;
        uint64_t blackKingSide = 0;
        uint64_t blackQueenSide = 0;
        uint64_t enPassant = 0;
    };

    class MinimalStandardRandom {
    public:
        uint64_t next()
        {
            state_ = state_ * 16807 % 2147483647;
            return state_;
        }

    private:
        uint64_t state_ = 1000;
    };

    KeyTable drawTable()
    {
        KeyTable table;
        MinimalStandardRandom random;
        const auto draw = [&random] {
            const uint64_t a = random.next();
            return a * random.next();
        };
        for (auto& square : table.pieces) {
            for (std::size_t index = 1; index < square.size(); ++index)
                square[index] = draw();
        }
        for (uint64_t* value :
            { &table.blackToMove, &table.base, &table.whiteKingSide, &table.whiteQueenSide,
                &table.blackKingSide, &table.blackQueenSide, &table.enPassant })
            *value = draw();
        return table;
    }

    const KeyTable& keyTable()
    {
        static const KeyTable table = drawTable();
        return table;
    }

} // namespace

uint64_t positionKey(const ExplorerPosition& position)
{
    const KeyTable& table = keyTable();
    uint64_t key = table.base;
    for (int square = 0; square < 64; ++square) {
        const int32_t code = position.at(square);
        if (code >= 1 && code <= 12)
            key ^= table.pieces[square][code];
    }
    if (!position.whiteToMove())
        key ^= table.blackToMove;
    const KeyFlags& flags = position.keyFlags();
    if (flags.whiteKingSide)
        key ^= table.whiteKingSide;
    if (flags.whiteQueenSide)
        key ^= table.whiteQueenSide;
    if (flags.blackKingSide)
        key ^= table.blackKingSide;
    if (flags.blackQueenSide)
        key ^= table.blackQueenSide;
    if (flags.enPassant)
        key ^= table.enPassant;
    return key;
}

std::string positionKeyText(const ExplorerPosition& position)
{
    return std::to_string(positionKey(position));
}

} // namespace corvane::openings
