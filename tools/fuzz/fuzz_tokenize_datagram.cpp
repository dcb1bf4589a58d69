// libFuzzer target: tokenizeDatagram on arbitrary frames. Every field must lie inside the frame.
#include "protocol/tokenizer.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view frame(reinterpret_cast<const char*>(data), size);
    corvane::protocol::Datagram datagram;
    if (corvane::protocol::tokenizeDatagram(frame, datagram) != corvane::protocol::TokenStatus::Ok)
        return 0;
    for (std::string_view field : datagram.fields) {
        if (field.data() < frame.data()
            || field.data() + field.size() > frame.data() + frame.size())
            std::abort();
    }
    return 0;
}
