// The game-list overlay's table model: it reads the rows of the Board tab's game list in place,
// keeping no copy. A row the server adds is announced as one inserted row and a reset of the list
// as one model reset, so a list of any length costs its rows once, not once per later row.
#pragma once

#include "session/game_list.h"

#include <QAbstractListModel>

namespace corvane::board::ui {

class GameListModel : public QAbstractListModel, private session::BoardGameListListener {
    Q_OBJECT
public:
    // Every row is this high.
    static constexpr int kRowHeight = 70;

    // Listens to `list` until it goes.
    explicit GameListModel(session::GameList& list, QObject* parent = nullptr);
    ~GameListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Whether a row sends a command when chosen; headers and progress rows do not.
    bool choosable(int row) const;

private:
    void gameListRowAdded() override;
    void gameListReset() override;

    session::GameList& list_;
    // The rows announced to the views; the list never holds fewer.
    int rows_ = 0;
};

} // namespace corvane::board::ui
