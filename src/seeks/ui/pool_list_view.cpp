/*
 * Makes one child widget per pool row, a flat button for a command and a label for a notice, and
 * keeps them in the order given. A button captures its index when it is made, and that index is
 * what the chosen callback receives. Resizing and painting both step by poolRowHeight(), so the
 * separators fall between the children only while the two agree.
 */
#include "seeks/ui/pool_list_view.h"

#include "seeks/find_game_panel_layout.h"
#include "seeks/ui/row_separators.h"

#include <QLabel>
#include <QPushButton>

namespace corvane::seeks::ui {

PoolListView::PoolListView(const std::vector<PoolRow>& rows, QWidget* parent)
    : QWidget(parent)
    , reason_(new QLabel(this))
{
    reason_->setContentsMargins(16, 0, 0, 0);
    reason_->setWordWrap(true);
    reason_->hide();
    const QString rowStyle = QStringLiteral("text-align: left; padding-left: 15px;");
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const QString text = QString::fromStdString(rows[index].text);
        if (!rows[index].command) {
            auto* notice = new QLabel(text, this);
            notice->setContentsMargins(16, 0, 0, 0);
            rows_.push_back(notice);
            continue;
        }
        auto* button = new QPushButton(text, this);
        button->setFlat(true);
        // Return chooses a row as a click does, as in any list.
        button->setAutoDefault(true);
        button->setStyleSheet(rowStyle);
        // The index counts notices too: with a notice at 0 and a command at 1, the button reports
        // 1.
        connect(button, &QPushButton::clicked, this, [this, index] {
            if (chosen_)
                chosen_(static_cast<int>(index));
        });
        rows_.push_back(button);
    }
}

void PoolListView::setSendingRowsEnabled(bool enabled, const QString& reason)
{
    for (QWidget* row : rows_) {
        if (qobject_cast<QPushButton*>(row) == nullptr)
            continue;
        row->setEnabled(enabled);
        row->setAccessibleDescription(reason);
        row->setToolTip(reason);
    }
    reason_->setText(reason);
    reason_->setVisible(!reason.isEmpty());
}

void PoolListView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int height = poolRowHeight();
    // Each child is one pixel shorter than its row, so it does not cover the separator: at a
    // height of 44, row 1 fills y 44 to 86 and its line is at 87.
    for (std::size_t index = 0; index < rows_.size(); ++index)
        rows_[index]->setGeometry(0, static_cast<int>(index) * height, width(), height - 1);
    reason_->setGeometry(0, static_cast<int>(rows_.size()) * height, width(), height);
}

void PoolListView::paintEvent(QPaintEvent*)
{
    paintRowSeparators(*this, std::vector<int>(rows_.size(), poolRowHeight()));
}

} // namespace corvane::seeks::ui
