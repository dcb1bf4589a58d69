/*
 * Turns short documents into one-line token traces and compares them with the expected text, so
 * order, names, attributes and decoded characters are checked together. tokensOf pulls tokens from
 * XmlTokenizer until it reports an end or an error. Error cases show what was delivered before the
 * fault, since the trace keeps the earlier tokens. A last test runs a very long chain of comments.
 */
#include "seeks/feed_xml_tokenizer.h"

#include <gtest/gtest.h>

namespace corvane::seeks {
namespace {

    // The tokens as one line: S(name a=v) for a start tag (S/ when self-closing), E(name),
    // T(text), X at an error; End is the end of the line.
    std::string tokensOf(std::string_view document)
    {
        XmlTokenizer tokenizer(document);
        std::string line;
        // The bound keeps a tokenizer that never reaches its end from hanging the test; the trace
        // then ends in "..." and matches no expected line. Skipped comments produce no token and
        // so do not use up the bound.
        for (int i = 0; i < 100; ++i) {
            const XmlToken token = tokenizer.next();
            switch (token.kind) {
            case XmlToken::Kind::StartElement:
                line += token.selfClosing ? "S/(" : "S(";
                line += token.name;
                for (const auto& a : token.attributes)
                    line += " " + a.name + "=" + a.value;
                line += ")";
                break;
            case XmlToken::Kind::EndElement:
                line += "E(" + token.name + ")";
                break;
            case XmlToken::Kind::Text:
                line += "T(" + token.text + ")";
                break;
            case XmlToken::Kind::Error:
                return line + "X";
            case XmlToken::Kind::End:
                return line;
            }
        }
        return line + "...";
    }

    TEST(FeedXmlTokenizer, Tokens)
    {
        struct Case {
            const char* name;
            std::string_view document;
            std::string tokens;
        };
        // A token appears only once it has been read whole. An attribute fault in the first tag
        // thus gives X alone, and "fish & chips" gives no T for the part before the ampersand.
        const Case cases[] = {
            { "nested with text", "<a><b>x</b></a>", "S(a)S(b)T(x)E(b)E(a)" },
            { "attributes in both quotes", "<m:t url=\"u&amp;1\" k='v'/>", "S/(m:t url=u&1 k=v)" },
            { "predefined entities", "<a>&lt;&gt;&amp;&quot;&apos;</a>", "S(a)T(<>&\"')E(a)" },
            { "character references", "<a>&#65;&#x263A;</a>", "S(a)T(A\xe2\x98\xba)E(a)" },
            { "CDATA is text", "<a><![CDATA[<b>&amp;]]></a>", "S(a)T(<b>&amp;)E(a)" },
            { "comments and instructions skipped", "<?xml version='1.0'?><!-- c --><a/>", "S/(a)" },
            { "doctype with its subset skipped", "<!DOCTYPE r [<!ENTITY e \"]>\">]><r/>", "S/(r)" },
            { "declared entity not expanded",
                "<!DOCTYPE r [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;\">]><r>&lol2;</r>",
                "S(r)X" },
            { "unknown entity", "<a>&nbsp;</a>", "S(a)X" },
            { "NUL reference", "<a>&#0;</a>", "S(a)X" },
            { "surrogate reference", "<a>&#xD800;</a>", "S(a)X" },
            { "past the last code point", "<a>&#x110000;</a>", "S(a)X" },
            { "bare ampersand", "<a>fish & chips</a>", "S(a)X" },
            { "unclosed tag", "<a><b", "S(a)X" },
            { "unclosed comment", "<a><!-- x", "S(a)X" },
            { "unclosed CDATA", "<a><![CDATA[x", "S(a)X" },
            { "attribute without quotes", "<a href=x>", "X" },
            { "attribute without a blank before it", "<a x='1'y='2'>", "X" },
            { "less-than in an attribute", "<a x='<'>", "X" },
            { "empty end tag", "<a></>", "S(a)X" },
            { "no name", "< a>", "X" },
        };
        for (const Case& c : cases)
            EXPECT_EQ(tokensOf(c.document), c.tokens) << c.name;
    }

    // The 200000 comments are passed over within a single call to next. If each one cost a nested
    // call, the stack could run out before the a element.
    TEST(FeedXmlTokenizer, ManyCommentsInARowAreSkippedWithoutRecursion)
    {
        std::string document;
        for (int i = 0; i < 200000; ++i)
            document += "<!---->";
        document += "<a/>";
        // "<!---->" is the shortest comment, with nothing between its opening and closing marks.
        EXPECT_EQ(tokensOf(document), "S/(a)");
    }

} // namespace
} // namespace corvane::seeks
