// The seek graph: every seek on the store's grids as a coloured disc, duration from left to right
// in three regions (bullet, blitz, standard), rating from bottom to top. Pressing shows the seek
// under the pointer below the plot, with a cross-hair while the button is down; a right-click, or
// a press held past the long-press delay, released on a disc accepts that seek and the graph
// flashes. The keyboard walks the discs in rating order and Return accepts the chosen one; each
// disc is an item a screen reader names and can press. The view reads the one seek store, redraws
// whenever it changes and keeps no seek of its own but the last description shown.
#pragma once

#include "protocol/command_sender.h"
#include "seeks/seek_graph_geometry.h"
#include "seeks/seek_info.h"
#include "session/seek_graph_data.h"

#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::seeks::ui {

class SeekGraphView : public QWidget, private session::SeekGraphListener {
    Q_OBJECT
public:
    SeekGraphView(
        session::SeekGraphData& store, protocol::CommandSender& sender, QWidget* parent = nullptr);
    ~SeekGraphView() override;

    const session::SeekGraphData& store() const { return store_; }
    // The layout of the last drawing or resize; the default one before the first.
    const SeekGraphGeometry& graphGeometry() const { return geometry_; }
    const SeekInfo& info() const { return info_; }
    // The opacity of the accept flash, 1 when not flashing.
    double flashOpacity() const { return opacity_; }

    // The discs in the order the keyboard walks them, sorted once after each change of the store.
    const std::vector<session::SeekRecord>& discsInOrder() const;
    // The disc chosen with the keyboard, by its seek's index; empty when none.
    const std::string& focusedIndex() const { return focusedIndex_; }
    // Chooses a disc as the keyboard does (-1: none).
    void focusDisc(int position);
    // The square around a seek's disc, in the view's coordinates; empty when it is not drawn.
    QRect discRect(const session::Seek& seek) const;
    // Accepts the seek with that index when it is on the graph and flashes; false when it is not
    // there or the command could not be sent.
    bool playSeek(std::string_view index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void seekGraphChanged() override;
    // A screen reader that read the discs hears of those that came, went and moved.
    void seekPlaced(const session::Seek& seek) override;
    void seekTakenOff(const session::Seek& seek) override;
    void seekMoved(const session::Seek& seek) override;
    void layOut();
    void touchBegan(QPoint point);
    void longTouchEnded(QPoint point);

    session::SeekGraphData& store_;
    protocol::CommandSender& sender_;
    SeekGraphGeometry geometry_;
    SeekInfo info_;
    std::optional<QPoint> touchDownPoint_;
    std::string focusedIndex_;
    // The store's seeks in walking order, made when first asked for after a change: a reader
    // asks for every disc after each change, and each disc must not sort them all again.
    mutable std::optional<std::vector<session::SeekRecord>> order_;
    QPoint pressPoint_;
    QTimer longPress_;
    bool longPressRecognized_ = false;
    QVariantAnimation flash_;
    double opacity_ = 1.0;
};

} // namespace corvane::seeks::ui
