// Book trees: line insertion and the text format.
#include "quorix/engine_book.h"

namespace corvane::quorix {

// The nodes are linked by raw pointers, which works because a deque does not move its elements
// when it grows at the end. The chosen link is overwritten, so callers come here only when it is
// empty.
void EngineBook::newBookNode(const int from[], const int to[], int index, int linkMode)
{
    bigbook& node = nodes_.emplace_back();
    node.from = static_cast<signed char>(from[index]);
    node.to = static_cast<signed char>(to[index]);
    if (linkMode == 1)
        bookCursor_->sibling = &node;
    else
        bookCursor_->child = &node;
    bookCursor_ = &node;
}

// Only move k uses linkMode; the moves after it each hang as the child of the one before. With k
// above n nothing is added.
void EngineBook::addBookChain(const int from[], const int to[], int n, int k, int linkMode)
{
    for (int i = k; i <= n; ++i)
        newBookNode(from, to, i, i == k ? linkMode : 0);
}

// Moves are read from index 1. With e4 e5 stored, adding e4 c5 matches e4, steps down to e5, finds
// no sibling and links c5 beside it.
void EngineBook::addBookLine(const int from[], const int to[], int n)
{
    if (n < 1)
        return;
    bookCursor_ = &root_;
    int i = 1;
    for (;;) {
        bigbook* node = bookCursor_;
        // The root is no move and is never matched; the first-ply moves are its siblings.
        if (node != &root_ && node->from == from[i] && node->to == to[i]) {
            if (i == n)
                return; // the line is already in the book
            if (node->child == nullptr) {
                // The stored line ends here: the rest hangs below this node, so the lookup that
                // follows the first matching node still reaches it.
                addBookChain(from, to, n, i + 1, 0);
                return;
            }
            bookCursor_ = node->child;
            ++i;
        } else if (node->sibling != nullptr) {
            bookCursor_ = node->sibling;
        } else {
            addBookChain(from, to, n, i, 1);
            return;
        }
    }
}

// Spaces are dropped, a line starting with $ ends the reading, and a line not starting with a to h
// is skipped.
void EngineBook::addBookText(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string line;
        for (std::size_t k = pos; k < end; ++k)
            if (text[k] != ' ')
                line.push_back(text[k]);
        pos = end + 1;
        if (!line.empty() && line[0] == '$')
            return;
        if (line.empty() || line[0] < 'a' || line[0] > 'h')
            continue;
        int from[kMaxLineMoves + 1] = {};
        int to[kMaxLineMoves + 1] = {};
        int n = 0;
        std::size_t c = 0;
        // Moves beyond the fiftieth of a line are not stored.
        while (n < kMaxLineMoves && c + 3 < line.size() && line[c] >= 'a' && line[c] <= 'h') {
            ++n;
            // The character codes give the book square modulo 256: for e2, 101 + 8 * 50 + 24 =
            // 525, which leaves 13.
            from[n] = (line[c] + 8 * line[c + 1] + 24) % 256;
            to[n] = (line[c + 2] + 8 * line[c + 3] + 24) % 256;
            c += 4;
        }
        addBookLine(from, to, n);
    }
}

// Node pointers handed out earlier dangle after this; the root's own address stays valid.
void EngineBook::freeBookNodes()
{
    root_ = bigbook {};
    bookCursor_ = nullptr;
    nodes_.clear();
}

// A null name also marks a number without a book, such as 3 or 9, and the lookups below rely on
// that.
const char* EngineBooks::fileName(int bookNumber)
{
    switch (bookNumber) {
    case 0:
        return "bigbook";
    case 1:
        return "atomicBookBlack";
    case 2:
        return "atomicBookWhite";
    case 5:
        return "threeBookWhite";
    case 6:
        return "threeBookBlack";
    case 10:
        return "suicideBookWhite";
    case 11:
        return "suicideBookBlack";
    case 12:
        return "losersWhite";
    case 13:
        return "losersBlack";
    default:
        return nullptr;
    }
}

// Each book is emptied first, so building again replaces its lines and does not merge them.
void EngineBooks::makeAllBooks(const std::string& folder)
{
    for (int number : kBookNumbers) {
        books_[number].freeBookNodes();
        buildBook(books_[number], folder + "/" + fileName(number) + ".txt");
    }
}

std::shared_ptr<const EngineBooks> EngineBooks::load(const std::string& folder)
{
    auto books = std::make_shared<EngineBooks>();
    books->makeAllBooks(folder);
    return books;
}

// The name test comes before the indexing and so keeps numbers outside the array from reaching it.
const bigbook* EngineBooks::getBookAddressByNumber(int bookNumber) const
{
    if (fileName(bookNumber) == nullptr)
        return nullptr;
    return &books_[bookNumber].root();
}

// Unlike the lookup above, this gives a book that can be changed, so it is for filling books
// before they are shared.
EngineBook* EngineBooks::book(int bookNumber)
{
    return fileName(bookNumber) ? &books_[bookNumber] : nullptr;
}

} // namespace corvane::quorix
