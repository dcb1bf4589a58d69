#include "seeks/ui/lobby_row_accessible.h"

#include "platform/qt/item_view_accessible.h"
#include "seeks/ui/lobby_row_list.h"

namespace corvane::seeks::ui {

namespace {

    class LobbyRowAccessible : public platform::qt::ItemViewRowAccessible {
    public:
        using ItemViewRowAccessible::ItemViewRowAccessible;

    protected:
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
