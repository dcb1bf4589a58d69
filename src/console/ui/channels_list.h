// The channel chooser laid over the Channels tab in channel-list mode: the settings' list of
// well-known channels (two instruction rows first, which a reader hears as the list's
// description) and a box for any channel number with "Go".
// Rows can be chosen only 0.5 s after the chooser is built, so the tap that opened it does not
// choose. "Cancel" exists only once a channel has been chosen before. Its parts follow its size.
#pragma once

#include "console/channel_chooser_listener.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace corvane::settings {
class SharedSettings;
}

namespace corvane::console::ui {

class ChannelsList : public QWidget {
    Q_OBJECT
public:
    // `frame` in the parent's coordinates; the table stops above the tab bar. `channelChosen`:
    // a channel was chosen on the list before, to go back to with "Cancel".
    ChannelsList(const QRect& frame, settings::SharedSettings& settings, bool channelChosen,
        int tabBarHeight, QWidget* parent = nullptr);

    void setListener(ChannelChooserListener* listener) { listener_ = listener; }
    bool delayTouch() const { return delayTouch_; }
    void enableTouch() { delayTouch_ = false; }

    void rowActivated(int row);
    void clickedGoButton();
    void clickedCancel();

    QListWidget* table() const { return table_; }
    QLineEdit* inputBox() const { return inputBox_; }
    QPushButton* goButton() const { return go_; }
    QPushButton* cancelButton() const { return cancelButton_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void reloadRows();
    void choose(const std::string& channel);

    settings::SharedSettings& settings_;
    ChannelChooserListener* listener_ = nullptr;
    QListWidget* table_;
    QLabel* titleLabel_;
    QLineEdit* inputBox_;
    QPushButton* go_;
    QPushButton* cancelButton_;
    // A tab bar inside the frame, which the list stops above.
    int tabBarHeight_;
    bool delayTouch_ = true;
};

} // namespace corvane::console::ui
