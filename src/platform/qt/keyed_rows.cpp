#include "platform/qt/keyed_rows.h"

#include <QHash>
#include <QStandardItemModel>

#include <algorithm>

namespace corvane::platform::qt {

namespace {

    QString keyAt(const QStandardItemModel& model, int row)
    {
        return model.index(row, 0).data(rowKeyRole).toString();
    }

    // Which of `places` form the longest run that rises from first to last.
    std::vector<bool> longestRisingRun(const std::vector<int>& places)
    {
        // ends[k]: the entry that ends the best run of length k + 1 found so far.
        std::vector<int> ends;
        std::vector<int> before(places.size(), -1);
        for (int i = 0; i < static_cast<int>(places.size()); ++i) {
            const auto at = std::lower_bound(ends.begin(), ends.end(), i,
                [&places](int end, int entry) { return places[end] < places[entry]; });
            if (at != ends.begin())
                before[i] = *(at - 1);
            if (at == ends.end())
                ends.push_back(i);
            else
                *at = i;
        }
        std::vector<bool> inRun(places.size(), false);
        for (int i = ends.empty() ? -1 : ends.back(); i >= 0; i = before[i])
            inRun[i] = true;
        return inRun;
    }

} // namespace

std::vector<QString> keysOfTexts(const std::vector<QString>& texts)
{
    QHash<QString, int> seen;
    std::vector<QString> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts)
        keys.push_back(QString::number(seen[text]++) + QLatin1Char(' ') + text);
    return keys;
}

void setKeyedRows(QStandardItemModel& model, const std::vector<QString>& keys, QSize rowSize,
    const std::function<QStandardItem*(int index)>& make)
{
    QHash<QString, int> wanted;
    for (int i = 0; i < static_cast<int>(keys.size()); ++i)
        wanted.insert(keys[static_cast<std::size_t>(i)], i);
    // From the bottom up, so that the rows above keep their places.
    for (int row = model.rowCount() - 1; row >= 0; --row) {
        if (!wanted.contains(keyAt(model, row)))
            model.removeRow(row);
    }
    std::vector<int> places;
    for (int row = 0; row < model.rowCount(); ++row)
        places.push_back(wanted.value(keyAt(model, row)));
    const std::vector<bool> stay = longestRisingRun(places);
    for (int row = model.rowCount() - 1; row >= 0; --row) {
        if (!stay[static_cast<std::size_t>(row)])
            model.removeRow(row);
    }
    // The rows left are in order, so each missing row goes in at its place, top down.
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        const QString& key = keys[static_cast<std::size_t>(i)];
        if (i < model.rowCount() && keyAt(model, i) == key) {
            if (model.item(i)->sizeHint() != rowSize)
                model.item(i)->setSizeHint(rowSize);
            continue;
        }
        QStandardItem* item = make(i);
        item->setData(key, rowKeyRole);
        item->setSizeHint(rowSize);
        model.insertRow(i, item);
    }
}

} // namespace corvane::platform::qt
