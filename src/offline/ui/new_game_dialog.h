// The new-game dialog laid over the play screen: "Cancel" and "Start Game" along its top, then
// the rows "Play vs Computer" (a switch), "Variant", a note on timed games, "Difficulty" and
// "Color" (pickers). The controls write the dialog's choices as they change, and the choices
// stay as the user left them across "Cancel" and reopening; the game is only touched by
// "Start Game", through the owner.
#pragma once

#include "offline/new_game_choices.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace corvane::offline::ui {

class NewGameDialog : public QWidget {
    Q_OBJECT
public:
    explicit NewGameDialog(const NewGameChoices& choices, QWidget* parent = nullptr);

    void setOnStart(std::function<void(const NewGameChoices&)> start) { start_ = std::move(start); }
    void setOnCancel(std::function<void()> cancel) { cancel_ = std::move(cancel); }

    const NewGameChoices& choices() const { return choices_; }
    // Places the buttons and rows for the dialog's size.
    void layOut();

    QCheckBox* engineSwitch() const { return engineSwitch_; }
    QComboBox* variantPicker() const { return variant_; }
    QComboBox* levelPicker() const { return level_; }
    QComboBox* colorPicker() const { return color_; }
    QPushButton* startButton() const { return startButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QComboBox* addPicker(const char* title, const QStringList& rows, int row, int* target);
    void start();
    void cancel();

    NewGameChoices choices_;
    QPushButton* cancelButton_;
    QPushButton* startButton_;
    QWidget* rows_;
    QCheckBox* engineSwitch_;
    QComboBox* variant_;
    QLabel* note_;
    QComboBox* level_;
    QComboBox* color_;
    std::function<void(const NewGameChoices&)> start_;
    std::function<void()> cancel_;
};

} // namespace corvane::offline::ui
