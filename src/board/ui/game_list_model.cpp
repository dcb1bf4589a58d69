/*
 * Turns the game list's listener calls into Qt model notifications and answers views within the
 * announced row count. The constructor takes over rows already present and registers the model;
 * the destructor unregisters it, so the list must outlive the model.
 */
#include "board/ui/game_list_model.h"

#include "text/visible_text.h"

#include <QSize>

namespace corvane::board::ui {

GameListModel::GameListModel(session::GameList& list, QObject* parent)
    : QAbstractListModel(parent)
    , list_(list)
    , rows_(static_cast<int>(list.gameListings().size()))
{
    list_.setListener(this);
}

GameListModel::~GameListModel()
{
    list_.setListener(nullptr);
}

int GameListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : rows_;
}

QVariant GameListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_)
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const std::string& listing = list_.gameListings()[static_cast<std::size_t>(index.row())];
        // A row is server text on one line: what would act or break the row shows as a stand-in.
        return listing.empty() ? QStringLiteral("-")
                               : QString::fromStdString(text::oneLineText(listing));
    }
    case Qt::SizeHintRole:
        return QSize(0, kRowHeight);
    default:
        return {};
    }
}

bool GameListModel::choosable(int row) const
{
    // The range check comes first, since a view without a current row passes -1.
    return row >= 0 && row < rows_
        && list_.gameCommands()[static_cast<std::size_t>(row)] != session::GameList::noCommand;
}

void GameListModel::gameListRowAdded()
{
    // Views must hear of the insertion before the count changes: with four rows, row 4 is
    // announced, then the count becomes 5.
    beginInsertRows({}, rows_, rows_);
    ++rows_;
    endInsertRows();
}

void GameListModel::gameListReset()
{
    beginResetModel();
    rows_ = 0;
    endResetModel();
}

} // namespace corvane::board::ui
