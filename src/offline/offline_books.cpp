/*
 * Turns the text books into trees of plies and answers from them which moves may follow a game.
 * buildBooks fills one tree per file; the nodes of a tree lie in one vector and are linked by
 * index, with -1 for no link. A lookup goes right through the alternatives of a ply and up to the
 * next ply, comparing coordinate texts exactly. Both free functions pick a tree with treeFor and
 * pass the game's move texts to candidates; one then draws a weighted move, the other writes a
 * sorted list.
 */
#include "offline/offline_books.h"

#include "offline/offline_game.h"

#include "platform/system_log.h"

#include <fstream>
#include <sstream>

namespace corvane::offline {

// Node 0 exists from the start with an empty move, so index 0 is valid even in an empty book.
BookTree::BookTree()
    : nodes_(1)
{
}

// Walks the sibling chain from `first` and raises the count of a matching node; otherwise a new
// node goes to the chain's end, which keeps alternatives in the order they first appeared.
int BookTree::findOrAppend(int first, std::string_view move)
{
    int at = first;
    for (;;) {
        Node& node = nodes_[static_cast<std::size_t>(at)];
        if (node.move == move) {
            node.count += 1;
            return at;
        }
        if (node.right < 0)
            break;
        at = node.right;
    }
    // Growing the vector may move all nodes, so the link below is written through the index and
    // not through a reference taken earlier.
    nodes_.push_back({ std::string(move), 1, -1, -1 });
    const int added = static_cast<int>(nodes_.size()) - 1;
    nodes_[static_cast<std::size_t>(at)].right = added;
    return added;
}

// Shares the common beginning of lines. After "e2e4 e7e5" and "e2e4 c7c5" the root e2e4 has count
// 2, its `up` leads to e7e5 with count 1, and the `right` of e7e5 leads to c7c5 with count 1.
void BookTree::addLine(const std::vector<std::string>& plies)
{
    int at = 0;
    for (std::size_t i = 0; i < plies.size(); ++i) {
        const std::string& move = plies[i];
        if (i == 0) {
            Node& root = nodes_[0];
            // The empty root takes the first ply of the first line.
            if (root.up < 0 && root.right < 0 && root.move.empty()) {
                root.move = move;
                root.count = 1;
                continue;
            }
            at = findOrAppend(0, move);
            continue;
        }
        const int up = nodes_[static_cast<std::size_t>(at)].up;
        if (up < 0) {
            nodes_.push_back({ move, 1, -1, -1 });
            const int added = static_cast<int>(nodes_.size()) - 1;
            nodes_[static_cast<std::size_t>(at)].up = added;
            at = added;
        } else {
            at = findOrAppend(up, move);
        }
    }
}

void BookTree::addBookText(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string line;
        for (std::size_t k = start; k < end; ++k) {
            if (text[k] != ' ' && text[k] != '\r')
                line.push_back(text[k]);
        }
        // For a last line without LF this passes the text's size and ends the loop.
        start = end + 1;
        if (!line.empty() && line[0] == '$')
            return;
        if (line.empty() || line[0] < 'a' || line[0] > 'h')
            continue;
        std::vector<std::string> plies;
        // A rest shorter than four characters is dropped: "e2e4e7e5g1" gives two plies. The "$" is
        // looked for only where a ply would begin.
        for (std::size_t c = 0; c + 4 <= line.size() && line[c] != '$'; c += 4)
            plies.push_back(line.substr(c, 4));
        addLine(plies);
    }
}

int BookTree::nodeAt(const std::vector<std::string>& plies) const
{
    int at = 0;
    for (std::size_t i = 0; i < plies.size(); ++i) {
        while (at >= 0 && node(at).move != plies[i])
            at = node(at).right;
        if (at < 0)
            return -1;
        // The last ply takes no step up, so the final move of a book line is still found although
        // nothing follows it.
        if (i + 1 < plies.size()) {
            at = node(at).up;
            if (at < 0)
                return -1;
        }
    }
    return at;
}

std::vector<std::pair<std::string, int>> BookTree::candidates(
    const std::vector<std::string>& plies) const
{
    int at = nodeAt(plies);
    // Without plies the root's own chain already holds the first moves; after any ply the answers
    // begin one level up. Both -1 from nodeAt and a missing `up` give an empty list.
    if (at >= 0 && !plies.empty())
        at = node(at).up;
    std::vector<std::pair<std::string, int>> result;
    for (; at >= 0; at = node(at).right) {
        // Only the root of an empty book has no move text; it is no candidate.
        if (!node(at).move.empty())
            result.emplace_back(node(at).move, node(at).count);
    }
    return result;
}

