#include "console/ui/popup_controller.h"

#include "platform/qt/qt_rect.h"

#include "console/popup_panel.h"
#include "console/ui/popup_view.h"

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
    QMetaObject::invokeMethod(
        &context_, [this] { makePanels(); }, Qt::QueuedConnection);
}

void PopupController::makePanels()
{
    panelsScheduled_ = false;
    QWidget* tab = tabs_ ? tabs_->currentWidget() : nullptr;
    if (tab == nullptr)
        return;
    const QString waiting = QString::fromStdString(waitingText(queue_.waiting()));
    PopupView* newest = nullptr;
    bool made = false;
    for (const auto id : queue_.popupsViews()) {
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
        newest = view;
    }
    if (made && newest != nullptr)
        newest->setFocus();
    tab->update();
}

void PopupController::removePopupView(std::uint64_t id)
{
    const auto found = views_.find(id);
    if (found == views_.end())
        return;
    if (found->second) {
        found->second->hide();
        // The panel may be removing itself from inside its own button press.
        found->second->deleteLater();
    }
    views_.erase(found);
}

std::vector<PopupView*> PopupController::popupsViews()
{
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
