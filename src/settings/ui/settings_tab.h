// The Settings tab (tab 4): every preference as a row of seven sections (Console, Playing,
// Board, Sound, Observing, Help, Server), each change stored the moment it is made. Rows that
// reach beyond the settings (chat colours, popups, the chat tab's title, the chat policy) act
// through the hooks the shell gives; the square colours open a colour picker here, the privacy
// row opens the browser. Each time the tab appears it reads every stored setting back and shows
// it. Every row is reached with Tab and worked with Space, the arrows or typing.
#pragma once

#include "platform/screen_saver_inhibitor.h"
#include "platform/tab_controller.h"
#include "platform/user_defaults.h"
#include "settings/settings_rows.h"
#include "settings/settings_storage.h"
#include "settings/settings_tab_hooks.h"
#include "settings/shared_settings.h"

#include <QColorDialog>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class QLineEdit;
class QScrollArea;
class QUrl;

namespace corvane::platform::qt {
class ScrolledOutParts;
}

namespace corvane::settings {
class SettingsEditor;
}

namespace corvane::settings::ui {

class SettingsRowView;

class SettingsTab : public QWidget, public platform::TabController {
    Q_OBJECT
public:
    // All references must outlive the tab. The stored screen-lock choice is applied at once.
    SettingsTab(SharedSettings& settings, SettingsStorage& storage,
        platform::UserDefaults& defaults, platform::ScreenSaverInhibitor& screenSaver,
        SettingsTabHooks hooks, QWidget* parent = nullptr);
    ~SettingsTab() override;

    void tabShown(bool animated) override;

    // How a web page is opened; the desktop's browser unless replaced.
    void setLinkOpener(std::function<void(const QUrl&)> opener) { linkOpener_ = std::move(opener); }

    QScrollArea* table() const { return table_; }
    SettingsRowView* rowView(SettingsRowId id) const;
    QWidget* control(SettingsRowId id) const;
    // The square colours' picker, made on first use.
    QColorDialog* colorChooser() const { return colorChooser_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildTable();
    QWidget* makeControl(const SettingsRow& row);
    void refreshRows();
    void refreshRow(SettingsRowView& view);
    void switchChanged(SettingsRowId id, bool on);
    void fontSizeChanged(double size);
    void pickerChanged(SettingsRowId id, int row);
    void rowChosen(SettingsRowId id);
    void chooseSquareColor(SettingsRowId id);
    void squareColorChosen(const QColor& color);
    void addressEdited(SettingsRowId id, QLineEdit* field);
    int tabBarHeight() const;

    std::unique_ptr<SettingsEditor> editor_;
    QScrollArea* table_ = nullptr;
    // The groups, footers and rows out of view, hidden from screen readers.
    platform::qt::ScrolledOutParts* scrolledOut_ = nullptr;
    std::map<SettingsRowId, SettingsRowView*> rows_;
    QPointer<QColorDialog> colorChooser_;
    SettingsRowId colorType_ = SettingsRowId::LightSquareColor;
    std::function<void(const QUrl&)> linkOpener_;
};

} // namespace corvane::settings::ui