void OfflineBooks::buildBooks(const std::filesystem::path& folder)
{
    for (std::string_view name : kFileNames) {
        BookTree& book = tree(name);
        // Starting from a fresh tree keeps a second call from counting every line twice.
        book = BookTree();
        std::ifstream in(folder / (std::string(name) + ".txt"), std::ios::binary);
        if (!in) {
            platform::systemLog("offline book missing: " + std::string(name));
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        book.addBookText(text.str());
    }
}

std::size_t OfflineBooks::indexOf(std::string_view fileName)
{
    for (std::size_t i = 0; i < kFileNames.size(); ++i) {
        if (kFileNames[i] == fileName)
            return i;
    }
    // An unknown name gets the last index, that of "bigbook", so the result is always in range for
    // trees_.
    return kFileNames.size() - 1;
}

// The pointer leads into trees_, so it is valid only as long as this object lives. Callers must
// expect null for Chess960 and Crazyhouse.
const BookTree* OfflineBooks::treeFor(chess::Variant variant, bool playerWhite) const
{
    auto named = [&](std::string_view white, std::string_view black) {
        return &tree(playerWhite ? white : black);
    };
    switch (variant) {
    case chess::Variant::Chess:
        return named("bigbook", "bigbook");
    case chess::Variant::Atomic:
        return named("atomicBookWhite", "atomicBookBlack");
    case chess::Variant::Losers:
        return named("losersWhite", "losersBlack");
    case chess::Variant::Giveaway:
        return named("suicideBookWhite", "suicideBookBlack");
    case chess::Variant::ThreeChecks:
        return named("threeBookWhite", "threeBookBlack");
    case chess::Variant::Chess960:
    case chess::Variant::Crazyhouse:
        break;
    }
    return nullptr;
}

// Call this with the newest ply shown: the candidates follow from all plies of the game, while the
// chosen text is read in the shown position.
std::optional<rules::Move> bookMoveForComputer(
    const OfflineBooks& books, const OfflineGame& game, const UniformRandom& random)
{
    if (game.variant != chess::Variant::Chess)
        return std::nullopt;
    const BookTree* tree = books.treeFor(game.variant, game.playerWhite);
    auto candidates = tree->candidates(game.moveTexts());
    if (candidates.empty())
        return std::nullopt;
    long total = 0;
    for (const auto& candidate : candidates)
        total += candidate.second;
    if (game.moveTop() >= 4) {
        // Counts 90, 20 and 10 have the average 40 and become 40, 20 and 10, with the new total
        // 70. Each count is at least 1, so neither the average nor the total can become 0.
        const long average = total / static_cast<long>(candidates.size());
        total = 0;
        for (auto& candidate : candidates) {
            candidate.second = static_cast<int>(std::min<long>(candidate.second, average));
            total += candidate.second;
        }
    }
    std::string chosen = candidates.back().first;
    if (candidates.size() > 1) {
        const long r = total > 0 ? static_cast<long>(random(static_cast<std::uint32_t>(total))) : 0;
        long sum = 0;
        // Each candidate owns a stretch of numbers as long as its count. With 40, 20 and 10, r =
        // 45 passes the first sum, 40, and stops at the second, 60. Should no sum exceed r, the
        // last candidate stays chosen.
        for (const auto& candidate : candidates) {
            sum += candidate.second;
            if (sum > r) {
                chosen = candidate.first;
                break;
            }
        }
    } else {
        chosen = candidates.front().first;
    }
    return game.legalMove(chosen);
}

std::string bookCandidatesText(const OfflineBooks& books, const OfflineGame& game, int limit)
{
    const BookTree* tree = books.treeFor(game.variant, game.playerWhite);
    if (!tree)
        return {};
    auto candidates = tree->candidates(game.moveTexts());
    // Highest count first: each later candidate with a strictly higher count is swapped in.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        for (std::size_t j = i + 1; j < candidates.size(); ++j) {
            if (candidates[j].second > candidates[i].second)
                std::swap(candidates[i], candidates[j]);
        }
    }
    std::string text;
    // A limit of zero or less gives an empty text; the cast keeps the comparison signed.
    for (std::size_t i = 0; i < candidates.size() && static_cast<int>(i) < limit; ++i) {
        std::string san
            = rules::sanLine(game.position(), candidates[i].first, OfflineGame::displaySan());
        // Blanks at the end of the SAN would stand between the move and its count.
        while (!san.empty() && san.back() == ' ')
            san.pop_back();
        if (!text.empty())
            text += ' ';
        text += san + "(" + std::to_string(candidates[i].second) + ")";
    }
    return text;
}

} // namespace corvane::offline
