// The Settings tab (tab 4). The shell hands it the shared objects at launch; the table of
// settings is not in this version, so the tab says so instead of showing controls that would
// store nothing.
#pragma once

#include "platform/qt/tab_controller.h"

#include <QWidget>

namespace corvane::settings::ui {

class SettingsViewController : public QWidget, public platform::qt::TabController {
    Q_OBJECT
public:
    explicit SettingsViewController(QWidget* parent = nullptr);
};

}  // namespace corvane::settings::ui
