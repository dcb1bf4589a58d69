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
        const std::vector<Case> cases = {
            { "newline added", "tell friend hi", "tell friend hi\n" },
            { "newline kept", "tell friend hi\n", "tell friend hi\n" },
            { "text after the first line break is not sent", "first\nsecond\n", "first\n" },
            { "carriage return and other controls removed",
                "a\rb\x19"
                "c\td\x7f",
                "abcd\n" },
            { "empty text is an empty line", "", "\n" },
            { "1200 bytes cut to 999", long1200, std::string(999, 'a') + "\n" },
            { "cut never splits a character", nearLimit, std::string(998, 'b') + "\n" },
            { "exactly 999 bytes kept", std::string(997, 'c') + "\xc3\xa9",
                std::string(997, 'c') + "\xc3\xa9\n" },
        };
        for (const Case& c : cases)
            EXPECT_EQ(prepareLine(c.text), c.expected) << c.name;
    }

    struct FakeSocket : platform::ServerSocket {
        bool valid = true;
        bool accept = true;
        std::vector<std::string> writes;
        bool isValid() const override { return valid; }
        bool write(std::string_view bytes) override
        {
            writes.emplace_back(bytes);
            return accept;
        }
    };

    TEST(SendLine, ReportsWhetherTheLineWentOut)
    {
        FakeSocket socket;
        EXPECT_TRUE(sendLine(&socket, "multi set bell 0"));
        EXPECT_EQ(socket.writes, (std::vector<std::string> { "multi set bell 0\n" }));

        EXPECT_FALSE(sendLine(nullptr, "lost"));
        socket.valid = false;
        EXPECT_FALSE(sendLine(&socket, "lost"));
        socket.valid = true;
        socket.accept = false;
        EXPECT_FALSE(sendLine(&socket, "refused"));
    }

    TEST(SendLine, SecretLineNeverReachesTheLog)
    {
        FakeSocket socket;
        socket.accept = false;
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(sendLine(&socket, "hunter2", SendMode::Secret));
        EXPECT_FALSE(sendLine(nullptr, "hunter2", SendMode::Secret));
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("hunter2"), std::string::npos) << log;
        EXPECT_EQ(socket.writes, (std::vector<std::string> { "hunter2\n" }));
    }

    TEST(CommandSender, SendsOnTheSocketOfTheCurrentConnection)
    {
        FakeSocket first;
        FakeSocket second;
        SocketSender sender;
        EXPECT_FALSE(sender.send("nobody"));
        sender.setSocket(&first);
        EXPECT_TRUE(sender.send("one"));
        sender.setSocket(&second);
        EXPECT_TRUE(sender.sendSecret("two"));
        EXPECT_EQ(first.writes, (std::vector<std::string> { "one\n" }));
        EXPECT_EQ(second.writes, (std::vector<std::string> { "two\n" }));
    }

} // namespace
} // namespace corvane::protocol
