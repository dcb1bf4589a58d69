// The Main View tab (tab 1) and the builder of the shared model objects. initializeVars runs
// once at launch, before any tab is built, and makes the objects in a fixed order: the current
// server game, the seek store, the Quorix engine's opening books, the settings object and the
// console manager (which then loads every stored setting, so from there on the settings hold the
// user's values), the two chat logs, the server parser and the event list. They live as long as
// the controller; the tabs get them from here.
#pragma once

#include "app/chat_text_queue.h"
#include "app/console_management.h"
#include "app/shared_settings.h"
#include "platform/qt/tab_controller.h"
#include "platform/server_socket.h"
#include "platform/sound_player.h"
#include "protocol/game_state.h"
#include "protocol/send_line.h"
#include "protocol/server_parser.h"
#include "seeks/list_class.h"
#include "seeks/seek_graph_data.h"

#include <QWidget>
#include <memory>

namespace corvane::app::ui {

class AppDelegate;

class ViewController : public QWidget, public platform::qt::TabController {
    Q_OBJECT
public:
    explicit ViewController(AppDelegate& delegate, QWidget* parent = nullptr);
    ~ViewController() override;

    void initializeVars();

    const std::shared_ptr<protocol::GameState>& mygame() const { return mygame_; }
    seeks::SeekGraphData* graphData() const { return graphData_.get(); }
    SharedSettings* mySettings() const { return mySettings_.get(); }
    consoleManagement* consoleManager() const { return consoleManager_.get(); }
    ChatTextQueue* chatLog() const { return chatLog_.get(); }
    ChatTextQueue* gameChatLog() const { return gameChatLog_.get(); }
    seeks::ListClass* topGamesList() const { return topGamesList_.get(); }
    protocol::ServerParser* mytelnet2() const { return mytelnet2_.get(); }

    platform::ServerSocket* getSocket() const { return s_; }
    // Also the socket the parser's commands go out on.
    void setSocket(platform::ServerSocket* socket);

private:
    AppDelegate& delegate_;
    std::shared_ptr<protocol::GameState> mygame_;
    std::unique_ptr<seeks::SeekGraphData> graphData_;
    std::unique_ptr<SharedSettings> mySettings_;
    std::unique_ptr<consoleManagement> consoleManager_;
    std::unique_ptr<ChatTextQueue> chatLog_;
    std::unique_ptr<ChatTextQueue> gameChatLog_;
    std::unique_ptr<seeks::ListClass> topGamesList_;
    protocol::CommandSender sender_;
    std::unique_ptr<platform::SoundPlayer> soundPlayer_;
    std::unique_ptr<protocol::ServerParser> mytelnet2_;
    platform::ServerSocket* s_ = nullptr;
};

} // namespace corvane::app::ui
