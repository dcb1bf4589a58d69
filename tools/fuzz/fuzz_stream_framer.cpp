// libFuzzer target: StreamFramer on arbitrary bytes fed in two different chunkings. Both must
// give the same frames and lines, every frame must carry its markers, and the buffer must stay
// within its limit.
#include "protocol/framing.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Recorder : corvane::protocol::FrameSink {
    std::vector<std::string> out;
    void onFrame(std::string_view frame) override
    {
        if (frame.size() < 4 || frame[0] != '\x19' || frame[1] != '(' || frame.back() != ')')
            std::abort();
        out.push_back("F" + std::string(frame));
    }
    void onLine(std::string_view line) override { out.push_back("L" + std::string(line)); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    corvane::protocol::StreamFramer whole;
    corvane::protocol::StreamFramer bytewise;
    Recorder a;
    Recorder b;
    whole.feed(bytes, a);
    for (char c : bytes) {
        bytewise.feed(std::string_view(&c, 1), b);
        if (bytewise.held() > corvane::protocol::StreamFramer::kMaxHeld)
            std::abort();
    }
    if (a.out != b.out)
        std::abort();
    return 0;
}
