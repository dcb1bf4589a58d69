#include "seeks/ui/lobby_row_accessible.h"

#include "platform/qt/item_view_accessible.h"
#include "seeks/ui/lobby_row_list.h"

namespace corvane::seeks::ui {

namespace {

    // A row that cannot be chosen (not enabled) only tells the user what to do: it reads as
    // text, which can be neither focused nor pressed.
    class LobbyRowAccessible : public platform::qt::ItemViewRowAccessible {
    public:
        using ItemViewRowAccessible::ItemViewRowAccessible;

        QAccessible::Role role() const override
        {
            return choosable() ? QAccessible::ListItem : QAccessible::StaticText;
        }
        QAccessible::State state() const override
        {
            QAccessible::State state = ItemViewRowAccessible::state();
            if (!choosable()) {
                state.focusable = false;
                state.focused = false;
                state.selectable = false;
                state.selected = false;
            }
            return state;
        }
        QStringList actionNames() const override
        {
            return choosable() ? ItemViewRowAccessible::actionNames() : QStringList();
        }
        void doAction(const QString& action) override
        {
            if (choosable())
                ItemViewRowAccessible::doAction(action);
        }

    protected:
        void pressed() override { static_cast<LobbyRowList*>(view())->activateRow(row()); }

    private:
        bool choosable() const { return isValid() && index().flags().testFlag(Qt::ItemIsEnabled); }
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
