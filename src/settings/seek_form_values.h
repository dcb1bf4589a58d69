// The values of the find-a-game seek form, kept for the whole run so that the form shows the
// user's last choices each time it opens. Plain data: a new form starts at ten minutes with no
// increment, normal chess, rated, with the user's formula and the widest rating range.
#pragma once

#include <string>
#include <utility>

namespace corvane::settings {

class SeekFormValues {
public:
    const std::string& time() const { return time_; }
    void setTime(std::string value) { time_ = std::move(value); }
    const std::string& inc() const { return inc_; }
    void setInc(std::string value) { inc_ = std::move(value); }
    int minSeek() const { return minSeek_; }
    void setMinSeek(int value) { minSeek_ = value; }
    int maxSeek() const { return maxSeek_; }
    void setMaxSeek(int value) { maxSeek_ = value; }
    bool rated() const { return rated_; }
    void setRated(bool value) { rated_ = value; }
    bool formula() const { return formula_; }
    void setFormula(bool value) { formula_ = value; }
    // The server's variant number as text; "0" is normal chess.
    const std::string& wild() const { return wild_; }
    void setWild(std::string value) { wild_ = std::move(value); }
    // The panel segment the form was last shown in.
    int seekViewChoice() const { return seekViewChoice_; }
    void setSeekViewChoice(int value) { seekViewChoice_ = value; }

private:
    std::string time_ = "10";
    std::string inc_ = "0";
    int minSeek_ = 0;
    int maxSeek_ = 4000;
    bool rated_ = true;
    bool formula_ = true;
    std::string wild_ = "0";
    int seekViewChoice_ = 1;
};

} // namespace corvane::settings
