// The engine's opening books: nine trees of move nodes, one per book file, built once and then
// only read. Book squares are White's view (a1 = 1 ... h8 = 64). Below a node, `child` leads to
// the alternatives of the next ply and `sibling` to the next alternative of the same ply; the
// root is not a move. The tree owns its nodes; lookups allocate nothing.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace corvane::quorix {

struct bigbook {
    signed char from = 0;
    signed char to = 0;
    bigbook* sibling = nullptr;
    bigbook* child = nullptr;
};

// One book: the root held by value and the nodes it owns.
class EngineBook {
public:
    static constexpr int kMaxLineMoves = 50;

    const bigbook& root() const { return root_; }
    bool empty() const { return root_.sibling == nullptr; }
    std::size_t nodeCount() const { return nodes_.size(); }
    // Inserts the moves 1 to n of one line, sharing the longest stored prefix.
    void addBookLine(const int from[], const int to[], int n);
    // Reads the lines of one book text (see book_reader.cpp for the format).
    void addBookText(std::string_view text);
    void freeBookNodes();

private:
    void addBookChain(const int from[], const int to[], int n, int k, int linkMode);
    void newBookNode(const int from[], const int to[], int index, int linkMode);

    bigbook root_;
    bigbook* bookCursor_ = nullptr;
    std::deque<bigbook> nodes_;
};

// The nine books by their engine numbers 0, 1, 2, 5, 6, 10, 11, 12, 13. Built once, then handed
// read-only to every engine instance that plays from books; lookups change nothing, so instances
// on different threads share them.
class EngineBooks {
public:
    static constexpr int kBookNumbers[9] = { 0, 1, 2, 5, 6, 10, 11, 12, 13 };
    static const char* fileName(int bookNumber);

    // The nine books built from a folder of book files (see makeAllBooks).
    static std::shared_ptr<const EngineBooks> load(const std::string& folder);

    // Builds every book from "<folder>/<name>.txt"; a missing file leaves that book empty.
    void makeAllBooks(const std::string& folder);
    // The root of book 0, 1, 2, 5, 6, 10, 11, 12 or 13; null for any other number.
    const bigbook* getBookAddressByNumber(int bookNumber) const;
    EngineBook* book(int bookNumber);

private:
    EngineBook books_[14];
};

// Reads one book file into a book; false when the file cannot be opened.
bool buildBook(EngineBook& book, const std::string& path);

} // namespace corvane::quorix
