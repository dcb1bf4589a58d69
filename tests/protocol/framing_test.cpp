/*
 * Pins down how StreamFramer splits a byte stream into datagram frames and text lines, and what it
 * gives up when either grows too long. A Recorder takes the callbacks into one list, so a
 * comparison covers content, kind and order at once. The same input goes in whole, byte by byte or
 * in chunks with the same result expected, because the framer carries its half-read state from one
 * feed to the next. A line past the limit is lost altogether, while a frame past its limit is cut
 * and still delivered. Cut frames are also given to tokenizeDatagram to show that they still
 * parse.
 */
#include "protocol/framing.h"

#include "protocol/tokenizer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace corvane::protocol {
namespace {

    // Copies each view into a string, so the record does not depend on how long the viewed bytes
    // live. The prefixes F: and L: tell which callback ran.
    struct Recorder : FrameSink {
        std::vector<std::string> out;
        void onFrame(std::string_view frame) override { out.push_back("F:" + std::string(frame)); }
        void onLine(std::string_view line) override { out.push_back("L:" + std::string(line)); }
    };

    std::vector<std::string> frameWhole(const std::string& input)
    {
        StreamFramer framer;
        Recorder r;
        framer.feed(input, r);
        return r.out;
    }

    // Puts a feed boundary between any two bytes, including between a marker and the bracket after
    // it. The framer is new for each call, so nothing carries over from an earlier case.
    std::vector<std::string> frameBytewise(const std::string& input)
    {
        StreamFramer framer;
        Recorder r;
        for (char c : input)
            framer.feed(std::string_view(&c, 1), r);
        return r.out;
    }

    // Kept apart as a string of its own because a hex escape swallows the hex digits that follow
    // it; a literal "\x19" directly before an "a" would be read as one longer escape.
    const std::string Y = "\x19";

    struct Case {
        const char* name;
        std::string input;
        std::vector<std::string> expected;
    };

    TEST(StreamFramer, CutsFramesAndLinesTheSameWayInAnyChunking)
    {
        // In the second case the empty line and "x" are too short to be delivered, so "ab" alone
        // arrives. Text cut off by a frame needs no newline to count as a line, and it must come
        // out before that frame.
        const std::vector<Case> cases = {
            { "datagram", Y + "(31 a b" + Y + ")", { "F:" + Y + "(31 a b" + Y + ")" } },
            { "lines need two characters", "\nx\nab\n", { "L:ab" } },
            { "carriage returns are not part of a line", "\rhello\r\n", { "L:hello" } },
            { "prompt alone at the start is dropped", "aics% " + Y + "(0 me" + Y + ")",
                { "F:" + Y + "(0 me" + Y + ")" } },
            { "prompt after other text is text", "xaics% \n", { "L:xaics% " } },
            { "text before a frame is flushed as a line", "stray text" + Y + "(1 a" + Y + ")",
                { "L:stray text", "F:" + Y + "(1 a" + Y + ")" } },
            { "R-text before a frame is also flushed", "Reading" + Y + "(1 a" + Y + ")",
                { "L:Reading", "F:" + Y + "(1 a" + Y + ")" } },
            { "newline inside a frame belongs to it", Y + "(31 " + Y + "{a\nb" + Y + "}" + Y + ")",
                { "F:" + Y + "(31 " + Y + "{a\nb" + Y + "}" + Y + ")" } },
            { "bytes of 0x80 and above are kept",
                "Gr\xfc\xdf"
                "e\n",
                { "L:Gr\xfc\xdf"
                  "e" } },
            { "a lone marker opens no frame", Y + "xy\n", { "L:xy" } },
            { "marker pair closing at once is a frame of four", Y + "(" + Y + ")",
                { "F:" + Y + "(" + Y + ")" } },
        };
        for (const Case& c : cases) {
            EXPECT_EQ(frameWhole(c.input), c.expected) << c.name;
            EXPECT_EQ(frameBytewise(c.input), c.expected) << c.name << " (bytewise)";
        }
    }

    TEST(StreamFramer, OverLongLineIsDroppedAndTheStreamResynchronises)
    {
        // Ten bytes past the limit, so the line is given up before its end is seen. Either a
        // newline or the start of a frame ends the skipping, and the frame itself must not be lost
        // with the line.
        const std::string longLine(StreamFramer::kMaxHeld + 10, 'x');
        const auto cases = std::vector<Case> {
            { "at the newline", longLine + "\nnext\n", { "L:next" } },
            { "at a frame start", longLine + Y + "(1 a" + Y + ")",
                { "F:" + Y + "(1 a" + Y + ")" } },
        };
        for (const Case& c : cases)
            EXPECT_EQ(frameWhole(c.input), c.expected) << c.name;
    }

