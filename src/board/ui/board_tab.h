// The Board tab (tab 3). It keeps two slots for list overlays that the shell takes off the
// screen when the user moves to another tab (top games and videos), and it is where an imported
// PGN file is offered. The board, its console and the explorer are not in this version; the tab
// says so instead of showing an empty board.
#pragma once

#include "console/chat_colors.h"
#include "platform/tab_controller.h"
#include "session/chat_log.h"
#include "session/event_list.h"
#include "session/seek_graph_data.h"
#include "settings/shared_settings.h"

#include <QPointer>
#include <QWidget>

class QLabel;

namespace corvane::board::ui {

class BoardTab : public QWidget, public platform::TabController {
    Q_OBJECT
public:
    explicit BoardTab(QWidget* parent = nullptr);

    // The shared objects, handed over once at launch in this order (the game chat log last).
    settings::SharedSettings* mySettings() const { return mySettings_; }
    void setMySettings(settings::SharedSettings* settings) { mySettings_ = settings; }
    session::EventList* topGamesList() const { return topGamesList_; }
    void setTopGamesList(session::EventList* list) { topGamesList_ = list; }
    session::SeekGraphData* graphData() const { return graphData_; }
    void setGraphData(session::SeekGraphData* data) { graphData_ = data; }
    session::ChatLog* chatLog() const { return chatLog_; }
    void setChatLog(session::ChatLog* log) { chatLog_ = log; }
    console::ChatColors* chatColors() const { return chatColors_; }
    void setChatColors(console::ChatColors* manager) { chatColors_ = manager; }

    QWidget* topGamesView() const { return topGamesView_; }
    void setTopGamesView(QWidget* view) { topGamesView_ = view; }
    QWidget* videosView() const { return videosView_; }
    void setVideosView(QWidget* view) { videosView_ = view; }

    // Called after a file was copied into the documents folder, to show the PGN files.
    void loadPgnView();

private:
    QLabel* note_;
    settings::SharedSettings* mySettings_ = nullptr;
    session::EventList* topGamesList_ = nullptr;
    session::SeekGraphData* graphData_ = nullptr;
    session::ChatLog* chatLog_ = nullptr;
    console::ChatColors* chatColors_ = nullptr;
    QPointer<QWidget> topGamesView_;
    QPointer<QWidget> videosView_;
};

} // namespace corvane::board::ui
