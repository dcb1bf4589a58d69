// The layer the in-game message box stands on: it fills the Board tab and shows the board view
// under it, dimmed, as the board draws itself now, so that the board, the players' lines and both
// clocks stay in sight and keep moving while the user types. The board itself is covered (hidden
// from the keyboard, the mouse and screen readers); the layer draws its picture a few times a
// second and takes no focus. A click beside the box is a touch of the board: it closes the box.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace corvane::board::ui {

class GameMessageBoxLayer : public QWidget {
    Q_OBJECT
public:
    // `board` is the tab's board view, a sibling of the layer.
    GameMessageBoxLayer(QWidget* board, QWidget* parent);

    void setOnTouched(std::function<void()> touched) { touched_ = std::move(touched); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<QWidget> board_;
    QTimer redraw_;
    std::function<void()> touched_;
};

} // namespace corvane::board::ui
