// Reads a book file named by the caller; the only file access of the engine.
#include "quorix/engine_book.h"

#include <fstream>
#include <sstream>

namespace corvane::quorix {

bool buildBook(EngineBook& book, const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    for (char& c : all)
        if (c == '\r')
            c = ' ';
    book.addBookText(all);
    return true;
}

} // namespace corvane::quorix
