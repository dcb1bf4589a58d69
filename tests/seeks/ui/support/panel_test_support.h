// What the panel tests share: a sender that records lines (or refuses them, as without a
// connection) into a journal the host callbacks also write to, so their order shows, and the
// screen reader's way to press a row.
#pragma once

#include "protocol/command_sender.h"
#include "seeks/ui/lobby_row_list.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

#include <string>
#include <vector>

namespace corvane::seeks::ui::testing {

struct Journal : protocol::CommandSender {
    std::vector<std::string> entries;
    bool connected = true;
    bool send(std::string_view command) override
    {
        if (!connected)
            return false;
        entries.push_back("send " + std::string(command));
        return true;
    }
};

// Presses a row as a screen reader's "activate" does; false when the row has no press action.
inline bool pressRowAccessibly(LobbyRowList* list, int row)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface* item = table != nullptr ? table->child(row) : nullptr;
    QAccessibleActionInterface* actions = item != nullptr ? item->actionInterface() : nullptr;
    if (actions == nullptr
        || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

inline std::vector<std::string> rowTexts(LobbyRowList* list)
{
    std::vector<std::string> texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts.push_back(list->model()->index(row, 0).data().toString().toStdString());
    return texts;
}

} // namespace corvane::seeks::ui::testing
