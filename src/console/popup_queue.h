// The application-wide queue of popups: challenges, quick suggestions and plain messages, oldest
// first. Panels exist only while tab 1, 2 or 3 is selected; then the newest few entries have one
// panel each, in queue order, and the panels tell how many older entries wait beneath them, so a
// flood of challenges costs a few panels, not one each. The queue keeps at most kMaxQueued
// entries, dropping the oldest (its text stays in the console). Each entry carries a serial
// number so that an answer removes exactly the entry whose panel was answered. With the
// settings' showPopups off new entries are dropped.
#pragma once

#include "console/popup_data.h"
#include "protocol/command_sender.h"
#include "protocol/popup_sink.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace corvane::settings {
class SharedSettings;
}

namespace corvane::console {

struct QueuedPopup {
    std::uint64_t id = 0;
    PopupData data;
};

// The screen side: which tab is selected, and panels made and taken off on request.
class PopupPanels {
public:
    virtual ~PopupPanels() = default;
    // 0 Re-Connect, 1 Main View, 2 Channels / Split Chat, 3 Board, 4 Settings.
    virtual int getCurrentTab() const = 0;
    // A new panel on the selected tab's view, stacked in queue order (the newest on top).
    virtual void addPopupView(const QueuedPopup& popup) = 0;
    virtual void removePopupView(std::uint64_t id) = 0;
    // How many queued entries wait without a panel; a screen that shows no count ignores it.
    virtual void waitingChanged(std::size_t /*waiting*/) { }
};

// The server parser queues and withdraws entries through its PopupSink interface; the answers
// go out through `sender`.
class PopupQueue : public protocol::PopupSink {
public:
    static constexpr std::size_t kMaxPanels = 3;
    static constexpr std::size_t kMaxQueued = 100;

    explicit PopupQueue(protocol::CommandSender& sender)
        : sender_(sender)
    {
    }

    void setSettings(const settings::SharedSettings* settings) { settings_ = settings; }
    // Not owned; null while no window exists.
    void setPanels(PopupPanels* panels) { panels_ = panels; }

    void addPopup(PopupData entry);
    void addPopup(const protocol::PopupRequest& request) override;
    // Shows a panel for each of the newest entries that has none (after a tab switch).
    void addAllPopups();
    // Takes every panel off, newest first; the queue stays.
    void removeAllVisiblePopups();
    // Drops the newest entry and its panel.
    void removePopup();
    void removeAllPopups() override;
    void removePopupAtIndex(std::size_t index);
    // Drops the oldest queued challenge from that player.
    void removeChallengeByName(std::string_view name) override;
    // Drops the first entry, of any kind, with that suggestion number.
    void removeQsuggest(std::string_view index) override;

    bool isPopupTab() const;
    bool isPopupShowing() const;

    // The answers of a panel: Accept (or Ok) and Decline. Each sends what the entry's kind asks
    // for and removes that entry; a challenge without a challenger's name is not answered.
    void clickedAccept(std::uint64_t id) { answer(id, true); }
    void clickedDecline(std::uint64_t id) { answer(id, false); }

    const std::vector<QueuedPopup>& popupsData() const { return popupsData_; }
    // The entries whose panels are on the screen, in queue order.
    const std::vector<std::uint64_t>& popupsViews() const { return popupsViews_; }
    // Queued entries without a panel while panels are shown.
    std::size_t waiting() const;

private:
    bool showPopups() const;
    // Gives the newest entries their panels and takes the others' off.
    void updatePanels();
    void takePanelOff(std::uint64_t id);
    void removeEntry(std::size_t index);
    void answer(std::uint64_t id, bool accept);
    std::ptrdiff_t find(std::uint64_t id) const;

    const settings::SharedSettings* settings_ = nullptr;
    protocol::CommandSender& sender_;
    PopupPanels* panels_ = nullptr;
    std::vector<QueuedPopup> popupsData_;
    std::vector<std::uint64_t> popupsViews_;
    std::uint64_t nextId_ = 1;
};

} // namespace corvane::console
