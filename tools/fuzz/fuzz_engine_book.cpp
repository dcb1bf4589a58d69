// libFuzzer target: any bytes as one of the engine's text opening books, read as the engine
// reads a book file and then looked up for every variant. The tree holds no cycle and no node
// it cannot reach, and a lookup after any game (a history drawn from the bytes) must not crash.
#include "quorix/book_move.h"
#include "quorix/engine_book.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using corvane::quorix::bigbook;

// The nodes below `node`, walking no further than the tree has nodes (a cycle would go on).
std::size_t reachable(const bigbook* node, std::size_t limit)
{
    std::size_t count = 0;
    std::vector<const bigbook*> pending { node };
    while (!pending.empty() && count <= limit) {
        const bigbook* at = pending.back();
        pending.pop_back();
        for (const bigbook* next : { at->sibling, at->child }) {
            if (next) {
                ++count;
                pending.push_back(next);
            }
        }
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace corvane::quorix;
    std::string text(reinterpret_cast<const char*>(data), size);
    // As a book file is read: carriage returns count as blanks.
    for (char& c : text)
        if (c == '\r')
            c = ' ';
    EngineBooks books;
    for (const int number : EngineBooks::kBookNumbers)
        books.book(number)->addBookText(text);
    const EngineBook& book = *books.book(0);
    if (reachable(&book.root(), book.nodeCount()) != book.nodeCount())
        std::abort();

    std::vector<BookPly> history;
    for (std::size_t i = 0; i + 1 < size && history.size() < 12; i += 2)
        history.push_back({ data[i] % 64, data[i + 1] % 64 });
    EngineRandom random;
    for (const Variant variant : { Variant::chess, Variant::chess960, Variant::crazyhouse,
             Variant::atomic, Variant::threeCheck, Variant::losers, Variant::giveaway }) {
        for (const bool engineIsWhite : { true, false }) {
            for (std::size_t plies = 0; plies <= history.size(); plies += 3)
                findBookMove(books, variant, engineIsWhite,
                    std::span<const BookPly>(history.data(), plies), random);
        }
    }
    return 0;
}
