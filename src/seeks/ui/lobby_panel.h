// The frame shared by the list panels laid over the Board tab (tournaments, top games, Play
// Bots): a white panel with a title, a "Cancel" button at the top right that acts when pressed,
// a status line for what went wrong, and the row list. Escape acts as Cancel, and Tab moves only
// among the panel's own controls, so the panel is modal to the keyboard as to screen readers.
// The panel never removes itself: Cancel and the panels' own actions ask the host through the
// close callback, and the host deletes the panel later (deleteLater), not inside the callback.
#pragma once

#include "platform/view_rect.h"

#include <QFrame>

#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace corvane::seeks::ui {

class LobbyRowList;

class LobbyPanel : public QFrame {
    Q_OBJECT
public:
    explicit LobbyPanel(const QString& title, QWidget* parent = nullptr);

    void setOnClose(std::function<void()> close) { close_ = std::move(close); }
    void clickedCancelButton() { requestClose(); }

    LobbyRowList* table() const { return table_; }
    QPushButton* cancel() const { return cancel_; }
    QLabel* titleLabel() const { return titleLabel_; }
    QLabel* statusLabel() const { return statusLabel_; }

    // Shows why nothing happened; an empty text hides the line.
    void showStatus(const std::string& text);
    // After a send the sender refused.
    void showNotSent();

protected:
    void requestClose();
    // Places the list, Cancel and the title; the status line takes the top of the list's place.
    void placeParts(const platform::ViewRect& table, const platform::ViewRect& cancel,
        const platform::ViewRect& title);
    virtual void layoutPanel() = 0;

    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;

private:
    LobbyRowList* table_;
    QPushButton* cancel_;
    QLabel* titleLabel_;
    QLabel* statusLabel_;
    std::function<void()> close_;
};

} // namespace corvane::seeks::ui
