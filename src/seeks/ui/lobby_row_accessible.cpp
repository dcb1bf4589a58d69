/*
 * Lets assistive tools press a row of a LobbyRowList with the same effect as a click. The
 * installed list interface makes one row interface per index, and that row's press goes to
 * activateRow().
 */
#include "seeks/ui/lobby_row_accessible.h"

#include "platform/qt/item_view_accessible.h"
#include "seeks/ui/lobby_row_list.h"

namespace corvane::seeks::ui {

namespace {

    // A row of a lobby list: its press does what a click does.
    class LobbyRowAccessible
        : public platform::qt::ChoosableRowAccessible<platform::qt::ItemViewRowAccessible> {
    public:
        using ChoosableRowAccessible::ChoosableRowAccessible;

    protected:
        // The cast relies on these rows being made only by LobbyRowListAccessible, which is
        // installed for LobbyRowList.
        void pressed() override { static_cast<LobbyRowList*>(view())->activateRow(row()); }
    };

    class LobbyRowListAccessible : public platform::qt::ItemViewAccessible {
    public:
        using ItemViewAccessible::ItemViewAccessible;

    protected:
        QAccessibleInterface* makeItem(int index) const override
        {
            return new LobbyRowAccessible(view(), index);
        }
    };

} // namespace

void installLobbyRowAccessibility()
{
    platform::qt::installAccessibility<LobbyRowList, LobbyRowListAccessible>();
}

} // namespace corvane::seeks::ui
