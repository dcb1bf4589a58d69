#include "seeks/ui/seek_graph_accessible.h"

#include "platform/qt/in_sight.h"
#include "platform/qt/item_list_accessible.h"
#include "seeks/seek_info.h"
#include "seeks/seek_rating_order.h"
#include "seeks/ui/seek_graph_view.h"

#include <QAccessible>

namespace corvane::seeks::ui {

namespace {

    class SeekDiscAccessible : public platform::qt::ListItemAccessible,
                               public QAccessibleActionInterface {
    public:
        SeekDiscAccessible(SeekGraphView* view, int position)
            : ListItemAccessible(view)
            , position_(position)
        {
        }

        bool isValid() const override { return seek() != nullptr; }

        QString text(QAccessible::Text kind) const override
        {
            const auto record = seek();
            if (!record || kind != QAccessible::Name)
                return {};
            return QString::fromStdString(seekAccessibleName(*record));
        }
        QRect rect() const override
        {
            const auto record = seek();
            if (!record)
                return {};
            const QRect inView = view()->discRect(*record);
            return QRect(view()->mapToGlobal(inView.topLeft()), inView.size());
        }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            const auto record = seek();
            // A disc shows while the graph does (not under the seek form, not on a hidden tab)
            // and is not scrolled out of the page's view.
            state.invisible
                = !record || !view()->isVisible() || view()->discRect(*record).isEmpty();
            state.offscreen
                = state.invisible || !platform::qt::showsInSight(view(), view()->discRect(*record));
            state.focusable = true;
            state.selectable = true;
            state.focused
                = record && view()->hasFocus() && record->index() == view()->focusedIndex();
            state.selected = record && record->index() == view()->focusedIndex();
            return state;
        }

        void* interface_cast(QAccessible::InterfaceType type) override
        {
            if (type == QAccessible::ActionInterface)
                return static_cast<QAccessibleActionInterface*>(this);
            return nullptr;
        }

        QStringList actionNames() const override { return { pressAction(), setFocusAction() }; }
        void doAction(const QString& name) override
        {
            const auto record = seek();
            if (!record)
                return;
            if (name == pressAction()) {
                view()->playSeek(record->index());
            } else if (name == setFocusAction()) {
                view()->setFocus(Qt::OtherFocusReason);
                view()->focusDisc(position_);
            }
        }
        QStringList keyBindingsForAction(const QString& name) const override
        {
            return name == pressAction() ? QStringList { QStringLiteral("Return") }
                                         : QStringList {};
        }

    private:
        SeekGraphView* view() const { return static_cast<SeekGraphView*>(list()); }

        session::SeekRecord seek() const
        {
            if (!view())
                return nullptr;
            const auto& order = view()->discsInOrder();
            return position_ < static_cast<int>(order.size())
                ? order[static_cast<std::size_t>(position_)]
                : nullptr;
        }

        int position_;
    };

    class SeekGraphAccessible : public platform::qt::ItemListAccessible {
    public:
        explicit SeekGraphAccessible(SeekGraphView* view)
            : ItemListAccessible(view, QAccessible::List)
        {
        }

        QAccessibleInterface* focusChild() const override
        {
            const int position = positionOf(view()->discsInOrder(), view()->focusedIndex());
            return view()->hasFocus() && position >= 0 ? child(position) : nullptr;
        }

        QAccessibleInterface* childAt(int x, int y) const override
        {
            const auto& order = view()->discsInOrder();
            const QPoint inView = view()->mapFromGlobal(QPoint(x, y));
            for (std::size_t i = 0; i < order.size(); ++i) {
                if (view()->discRect(*order[i]).contains(inView))
                    return child(static_cast<int>(i));
            }
            return nullptr;
        }

    protected:
        int itemCount() const override { return static_cast<int>(view()->discsInOrder().size()); }
        QAccessibleInterface* makeItem(int index) const override
        {
            return new SeekDiscAccessible(view(), index);
        }

    private:
        SeekGraphView* view() const { return static_cast<SeekGraphView*>(widget()); }
    };

} // namespace

void installSeekGraphAccessibility()
{
    platform::qt::installAccessibility<SeekGraphView, SeekGraphAccessible>();
}

} // namespace corvane::seeks::ui
