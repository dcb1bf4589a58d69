// The server addresses typed in the Settings tab: what is stored, what is refused, and what the
// next connect reads. Keys and placeholder defaults are written out literally.
#include "settings/server_address.h"

#include "platform/user_defaults.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane::settings {
namespace {

    using Field = ServerAddressField;
    using Refusal = ServerAddressRefusal;

    // A changed key would leave a value stored under the old one unread, so keys are compared as
    // well as texts.
    TEST(ServerAddress, NothingStoredReadsAsThePlaceholders)
    {
        struct Row {
            const char* name;
            Field field;
            const char* key;
            const char* text;
        };
        const Row rows[] = {
            { "plain domain", Field::PlainDomain, "ServerPlainDomain", "daz.example" },
            { "plain port", Field::PlainPort, "ServerPlainPort", "5000" },
            { "main host", Field::MainHost, "ServerMainHost", "main.daz.example" },
            { "main port", Field::MainPort, "ServerMainPort", "443" },
            { "secondary host", Field::SecondaryHost, "ServerSecondaryHost",
                "secondary.daz.example" },
            { "secondary port", Field::SecondaryPort, "ServerSecondaryPort", "5000" },
        };
        // The store is const, so the reads below can't depend on the placeholders being written
        // into it first.
        const platform::MemoryUserDefaults defaults;
        for (const auto& row : rows) {
            EXPECT_EQ(serverAddressSetting(row.field).key, row.key) << row.name;
            EXPECT_EQ(serverAddressText(defaults, row.field), row.text) << row.name;
        }
        // The same setting as a number: the text "443" becomes 443.
        EXPECT_EQ(serverPort(defaults, Field::MainPort), 443);
    }

    TEST(ServerAddress, TypedValuesAreStoredOrRefused)
    {
        struct Row {
            const char* name;
            Field field;
            std::string typed;
            std::optional<Refusal> refusal;
            // What the field reads afterwards; the earlier value when refused.
            const char* stored;
        };
        // The longest part a host name may have; one more letter gives the "part too long" row,
        // whose 72 characters in all are well within the limit for the whole name.
        const std::string label(63, 'a');
        // Three parts of 63, three dots and a last part of 61 make 189 + 3 + 61 = 253 characters.
        // One more letter gives 254 and HostTooLong, though the last part is then only 62. This
        // string must outlive the table, because a row keeps its c_str() pointer.
        const std::string longest = label + "." + label + "." + label + "." + label.substr(2);
        const Row rows[] = {
            { "host", Field::MainHost, "chess.test.example", std::nullopt, "chess.test.example" },
            { "address as host", Field::PlainDomain, "127.0.0.1", std::nullopt, "127.0.0.1" },
            { "blanks around a host dropped", Field::SecondaryHost, "  host.example \t",
                std::nullopt, "host.example" },
            { "longest host", Field::PlainDomain, longest, std::nullopt, longest.c_str() },
            { "empty host", Field::MainHost, "", Refusal::EmptyHost, "earlier.example" },
            { "only blanks", Field::MainHost, "   ", Refusal::EmptyHost, "earlier.example" },
            { "blank inside", Field::MainHost, "bad host", Refusal::HostWithBlankOrControl,
                "earlier.example" },
            { "control inside", Field::MainHost, std::string("bad\x01host"),
                Refusal::HostWithBlankOrControl, "earlier.example" },
            { "delete inside", Field::MainHost, "bad\x7fhost", Refusal::HostWithBlankOrControl,
                "earlier.example" },
            { "host too long", Field::MainHost, longest + "a", Refusal::HostTooLong,
                "earlier.example" },
            { "final dot", Field::MainHost, "chess.example.", std::nullopt, "chess.example." },
            { "IPv6 address", Field::MainHost, "::1", std::nullopt, "::1" },
            { "port glued on", Field::MainHost, "127.0.0.1:5000", Refusal::HostWithPort,
                "earlier.example" },
            { "path", Field::MainHost, "/etc/passwd", Refusal::HostWithOtherCharacter,
                "earlier.example" },
            { "format text", Field::MainHost, "%s%n", Refusal::HostWithOtherCharacter,
                "earlier.example" },
            { "right-to-left override", Field::MainHost, "evil\u202e.example",
                Refusal::HostWithOtherCharacter, "earlier.example" },
            { "dots alone", Field::MainHost, "..", Refusal::HostWithBadPart, "earlier.example" },
            { "option", Field::MainHost, "-flag", Refusal::HostWithBadPart, "earlier.example" },
            { "empty part", Field::MainHost, "a..example", Refusal::HostWithBadPart,
                "earlier.example" },
            { "part too long", Field::MainHost, label + "a.example", Refusal::HostWithBadPart,
                "earlier.example" },
            { "numbers past an address", Field::MainHost, "1.2.3.256", Refusal::BadAddress,
                "earlier.example" },
            { "lowest port", Field::MainPort, "1", std::nullopt, "1" },
            { "highest port", Field::MainPort, "65535", std::nullopt, "65535" },
            { "blanks around a port dropped", Field::PlainPort, " 5001 ", std::nullopt, "5001" },
            { "port zero", Field::MainPort, "0", Refusal::BadPort, "4000" },
            { "port too high", Field::MainPort, "65536", Refusal::BadPort, "4000" },
            { "negative port", Field::MainPort, "-1", Refusal::BadPort, "4000" },
            { "port with letters", Field::MainPort, "443a", Refusal::BadPort, "4000" },
            { "port with a fraction", Field::MainPort, "44.3", Refusal::BadPort, "4000" },
            { "empty port", Field::MainPort, "", Refusal::BadPort, "4000" },
            { "huge port", Field::MainPort, "99999999999999999999", Refusal::BadPort, "4000" },
        };
        for (const auto& row : rows) {
            platform::MemoryUserDefaults defaults;
            // The refused rows all use the main host or main port, so these two start with usable
            // values that differ from the placeholders. If a refusal wiped the old host, the field
            // would read main.daz.example and not earlier.example.
            defaults.setValue("ServerMainHost", "earlier.example");
            defaults.setValue("ServerMainPort", "4000");
            EXPECT_EQ(storeServerAddress(defaults, row.field, row.typed), row.refusal) << row.name;
            EXPECT_EQ(serverAddressText(defaults, row.field), row.stored) << row.name;
        }
    }

