// The small observation board over the Main View console, in the top right corner. The board
// drawing is not part of this version, so the slot says so rather than show a board that does
// not follow the game. It fades in over a second when asked.
#pragma once

#include <QFrame>

namespace corvane::console::ui {

class ObservationBoardSlot : public QFrame {
    Q_OBJECT
public:
    explicit ObservationBoardSlot(QWidget* parent);
};

// Fades a newly shown small board in over a second.
void fadeIn(QWidget* widget);

} // namespace corvane::console::ui
