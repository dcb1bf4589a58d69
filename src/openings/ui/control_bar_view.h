// The control bar between the explorer's board and its book list: the note button ("Make note"
// or "Show note"), the move on view, four squares that mark that move green, yellow, red or gray,
// and "Set To" with the move's present mark. A click on a square marks the move; so does Space or
// Return on the square the keyboard is on (Left and Right move between the squares), and a
// screen reader's press action on it.
#pragma once

#include "openings/control_bar.h"
#include "platform/qt/drawn_elements_accessible.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace corvane::openings::ui {

class ControlBarView : public QWidget, public platform::qt::DrawnElements {
    Q_OBJECT
public:
    explicit ControlBarView(ControlBar& bar, QWidget* parent = nullptr);

    // The bar's state changed: the button's title and the drawing follow.
    void refresh();
    void setOnNoteClicked(std::function<void()> clicked);
    QPushButton* noteButton() const { return noteButton_; }
    void markWith(MoveMark mark);

    int elementCount() const override { return 6; }
    QString elementName(int index) const override;
    QRect elementRect(int index) const override;
    QAccessible::Role elementRole(int index) const override;
    bool elementPressable(int index) const override;
    void pressElement(int index) override;
    int focusedElement() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ControlBarGeometry barGeometry() const;
    QRect markRect(int k) const;

    ControlBar& bar_;
    QPushButton* noteButton_;
    // The square the keyboard is on, 0 (green) to 3 (gray).
    int current_ = 0;
};

} // namespace corvane::openings::ui
