// What the connection's present session says of the user, beside the saved settings: the name the
// server logged the user on as (empty until it names one) and whether that is a guest, whether
// the log-on began and completed, whether notifications arrive, whether the user played a game,
// the last player who told the user something, and the kind and owner of the last game list asked
// of another player. The connection owns the one instance; the parser writes it, the views read
// it. A new connect clears the flags and the last teller, and the log-on form the name, before
// the server tells them again. It holds values only. Main thread only.
#pragma once

#include <string>
#include <utility>

namespace corvane::session {

class SessionState {
public:
    SessionState() = default;
    SessionState(const SessionState&) = delete;
    SessionState& operator=(const SessionState&) = delete;

    const std::string& whoAmI() const { return whoAmI_; }
    void setWhoAmI(std::string value) { whoAmI_ = std::move(value); }
    bool guest() const { return guest_; }
    void setGuest(bool value) { guest_ = value; }
    // The server named the user.
    bool loggedOn() const { return loggedOn_; }
    void setLoggedOn(bool value) { loggedOn_ = value; }
    // The server answered the log-on's settings lines: chat and notices are shown from now on.
    bool fullyLoggedOn() const { return fullyLoggedOn_; }
    void setFullyLoggedOn(bool value) { fullyLoggedOn_ = value; }
    bool receivingNotify() const { return receivingNotify_; }
    void setReceivingNotify(bool value) { receivingNotify_ = value; }
    bool havePlayed() const { return havePlayed_; }
    void setHavePlayed(bool value) { havePlayed_ = value; }
    const std::string& lastTeller() const { return lastTeller_; }
    void setLastTeller(std::string value) { lastTeller_ = std::move(value); }
    const std::string& lastSearchType() const { return lastSearchType_; }
    void setLastSearchType(std::string value) { lastSearchType_ = std::move(value); }
    const std::string& lastSearchName() const { return lastSearchName_; }
    void setLastSearchName(std::string value) { lastSearchName_ = std::move(value); }

private:
    std::string whoAmI_;
    bool guest_ = false;
    bool loggedOn_ = false;
    bool fullyLoggedOn_ = false;
    bool receivingNotify_ = true;
    bool havePlayed_ = false;
    std::string lastTeller_;
    std::string lastSearchType_;
    std::string lastSearchName_;
};

} // namespace corvane::session
