// The find-a-game panel, laid by its host over the Board tab: a segment strip (Graph, Seek, Pool)
// with Post at the left and Cancel at the right, and below them the seek graph, the seek form or
// the pool list. Cancel and Post act when pressed; Escape cancels. The panel is modal over its
// host: Tab and Shift+Tab cycle through its own controls. It never closes itself: it emits
// closeRequested after Cancel, Post or a pool row that sends, and the host then takes it off the
// screen and deletes it. Accepting a seek on the graph leaves it open.
#pragma once

#include "protocol/command_sender.h"
#include "seeks/find_game_panel_model.h"
#include "session/seek_graph_data.h"
#include "session/session_state.h"
#include "settings/seek_form_values.h"

#include <QWidget>

class QPushButton;
class QTabBar;

namespace corvane::seeks::ui {

class PoolListView;
class SeekFormView;
class SeekGraphView;

class FindGamePanel : public QWidget {
    Q_OBJECT
public:
    // The form edits a copy of `seekForm`, the values remembered; guest status is
    // session.guest() at opening.
    FindGamePanel(session::SeekGraphData& store, settings::SeekFormValues& seekForm,
        const session::SessionState& session, protocol::CommandSender& sender,
        QWidget* parent = nullptr);

    Segment viewSelected() const { return model_.viewSelected(); }
    const FindGamePanelModel& model() const { return model_; }
    SeekGraphView* seekView() const { return seekView_; }
    SeekFormView* form() const { return form_; }
    PoolListView* poolList() const { return poolList_; }
    QTabBar* segments() const { return segments_; }
    QPushButton* cancel() const { return cancel_; }
    QPushButton* done() const { return done_; }

    // Without a connection nothing can be posted or joined: Post and the pool rows that send are
    // shown disabled, saying why.
    void setConnected(bool connected);

    void pickSegment(Segment segment);
    void clickedCancelButton();
    void clickedDoneButton();

signals:
    // The host removes the panel (deleteLater) on this.
    void closeRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void showSegment();
    void poolRowChosen(int row);
    void layOut();

    FindGamePanelModel model_;
    QWidget* strip_;
    QTabBar* segments_;
    SeekGraphView* seekView_;
    SeekFormView* form_;
    PoolListView* poolList_;
    QPushButton* done_;
    QPushButton* cancel_;
};

} // namespace corvane::seeks::ui
