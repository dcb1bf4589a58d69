// The Settings tab (tab 4). The settings table is not in this version, so the tab says so instead
// of showing controls that would store nothing. Each time it appears it has every stored setting
// read again, so what it shows is what is stored now.
#pragma once

#include "platform/tab_controller.h"

#include <QWidget>

#include <functional>

namespace corvane::settings::ui {

class SettingsTab : public QWidget, public platform::TabController {
    Q_OBJECT
public:
    explicit SettingsTab(std::function<void()> reloadStoredSettings, QWidget* parent = nullptr);

    void tabDidAppear(bool animated) override;

private:
    std::function<void()> reloadStoredSettings_;
};

} // namespace corvane::settings::ui
