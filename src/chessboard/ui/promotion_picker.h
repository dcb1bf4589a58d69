// The promotion picker laid over a board: one row of piece images in the board's own piece set
// on white. A click on a piece, or Return or Space on the piece the keyboard is on, reports the
// piece the pawn becomes (its White code); Escape cancels. Left and Right move between the pieces,
// and a screen reader reads each as "promote to White Queen" and can press it.
#pragma once

#include "chessboard/promotion_choices.h"
#include "platform/qt/drawn_elements_accessible.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace corvane::chessboard::ui {

class BoardImageCache;

class PromotionPicker : public QWidget, public platform::qt::DrawnElements {
    Q_OBJECT
public:
    PromotionPicker(
        const PromotionChoices& choices, int pieceType, BoardImageCache& images, QWidget* parent);

    void setOnChosen(std::function<void(int32_t piece)> chosen);
    void setOnCancelled(std::function<void()> cancelled);

    const PromotionChoices& choices() const { return choices_; }
    int current() const { return current_; }

    int elementCount() const override { return choices_.count(); }
    QString elementName(int index) const override;
    QRect elementRect(int index) const override;
    QAccessible::Role elementRole(int) const override { return QAccessible::Button; }
    bool elementPressable(int) const override { return true; }
    void pressElement(int index) override { choose(index); }
    int focusedElement() const override { return current_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PromotionCells cells() const;
    void choose(int position);
    void moveCurrent(int position);

    PromotionChoices choices_;
    int pieceType_;
    BoardImageCache& images_;
    int current_ = 0;
    std::function<void(int32_t)> chosen_;
    std::function<void()> cancelled_;
};

// Takes a board's picker away (null: nothing to do) and gives the keyboard back to the board when
// the picker had it. The picker may be the caller: it is deleted once its own event is over.
void closePromotionPicker(QPointer<PromotionPicker>& picker, QWidget& board);

} // namespace corvane::chessboard::ui
