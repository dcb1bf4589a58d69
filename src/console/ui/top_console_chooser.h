// The top-console chooser of Split Chat mode: a list of chat types and channels, laid over the
// Channels tab as a modal layer, in which the user marks what the top console shows. Rows read
// as names ("Server text", "250 Lobby (English)"), not as chat types. Rows in the split set when
// it opens are highlighted; only rows the user marks (green) count. "Back" (or Escape) makes the
// marked rows the split set, closes the chooser and lets the owner redraw its consoles.
#pragma once

#include "console/top_console_choices.h"
#include "platform/qt/modal_layer.h"

#include <functional>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace corvane::console {
class ChatColors;
}
namespace corvane::settings {
class SharedSettings;
}

namespace corvane::console::ui {

class TopConsoleChooser : public platform::qt::ModalLayer {
    Q_OBJECT
public:
    // `settings` names the channels; it may be null.
    explicit TopConsoleChooser(
        QWidget* covered, const settings::SharedSettings* settings = nullptr);

    void setChannelsArray(std::vector<std::string> rows);
    void setMyChannelsArray(std::vector<std::string> rows);
    void setChatColors(console::ChatColors* manager) { chatColors_ = manager; }
    // Called after Back has stored the split set and closed the chooser.
    void setOnBack(std::function<void()> onBack) { onBack_ = std::move(onBack); }

    void rowActivated(int row);
    void backEvent();

    QListWidget* table() const { return table_; }
    QPushButton* backButton() const { return backButton_; }
    const TopConsoleMarks& selectedChannels() const { return selectedChannels_; }

protected:
    void escape() override { backEvent(); }

private:
    void reloadRows();

    const settings::SharedSettings* settings_;
    std::vector<std::string> channelsArray_;
    std::vector<std::string> chosenRows_;
    console::ChatColors* chatColors_ = nullptr;
    TopConsoleMarks selectedChannels_;
    std::function<void()> onBack_;
    QListWidget* table_;
    QPushButton* backButton_;
};

} // namespace corvane::console::ui
