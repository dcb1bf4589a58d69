// The Board tab (tab 3). It keeps two slots for list overlays that the shell takes off the
// screen when the user moves to another tab (top games and videos), and it is where an imported
// PGN file is offered. The board, its console and the explorer are not in this version; the tab
// says so instead of showing an empty board.
#pragma once

#include "platform/qt/tab_controller.h"

#include <QPointer>
#include <QWidget>

class QLabel;

namespace corvane::board::ui {

class BoardViewController : public QWidget, public platform::qt::TabController {
    Q_OBJECT
public:
    explicit BoardViewController(QWidget* parent = nullptr);

    QWidget* topGamesView() const { return topGamesView_; }
    void setTopGamesView(QWidget* view) { topGamesView_ = view; }
    QWidget* videosView() const { return videosView_; }
    void setVideosView(QWidget* view) { videosView_ = view; }

    // Called after a file was copied into the documents folder, to show the PGN files.
    void loadPgnView();

private:
    QLabel* note_;
    QPointer<QWidget> topGamesView_;
    QPointer<QWidget> videosView_;
};

}  // namespace corvane::board::ui
