// The openings explorer as the Board tab shows it: the explorer's board on top, the book list
// under it (or the analysis panel in its place), the control bar between them while it is
// switched on, and the buttons "DAZ Board" (back to the server board), "Show Control Bar" /
// "Hide Control Bar" and "Actions" (Flip, Load Pgn, Reset Board, Save Board to PGN, About Save
// Board, and Show Game Data while a PGN game is loaded). Over them it opens at most one note
// editor or PGN browser, which hides what it covers from the keyboard, the mouse and screen
// readers while it shows. It keeps no explorer data of its own: everything lives in the one
// game state, so a new screen shows the same line.
// Keyboard: Tab moves between board, Analyze button, book list, control bar and buttons;
// Shift+F10 or the Menu key opens the Actions menu.
#pragma once

#include "openings/control_bar.h"
#include "openings/explorer_board_rules.h"
#include "openings/explorer_screen_layout.h"
#include "openings/ui/explorer_services.h"
#include "openings/ui/note_editor.h"
#include "openings/ui/pgn_browser_view.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QPushButton;

namespace corvane::openings::ui {

class BookListView;
class ControlBarView;
class ExplorerBoardView;

class ExplorerScreen : public QWidget {
    Q_OBJECT
public:
    // `isPlaying`: the user plays a server game; the board takes no moves, the list stays empty,
    // analysis is off and the PGN browser opens on its playing prompt.
    ExplorerScreen(const ExplorerServices& services, std::function<void()> close,
        bool showPgnBrowser, bool isPlaying, QWidget* parent = nullptr);
    ~ExplorerScreen() override;

    // The Board tab shows the screen again (its board redraws in the current background), leaves
    // it (a running analysis stops), or changed its frame.
    void panelAppeared();
    void panelDisappeared();
    void layoutPanel();

    // The PGN browser: on the file list (or the playing prompt), or on one file's games.
    void displayPgnView(bool prompt);
    void openPgnFile(const std::filesystem::path& file);
    void removePgnViewCancel();
    void loadPgnGameScratch(int index);

    void showHideAnalysisView();
    void dismissAnalysisView();

    void showNoteView(const std::string& key, const std::string& text, bool readOnly);
    void hitDoneNote(const std::string& key, const std::string& text);
    void hitCancelNote();

    // The Actions menu, shown at the Actions button; its items' titles in order.
    void showActions();
    std::vector<QString> actionTitles() const;
    void flip();
    void resetBoard();
    void saveBoardToPgn();
    void displayAboutSaveBoard();
    void displayGameData();
    void showHideToolbar();

    ExplorerBoardView* board() const { return board_; }
    BookListView* bookList() const { return bookList_; }
    ControlBarView* controlBar() const { return controlBarView_; }
    NoteEditor* noteEditor() const { return noteView_; }
    PgnBrowserView* pgnBrowser() const { return pgnView_; }
    QWidget* analysisPanel() const { return analysisView_; }
    QPushButton* toolbarButton() const { return showToolbarButton_; }
    QPushButton* dazBoardButton() const { return dazBoardButton_; }
    QPushButton* actionsButton() const { return actionButton_; }
    QMenu* actionsMenu() const { return actionsMenu_; }
    // Where the parts stand at the screen's present size.
    ExplorerScreenLayout layout() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Tab walks the board and its button, then the rest as they stand: the row of buttons, then
    // the control bar and the book list (or the analysis panel) in their order on the screen.
    void orderTabStops();
    void lineChanged();
    void describeShownPosition();
    void closeOverlays();
    void showLoadedNames();
    void tellAnalysis(AnalysisChange change, const std::optional<rules::Move>& move);

    ExplorerServices services_;
    ExplorerGameState& game_;
    ControlBar controlBarState_;
    std::function<void()> close_;
    bool isPlaying_;

    ExplorerBoardView* board_;
    BookListView* bookList_;
    ControlBarView* controlBarView_;
    QPushButton* actionButton_;
    QPushButton* showToolbarButton_;
    QPushButton* dazBoardButton_;
    QPointer<NoteEditor> noteView_;
    QPointer<PgnBrowserView> pgnView_;
    QPointer<QWidget> analysisView_;
    QPointer<QMenu> actionsMenu_;
};

// Makes the screen the shell hands the Board tab (opened on its PGN browser with `pgnBrowser`, on
// the games of `pgnFile` when that is given).
ExplorerScreen* makeExplorerScreen(const ExplorerServices& services, QWidget* parent,
    std::function<void()> close, bool pgnBrowser, bool isPlaying = false,
    const std::filesystem::path& pgnFile = {});

} // namespace corvane::openings::ui
