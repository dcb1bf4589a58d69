// The output side of the parser: every text it produces enters the main chat log or the Board
// tab's game chat log with a chat type, and the console that shows it is marked for redrawing;
// server sounds are played by name. The sinks never fail: a text always enters its log.
#pragma once

#include "platform/sound_player.h"
#include "protocol/parser_views.h"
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

    void setViews(TabBarView* tabBar, ConsoleViews* consoles)
    {
        tabBar_ = tabBar;
        consoles_ = consoles;
    }
    void setSoundPlayer(platform::SoundPlayer* player) { soundPlayer_ = player; }

    void writeOut(std::string_view text, std::string_view chatType);
    void writeOutToGameConsole(std::string_view text, std::string_view chatType);
    // "move", "tell", "gamestart", "gameend", "illegal"; any other name plays nothing.
    void playSound(std::string_view soundName);

    bool tabSelected(Tab tab) const { return tabBar_ != nullptr && tabBar_->selectedTab() == tab; }
    TabBarView* tabBar() const { return tabBar_; }

private:
    session::ChatLog& chatLog_;
    session::ChatLog& gameChatLog_;
    TabBarView* tabBar_ = nullptr;
    ConsoleViews* consoles_ = nullptr;
    platform::SoundPlayer* soundPlayer_ = nullptr;
};

} // namespace corvane::protocol
