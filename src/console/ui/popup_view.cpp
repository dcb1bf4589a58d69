/*
 * Builds a panel from one queue entry, lays out its parts and reports the user's answer. Wording,
 * button titles and whether an answer is possible come from popupPanelContent, and the positions
 * from popupPartFrames. The panel does not close itself: a press hands its id to the callback,
 * whose owner decides what happens next.
 */
#include "console/ui/popup_view.h"

#include "platform/qt/qt_rect.h"

#include "console/popup_panel.h"
#include "text/visible_text.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace corvane::console::ui {

using platform::qt::toQRect;

namespace {
    const QString buttonStyle = QStringLiteral("QPushButton { color: blue; }");
}

PopupView::PopupView(const QueuedPopup& popup, const QRect& frame, QWidget* parent)
    : QFrame(parent)
    , id_(popup.id)
    , type_(popup.data.type)
    , tv_(new QTextEdit(this))
    , accept_(new QPushButton(this))
    , waiting_(new QLabel(this))
{
    const auto content = popupPanelContent(popup.data);
    setGeometry(frame);
    setAutoFillBackground(true);
    // The frame paints with Window and the text edit with Base, so both are set to give one even
    // grey; the fixed black text stays readable under a dark theme.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, Qt::lightGray);
    grey.setColor(QPalette::Base, Qt::lightGray);
    grey.setColor(QPalette::Text, Qt::black);
    setPalette(grey);

    tv_->setReadOnly(true);
    tv_->setPalette(grey);
    tv_->setFrameStyle(QFrame::NoFrame);
    QFont font = tv_->font();
    font.setPixelSize(20);
    tv_->setFont(font);
    // The text quotes the server, and so other people's names and words.
    tv_->setPlainText(QString::fromStdString(text::visibleText(content.text)));

    accept_->setText(QString::fromStdString(content.acceptTitle));
    accept_->setStyleSheet(buttonStyle);
    accept_->setEnabled(content.answerable);
    // A disabled button emits no pressed signal, so an unanswerable entry cannot be answered by
    // mouse or key.
    connect(accept_, &QPushButton::pressed, this, &PopupView::clickedAccept);
    if (content.showsDecline) {
        decline_ = new QPushButton(QString::fromStdString(content.declineTitle), this);
        decline_->setStyleSheet(buttonStyle);
        decline_->setEnabled(content.answerable);
        connect(decline_, &QPushButton::pressed, this, &PopupView::clickedDecline);
    }
    waiting_->setAlignment(Qt::AlignCenter);
    waiting_->hide();
    setAccessibleName(QString::fromStdString(popupAccessibleName(popup.data)));
    setFocusPolicy(Qt::StrongFocus);
    // Runs last because it positions the child widgets, which must all exist by now; decline_ may
    // stay null.
    setFrames();
}

void PopupView::setFrames()
{
    const auto parts = popupPartFrames(width(), height());
    tv_->setGeometry(toQRect(parts.text));
    accept_->setGeometry(toQRect(parts.accept));
    if (decline_ != nullptr)
        decline_->setGeometry(toQRect(parts.decline));
    waiting_->setGeometry(toQRect(parts.waiting));
}

void PopupView::setWaiting(const QString& text)
{
    waiting_->setText(text);
    // Empty text hides the label, so a panel with nothing beneath it shows no count.
    waiting_->setVisible(!text.isEmpty());
}

void PopupView::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    setFrames();
}

void PopupView::clickedAccept()
{
    // Nothing may follow the callback that relies on the panel still being shown, since the answer
    // can hide it and schedule its deletion.
    if (onAccept_)
        onAccept_(id_);
}

void PopupView::clickedDecline()
{
    if (onDecline_)
        onDecline_(id_);
}

} // namespace corvane::console::ui
