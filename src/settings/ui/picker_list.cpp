/*
 * Gives each choice of a single-selection list a screen reader item whose press ends as a click
 * does: the row becomes current and selected, and itemSelectionChanged tells the listeners.
 */
#include "settings/ui/picker_list.h"

#include "platform/qt/accessible_children.h"
#include "platform/qt/item_view_accessible.h"

namespace corvane::settings::ui {

namespace {

    // Pressed or toggled, a choice is chosen.
    class ChoiceAccessible : public platform::qt::TogglableRowAccessible {
    public:
        using TogglableRowAccessible::TogglableRowAccessible;

    protected:
        void pressed() override { view()->setCurrentIndex(index()); }
    };

    class PickerAccessible : public platform::qt::ItemViewAccessible {
    public:
        explicit PickerAccessible(PickerList* list)
            : ItemViewAccessible(list)
        {
        }

    protected:
        QAccessibleInterface* makeItem(int index) const override
        {
            return new ChoiceAccessible(view(), index);
        }
    };

} // namespace

PickerList::PickerList(QWidget* parent)
    : QListWidget(parent)
{
    platform::qt::installAccessibility<PickerList, PickerAccessible>();
    // In this mode the setCurrentIndex call in pressed() also selects the row and drops the choice
    // before it.
    setSelectionMode(QAbstractItemView::SingleSelection);
}

} // namespace corvane::settings::ui
