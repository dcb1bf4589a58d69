#include "session/seek.h"

#include "platform/localized.h"
#include "text/leading_number.h"

namespace corvane::session {

namespace {

    using platform::Color;

    constexpr Color forestGreen { 34, 139, 34 };
    constexpr Color red { 255, 0, 0 };
    constexpr Color deepPink { 255, 20, 147 };
    constexpr Color blue { 0, 0, 255 };
    constexpr Color darkOrange { 255, 140, 0 };

    // Two thirds of a minute per increment second: a game runs about forty moves.
    constexpr double incrementWeight = 0.6666666666666666;

    bool contains(const std::string& text, std::string_view part)
    {
        return text.find(part) != std::string::npos;
    }

    void removeAll(std::string& text, std::string_view part)
    {
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
            text.erase(at, part.size());
    }

    // Green for normal chess, pink for crazyhouse, red for every other variant. A computer's disc
    // is blue, with the variant's colour as an outer ring when it seeks a variant.
    void chooseColours(
        const std::string& wild, bool computer, Color& col, std::optional<Color>& compCol)
    {
        const Color variant = wild == "0" ? forestGreen : wild == "23" ? deepPink : red;
        if (!computer) {
            col = variant;
            return;
        }
        col = blue;
        if (wild == "17" || wild == "26")
            compCol = darkOrange;
        else if (wild != "0")
            compCol = variant;
    }

    // Provisional ("P") and estimated ("E") ratings are marked on humans; a computer keeps "C" and
    // loses its "TD" title, which says nothing to someone picking an opponent.
    std::string titleText(std::string titles, const std::string& provisional)
    {
        if (provisional == "0" || provisional == "1" || provisional == "3") {
            if (!contains(titles, "C")) {
                titles += provisional == "3" ? " E" : " P";
            } else if (contains(titles, "TD")) {
                removeAll(titles, " TD");
                removeAll(titles, "TD ");
            }
        }
        return titles.empty() ? std::string() : "(" + titles + ")";
    }

    std::string ratedText(const std::string& rated)
    {
        if (rated == "r")
            return platform::localized("rated");
        if (rated == "u")
            return "unrated";
        return rated;
    }

    std::string suffixText(const SeekAnnouncement& data)
    {
        std::string suffix;
        if (data.manual == "m")
            suffix += " m";
        if (data.formula == "f")
            suffix += " f";
        if (data.color == "white")
            suffix += " w";
        else if (data.color == "black")
            suffix += " b";
        return suffix;
    }

} // namespace

Seek::Seek(const SeekAnnouncement& data)
    : computer_(contains(data.titles, "C"))
    , color_(data.color)
    , time_(data.time)
    , range_(data.range)
    , rated_(data.rated)
    , rating_(data.rating)
    , inc_(data.inc)
    , index_(data.index)
    , name_(data.name)
    , wild_(data.wild)
    , formula_(data.formula)
    , manual_(data.manual)
{
    chooseColours(wild_, computer_, col_, compCol_);

    std::string typeText = data.ratingType;
    if (wild_ != "0")
        typeText += " w" + wild_;
    typeText += " ";

    seekTextLine1_ = name_ + titleText(data.titles, data.provisional) + " " + rating_;
    seekTextLine2_
        = typeText + time_ + " " + inc_ + " " + ratedText(rated_) + " " + range_ + suffixText(data);
    seekText_ = seekTextLine1_ + " seeks " + seekTextLine2_;

    etime_ = text::leadingInt(time_) + text::leadingInt(inc_) * incrementWeight;
    eTimeType_ = etime_ < 3 ? Bullet : etime_ < 15 ? Blitz : Standard;
}

} // namespace corvane::session
