// The "Join Tournament?" box over the tournaments panel: the listing and the exact line that Yes
// sends, with "Yes" and "No" buttons that act when pressed. Yes is disabled when the tournament's
// command is not one the program sends. Escape answers No; Tab stays inside the box.
#pragma once

#include <QFrame>

#include <functional>
#include <string>

class QPushButton;
class QTextEdit;

namespace corvane::seeks::ui {

class TournamentJoinPopup : public QFrame {
    Q_OBJECT
public:
    TournamentJoinPopup(const std::string& text, bool canJoin, QWidget* parent);

    // Called once with the answer; the owner removes the box.
    void setOnAnswer(std::function<void(bool accepted)> answer) { answer_ = std::move(answer); }
    void clickedYes() { answerWith(true); }
    void clickedNo() { answerWith(false); }

    QTextEdit* tv() const { return tv_; }
    QPushButton* yesButton() const { return yes_; }
    QPushButton* noButton() const { return no_; }

    void layoutFrameSubviews();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeChildren();
    void answerWith(bool accepted);

    QTextEdit* tv_;
    QPushButton* yes_;
    QPushButton* no_;
    std::function<void(bool)> answer_;
};

} // namespace corvane::seeks::ui
