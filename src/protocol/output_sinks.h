// The output side of the parser: every text it produces enters the main chat log or the Board
// tab's game chat log with a chat type (the logs tell their listeners), and server sounds are
// played by name. The sinks never fail: a text always enters its log.
#pragma once

#include "platform/sound_player.h"
#include "session/chat_log.h"

#include <string_view>

namespace corvane::protocol {

// Sound names and their files.
std::string_view soundFileFor(std::string_view soundName);

class OutputSinks {
public:
    OutputSinks(session::ChatLog& chatLog, session::ChatLog& gameChatLog)
        : chatLog_(chatLog)
        , gameChatLog_(gameChatLog)
    {
    }

    void setSoundPlayer(platform::SoundPlayer* player) { soundPlayer_ = player; }

    void writeOut(std::string_view text, std::string_view chatType)
    {
        chatLog_.addChat(text, chatType);
    }
    void writeOutToGameConsole(std::string_view text, std::string_view chatType)
    {
        gameChatLog_.addChat(text, chatType);
    }
    // "move", "tell", "gamestart", "gameend", "illegal"; any other name plays nothing.
    void playSound(std::string_view soundName);

private:
    session::ChatLog& chatLog_;
    session::ChatLog& gameChatLog_;
    platform::SoundPlayer* soundPlayer_ = nullptr;
};

} // namespace corvane::protocol
