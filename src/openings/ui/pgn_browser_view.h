// The PGN browser laid over the explorer: the PGN files of the documents folder, then the games
// of the file chosen, or an information page. "Cancel" (Escape) closes it; in a file's game list
// it reads "Back" and returns to the files. "Get PGN" copies the six sample files, "Edit" lets
// files be deleted, and "Mail Games" opens a new mail with the file attached where the desktop
// can (xdg-email). Choosing a game hands its index in the explorer's PgnFile to the owner; a
// game of another variant is not handed on, and an alert says the explorer plays chess only.
// A game row reads as one entry to a screen reader, and a list opens on its first row. Over the
// files a caption names the folder they are in; over a game list that keeps fewer games than its
// file holds, a caption says so.
#pragma once

#include "openings/pgn_browser.h"
#include "openings/ui/row_list.h"

#include <QWidget>

#include <filesystem>
#include <functional>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace corvane::openings::ui {

class PgnBrowserView : public QWidget {
    Q_OBJECT
public:
    PgnBrowserView(platform::Folders folders, PgnFile& file, PgnFileCache& cache, bool prompt,
        QWidget* parent = nullptr);

    void setOnClose(std::function<void()> close) { close_ = std::move(close); }
    void setOnGameChosen(std::function<void(int game)> chosen) { chosen_ = std::move(chosen); }

    // Shows the games of one file, such as a file handed to the program.
    void openFile(const std::filesystem::path& path);

    void clickedCancelButton();
    void clickedEditButton();
    void clickedGetButton();
    void mailGames();

    const PgnBrowser& browser() const { return browser_; }
    RowList* table() const { return table_; }
    QTextBrowser* page() const { return page_; }
    // The caption over the list.
    QLabel* note() const { return note_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* editButton() const { return editButton_; }
    QPushButton* getButton() const { return getButton_; }
    QPushButton* mailButton() const { return mailButton_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void showState();
    void layOut();
    void rowChosen(int row);
    void deleteRow(int row);

    PgnBrowser browser_;
    QPushButton* cancelButton_;
    QPushButton* getButton_;
    QPushButton* editButton_;
    QPushButton* mailButton_;
    RowList* table_;
    QTextBrowser* page_;
    QLabel* note_;
    std::function<void()> close_;
    std::function<void(int)> chosen_;
};

} // namespace corvane::openings::ui
