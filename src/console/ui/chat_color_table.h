// The screen on which the user chooses the text colour of each chat type and of each channel
// seen in the chat log. Each row shows its current colour in a swatch; choosing a row opens the
// colour picker, and the chosen colour is stored at once through the chat-colour manager, so
// the consoles draw that chat in it from their next redraw. A row shows its chat type as the
// manager keys it ("server_text", "97"); a reader hears its name in words ("Server text",
// "97 Politics") and its colour. Tab and Shift+Tab go between the list and "Back".
#pragma once

#include <QColorDialog>
#include <QDialog>
#include <QPointer>

#include <string>
#include <vector>

class QTableWidget;

namespace corvane::session {
class ChatLog;
}

namespace corvane::console {
class ChatColors;
}

namespace corvane::settings {
class SharedSettings;
}

namespace corvane::console::ui {

class ChatColorTable : public QDialog {
    Q_OBJECT

public:
    // `choicesArray` as chatColorChoices() gathers it; `settings` names the channels (without
    // it a channel goes by its number); `colorDialog` may be null, then the screen makes its own
    // picker on first use.
    ChatColorTable(session::ChatLog* chatLog, std::vector<std::string> choicesArray,
        console::ChatColors* chatColors, const settings::SharedSettings* settings,
        QColorDialog* colorDialog, QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    QColorDialog* colorChooser() const { return colorDialog_; }

    void didSelectRow(int row);
    // Opens the picker on the chosen row's current colour.
    void colorizeEvent();
    // Back: closes the screen; a chosen colour was already stored.
    void cancelEvent();

protected:
    // Return on the list chooses the keyboard's row, as a click does, and goes no further (the
    // dialog would take it for its Back button).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void colorChosen(const QColor& color);
    void reloadData();

    session::ChatLog* chatLog_;
    std::vector<std::string> choicesArray_;
    console::ChatColors* chatColors_;
    const settings::SharedSettings* settings_;
    QPointer<QColorDialog> colorDialog_;
    QPointer<QColorDialog> connectedChooser_;
    QTableWidget* table_ = nullptr;
    int rowSelected_ = -1;
};

} // namespace corvane::console::ui
