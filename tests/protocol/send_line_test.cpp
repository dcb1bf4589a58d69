/*
 * Checks how typed text becomes one line for the server: it ends at the first line break, loses
 * its control characters, is cut to 999 bytes and then gets a newline.
 */
#include "protocol/send_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::protocol {
namespace {

    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };

    TEST(PrepareLine, OneLineWithoutControlCharactersAndAtMost999Bytes)
    {
        const std::string long1200(1200, 'a');
        // 998 ASCII bytes then a two-byte character: the cut must not split it.
        const std::string nearLimit = std::string(998, 'b') + "\xc3\xa9" + "tail";
        // The control-character text is split in two literals because a hex escape takes in the
        // hex digits after it, here c and d. The limit leaves out the newline: 998 bytes and a
        // two-byte character shrink to 998, while 997 and the same character fit whole.
        const std::vector<Case> cases = {
            { "newline added", "tell friend hi", "tell friend hi\n" },
            { "newline kept", "tell friend hi\n", "tell friend hi\n" },
            { "text after the first line break is not sent", "first\nsecond\n", "first\n" },
            { "carriage return and other controls removed",
                "a\rb\x19"
                "cd\x7f",
                "abcd\n" },
            { "a typed tab is a blank", "tell bob\thi\tthere", "tell bob hi there\n" },
            { "empty text is an empty line", "", "\n" },
            { "1200 bytes cut to 999", long1200, std::string(999, 'a') + "\n" },
            { "cut never splits a character", nearLimit, std::string(998, 'b') + "\n" },
            { "exactly 999 bytes kept", std::string(997, 'c') + "\xc3\xa9",
                std::string(997, 'c') + "\xc3\xa9\n" },
        };
        for (const Case& c : cases)
            EXPECT_EQ(prepareLine(c.text), c.expected) << c.name;
    }

} // namespace
} // namespace corvane::protocol
