// One popup panel: the entry's text with the fixed footer, an "Accept" (or "Ok") button and,
// except for a plain message, "Decline", with how many older popups wait between them. Buttons
// act when pressed. A challenge whose challenger
// could not be read has both buttons disabled. The panel keeps the keyboard focus while shown.
#pragma once

#include "console/popup_queue.h"

#include <QFrame>

#include <functional>

class QLabel;
class QPushButton;
class QTextEdit;

namespace corvane::console::ui {

class PopupView : public QFrame {
    Q_OBJECT
public:
    using Answer = std::function<void(std::uint64_t id)>;

    PopupView(const QueuedPopup& popup, const QRect& frame, QWidget* parent = nullptr);

    void setOnAccept(Answer answer) { onAccept_ = std::move(answer); }
    void setOnDecline(Answer answer) { onDecline_ = std::move(answer); }
    void clickedAccept();
    void clickedDecline();
    // "3 more waiting", or empty when no popup waits beneath the panels.
    void setWaiting(const QString& text);

    std::uint64_t id() const { return id_; }
    int type() const { return type_; }
    QTextEdit* tv() const { return tv_; }
    QPushButton* accept() const { return accept_; }
    // Null for a plain message.
    QPushButton* decline() const { return decline_; }
    QLabel* waiting() const { return waiting_; }

    void setFrames();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::uint64_t id_;
    int type_;
    QTextEdit* tv_;
    QPushButton* accept_;
    QPushButton* decline_ = nullptr;
    QLabel* waiting_;
    Answer onAccept_;
    Answer onDecline_;
};

} // namespace corvane::console::ui
