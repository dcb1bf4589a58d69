/*
 * Keeps two lists in step: popupsData_, the entries oldest first, and popupsViews_, the ids of
 * those that have a panel. Adding, answering or withdrawing an entry changes the data and then
 * runs updatePanels, which works out the wanted panels afresh and asks the screen only for the
 * differences. On another tab the data still changes while no panel is made. Ids, not positions,
 * tie a panel to its entry, because positions shift when older entries leave.
 */
#include "console/popup_queue.h"

#include "console/popup_panel.h"
#include "protocol/server_commands.h"
#include "settings/shared_settings.h"

#include <algorithm>

namespace corvane::console {

bool PopupQueue::showPopups() const
{
    // The settings' default is on; until the settings object arrives the queue behaves so.
    return settings_ == nullptr || settings_->showPopups();
}

bool PopupQueue::isPopupTab() const
{
    if (panels_ == nullptr)
        return false;
    const int tab = panels_->getCurrentTab();
    return tab >= 1 && tab <= 3;
}

bool PopupQueue::isPopupShowing() const
{
    return showPopups() && isPopupTab() && !popupsViews_.empty();
}

std::size_t PopupQueue::waiting() const
{
    // An id in popupsViews_ also has its entry in popupsData_, since removeEntry drops both, so
    // the subtraction cannot wrap. With 5 entries and 3 panels it gives 2.
    return popupsViews_.empty() ? 0 : popupsData_.size() - popupsViews_.size();
}

void PopupQueue::takePanelOff(std::uint64_t id)
{
    const auto panel = std::find(popupsViews_.begin(), popupsViews_.end(), id);
    if (panel == popupsViews_.end())
        return;
    popupsViews_.erase(panel);
    if (panels_ != nullptr)
        panels_->removePopupView(id);
}

void PopupQueue::updatePanels()
{
    // isPopupTab is true only with panels_ set, so the calls on panels_ below need no check of
    // their own.
    if (!showPopups() || !isPopupTab())
        return;
    // With 5 entries first is 2, so entries 2, 3 and 4 get panels; with 3 or fewer it is 0.
    const std::size_t first = popupsData_.size() > kMaxPanels ? popupsData_.size() - kMaxPanels : 0;
    std::vector<std::uint64_t> wanted;
    for (std::size_t i = first; i < popupsData_.size(); ++i)
        wanted.push_back(popupsData_[i].id);
    // A copy, because takePanelOff erases from popupsViews_ during the loop; it also tells below
    // which panels existed before.
    const std::vector<std::uint64_t> shown = popupsViews_;
    for (const auto id : shown) {
        if (std::find(wanted.begin(), wanted.end(), id) == wanted.end())
            takePanelOff(id);
    }
    // Panels keep queue order, so a missing one is made in place rather than appended.
    popupsViews_ = wanted;
    for (std::size_t i = first; i < popupsData_.size(); ++i) {
        if (std::find(shown.begin(), shown.end(), popupsData_[i].id) == shown.end())
            panels_->addPopupView(popupsData_[i]);
    }
    panels_->waitingChanged(waiting());
}

void PopupQueue::addPopup(PopupData entry)
{
    if (!showPopups())
        return;
    popupsData_.push_back({ nextId_++, std::move(entry) });
    // The 101st entry pushes out the one at 0. That happens before updatePanels, so the panels are
    // chosen from the shortened queue.
    if (popupsData_.size() > kMaxQueued)
        removeEntry(0);
    updatePanels();
}

void PopupQueue::addPopup(const protocol::PopupRequest& request)
{
    PopupData entry;
    // The parser's kinds carry the same numbers as the queue's.
    entry.type = static_cast<int>(request.kind);
    entry.message = request.message;
    entry.command = request.command;
    entry.index = request.index;
    addPopup(std::move(entry));
}

void PopupQueue::addAllPopups()
{
    updatePanels();
}

void PopupQueue::removeAllVisiblePopups()
{
    while (!popupsViews_.empty()) {
        const auto id = popupsViews_.back();
        popupsViews_.pop_back();
        if (panels_ != nullptr)
            panels_->removePopupView(id);
    }
}

void PopupQueue::removeEntry(std::size_t index)
{
    // The id is read before the erase, which destroys the entry and moves any later ones down.
    const auto id = popupsData_[index].id;
    popupsData_.erase(popupsData_.begin() + static_cast<std::ptrdiff_t>(index));
    takePanelOff(id);
}

void PopupQueue::removePopup()
{
    if (popupsData_.empty())
        return;
    removeEntry(popupsData_.size() - 1);
    updatePanels();
}

void PopupQueue::removeAllPopups()
{
    removeAllVisiblePopups();
    popupsData_.clear();
}

void PopupQueue::removePopupAtIndex(std::size_t index)
{
    if (index >= popupsData_.size())
        return;
    removeEntry(index);
    updatePanels();
}

void PopupQueue::removeChallengeByName(std::string_view name)
{
    // The type is tested first, so a plain message whose second word happens to equal the name is
    // left alone.
    const auto entry = std::find_if(popupsData_.begin(), popupsData_.end(), [&](const auto& p) {
        return p.data.type == PopupData::challenge && getChallenger(p.data.message) == name;
    });
    if (entry != popupsData_.end())
        removePopupAtIndex(static_cast<std::size_t>(entry - popupsData_.begin()));
}

void PopupQueue::removeQsuggest(std::string_view index)
{
    const auto entry = std::find_if(popupsData_.begin(), popupsData_.end(),
        [&](const auto& p) { return p.data.index == index; });
    if (entry != popupsData_.end())
        removePopupAtIndex(static_cast<std::size_t>(entry - popupsData_.begin()));
}

std::ptrdiff_t PopupQueue::find(std::uint64_t id) const
{
    const auto entry = std::find_if(
        popupsData_.begin(), popupsData_.end(), [&](const auto& p) { return p.id == id; });
    return entry == popupsData_.end() ? -1 : entry - popupsData_.begin();
}

void PopupQueue::answer(std::uint64_t id, bool accept)
{
    const auto at = find(id);
    if (at < 0)
        return;
    const PopupData& entry = popupsData_[static_cast<std::size_t>(at)].data;
    if (entry.type == PopupData::challenge) {
        const auto challenger = getChallenger(entry.message);
        // Returning here keeps the entry queued, unlike the other paths, which end in its removal.
        if (challenger.empty())
            return;
        sender_.send(accept ? protocol::acceptChallenge(challenger)
                            : protocol::declineChallenge(challenger));
    } else if (accept && entry.type == PopupData::qsuggest) {
        sender_.send(entry.command);
    }
    // A declined suggestion or a plain message arrives here with nothing sent.
    removePopupAtIndex(static_cast<std::size_t>(at));
}

} // namespace corvane::console
