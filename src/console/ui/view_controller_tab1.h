// The Channels / Split Chat tab (tab 2). Its title follows the channel-list setting: the
// localized "Channels" in channel-list mode, "Split Chat" (never translated) otherwise. The
// shell hands it the shared objects and the socket; the consoles it hosts are not in this
// version, so it says so instead of showing empty ones.
#pragma once

#include "app/chat_text_queue.h"
#include "app/console_management.h"
#include "app/shared_settings.h"
#include "platform/qt/tab_controller.h"
#include "platform/server_socket.h"

#include <QWidget>

namespace corvane::console::ui {

class ViewControllerTab1 : public QWidget, public platform::qt::TabController {
    Q_OBJECT
public:
    explicit ViewControllerTab1(QWidget* parent = nullptr);

    static QString tabTitle(bool useChannelsList);
    // Sets the tab title (the window title of this widget, which the tab bar shows).
    void updateTitle(bool useChannelsList);

    app::SharedSettings* mySettings() const { return mySettings_; }
    void setMySettings(app::SharedSettings* settings) { mySettings_ = settings; }
    app::consoleManagement* consoleManager() const { return consoleManager_; }
    void setConsoleManager(app::consoleManagement* manager) { consoleManager_ = manager; }
    app::ChatTextQueue* chatLog() const { return chatLog_; }
    void setChatLog(app::ChatTextQueue* log) { chatLog_ = log; }
    void setSocket(platform::ServerSocket* socket) { socket_ = socket; }
    platform::ServerSocket* socket() const { return socket_; }
    void setFontSize(int size) { fontSize_ = size; }
    int fontSize() const { return fontSize_; }

private:
    app::SharedSettings* mySettings_ = nullptr;
    app::consoleManagement* consoleManager_ = nullptr;
    app::ChatTextQueue* chatLog_ = nullptr;
    platform::ServerSocket* socket_ = nullptr;
    int fontSize_ = 0;
};

} // namespace corvane::console::ui
