// The explorer's lists (the book moves, the PGN browser's files and games): a row acts when it
// is clicked, when Return, Enter or Space is pressed on the current row, and when a screen
// reader asks for its press action; the arrow keys only move between rows. Rows may offer to be
// deleted: in editing mode a "Delete" box stands at each such row's right end, and the Delete
// key, the row's context menu (right-click, Shift+F10, the Menu key) and a screen reader's
// "Delete" action delete it at any time. Rows are texts; a listener may draw them otherwise.
#pragma once

#include <QListView>

#include <functional>
#include <string>
#include <vector>

class QStandardItemModel;

namespace corvane::openings::ui {

class RowList : public QListView {
    Q_OBJECT
public:
    struct Row {
        std::string title;
        // A second line under the title; empty for none.
        std::string detail;
        // What a screen reader reads; the title when empty.
        std::string spoken;
    };

    explicit RowList(QWidget* parent = nullptr);

    // The current row stays where it was when it still exists.
    void setRows(const std::vector<Row>& rows, int rowHeight);
    int rowCount() const;
    QString spokenText(int row) const;

    void setOnActivate(std::function<void(int row)> activate) { activate_ = std::move(activate); }
    void activateRow(int row);

    void setDeletion(std::function<bool(int row)> deletable, std::function<void(int row)> remove);
    bool rowDeletable(int row) const;
    void deleteRow(int row);

    void setEditing(bool editing);
    bool editing() const { return editing_; }
    // The "Delete" box of a row drawn in editing mode.
    static QRect deleteBox(const QRect& rowRect);

    static constexpr int detailRole = Qt::UserRole + 1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    QStandardItemModel* rows_;
    std::function<void(int)> activate_;
    std::function<bool(int)> deletable_;
    std::function<void(int)> remove_;
    bool editing_ = false;
};

} // namespace corvane::openings::ui
