// libFuzzer target: readFeed on arbitrary documents. Every stored text must respect the length
// cap and be non-blank, and no more records than the cap may come out.
#include "seeks/feed_reader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace corvane::seeks;
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    const FeedParse parse = readFeed(document);
    if (parse.records.size() > kMaxFeedRecords)
        std::abort();
    for (const FeedRecord& record : parse.records) {
        for (const auto& [name, text] : record) {
            if (text.empty() || text.size() > kMaxFeedTextBytes || name.empty())
                std::abort();
            const char first = text.front();
            const char last = text.back();
            if (first == ' ' || first == '\n' || last == ' ' || last == '\n')
                std::abort();
        }
    }
    return 0;
}
