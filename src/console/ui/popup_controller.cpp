#include "console/ui/popup_controller.h"

#include "platform/qt/qt_rect.h"

#include "console/popup_panel.h"
#include "console/ui/popup_view.h"

#include <QTabWidget>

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

void PopupController::setMySettings(settings::SharedSettings* settings)
{
    mySettings_ = settings;
    queue_.setMySettings(settings);
}

int PopupController::getCurrentTab() const
{
    return tabs_ ? tabs_->currentIndex() : -1;
}

void PopupController::addPopupView(const QueuedPopup& popup)
{
    QWidget* tab = tabs_ ? tabs_->currentWidget() : nullptr;
    if (tab == nullptr)
        return;
    const platform::ViewRect frame = getPopupFrame(tab->width(), tab->height());
    auto* view = new PopupView(popup, toQRect(frame), tab);
    view->setOnAccept([this](std::uint64_t id) { queue_.clickedAccept(id); });
    view->setOnDecline([this](std::uint64_t id) { queue_.clickedDecline(id); });
    views_[popup.id] = view;
    view->show();
    view->raise();
    view->setFocus();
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

std::vector<PopupView*> PopupController::popupsViews() const
{
    std::vector<PopupView*> shown;
    for (const auto id : queue_.popupsViews()) {
        const auto found = views_.find(id);
        if (found != views_.end() && found->second)
            shown.push_back(found->second);
    }
    return shown;
}

} // namespace corvane::console::ui
