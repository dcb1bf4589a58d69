// The row list of the server-content panels and the video list. A row acts when it is clicked,
// when Return, Enter or Space is pressed on the current row, and when a screen reader asks for
// its press action; moving through the rows with the arrow keys only selects. The list reads its
// texts from its model (its own for plain rows, or one the owner gives). Under its rows it may
// show a sentence, such as why it has none. A row that only tells the user what to do (a
// header) is no choice: the keyboard passes it by, a reader finds it as text and hears such
// rows together as the list's description, and it still shows as the other rows do.
#pragma once

#include <QListView>

#include <functional>
#include <string>
#include <vector>

class QStandardItemModel;

namespace corvane::seeks::ui {

class LobbyRowList : public QListView {
    Q_OBJECT
public:
    explicit LobbyRowList(QWidget* parent = nullptr);

    // Plain rows of the given height; texts wrap by words. The rows marked in `instructions`
    // (none when it is empty) only tell the user what to do.
    void setRows(const std::vector<std::string>& texts, int rowHeight,
        const std::vector<bool>& instructions = {});
    void setOnActivate(std::function<void(int row)> activate) { activate_ = std::move(activate); }
    // The sentence under the rows; empty for none.
    void setNote(const std::string& note);
    // What a click, the keys and the press action do.
    void activateRow(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    QStandardItemModel* rows_;
    std::function<void(int)> activate_;
};

} // namespace corvane::seeks::ui
