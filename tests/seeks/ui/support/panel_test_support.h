// What the panel tests share: the recording sender, and the screen reader's way to press a row.
#pragma once

#include "seeks/support/journal.h"
#include "seeks/ui/lobby_row_list.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

#include <string>
#include <vector>

namespace corvane::seeks::ui::testing {

using seeks::testing::Journal;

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
