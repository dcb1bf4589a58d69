#include "seeks/seek_info.h"

#include "platform/localized.h"
#include "seeks/seek_form_choices.h"

namespace corvane::seeks {

SeekInfo seekInfoOf(const session::Seek* seek)
{
    if (!seek)
        return {};
    return { seek->seekText(), seek->seekTextLine1(), seek->seekTextLine2(), seek->col() };
}

std::vector<std::string> infoLines(const SeekInfo& info, bool pad)
{
    std::vector<std::string> lines;
    for (const std::string* line : pad
            ? std::vector<const std::string*> { &info.seekText }
            : std::vector<const std::string*> { &info.seekTextLine1, &info.seekTextLine2 }) {
        if (!line->empty())
            lines.push_back(*line);
    }
    return lines;
}

std::string seekAccessibleName(const session::Seek& seek)
{
    const std::string rated = platform::localized(seek.rated() == "u" ? "unrated" : "rated");
    return seek.seekTextLine1() + ", " + seek.time() + " " + platform::localized("minutes") + " "
        + seek.inc() + " " + platform::localized("seconds") + ", " + rated + ", "
        + variantName(seek.wild());
}

} // namespace corvane::seeks
