// libFuzzer target: any bytes as one of the offline game's text opening books, read into every
// book tree. Every candidate the tree offers is a ply of four characters with a positive count
// that leads to a node of the tree, and the computer's book move and the listed candidates of a
// game following the book must not crash.
#include "offline/offline_books.h"
#include "offline/offline_game.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using corvane::offline::BookTree;

// Walks the tree along its candidates, to a bounded depth and breadth.
void walk(const BookTree& tree, std::vector<std::string>& plies)
{
    if (plies.size() >= 6)
        return;
    int breadth = 0;
    for (const auto& [move, count] : tree.candidates(plies)) {
        if (move.size() != 4 || count <= 0)
            std::abort();
        plies.push_back(move);
        if (tree.nodeAt(plies) < 0)
            std::abort();
        if (++breadth <= 3)
            walk(tree, plies);
        plies.pop_back();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace corvane::offline;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    OfflineBooks books;
    for (const std::string_view name : OfflineBooks::kFileNames)
        books.tree(name).addBookText(text);
    std::vector<std::string> plies;
    walk(books.tree("bigbook"), plies);

    const UniformRandom first = [](std::uint32_t) { return 0u; };
    OfflineGame game;
    game.setPlayers(size % 2 == 0, true);
    game.startNewGame(first);
    for (int ply = 0; ply < 4; ++ply) {
        bookCandidatesText(books, game, 5);
        const auto move = bookMoveForComputer(books, game, first);
        if (!move || !game.appendPly(*move))
            break;
    }
    return 0;
}
