#include "platform/qt/combo_box_accessible.h"

#include "platform/qt/accessible_children.h"
#include "platform/qt/item_view_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace corvane::platform::qt {

namespace {

    // Qt's interface otherwise: the list of entries as the first child, the text field of an
    // editable list as the second, and one action that opens or closes the list.
    class ComboBoxAccessible : public QAccessibleWidget {
    public:
        explicit ComboBoxAccessible(QComboBox* box)
            : QAccessibleWidget(box, QAccessible::ComboBox)
        {
        }

        // The label is told by the relation to it Qt's widget interface reports.
        QString text(QAccessible::Text kind) const override
        {
            if (kind == QAccessible::Value || (kind == QAccessible::Name && !value().isEmpty()))
                return value();
            return QAccessibleWidget::text(kind);
        }

        QAccessible::State state() const override
        {
            QAccessible::State state = QAccessibleWidget::state();
            state.editable = box()->isEditable();
            state.expandable = true;
            state.expanded = box()->view()->isVisible();
            return state;
        }

        int childCount() const override { return box()->isEditable() ? 2 : 1; }

        QAccessibleInterface* child(int index) const override
        {
            if (index == 0)
                return QAccessible::queryAccessibleInterface(box()->view());
            if (index == 1 && box()->isEditable())
                return QAccessible::queryAccessibleInterface(box()->lineEdit());
            return nullptr;
        }

        int indexOfChild(const QAccessibleInterface* child) const override
        {
            if (child == nullptr)
                return -1;
            if (child->object() == box()->view())
                return 0;
            if (box()->isEditable() && child->object() == box()->lineEdit())
                return 1;
            return -1;
        }

        QAccessibleInterface* childAt(int x, int y) const override
        {
            if (box()->isEditable() && box()->lineEdit()->rect().contains(x, y))
                return child(1);
            return nullptr;
        }

        // An editable list hands its focus to its text field, which the reader is told of.
        QAccessibleInterface* focusChild() const override
        {
            return box()->isEditable() ? child(1) : nullptr;
        }

        QStringList actionNames() const override { return { showMenuAction(), pressAction() }; }

        void doAction(const QString& name) override
        {
            if (name != showMenuAction() && name != pressAction())
                return;
            if (box()->view()->isVisible())
                box()->hidePopup();
            else
                box()->showPopup();
        }

        QStringList keyBindingsForAction(const QString&) const override { return {}; }

    private:
        QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

        QString value() const
        {
            return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        }
    };

    // The drop-down list the entries `view` belongs to; null when it has none.
    QComboBox* boxOf(const QAbstractItemView* view)
    {
        for (QObject* up = view->parent(); up != nullptr; up = up->parent()) {
            if (auto* box = qobject_cast<QComboBox*>(up))
                return box;
        }
        return nullptr;
    }

    // An entry: pressed, it is chosen and the list closes, as a click on it does.
    class EntryAccessible : public ItemViewRowAccessible {
    public:
        using ItemViewRowAccessible::ItemViewRowAccessible;

    protected:
        void pressed() override
        {
            if (QComboBox* box = boxOf(view())) {
                box->setCurrentIndex(row());
                box->hidePopup();
            }
        }
    };

    // The entries read as rows that show only while the list is open: Qt's own reads them as
    // showing while it is closed, and its current entry as focused wherever the keyboard is.
    class EntriesAccessible : public ItemViewAccessible {
    public:
        using ItemViewAccessible::ItemViewAccessible;

    protected:
        QAccessibleInterface* makeItem(int index) const override
        {
            return new EntryAccessible(view(), index);
        }
    };

    QAccessibleInterface* entriesFactory(const QString& className, QObject* object)
    {
        // Qt's own view of a drop-down list's entries, and no view derived from it.
        auto* view = qobject_cast<QAbstractItemView*>(object);
        if (view == nullptr || className != QLatin1String("QComboBoxListView")
            || object->metaObject()->className() != className || boxOf(view) == nullptr)
            return nullptr;
        return new EntriesAccessible(view);
    }

} // namespace

void installComboBoxAccessibility()
{
    installAccessibility<QComboBox, ComboBoxAccessible>();
    static const bool installed = [] {
        QAccessible::installFactory(entriesFactory);
        return true;
    }();
    (void)installed;
}

} // namespace corvane::platform::qt
