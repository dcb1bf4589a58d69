/*
 * Builds the question box, fits it to its parent's width and reports one answer to its owner. Both
 * buttons and Escape go through answerWith(), which gives up the callback before calling it. The
 * box does not close itself; it stays until the owner removes it.
 */
#include "seeks/ui/tournament_join_popup.h"

#include "platform/qt/focus_within.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/qt_rect.h"
#include "seeks/lobby_panel_geometry.h"
#include "text/visible_text.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>

namespace corvane::seeks::ui {

using platform::qt::localizedText;

TournamentJoinPopup::TournamentJoinPopup(const std::string& text, bool canJoin, QWidget* parent)
    : QFrame(parent)
    , tv_(new QTextEdit(this))
    , yes_(new QPushButton(localizedText("Yes"), this))
    , no_(new QPushButton(localizedText("No"), this))
{
    // Without this a child widget does not paint its own Window colour, and the panel behind would
    // show through.
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, Qt::lightGray);
    grey.setColor(QPalette::Base, Qt::lightGray);
    grey.setColor(QPalette::Text, Qt::black);
    setPalette(grey);
    setFrameStyle(QFrame::Box);

    tv_->setReadOnly(true);
    tv_->setPalette(grey);
    tv_->setFrameStyle(QFrame::NoFrame);
    QFont font = tv_->font();
    font.setPixelSize(20);
    tv_->setFont(font);
    // The bot's text, with its control characters as visible stand-ins.
    const QString shown = QString::fromStdString(text::visibleText(text));
    tv_->setPlainText(shown);
    // The text can be read with the keyboard, but Tab leaves it for the buttons.
    tv_->setTabChangesFocus(true);
    tv_->setAccessibleName(localizedText("Join Tournament?"));
    setAccessibleName(localizedText("Join Tournament?"));
    setAccessibleDescription(shown);

    const QString blue
        = QStringLiteral("QPushButton { color: blue; } QPushButton:disabled { color: gray; }");
    // The style names the disabled colour as well, since a plain blue rule would make a disabled
    // Yes look usable.
    for (QPushButton* button : { yes_, no_ }) {
        button->setStyleSheet(blue);
        // Return presses the button that has the focus, as Space does.
        button->setAutoDefault(true);
    }
    yes_->setEnabled(canJoin);
    connect(yes_, &QPushButton::pressed, this, &TournamentJoinPopup::clickedYes);
    connect(no_, &QPushButton::pressed, this, &TournamentJoinPopup::clickedNo);
    setTabOrder(tv_, yes_);
    setTabOrder(yes_, no_);
    layoutFrameSubviews();
}

// Takes the width from the parent, so the owner calls it again when the panel is resized. The
// children are placed directly as well, because a resize event does not come when the size is
// unchanged and waits while the box is hidden.
void TournamentJoinPopup::layoutFrameSubviews()
{
    const double panelWidth = parentWidget() != nullptr ? parentWidget()->width() : width();
    setGeometry(platform::qt::toQRect(joinBoxFrames(panelWidth).box));
    placeChildren();
}

void TournamentJoinPopup::placeChildren()
{
    const auto frames = joinBoxFrames(width());
    tv_->setGeometry(platform::qt::toQRect(frames.text));
    yes_->setGeometry(platform::qt::toQRect(frames.yes));
    no_->setGeometry(platform::qt::toQRect(frames.no));
}

// The callback is moved out first, so a second press or an Escape after the answer finds none and
// does nothing. The local copy also lives on if the owner drops the box during the call.
void TournamentJoinPopup::answerWith(bool accepted)
{
    auto answer = std::move(answer_);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    answer_ = nullptr;
    if (answer)
        answer(accepted);
}

void TournamentJoinPopup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        clickedNo();
        return;
    }
    QFrame::keyPressEvent(event);
}

bool TournamentJoinPopup::focusNextPrevChild(bool next)
{
    return platform::qt::moveFocusWithin(this, next);
}

void TournamentJoinPopup::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeChildren();
}

} // namespace corvane::seeks::ui
