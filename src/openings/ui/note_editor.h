// The note editor laid over the explorer: "Done" at its top left, "Cancel" at its top right and
// the text under them. Done hands the text and the key of the position it belongs to to the
// owner; Cancel and Escape drop it. Read-only, it shows a text (a game's PGN, the explanation of
// Save Board) with Cancel alone. Ctrl+Return presses Done.
#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace corvane::openings::ui {

class NoteEditor : public QWidget {
    Q_OBJECT
public:
    using Done = std::function<void(const std::string& key, const std::string& text)>;

    NoteEditor(
        const std::string& key, const std::string& text, bool readOnly, QWidget* parent = nullptr);

    void setOnDone(Done done) { done_ = std::move(done); }
    void setOnCancel(std::function<void()> cancel) { cancel_ = std::move(cancel); }

    void clickedDoneButton();
    void clickedCancelButton();

    QPlainTextEdit* textView() const { return textView_; }
    // None while read-only.
    QPushButton* doneButton() const { return doneButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    const std::string& noteHashKey() const { return noteHashKey_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // Ctrl+Return in the text presses Done.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string noteHashKey_;
    QPushButton* doneButton_ = nullptr;
    QPushButton* cancelButton_;
    QPlainTextEdit* textView_;
    Done done_;
    std::function<void()> cancel_;
};

} // namespace corvane::openings::ui
