#include "protocol/framing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::protocol {
namespace {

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

    std::vector<std::string> frameBytewise(const std::string& input)
    {
        StreamFramer framer;
        Recorder r;
        for (char c : input)
            framer.feed(std::string_view(&c, 1), r);
        return r.out;
    }

    const std::string Y = "\x19";

    struct Case {
        const char* name;
        std::string input;
        std::vector<std::string> expected;
    };

    TEST(StreamFramer, CutsFramesAndLinesTheSameWayInAnyChunking)
    {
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
        const std::string longLine(StreamFramer::kMaxHeld + 10, 'x');
        const auto cases = std::vector<Case> {
            { "at the newline", longLine + "\nnext\n", { "L:next" } },
            { "at a frame start", longLine + Y + "(1 a" + Y + ")",
                { "F:" + Y + "(1 a" + Y + ")" } },
        };
        for (const Case& c : cases)
            EXPECT_EQ(frameWhole(c.input), c.expected) << c.name;
    }

    TEST(StreamFramer, OverLongFrameIsDroppedWholeNeverCut)
    {
        const std::string body(StreamFramer::kMaxHeld, 'x');
        // "\x19(" inside the frame opens a field, so only the frame's end resynchronises.
        const std::string input
            = Y + "(31 " + body + Y + "(z" + Y + ")after\n" + Y + "(2 b" + Y + ")";
        EXPECT_EQ(frameWhole(input),
            (std::vector<std::string> { "L:after", "F:" + Y + "(2 b" + Y + ")" }));
    }

    TEST(StreamFramer, HoldsNoMoreThanItsLimitAndResetForgetsAHalfFrame)
    {
        StreamFramer framer;
        Recorder r;
        framer.feed(std::string(StreamFramer::kMaxHeld * 3, 'x'), r);
        EXPECT_LE(framer.held(), StreamFramer::kMaxHeld);

        framer.reset();
        framer.feed(Y + "(1 half", r);
        framer.reset();
        framer.feed("fresh\n", r);
        EXPECT_EQ(r.out, (std::vector<std::string> { "L:fresh" }));
    }

} // namespace
} // namespace corvane::protocol
