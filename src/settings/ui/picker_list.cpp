#include "settings/ui/picker_list.h"

#include "platform/qt/accessible_children.h"
#include "platform/qt/item_view_accessible.h"

namespace corvane::settings::ui {

namespace {

    class ChoiceAccessible : public platform::qt::ItemViewRowAccessible {
    public:
        using ItemViewRowAccessible::ItemViewRowAccessible;

        // A reader may also toggle a choice, as it does a row of a plain list: it is chosen.
        QStringList actionNames() const override
        {
            QStringList names = ItemViewRowAccessible::actionNames();
            if (!names.isEmpty())
                names << toggleAction();
            return names;
        }
        void doAction(const QString& action) override
        {
            if (action == toggleAction() && isValid())
                pressed();
            else
                ItemViewRowAccessible::doAction(action);
        }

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
    setSelectionMode(QAbstractItemView::SingleSelection);
}

} // namespace corvane::settings::ui
