// The Settings tab (tab 4). The shell hands it the shared objects at launch; the table of
// settings is not in this version, so the tab says so instead of showing controls that would
// store nothing.
#pragma once

#include "app/chat_text_queue.h"
#include "app/console_management.h"
#include "app/shared_settings.h"
#include "platform/qt/tab_controller.h"

#include <QWidget>

namespace corvane::settings::ui {

class SettingsViewController : public QWidget, public platform::qt::TabController {
    Q_OBJECT
public:
    explicit SettingsViewController(QWidget* parent = nullptr);

    app::SharedSettings* mySettings() const { return mySettings_; }
    void setMySettings(app::SharedSettings* settings) { mySettings_ = settings; }
    app::ChatTextQueue* chatLog() const { return chatLog_; }
    void setChatLog(app::ChatTextQueue* log) { chatLog_ = log; }
    app::consoleManagement* consoleManager() const { return consoleManager_; }
    void setConsoleManager(app::consoleManagement* manager) { consoleManager_ = manager; }

    // Reloads every stored setting, so the tab shows what is stored now.
    void tabDidAppear(bool animated) override;

private:
    app::SharedSettings* mySettings_ = nullptr;
    app::ChatTextQueue* chatLog_ = nullptr;
    app::consoleManagement* consoleManager_ = nullptr;
};

} // namespace corvane::settings::ui
