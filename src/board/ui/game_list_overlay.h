// The game-list overlay laid over the Board tab's board: the title "Games", "Cancel" at the top
// right (it acts when pressed; Escape does the same) and the rows of the tab's game list, read in
// place through a model that adds each arriving row once. A row acts when clicked, when Return,
// Enter or Space is pressed on it and through its accessibility press action: a game row sends
// its examine command and asks to close, the "View …" row asks for that list in place of this
// one, other rows do nothing. While a list is asked for and none has come, the overlay says so
// under its rows ("trying history alice"), a status and not a row. A line that could not go out
// shows the network alert and the overlay stays.
#pragma once

#include "board/ui/game_list_model.h"
#include "protocol/command_sender.h"
#include "session/game_list.h"

#include <QFrame>
#include <QListView>

#include <functional>

class QLabel;
class QPushButton;

namespace corvane::board::ui {

// The overlay's rows; a screen reader reads each row as an item, with a press action where it can
// be chosen.
class GameListTable : public QListView {
    Q_OBJECT
public:
    GameListTable(GameListModel& model, QWidget* parent = nullptr);
    ~GameListTable() override;

    void setOnActivate(std::function<void(int row)> activate) { activate_ = std::move(activate); }

    int count() const { return model_.rowCount(); }
    int currentRow() const { return currentIndex().row(); }
    void setCurrentRow(int row) { setCurrentIndex(model_.index(row, 0)); }
    // What the list says while it has no row; the first row that comes takes its place.
    void setStatus(const QString& status);
    QString rowText(int row) const;
    QRect rowRect(int row) const { return visualRect(model_.index(row, 0)); }
    // Whether a row sends a command when chosen.
    bool rowChoosable(int row) const { return model_.choosable(row); }
    // What a click, Return and a reader's press do to a row.
    void activateRow(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void updateNote();

    GameListModel& model_;
    std::function<void(int)> activate_;
    QString status_;
};

class GameListOverlay : public QFrame {
    Q_OBJECT
public:
    // The overlay listens to `list` until it goes.
    GameListOverlay(
        session::GameList& list, protocol::CommandSender& sender, QWidget* parent = nullptr);

    // The host takes the overlay off the screen and deletes it later.
    void setOnClose(std::function<void()> close) { close_ = std::move(close); }

    // Sends a request through the overlay, showing the alert when it could not go out.
    bool sendToDAZ(const std::string& line);
    // Asks for a list in place of the rows shown: `trying` is said until its rows come.
    bool requestList(const std::string& line, const std::string& trying);
    void clickedCancelButton();
    void rowActivated(int row);

    GameListTable* table() const { return table_; }
    const GameListModel& model() const { return model_; }
    QPushButton* cancel() const { return cancel_; }
    QLabel* titleLabel() const { return titleLabel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    session::GameList& list_;
    protocol::CommandSender& sender_;
    GameListModel model_;
    GameListTable* table_;
    QPushButton* cancel_;
    QLabel* titleLabel_;
    std::function<void()> close_;
};

} // namespace corvane::board::ui
