// The offline game's own opening books, read from the nine text books the engine uses: per
// book a tree of plies in coordinate text of real squares (e2e4), each node counting the book lines
// that pass through it. In normal chess the computer's move is first chosen here, weighted by those
// counts; with "show book moves" the candidates of the position are listed as the thinking
// line. Built once at start-up and only read afterwards (safe to share between threads).
#pragma once

#include "chess/variant.h"
#include "offline/uniform_random.h"
#include "rules/move.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::offline {

class OfflineGame;

// One book: node 0 is the root. The first plies of all lines form the sibling chain that
// starts at the root; `up` leads to the chain of the following ply's alternatives.
class BookTree {
public:
    struct Node {
        std::string move;
        int count = 0;
        int right = -1;
        int up = -1;
    };

    BookTree();

    // Adds every line of a book text: lines end at LF (a CR before it is dropped), blanks are
    // ignored, a line not starting with a file letter is a note, "$" ends the book (or the
    // line's moves); the rest of a line is cut into plies of four characters.
    void addBookText(std::string_view text);
    void addLine(const std::vector<std::string>& plies);

    // The node of the last of `plies`, the root for none, or -1 when they leave the book.
    int nodeAt(const std::vector<std::string>& plies) const;
    // The alternatives that may follow `plies` with their counts, in chain order.
    std::vector<std::pair<std::string, int>> candidates(
        const std::vector<std::string>& plies) const;

    const Node& node(int index) const { return nodes_[static_cast<std::size_t>(index)]; }

private:
    std::vector<Node> nodes_;

    int findOrAppend(int first, std::string_view move);
};

class OfflineBooks {
public:
    // Reads the nine books from `folder`; a missing or unreadable file leaves its tree empty.
    void buildBooks(const std::filesystem::path& folder);

    // The tree of a variant for the human's colour, or null for a variant without book here.
    const BookTree* treeFor(chess::Variant variant, bool playerWhite) const;
    BookTree& tree(std::string_view fileName) { return trees_[indexOf(fileName)]; }
    const BookTree& tree(std::string_view fileName) const { return trees_[indexOf(fileName)]; }

    static constexpr std::array<std::string_view, 9> kFileNames
        = { "atomicBookBlack", "atomicBookWhite", "losersBlack", "losersWhite", "suicideBookBlack",
              "suicideBookWhite", "threeBookBlack", "threeBookWhite", "bigbook" };

private:
    std::array<BookTree, 9> trees_;

    static std::size_t indexOf(std::string_view fileName);
};

// The computer's book move in normal chess for the side to move, as a legal move of the shown
// position; none when the book has none. Once four plies are played, no candidate weighs more
// than the average, so rare lines still come up.
std::optional<rules::Move> bookMoveForComputer(
    const OfflineBooks& books, const OfflineGame& game, const UniformRandom& random);

// "e4(120) d4(95) ...": up to `limit` candidates by falling count, in SAN; empty for none.
std::string bookCandidatesText(const OfflineBooks& books, const OfflineGame& game, int limit);

} // namespace corvane::offline
