// Where the parser queues and withdraws popups: challenges, quick suggestions and messages. The
// console's popup queue takes them.
#pragma once

#include <string>
#include <string_view>

namespace corvane::protocol {

struct PopupRequest {
    enum class Kind { Challenge = 0, QuickSuggestion = 1, Message = 2 };
    Kind kind = Kind::Challenge;
    std::string message;
    std::string command;
    std::string index;
};

class PopupSink {
public:
    virtual ~PopupSink() = default;
    virtual void addPopup(const PopupRequest& popup) = 0;
    virtual void removeChallengeByName(std::string_view challenger) = 0;
    virtual void removeQsuggest(std::string_view index) = 0;
    virtual void removeAllPopups() = 0;
};

} // namespace corvane::protocol
