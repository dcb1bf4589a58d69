// One level-2 datagram as the tokenizer cut it: its number and its fields in order. Fields view
// the frame they came from. Reading a field the server did not send gives the empty text, so
// handlers never index past the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::protocol {

struct Datagram {
    int number = 0;
    std::vector<std::string_view> fields;

    std::string_view field(std::size_t k) const { return k < fields.size() ? fields[k] : ""; }
    // A copy of field k, for what a handler keeps after the datagram is gone.
    std::string text(std::size_t k) const { return std::string(field(k)); }
    std::size_t count() const { return fields.size(); }
};

} // namespace corvane::protocol
