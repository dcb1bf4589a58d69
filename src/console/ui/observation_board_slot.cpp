/*
 * Sets up a framed panel that carries a notice in the board's place, and an opacity animation that
 * works on whatever widget it is given.
 */
#include "console/ui/observation_board_slot.h"

#include "platform/qt/localized_text.h"
#include "platform/qt/unavailable_note.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>

namespace corvane::console::ui {

ObservationBoardSlot::ObservationBoardSlot(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    const auto text
        = platform::qt::localizedText("The observation board is not available in this version.");
    platform::qt::addUnavailableNote(this, text);
    setAccessibleName(text);
}

void fadeIn(QWidget* widget)
{
    // The effect starts at zero so that the first paint does not flash the widget at full
    // strength.
    auto* effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(0);
    widget->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", widget);
    fade->setDuration(1000);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    // Dropping the effect at the end lets the widget paint directly again; with the widget as
    // context, the call cannot run after its destruction.
    QObject::connect(fade, &QPropertyAnimation::finished, widget,
        [widget] { widget->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace corvane::console::ui
