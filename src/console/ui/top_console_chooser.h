// The top-console chooser of Split Chat mode: a full-window list of chat types and channels in
// which the user marks what the top console shows. Rows in the split set when it opens are
// highlighted; only rows the user marks (green) count. "Back" makes the marked rows the split
// set, lets the owner redraw its consoles, and closes the chooser.
#pragma once

#include "console/top_console_choices.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace corvane::console {
class ChatColors;
}

namespace corvane::console::ui {

class TopConsoleChooser : public QDialog {
    Q_OBJECT
public:
    explicit TopConsoleChooser(QWidget* parent = nullptr);

    void setChannelsArray(std::vector<std::string> rows);
    void setMyChannelsArray(std::vector<std::string> rows);
    void setChatColors(console::ChatColors* manager) { chatColors_ = manager; }
    // Called after Back has stored the split set.
    void setOnBack(std::function<void()> onBack) { onBack_ = std::move(onBack); }

    void tableViewDidSelectRow(int row);
    void backEvent();

    QListWidget* table() const { return table_; }
    QPushButton* backButton() const { return backButton_; }
    const TopConsoleMarks& selectedChannels() const { return selectedChannels_; }

private:
    void reloadRows();

    std::vector<std::string> channelsArray_;
    std::vector<std::string> myChannelsArray_;
    console::ChatColors* chatColors_ = nullptr;
    TopConsoleMarks selectedChannels_;
    std::function<void()> onBack_;
    QListWidget* table_;
    QPushButton* backButton_;
};

} // namespace corvane::console::ui
