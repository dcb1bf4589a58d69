// What a console does with a long press, a pinch and the items of its menus: it remembers the
// touched entry (`selectedLine`) and what the menu acts on (`selectedWord`: a name, a quoted
// command without its quotes, or a game-list row's type), decides which items are enabled, and
// carries the chosen item out: a command to the server, a listener call, or the copied line.
#pragma once

#include "protocol/command_sender.h"
#include <cstddef>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::session {
class ChatLog;
}

namespace corvane::console {

class SmallBoardOpener;
class ChatPolicyLauncher;

enum class ConsoleAction {
    finger,
    block,
    report,
    observe,
    history,
    liblist,
    line,
    examine,
    saveToPgn,
    libappend,
    removeGameList,
    // The desktop's menu form of the pinch: removes the touched finger block or game list.
    removeThisList,
};

struct MenuItem {
    std::string title;
    ConsoleAction action;
};

// "Profile", "Block", "Report", "Observe", "History", "Liblist" with the name, and "Copy Line";
// the Board tab's console leaves out History and Liblist.
std::vector<MenuItem> nameMenuItems(std::string_view name, bool gameConsole);
std::vector<MenuItem> gameListMenuItems();
inline constexpr std::string_view removeThisListTitle = "Remove this list";

// A finger block row or a game-list row (not its header): what a pinch can remove.
bool isRemovableBlock(std::string_view rowType);

struct LongPress {
    enum class Kind { none, openLink, nameMenu, gameListMenu };
    Kind kind = Kind::none;
    // The link to open, or the name the name menu is titled with.
    std::string target;
};

class ConsoleMenu {
public:
    using Clipboard = std::function<void(const std::string&)>;

    explicit ConsoleMenu(protocol::CommandSender& sender)
        : sender_(sender)
    {
    }

    void setChatLog(session::ChatLog* log) { chatLog_ = log; }
    void setBoardOpener(SmallBoardOpener* listener) { boardOpener_ = listener; }
    void setChatPolicyLauncher(ChatPolicyLauncher* listener) { chatPolicyLauncher_ = listener; }
    void setClipboard(Clipboard clipboard) { clipboard_ = std::move(clipboard); }

    // A long press at a character of a row's entry text.
    LongPress longPress(std::string_view rowType, std::string_view rowText, std::size_t charIndex);
    // A pinch on a row: removes the finger block or game list it belongs to. True when a removal
    // was asked of the log.
    bool pinch(std::string_view rowType, std::string_view rowText);

    bool canPerformAction(ConsoleAction action) const;
    void perform(ConsoleAction action);

    const std::string& selectedWord() const { return selectedWord_; }
    const std::string& selectedLine() const { return selectedLine_; }

private:
    void select(std::string_view rowType, std::string_view rowText);
    void nameAction(ConsoleAction action);
    void gameListAction(ConsoleAction action);
    void removeBlock(std::string_view rowType);

    session::ChatLog* chatLog_ = nullptr;
    protocol::CommandSender& sender_;
    SmallBoardOpener* boardOpener_ = nullptr;
    ChatPolicyLauncher* chatPolicyLauncher_ = nullptr;
    Clipboard clipboard_;
    std::string selectedWord_;
    std::string selectedLine_;
    std::string pressedRowType_;
};

} // namespace corvane::console
