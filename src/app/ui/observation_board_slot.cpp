/*
 * Builds a framed panel whose one translated text serves both as the visible note and as the
 * accessible name, and can animate its own opacity.
 */
#include "app/ui/observation_board_slot.h"

#include "platform/qt/localized_text.h"
#include "platform/qt/unavailable_note.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>

namespace corvane::app::ui {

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

void ObservationBoardSlot::fadeIn()
{
    // The widget owns the effect, which stays installed at full opacity, while the animation
    // deletes itself when it stops.
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0);
    setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", this);
    fade->setDuration(1000);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace corvane::app::ui
