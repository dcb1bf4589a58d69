/*
 * Builds command lines from the seek form, a pool choice or a seek's index, and sends nothing
 * itself. Only playSeekCommand can refuse its input; the others return a string directly.
 */
#include "protocol/seek_commands.h"

#include "protocol/server_commands.h"

#include <algorithm>

namespace corvane::protocol {

namespace {

    constexpr int kNoUpperLimit = 4000;
    constexpr std::string_view kServerTopRating = "9999";

} // namespace

// A member's rated form with time 5, increment 0, range 1200 to 4000, wild 0 and no formula gives
// "multi seek 5 0 1200-9999 w0 r n".
std::string seekCommand(const settings::SeekFormValues& form, bool guest)
{
    std::string line = multi("seek ");
    line += form.time();
    line += ' ';
    line += form.inc();
    line += ' ';
    line += std::to_string(form.minSeek());
    line += '-';
    line += form.maxSeek() == kNoUpperLimit ? std::string(kServerTopRating)
                                            : std::to_string(form.maxSeek());
    line += " w";
    line += form.wild();
    line += form.rated() && !guest ? " r" : " u";
    line += form.formula() ? " f" : " n";
    return line;
}

std::string poolCommand(Pool pool)
{
    switch (pool) {
    case Pool::ThreeMinute:
        return "3-Minute";
    case Pool::FiveMinute:
        return "5-Minute";
    case Pool::FifteenMinute:
        return "15-Minute";
    case Pool::TwentyFiveMinute:
        return "25-Minute";
    case Pool::Chess960:
        return "Chess960";
    }
    // Only a value outside the enumerators gets here, and the result is empty.
    return {};
}

std::string withdrawChallengesCommand()
{
    return multi("match");
}

std::optional<std::string> playSeekCommand(std::string_view index)
{
    // all_of is true for an empty range, so emptiness is tested separately; "-3" and "12 x" fail
    // on their characters.
    const bool number = !index.empty()
        && std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!number)
        return std::nullopt;
    return multi("play ") + std::string(index);
}

} // namespace corvane::protocol
