// One seek the server announces: an open offer to play. Built once from the announcement's
// texts, it derives its estimated duration and time class, the colours of its disc on the seek
// graph and the info texts shown when the disc is touched. Only the grid slot changes later,
// when the seek store places the record or re-orders its column.
#pragma once

#include "platform/color.h"

#include <optional>
#include <string>

namespace corvane::session {

// The announcement's texts, in the order the server parser hands them over.
struct SeekAnnouncement {
    std::string index;
    std::string name;
    std::string titles;
    std::string rating;
    std::string provisional; // one-digit status of the rating
    std::string wild; // variant number, "0" for normal chess
    std::string ratingType; // the server's name of the rating category
    std::string time; // minutes
    std::string inc; // seconds
    std::string rated; // "r" or "u"
    std::string range; // empty, or min "-" max
    std::string color; // "white", "black" or empty
    std::string formula; // "f" or empty
    std::string manual; // "m" or empty
};

enum TimeClass { Bullet = 0, Blitz = 1, Standard = 2 };

class Seek {
public:
    explicit Seek(const SeekAnnouncement& data);

    bool computer() const { return computer_; }
    int eTimeType() const { return eTimeType_; }
    int gridSpot() const { return gridSpot_; }
    void setGridSpot(int spot) { gridSpot_ = spot; }
    // The outer ring of a computer's seek of a variant; none for every other seek.
    const std::optional<platform::Color>& compCol() const { return compCol_; }
    const platform::Color& col() const { return col_; }
    const std::string& color() const { return color_; }
    const std::string& time() const { return time_; }
    const std::string& range() const { return range_; }
    const std::string& rated() const { return rated_; }
    const std::string& rating() const { return rating_; }
    const std::string& inc() const { return inc_; }
    const std::string& index() const { return index_; }
    const std::string& name() const { return name_; }
    const std::string& wild() const { return wild_; }
    const std::string& formula() const { return formula_; }
    const std::string& manual() const { return manual_; }
    // The whole description in one line: "<line 1> seeks <line 2>".
    const std::string& seekText() const { return seekText_; }
    double etime() const { return etime_; }
    // Who seeks and the rating, which also names the seek's disc for a screen reader.
    const std::string& seekTextLine1() const { return seekTextLine1_; }
    const std::string& seekTextLine2() const { return seekTextLine2_; }

private:
    bool computer_ = false;
    int eTimeType_ = Bullet;
    int gridSpot_ = 0;
    std::optional<platform::Color> compCol_;
    platform::Color col_;
    std::string color_;
    std::string time_;
    std::string range_;
    std::string rated_;
    std::string rating_;
    std::string inc_;
    std::string index_;
    std::string name_;
    std::string wild_;
    std::string formula_;
    std::string manual_;
    std::string seekText_;
    double etime_ = 0.0;
    std::string seekTextLine1_;
    std::string seekTextLine2_;
};

} // namespace corvane::session
