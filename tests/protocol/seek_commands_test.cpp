/*
 * Pins the exact text of the seek, pool, withdrawal and play commands. A seek form, left at its
 * defaults or edited, becomes one line that is compared whole, so a changed blank or field order
 * fails. Playing a numbered seek differs from the others in that it may give no line at all.
 */
#include "protocol/seek_commands.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvane::protocol {
namespace {

    TEST(SeekCommands, SeekLineFromTheForm)
    {
        struct Case {
            const char* name;
            std::function<void(settings::SeekFormValues&)> edit;
            bool guest;
            const char* line;
        };
        // The untouched form gives 0-9999, while 3999 and 4001 go out unchanged. The widening to
        // 9999 therefore hangs on the single maximum named in the row, 4000, and not on a
        // threshold.
        const Case cases[] = {
            { "member with defaults", [](auto&) {}, false, "multi seek 10 0 0-9999 w0 r f" },
            { "guest with defaults", [](auto&) {}, true, "multi seek 10 0 0-9999 w0 u f" },
            { "formula off", [](auto& f) { f.setFormula(false); }, false,
                "multi seek 10 0 0-9999 w0 r n" },
            { "unrated member", [](auto& f) { f.setRated(false); }, false,
                "multi seek 10 0 0-9999 w0 u f" },
            { "maximum 3999 is sent as it is", [](auto& f) { f.setMaxSeek(3999); }, false,
                "multi seek 10 0 0-3999 w0 r f" },
            { "only exactly 4000 is no limit", [](auto& f) { f.setMaxSeek(4001); }, false,
                "multi seek 10 0 0-4001 w0 r f" },
            { "terms and variant",
                [](auto& f) {
                    f.setTime("3");
                    f.setInc("2");
                    f.setMinSeek(1200);
                    f.setMaxSeek(1800);
                    f.setWild("23");
                    f.setFormula(false);
                },
                true, "multi seek 3 2 1200-1800 w23 u n" },
        };
        for (const auto& c : cases) {
            settings::SeekFormValues form;
            c.edit(form);
            // A guest's line says u even when the form says rated. That choice belongs to the line
            // alone, so the form must keep its own value.
            const bool ratedBefore = form.rated();
            EXPECT_EQ(seekCommand(form, c.guest), c.line) << c.name;
            EXPECT_EQ(form.rated(), ratedBefore) << c.name;
        }
    }

    TEST(SeekCommands, PoolsAndWithdrawal)
    {
        EXPECT_EQ(poolCommand(Pool::ThreeMinute), "3-Minute");
        EXPECT_EQ(poolCommand(Pool::FiveMinute), "5-Minute");
        EXPECT_EQ(poolCommand(Pool::FifteenMinute), "15-Minute");
        EXPECT_EQ(poolCommand(Pool::TwentyFiveMinute), "25-Minute");
        EXPECT_EQ(poolCommand(Pool::Chess960), "Chess960");
        EXPECT_EQ(withdrawChallengesCommand(), "multi match");
    }

    TEST(SeekCommands, PlayTakesOnlyANumberedSeek)
    {
        struct Case {
            const char* name;
            const char* index;
            std::optional<std::string> line;
        };
        // The index ends up inside a command line, so it must consist of digits and is refused
        // rather than trimmed: 57 followed by more words gives nothing, not multi play 57.
        const Case cases[] = {
            { "number", "57", "multi play 57" },
            { "zero", "0", "multi play 0" },
            { "empty", "", std::nullopt },
            { "extra words", "57 tell all hi", std::nullopt },
            { "line break", "57\nquit", std::nullopt },
            { "sign", "-5", std::nullopt },
        };
        for (const auto& c : cases)
            EXPECT_EQ(playSeekCommand(c.index), c.line) << c.name;
    }

} // namespace
} // namespace corvane::protocol
