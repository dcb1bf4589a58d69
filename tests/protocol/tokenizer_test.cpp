/*
 * Feeds framed text to tokenizeDatagram() and compares the status, the leading number and the
 * fields. One test walks a table of field forms and rejections; the other checks a very long field
 * list and reading beyond its end.
 */
#include "protocol/tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::protocol {
namespace {

    const std::string Y = "\x19";
    // Wraps the content in the opening and closing marker pairs, two bytes each: frame("152") is
    // seven bytes long.
    std::string frame(const std::string& content)
    {
        return Y + "(" + content + Y + ")";
    }

    // A number of -1 means that the exact value is not compared, just that it is above 255.
    struct Case {
        const char* name;
        std::string input;
        TokenStatus status;
        int number;
        std::vector<std::string> fields;
    };

    TEST(TokenizeDatagram, FieldsAndRejections)
    {
        // The first space ends the number, so in "0  tester" the second one ends an empty field,
        // while later runs of spaces collapse. An unclosed brace, paren or quote is Malformed, but
        // an unclosed marker-paren is Dropped. A quoted field may end with the content on a lone
        // marker, without its brace. Four bytes of markers with nothing between them are not a
        // datagram.
        const std::vector<Case> cases = {
            { "plain words", frame("31 friend {} hi 1"), TokenStatus::Ok, 31,
                { "friend", "", "hi", "1" } },
            { "quoted field keeps spaces and newlines", frame("28 1 me " + Y + "{a b\nc" + Y + "}"),
                TokenStatus::Ok, 28, { "1", "me", "a b\nc" } },
            { "marker-paren field", frame("86 " + Y + "(x y" + Y + ") z"), TokenStatus::Ok, 86,
                { "x y", "z" } },
            { "parenthesised field", frame("26 (a b) c"), TokenStatus::Ok, 26, { "a b", "c" } },
            { "empty quoted field", frame("86 " + Y + "{" + Y + "} x"), TokenStatus::Ok, 86,
                { "", "x" } },
            { "two spaces give an empty first field", frame("0  tester"), TokenStatus::Ok, 0,
                { "", "tester" } },
            { "runs of later spaces give nothing", frame("24 7   e2e4"), TokenStatus::Ok, 24,
                { "7", "e2e4" } },
            { "no space: no fields", frame("152"), TokenStatus::Ok, 152, {} },
            { "quoted field ending the content", frame("83 bot " + Y + "{t" + Y), TokenStatus::Ok,
                83, { "bot", "t" } },
            { "unclosed brace", frame("31 {never"), TokenStatus::Malformed, 0, {} },
            { "unclosed paren", frame("31 (never"), TokenStatus::Malformed, 0, {} },
            { "unclosed quote", frame("31 " + Y + "{never"), TokenStatus::Malformed, 0, {} },
            { "unclosed marker-paren is dropped", frame("31 " + Y + "(never"), TokenStatus::Dropped,
                0, {} },
            { "no number", frame("x 1"), TokenStatus::NotADatagram, 0, {} },
            { "sign is not a number", frame("-1 a"), TokenStatus::NotADatagram, 0, {} },
            { "shorter than its markers", Y + "(" + Y + ")", TokenStatus::NotADatagram, 0, {} },
            { "not closed by the markers", Y + "(1 a)", TokenStatus::NotADatagram, 0, {} },
            { "huge number stays positive", frame("99999999999999 a"), TokenStatus::Ok, -1,
                { "a" } },
        };
        for (const Case& c : cases) {
            Datagram d;
            const TokenStatus status = tokenizeDatagram(c.input, d);
            EXPECT_EQ(status, c.status) << c.name;
            // For the other statuses the number and fields in the row are fillers, and the
            // datagram's contents are not checked.
            if (status != TokenStatus::Ok)
                continue;
            // Copied into strings so that the whole list can be compared with the expected one in
            // a single step.
            std::vector<std::string> fields(d.fields.begin(), d.fields.end());
            EXPECT_EQ(fields, c.fields) << c.name;
            if (c.number >= 0)
                EXPECT_EQ(d.number, c.number) << c.name;
            else
                EXPECT_GT(d.number, 255) << c.name;
        }
    }

    TEST(TokenizeDatagram, FieldsPastTheEndReadAsEmptyAndThereIsNoFieldLimit)
    {
        // Builds "73 f f f ..." with one field per round, hence 3000 fields; index 5000 lies well
        // past the last and must read as an empty string.
        std::string content = "73";
        for (int i = 0; i < 3000; ++i)
            content += " f";
        Datagram d;
        ASSERT_EQ(tokenizeDatagram(frame(content), d), TokenStatus::Ok);
        EXPECT_EQ(d.count(), 3000u);
        EXPECT_EQ(d.field(5000), "");
    }

} // namespace
} // namespace corvane::protocol
