// Small fixtures of the seek tests: an announcement with readable defaults, and a sender that
// records the lines it was given (and can play a lost connection).
#pragma once

#include "protocol/command_sender.h"
#include "session/seek.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::seeks::testing {

// The terms a test cares about, in the order they are most often given.
struct SeekTerms {
    SeekTerms(std::string index, std::string rating = "1500", std::string time = "5",
        std::string inc = "0", std::string wild = "0", std::string titles = "",
        std::string rated = "r")
        : index(std::move(index))
        , rating(std::move(rating))
        , time(std::move(time))
        , inc(std::move(inc))
        , wild(std::move(wild))
        , titles(std::move(titles))
        , rated(std::move(rated))
    {
    }

    std::string index;
    std::string rating;
    std::string time;
    std::string inc;
    std::string wild;
    std::string titles;
    std::string rated;
};

inline session::SeekAnnouncement announcement(const SeekTerms& terms)
{
    session::SeekAnnouncement seek;
    seek.index = terms.index;
    seek.name = "player" + terms.index;
    seek.titles = terms.titles;
    seek.rating = terms.rating;
    seek.provisional = "2";
    seek.wild = terms.wild;
    seek.ratingType = terms.wild == "0" ? "Blitz" : "Wild";
    seek.time = terms.time;
    seek.inc = terms.inc;
    seek.rated = terms.rated;
    return seek;
}

class RecordingSender : public protocol::CommandSender {
public:
    std::vector<std::string> lines;
    bool connected = true;

    bool send(std::string_view command) override
    {
        if (!connected)
            return false;
        lines.emplace_back(command);
        return true;
    }
};

} // namespace corvane::seeks::testing
