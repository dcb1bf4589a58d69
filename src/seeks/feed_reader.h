// Reads an RSS or Atom feed into records, one per item ("item" in RSS, "entry" in Atom). A
// record maps an element name ("title", "link:full", "dc:creator" ...) to the trimmed text of
// that element, and a media element's name ("media:thumbnail", "media:content") to its "url"
// attribute. A text is filed under the element that ends around it; text of blanks alone and
// anything outside the items is ignored. Depth, record count and text length are bounded.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::seeks {

using FeedRecord = std::map<std::string, std::string>;

struct FeedParse {
    // In document order; an item cut off by an error is kept with what it had.
    std::vector<FeedRecord> records;
    // The whole document was read and well formed.
    bool complete = false;
};

inline constexpr std::size_t kMaxFeedRecords = 500;
inline constexpr std::size_t kMaxFeedDepth = 64;
inline constexpr std::size_t kMaxFeedTextBytes = 16 * 1024;

FeedParse readFeed(std::string_view document);

} // namespace corvane::seeks
