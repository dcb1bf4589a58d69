// The application-wide popup queue on the screen: it keeps the queue (PopupQueue) and puts a
// panel for each entry on the view of the selected tab when that is the Main View, the Channels
// / Split Chat tab or the Board tab. The shell makes it at launch, hands it the settings and the
// tab widget, takes the panels off when the user leaves such a tab and shows them again on
// arrival. The server parser queues and withdraws entries through queue(). Panels are made once
// per event-loop turn for the entries that still want one then, so a burst of challenges in one
// chunk of server text makes no panel that is taken off again at once.
#pragma once

#include "console/popup_queue.h"
#include "protocol/command_sender.h"
#include "settings/shared_settings.h"

#include <QObject>
#include <QPointer>
#include <QTabWidget>

#include <map>
#include <memory>
#include <vector>

namespace corvane::console::ui {

class PopupView;

class PopupController : private PopupPanels {
public:
    explicit PopupController(protocol::CommandSender& sender);
    ~PopupController() override;

    void setSettings(settings::SharedSettings* settings);
    settings::SharedSettings* settings() const { return settings_; }
    // The window's tabs; until they are set no panel is shown.
    void setTabBar(QTabWidget* tabs) { tabs_ = tabs; }

    // The entries, for the parser (it implements the parser's popup interface) and the tabs.
    PopupQueue& queue() { return queue_; }
    const PopupQueue& queue() const { return queue_; }
    void removeAllVisiblePopups() { queue_.removeAllVisiblePopups(); }
    void addAllPopups() { queue_.addAllPopups(); }
    void removeAllPopups() { queue_.removeAllPopups(); }
    bool isPopupShowing() const { return queue_.isPopupShowing(); }

    // The panels on the screen, oldest first; panels still to be made are made first.
    std::vector<PopupView*> popupsViews();

private:
    int getCurrentTab() const override;
    void addPopupView(const QueuedPopup& popup) override;
    void removePopupView(std::uint64_t id) override;
    void waitingChanged(std::size_t waiting) override;
    void schedulePanels();
    // Makes the panels the queue wants and stacks them in its order, the newest on top.
    void makePanels();

    PopupQueue queue_;
    settings::SharedSettings* settings_ = nullptr;
    QPointer<QTabWidget> tabs_;
    std::map<std::uint64_t, QPointer<PopupView>> views_;
    QObject context_;
    bool panelsScheduled_ = false;
};

} // namespace corvane::console::ui
