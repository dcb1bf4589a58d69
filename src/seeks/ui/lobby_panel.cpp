/*
 * Builds the parts the lobby panels share and keeps them placed. A derived panel works out its
 * frames in layoutPanel() and hands them to placeParts(); this class calls layoutPanel() on
 * resize, on show and when the status line changes. The constructor does not, because a derived
 * override cannot be reached from there.
 */
#include "seeks/ui/lobby_panel.h"

#include "platform/localized.h"
#include "platform/qt/focus_within.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/qt_rect.h"
#include "seeks/ui/lobby_row_list.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace corvane::seeks::ui {

namespace {
    // In pixels, taken off the top of the list while a status shows.
    constexpr int statusHeight = 28;
}

LobbyPanel::LobbyPanel(const QString& title, QWidget* parent)
    : QFrame(parent)
    , table_(new LobbyRowList(this))
    , cancel_(new QPushButton(platform::qt::localizedText("Cancel"), this))
    , titleLabel_(new QLabel(title, this))
    , statusLabel_(new QLabel(this))
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    // Set along with the white background, so the text stays readable when the system theme uses
    // light text.
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setFrameStyle(QFrame::Box);
    setAccessibleName(title);

    QFont titleFont = titleLabel_->font();
    titleFont.setBold(true);
    titleLabel_->setFont(titleFont);
    statusLabel_->setWordWrap(true);
    statusLabel_->setStyleSheet(QStringLiteral("color: #a00000"));
    statusLabel_->hide();
    table_->setAccessibleName(title);
    // Return presses Cancel when it has the focus, as Space does.
    cancel_->setAutoDefault(true);
    connect(cancel_, &QPushButton::pressed, this, &LobbyPanel::requestClose);
    // Tab reads Cancel, at the top, before the list under it.
    setTabOrder(cancel_, table_);
    // The host gives the panel the keyboard when it opens: the list takes it.
    setFocusProxy(table_);
}

void LobbyPanel::requestClose()
{
    // Copied: the host may replace or drop the callback while it runs.
    auto close = close_;
    if (close)
        close();
}

void LobbyPanel::showStatus(const std::string& text)
{
    statusLabel_->setText(QString::fromStdString(text));
    statusLabel_->setVisible(!text.empty());
    // Showing or hiding the line changes the room left for the list.
    layoutPanel();
}

void LobbyPanel::showNotSent()
{
    showStatus(platform::localized("Not connected to the server. Nothing was sent."));
}

void LobbyPanel::placeParts(const platform::ViewRect& table, const platform::ViewRect& cancel,
    const platform::ViewRect& title)
{
    using platform::qt::toQRect;
    QRect list = toQRect(table);
    // Asks whether the line would show with the panel, so the answer also holds before the panel
    // itself is on screen.
    if (statusLabel_->isVisibleTo(this)) {
        statusLabel_->setGeometry(list.x() + 5, list.y(), list.width() - 10, statusHeight);
        // setTop keeps the bottom edge: a list at y 40 with height 300 moves to y 68 with height
        // 272.
        list.setTop(list.top() + statusHeight);
    }
    table_->setGeometry(list);
    cancel_->setGeometry(toQRect(cancel));
    titleLabel_->setGeometry(toQRect(title));
}

void LobbyPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    layoutPanel();
}

void LobbyPanel::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    layoutPanel();
    // Focus already on one of the panel's controls is kept.
    if (!isAncestorOf(focusWidget()))
        table_->setFocus(Qt::OtherFocusReason);
}

void LobbyPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        requestClose();
        return;
    }
    QFrame::keyPressEvent(event);
}

bool LobbyPanel::focusNextPrevChild(bool next)
{
    return platform::qt::moveFocusWithin(this, next);
}

} // namespace corvane::seeks::ui
