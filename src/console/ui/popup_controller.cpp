/*
 * Mirrors the popup queue as panels on the current tab, with views_ mapping an entry's id to its
 * panel. The queue's notices of additions and changed counts just schedule a pass; makePanels then
 * creates what is missing and showNewestOnly leaves one panel visible and enabled. Removal acts at
 * once. A pressed button goes back to the queue by id, so the queue stays the authority on what is
 * open.
 */
#include "console/ui/popup_controller.h"

#include "platform/qt/qt_rect.h"

#include "console/popup_panel.h"
#include "console/ui/popup_view.h"

#include <QApplication>
#include <QScrollArea>
#include <QTabWidget>

#include <algorithm>

namespace corvane::console::ui {

using platform::qt::toQRect;

PopupController::PopupController(protocol::CommandSender& sender)
    : queue_(sender)
{
    queue_.setPanels(this);
}

PopupController::~PopupController()
{
    // Panels are children of a tab, not of this object, so they are released here; one destroyed
    // along with its tab has already become null.
    for (auto& [id, view] : views_) {
        if (view)
            view->deleteLater();
    }
}

void PopupController::setSettings(settings::SharedSettings* settings)
{
    settings_ = settings;
    queue_.setSettings(settings);
}

int PopupController::getCurrentTab() const
{
    return tabs_ ? tabs_->currentIndex() : -1;
}

void PopupController::addPopupView(const QueuedPopup&)
{
    schedulePanels();
}

void PopupController::waitingChanged(std::size_t)
{
    schedulePanels();
}

void PopupController::schedulePanels()
{
    if (panelsScheduled_)
        return;
    panelsScheduled_ = true;
    // With context_ as receiver, a call still pending when the controller is destroyed is dropped.
    QMetaObject::invokeMethod(
        &context_, [this] { makePanels(); }, Qt::QueuedConnection);
}

void PopupController::makePanels()
{
    // Cleared first, so a notice that arrives during the pass schedules another one.
    panelsScheduled_ = false;
    QWidget* tab = tabs_ ? tabs_->currentWidget() : nullptr;
    // A page that scrolls on a small screen holds its tab in a scroll area.
    if (auto* scrolled = qobject_cast<QScrollArea*>(tab))
        tab = scrolled->widget();
    if (tab == nullptr)
        return;
    const QString waiting = QString::fromStdString(waitingText(queue_.waiting()));
    bool made = false;
    for (const auto id : queue_.popupsViews()) {
        // The lookup adds a null entry for a new id, and also finds null where a panel died with
        // its tab; both cases build a panel below.
        auto& view = views_[id];
        if (!view) {
            const auto& entries = queue_.popupsData();
            const auto entry = std::find_if(
                entries.begin(), entries.end(), [id](const auto& p) { return p.id == id; });
            if (entry == entries.end())
                continue;
            const platform::ViewRect frame = getPopupFrame(tab->width(), tab->height());
            view = new PopupView(*entry, toQRect(frame), tab);
            view->setOnAccept([this](std::uint64_t answered) { queue_.clickedAccept(answered); });
            view->setOnDecline([this](std::uint64_t answered) { queue_.clickedDecline(answered); });
            view->show();
            made = true;
        }
        view->setWaiting(waiting);
        view->raise();
    }
    PopupView* newest = showNewestOnly();
    // A pass that merely updates the waiting count must not take the keyboard from the command
    // line, so focus moves when a panel was made.
    if (made && newest != nullptr)
        newest->setFocus();
    tab->update();
}

PopupView* PopupController::showNewestOnly()
{
    // The queue lists ids oldest first, so the last one that has a panel wins; an id without a
    // panel is passed over.
    PopupView* newest = nullptr;
    for (const auto id : queue_.popupsViews()) {
        const auto found = views_.find(id);
        if (found != views_.end() && found->second)
            newest = found->second;
    }
    for (const auto& [id, view] : views_) {
        if (!view)
            continue;
        // A panel under another is covered: neither shown to a reader nor pressed by one.
        view->setEnabled(view == newest);
        view->setVisible(view == newest);
    }
    return newest;
}

void PopupController::removePopupView(std::uint64_t id)
{
    const auto found = views_.find(id);
    if (found == views_.end())
        return;
    // The pointer is copied before the erase, and the erase comes before showNewestOnly, so the
    // departing panel cannot be picked as the newest.
    const QPointer<PopupView> gone = found->second;
    views_.erase(found);
    if (!gone)
        return;
    // Read before hiding, because hiding a widget moves the focus away from it.
    const bool hadFocus = gone->isAncestorOf(QApplication::focusWidget());
    gone->hide();
    // The panel may be removing itself from inside its own button press.
    gone->deleteLater();
    // The panel under it shows, and takes the keyboard where the answered one had it.
    PopupView* next = showNewestOnly();
    if (hadFocus && next != nullptr)
        next->setFocus();
}

std::vector<PopupView*> PopupController::popupsViews()
{
    // The call already queued still runs later; if nothing has changed it finds the panels made
    // and leaves the focus alone.
    if (panelsScheduled_)
        makePanels();
    std::vector<PopupView*> shown;
    for (const auto id : queue_.popupsViews()) {
        const auto found = views_.find(id);
        if (found != views_.end() && found->second)
            shown.push_back(found->second);
    }
    return shown;
}

} // namespace corvane::console::ui
