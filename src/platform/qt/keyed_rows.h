// Rows of a list model kept by key, so that a list given all its rows again changes only the rows
// that changed: a row whose key stays keeps its item and its place among the others, a row whose
// key went is removed and a row whose key came is made and inserted at its place. Views, and
// screen readers through them, hear of those rows alone. A row's key is what it shows: its text,
// and how many rows before it show the same.
#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QStandardItem;
class QStandardItemModel;

namespace corvane::platform::qt {

// The model role under which a row keeps its key.
inline constexpr int rowKeyRole = Qt::UserRole + 0x4b00;

// The keys of rows that show `texts`.
std::vector<QString> keysOfTexts(const std::vector<QString>& texts);

// Makes the rows of `model` those of `keys`, in that order, each `rowSize` high; `make` makes the
// item of a row that came, given its place in `keys`. Of rows that stay but must change places,
// the longest run already in order stays; the others are made again at their places.
void setKeyedRows(QStandardItemModel& model, const std::vector<QString>& keys, QSize rowSize,
    const std::function<QStandardItem*(int index)>& make);

} // namespace corvane::platform::qt