    TEST(StreamFramer, FrameOfAnyLengthIsHandedOnWithItsFirstContentBytes)
    {
        const std::size_t keep = StreamFramer::kMaxFrameContent;
        // Content of `length` bytes: the number, then digits that tell each byte's place.
        auto content = [](std::size_t length) {
            // The byte at index i is the digit i % 10, so ten bytes read "31 3456789". A cut in
            // the wrong place or a dropped byte therefore changes the text. The final substr
            // matters just for lengths under three.
            std::string text = "31 ";
            while (text.size() < length)
                text += std::to_string(text.size() % 10);
            return text.substr(0, length);
        };
        auto frame = [](const std::string& inside) { return Y + "(" + inside + Y + ")"; };
        struct LengthCase {
            const char* name;
            std::string input;
            std::string expected;
        };
        // In the third case two markers stand before the closing bracket. The second one must
        // still be seen as the start of the frame's end, or the text after it would be swallowed.
        const std::vector<LengthCase> cases = {
            { "at the limit it passes whole", frame(content(keep)), frame(content(keep)) },
            { "one byte more is cut", frame(content(keep + 1)), frame(content(keep)) },
            { "a marker as the last content byte", frame(content(keep + 1) + Y),
                frame(content(keep)) },
            { "60 KB", frame(content(60000)), frame(content(keep)) },
            // "\x19(" inside the tail opens a field, so only the frame's end resynchronises.
            { "200 KB with markers in its tail", frame(content(200000) + Y + "(z"),
                frame(content(keep)) },
        };
        for (const auto& c : cases) {
            // The line behind the frame shows that the dropped tail ends exactly at the frame's
            // closing pair: no byte of the tail may show up in front of "after".
            const std::string input = c.input + "after\n";
            const std::vector<std::string> expected = { "F:" + c.expected, "L:after" };
            EXPECT_EQ(frameWhole(input), expected) << c.name;
            StreamFramer framer;
            Recorder r;
            std::size_t mostHeld = 0;
            // Feeding in pieces lets the held amount be sampled on the way. The 200 KB input takes
            // 258 feeds, and the framer may hold no more than kMaxFrame after any of them.
            for (std::size_t at = 0; at < input.size(); at += 777) {
                framer.feed(std::string_view(input).substr(at, 777), r);
                mostHeld = std::max(mostHeld, framer.held());
            }
            EXPECT_EQ(r.out, expected) << c.name << " (in chunks)";
            EXPECT_LE(mostHeld, StreamFramer::kMaxFrame) << c.name;
        }
        // The "x" line is below the two-character minimum, so the frame is the one entry expected.
        EXPECT_EQ(frameBytewise(frame(content(keep + 7)) + "x\n"),
            (std::vector<std::string> { "F:" + frame(content(keep)) }))
            << "bytewise";
    }

    // A cut that falls inside a field closes it, so the kept part reads as the datagram it
    // began: its fields up to the cut one, that one cut short. A cut between fields or just
    // after a quoted field's closing marker adds nothing.
    TEST(StreamFramer, ACutInsideAFieldClosesIt)
    {
        const std::size_t keep = StreamFramer::kMaxFrameContent;
        struct CutCase {
            const char* name;
            std::string opener;
            std::string closer; // the closer the cut frame ends its last field with
        };
        const CutCase cases[] = {
            { "quoted", Y + "{", Y + "}" },
            { "marker-parenthesised", Y + "(", Y + ")" },
            { "braced", "{", "}" },
            { "parenthesised", "(", ")" },
            { "plain word", "", "" },
        };
        for (const CutCase& c : cases) {
            const std::string head = "31 bob {} " + c.opener;
            // Fills the content to exactly the limit. "31 bob {} " takes 10 bytes and a marked
            // opener 2 more, so that field keeps keep - 12 bytes of x and the cut falls inside it.
            const std::string kept = head + std::string(keep - head.size(), 'x');
            // The server's own closer of a "\x19(" field would end the frame for the framer.
            const std::string sent = c.closer == Y + ")" ? "" : c.closer;
            // The first tail is long and has another field behind the closed one; the second runs
            // just one x past the limit. Both must give the same frame, so the result cannot
            // depend on how much was dropped.
            for (const std::string& tail :
                { std::string(30000, 'x') + sent + " 1", std::string(1, 'x') + sent }) {
                const std::string input = Y + "(" + kept + tail + Y + ")after\n";
                const std::vector<std::string> expected
                    = { "F:" + Y + "(" + kept + c.closer + Y + ")", "L:after" };
                EXPECT_EQ(frameWhole(input), expected) << c.name;
                EXPECT_EQ(frameBytewise(input), expected) << c.name << " (bytewise)";
                // Takes off the Recorder's "F:" to get back the bare frame.
                const std::string cutFrame = expected[0].substr(2);
                Datagram datagram;
                ASSERT_EQ(tokenizeDatagram(cutFrame, datagram), TokenStatus::Ok) << c.name;
                // The leading 31 is not counted as a field: bob, the empty braces and the cut
                // field make three. A wrong count ends the test here, before field 2 is read.
                ASSERT_EQ(datagram.count(), 3u) << c.name;
                EXPECT_EQ(datagram.field(2), std::string(keep - head.size(), 'x')) << c.name;
            }
        }
        // The cut falls right after a quoted field's closing marker: that field is whole.
        const std::string closedAtCut
            = "31 bob {} " + Y + "{" + std::string(keep - 12 - 1, 'x') + Y;
        // 10 bytes of head, 2 of opener, keep - 13 of x and the marker add up to keep, which makes
        // the closing brace the first byte dropped.
        ASSERT_EQ(closedAtCut.size(), keep);
        EXPECT_EQ(frameWhole(Y + "(" + closedAtCut + "} 1" + std::string(9000, 'z') + Y + ")"),
            (std::vector<std::string> { "F:" + Y + "(" + closedAtCut + Y + ")" }));
    }

    TEST(StreamFramer, HoldsNoMoreThanItsLimitAndResetForgetsAHalfFrame)
    {
        StreamFramer framer;
        Recorder r;
        // One feed of three times the limit, without a newline: the bound must hold within a
        // single large chunk too.
        framer.feed(std::string(StreamFramer::kMaxHeld * 3, 'x'), r);
        EXPECT_LE(framer.held(), StreamFramer::kMaxHeld);

        framer.reset();
        framer.feed(Y + "(1 half", r);
        // Without this reset "fresh" and its newline would become content of the open frame, and
        // no line would come out.
        framer.reset();
        framer.feed("fresh\n", r);
        // The single entry also shows that the first reset ended the skipping of the over-long
        // line, and that neither it nor the half frame was delivered.
        EXPECT_EQ(r.out, (std::vector<std::string> { "L:fresh" }));
    }

} // namespace
} // namespace corvane::protocol
