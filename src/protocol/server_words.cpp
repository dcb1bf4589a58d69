#include "protocol/server_words.h"

namespace corvane::protocol {

std::string_view wordAt(std::string_view line, int n)
{
    std::size_t at = 0;
    for (int k = 0; k < n; ++k) {
        at = line.find(' ', at);
        if (at == std::string_view::npos)
            return {};
        ++at;
    }
    const std::size_t end = line.find(' ', at);
    return line.substr(at, end == std::string_view::npos ? line.size() - at : end - at);
}

} // namespace corvane::protocol
