/*
 * Feeds whole documents to readFeed and compares the records it returns, each a map from element
 * name to text. Two stored samples cover ordinary RSS and Atom; short inline documents cover
 * nesting, broken markup and the size limits. Besides the records, the result has a complete flag,
 * which turns false when reading stops early, while records begun before that point are kept. A
 * caller can thus show part of a damaged feed.
 */
#include "seeks/feed_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace corvane::seeks {
namespace {

    // Reads in binary mode so the bytes reach the parser unchanged. A file that can't be opened
    // gives an empty string, which readFeed reports as incomplete with no records, so the test
    // fails at its first checks.
    std::string fixture(const char* name)
    {
        std::ifstream in(std::string(CORVANE_TEST_DATA) + "/" + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TEST(FeedReader, RssItemsBecomeRecordsInOrder)
    {
        const FeedParse parse = readFeed(fixture("rss_videos.xml"));
        EXPECT_TRUE(parse.complete);
        ASSERT_EQ(parse.records.size(), 3u);
        // Keys are the element names with their prefix, so link:full and link:preview stay
        // separate entries. The description keeps its markup as plain characters.
        const FeedRecord first {
            { "title", "Rook endings & the Lucena position" },
            { "description", "Build a <b>bridge</b>." },
            { "link:full", "https://www.daz.example/videos/full/1.mp4" },
            { "link:preview", "https://www.daz.example/videos/preview/1.mp4" },
            { "img", "https://media.www.daz.example/thumbs/1.jpg" },
            { "dc:creator", "Coach One" },
            { "media:thumbnail", "https://media.www.daz.example/thumbs/1-small.jpg" },
        };
        EXPECT_EQ(parse.records[0], first);
        // Nothing carries over from the item before, and the channel's own texts are not read.
        const FeedRecord second { { "title", "Opening traps" },
            { "link:full", "https://www.daz.example/videos/full/2.mp4" },
            { "link:preview", "https://www.daz.example/videos/preview/2.mp4" } };
        EXPECT_EQ(parse.records[1], second);
        // Blank text is no value: the description of the third item is absent, not empty.
        const FeedRecord third { { "title", "Caf\xc3\xa9 chess \xe2\x99\x94" },
            { "img", "https://media.www.daz.example/thumbs/3.jpg" } };
        EXPECT_EQ(parse.records[2], third);
    }

    TEST(FeedReader, AtomEntriesAndMediaContent)
    {
        const FeedParse parse = readFeed(fixture("atom_videos.xml"));
        EXPECT_TRUE(parse.complete);
        ASSERT_EQ(parse.records.size(), 2u);
        EXPECT_EQ(parse.records[0],
            (FeedRecord { { "title", "First entry" }, { "authors", "A. Writer" },
                { "media:content", "https://www.daz.example/videos/a.mp4" } }));
        EXPECT_EQ(parse.records[1], (FeedRecord { { "title", "Second entry" } }));
    }

    // Text gathers per open element and is stored when that element ends. In a title holding "a"
    // and then an img holding "b", the img ends first and takes only "b"; the title still has its
    // "a" when its own end tag arrives.
    TEST(FeedReader, TextIsFiledUnderTheElementThatEndsAroundIt)
    {
        struct Case {
            const char* name;
            std::string_view document;
            std::vector<FeedRecord> records;
            bool complete;
        };
        // In the expected records, { {} } means one record without fields and {} means no records.
        // An item counts as soon as its start tag is read, so an item that breaks off early still
        // leaves an empty record.
        const Case cases[] = {
            { "no items", "<rss><channel><title>x</title></channel></rss>", {}, true },
            { "kept text before a child", "<r><item><title>a<img>b</img></title></item></r>",
                { { { "title", "a" }, { "img", "b" } } }, true },
            { "text on both sides of an entity", "<r><item><title>a &amp; b</title></item></r>",
                { { { "title", "a & b" } } }, true },
            { "names compare with their case", "<r><item><Title>x</Title></item></r>", { {} },
                true },
            { "later media replaces earlier",
                "<r><item><media:thumbnail url='1'/>"
                "<media:thumbnail url='2'/></item></r>",
                { { { "media:thumbnail", "2" } } }, true },
            { "media without url", "<r><item><media:content/></item></r>", { {} }, true },
            { "text after the items", "<r><item><title>a</title></item><title>b</title></r>",
                { { { "title", "a" } } }, true },
            { "broken off inside an item", "<r><item><title>a</title><item><title>b",
                { { { "title", "a" } }, {} }, false },
            { "end tag of another element", "<r><item><title>a</item></r>", { {} }, false },
            { "entity trick", "<!DOCTYPE r [<!ENTITY x \"boom\">]><r><item><title>&x;</title>",
                { {} }, false },
            { "empty document", "", {}, false },
        };
        for (const Case& c : cases) {
            const FeedParse parse = readFeed(c.document);
            EXPECT_EQ(parse.records, c.records) << c.name;
            EXPECT_EQ(parse.complete, c.complete) << c.name;
        }
    }

    TEST(FeedReader, LinksAreReadAsTextWhateverTheirScheme)
    {
        // The reader keeps what the feed says; the video list decides what it opens.
        const FeedParse parse = readFeed("<r><item><link:full>javascript:alert(1)</link:full>"
                                         "<img>file:///etc/passwd</img></item></r>");
        ASSERT_EQ(parse.records.size(), 1u);
        EXPECT_EQ(parse.records[0].at("link:full"), "javascript:alert(1)");
        EXPECT_EQ(parse.records[0].at("img"), "file:///etc/passwd");
    }

    TEST(FeedReader, HostileSizesAreBounded)
    {
        // Text over the cap is shortened rather than rejected: five times the limit goes in and
        // exactly kMaxFeedTextBytes come out.
        const std::string huge(5 * kMaxFeedTextBytes, 'x');
        FeedParse parse = readFeed("<r><item><title>" + huge + "</title></item></r>");
        ASSERT_EQ(parse.records.size(), 1u);
        EXPECT_EQ(parse.records[0].at("title").size(), kMaxFeedTextBytes);

        // A cut at the cap never splits a character.
        const std::string accents(kMaxFeedTextBytes, 'a');
        // One "a" fewer than the cap plus a two-byte character makes one byte too many. Cutting
        // exactly at the cap would keep half the character, so the whole character goes and the
        // size ends one below the cap.
        parse = readFeed("<r><item><title>" + accents.substr(1) + "\xc3\xa9</title></item></r>");
        EXPECT_EQ(parse.records[0].at("title").size(), kMaxFeedTextBytes - 1);

        std::string deep = "<r><item>";
        // With r and item already open, these tags take the nesting past kMaxFeedDepth. The record
        // begun before the limit survives.
        for (std::size_t i = 0; i < kMaxFeedDepth; ++i)
            deep += "<d>";
        parse = readFeed(deep);
        EXPECT_FALSE(parse.complete);
        EXPECT_EQ(parse.records.size(), 1u);

        std::string many = "<r>";
        // Ten items over the limit are dropped, and complete turns false although the document is
        // well formed, which tells the caller that the list was cut.
        for (std::size_t i = 0; i < kMaxFeedRecords + 10; ++i)
            many += "<item><title>t</title></item>";
        parse = readFeed(many + "</r>");
        EXPECT_EQ(parse.records.size(), kMaxFeedRecords);
        EXPECT_FALSE(parse.complete);
    }

} // namespace
} // namespace corvane::seeks
