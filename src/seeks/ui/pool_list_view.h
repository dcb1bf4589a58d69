// The Pool segment of the find-a-game panel: one row per pool row, top to bottom. A row with a
// command is a button that reports its row when clicked; a notice row only shows its text. When
// the rows with a command cannot be chosen, a line under the rows says why.
#pragma once

#include "seeks/pool_rows.h"

#include <QWidget>

class QLabel;

#include <functional>
#include <vector>

namespace corvane::seeks::ui {

class PoolListView : public QWidget {
    Q_OBJECT
public:
    explicit PoolListView(const std::vector<PoolRow>& rows, QWidget* parent = nullptr);

    void setOnRowChosen(std::function<void(int row)> chosen) { chosen_ = std::move(chosen); }
    // The rows with a command; `reason` says why they cannot be chosen, empty when they can.
    void setSendingRowsEnabled(bool enabled, const QString& reason);
    // The row's button, or its label for a notice.
    QWidget* row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
    int rowCount() const { return static_cast<int>(rows_.size()); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QWidget*> rows_;
    QLabel* reason_;
    std::function<void(int)> chosen_;
};

} // namespace corvane::seeks::ui