    // The values go straight into the store, past storeServerAddress(), so the reading side has to
    // apply the rules again.
    TEST(ServerAddress, AStoredValueTheConnectCouldNotUseReadsAsThePlaceholder)
    {
        platform::MemoryUserDefaults defaults;
        defaults.setValue("ServerPlainDomain", "two words");
        defaults.setValue("ServerMainHost", "-flag.example");
        defaults.setValue("ServerPlainPort", "70000");
        // One usable value among the others shows that each field falls back on its own.
        defaults.setValue("ServerSecondaryPort", "5002");
        EXPECT_EQ(serverAddressText(defaults, Field::PlainDomain), "daz.example");
        EXPECT_EQ(serverAddressText(defaults, Field::MainHost), "main.daz.example");
        // Why each is not used, for telling the user.
        EXPECT_EQ(
            storedValueRefusal(defaults, "ServerPlainDomain"), Refusal::HostWithBlankOrControl);
        EXPECT_EQ(storedValueRefusal(defaults, "ServerMainHost"), Refusal::HostWithBadPart);
        EXPECT_EQ(storedValueRefusal(defaults, "ServerPlainPort"), Refusal::BadPort);
        // No refusal has two meanings: here the stored port is usable, and on the next line
        // nothing is stored at all.
        EXPECT_EQ(storedValueRefusal(defaults, "ServerSecondaryPort"), std::nullopt);
        EXPECT_EQ(storedValueRefusal(defaults, "ServerSecondaryHost"), std::nullopt);
        // 70000 is above 65535, so the placeholder 5000 is used, in line with what the text getter
        // would show.
        EXPECT_EQ(serverPort(defaults, Field::PlainPort), 5000);
        EXPECT_EQ(serverPort(defaults, Field::SecondaryPort), 5002);
    }

    TEST(ServerAddress, EveryRefusalHasWords)
    {
        // The list is written by hand, so a new kind of refusal is checked only once it is added
        // here.
        for (const auto refusal : { Refusal::EmptyHost, Refusal::HostWithBlankOrControl,
                 Refusal::HostTooLong, Refusal::HostWithPort, Refusal::HostWithOtherCharacter,
                 Refusal::HostWithBadPart, Refusal::BadAddress, Refusal::BadPort })
            EXPECT_FALSE(refusalText(refusal).empty());
    }

} // namespace
} // namespace corvane::settings
