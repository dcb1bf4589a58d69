// The small observation board over the Main View console, in the top right corner. The board
// drawing is not part of this version, so the slot says so rather than show a board that does
// not follow the game. It fades in over a second when asked.
#pragma once

#include <QFrame>

namespace corvane::app::ui {

class ObservationBoardSlot : public QFrame {
    Q_OBJECT
public:
    explicit ObservationBoardSlot(QWidget* parent);

    void fadeIn();
};

} // namespace corvane::app::ui
