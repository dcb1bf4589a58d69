// The Re-Connect tab (tab 0), shown first at launch. It is handed the shared settings and the
// console manager; the log-on form it will hold is not in this version, so the tab says so
// instead of offering buttons that would connect nowhere.
#pragma once

#include "app/console_management.h"
#include "app/shared_settings.h"
#include "platform/qt/tab_controller.h"

#include <QWidget>

namespace corvane::app::ui {

class ConnectViewController : public QWidget, public platform::qt::TabController {
    Q_OBJECT
public:
    explicit ConnectViewController(QWidget* parent = nullptr);

    SharedSettings* mySettings() const { return mySettings_; }
    void setMySettings(SharedSettings* settings) { mySettings_ = settings; }
    consoleManagement* consoleManager() const { return consoleManager_; }
    void setConsoleManager(consoleManagement* manager) { consoleManager_ = manager; }

private:
    SharedSettings* mySettings_ = nullptr;
    consoleManagement* consoleManager_ = nullptr;
};

} // namespace corvane::app::ui
