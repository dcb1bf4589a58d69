/*
 * Builds the texts that describe a seek, for the eye and for a screen reader, flattening the
 * server's text to one line on the way.
 */
#include "seeks/seek_info.h"

#include "platform/localized.h"
#include "seeks/seek_form_choices.h"
#include "text/visible_text.h"

namespace corvane::seeks {

SeekInfo seekInfoOf(const session::Seek* seek)
{
    if (!seek)
        return {};
    // Text and colour are stored in the info itself, with no pointer back to the seek.
    return { text::oneLineText(seek->seekText()), seek->col() };
}

std::vector<std::string> infoLines(const SeekInfo& info)
{
    if (info.seekText.empty())
        return {};
    return { info.seekText };
}

std::string seekAccessibleName(const session::Seek& seek)
{
    // Only "u" reads as unrated; another value, even an empty one, reads as rated.
    const std::string rated = platform::localized(seek.rated() == "u" ? "unrated" : "rated");
    return text::oneLineText(seek.seekTextLine1()) + ", " + seek.time() + " "
        + platform::localized("minutes") + " " + seek.inc() + " " + platform::localized("seconds")
        + ", " + rated + ", " + variantName(seek.wild());
}

} // namespace corvane::seeks
