// The book list under the explorer's board: the book moves of the position on view with their
// score, wins, draws and losses and the user's marks (six cells a row). Clicking a row, or Return
// on it, plays its move on the board. While the user plays a server game the list stays empty. An
// empty list says why in a sentence: a server game is played, the game has ended, or the book
// has no moves for the position (a game followed beyond the book's depth).
#pragma once

#include "openings/explorer_game_state.h"
#include "openings/ui/row_list.h"
#include "settings/shared_settings.h"

#include <QWidget>

#include <functional>
#include <string>

namespace corvane::openings::ui {

class BookListView : public QWidget {
    Q_OBJECT
public:
    using MoveChosen = std::function<void(const rules::Move& move)>;

    BookListView(const ExplorerGameState& game, const settings::SharedSettings& settings,
        QWidget* parent = nullptr);

    void setIsPlaying(bool playing);
    void setOnMoveChosen(MoveChosen chosen) { chosen_ = std::move(chosen); }
    // Reads the rows of the position on view again and shows the first.
    void reload();
    RowList* table() const { return table_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void chooseRow(int row);
    std::string whyEmpty() const;

    const ExplorerGameState& game_;
    RowList* table_;
    bool isPlaying_ = false;
    MoveChosen chosen_;
};

} // namespace corvane::openings::ui
