// The application-wide queue of challenge and suggestion popups. The shell makes it at launch,
// hands it each new socket, and hides the visible popups when the user leaves a tab that shows
// them and shows them again on arrival. No popup is queued by this version, so every call finds
// an empty queue.
#pragma once

#include "app/shared_settings.h"
#include "platform/server_socket.h"

#include <memory>

namespace corvane::console::ui {

class PopupController {
public:
    static std::unique_ptr<PopupController> initNewController();

    void setMySettings(app::SharedSettings* settings) { mySettings_ = settings; }
    app::SharedSettings* mySettings() const { return mySettings_; }
    void setSocket(platform::ServerSocket* socket) { socket_ = socket; }
    platform::ServerSocket* socket() const { return socket_; }

    void removeAllVisiblePopups() { }
    void addAllPopups() { }

private:
    app::SharedSettings* mySettings_ = nullptr;
    platform::ServerSocket* socket_ = nullptr;
};

} // namespace corvane::console::ui
