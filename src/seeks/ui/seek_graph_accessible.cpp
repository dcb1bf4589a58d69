/*
 * Presents the graph to screen readers through two classes: the list turns positions in
 * discsInOrder() into seek numbers and back, and each item stands for one number. An item keeps no
 * pointer to its seek but looks it up in the view's store on each call, so it can outlast the seek
 * and then answers as empty. Rectangles, focus and playing are all asked of the view, which holds
 * the only copy of that state.
 */
#include "seeks/ui/seek_graph_accessible.h"

#include "platform/qt/in_sight.h"
#include "platform/qt/item_list_accessible.h"
#include "seeks/seek_info.h"
#include "seeks/seek_rating_order.h"
#include "seeks/ui/seek_graph_view.h"

#include <QAccessible>

namespace corvane::seeks::ui {

namespace {

    // A disc, known by its seek's number: it names that seek while the seek is on the graph.
    class SeekDiscAccessible : public platform::qt::ListItemAccessible,
                               public QAccessibleActionInterface {
    public:
        SeekDiscAccessible(SeekGraphView* view, std::string index)
            : ListItemAccessible(view)
            , index_(std::move(index))
        {
        }

        // Turns false once the seek has left the store or lost its spot, although the item object
        // may still be held by a reader.
        bool isValid() const override { return seek() != nullptr; }

        // Only the name has a text; other kinds, such as the description, come back empty.
        QString text(QAccessible::Text kind) const override
        {
            const session::Seek* record = seek();
            if (record == nullptr || kind != QAccessible::Name)
                return {};
            return QString::fromStdString(seekAccessibleName(*record));
        }
        QRect rect() const override
        {
            const session::Seek* record = seek();
            if (record == nullptr)
                return {};
            // The view gives the rectangle in its own coordinates and readers expect the screen's,
            // so the corner is mapped and the size kept.
            const QRect inView = view()->discRect(*record);
            return QRect(view()->mapToGlobal(inView.topLeft()), inView.size());
        }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            const session::Seek* record = seek();
            // A disc shows while the graph does (not under the seek form, not on a hidden tab)
            // and is not scrolled out of the page's view.
            state.invisible
                = record == nullptr || !view()->isVisible() || view()->discRect(*record).isEmpty();
            // Whatever is invisible is offscreen as well. The order of the test matters: a null
            // record has already made invisible true, so it is not dereferenced here.
            state.offscreen
                = state.invisible || !platform::qt::showsInSight(view(), view()->discRect(*record));
            state.focusable = true;
            state.selectable = true;
            // The view's chosen disc is selected whether or not the graph has the keyboard, but
            // focused only while it has. When focus moves elsewhere, the disc therefore stays
            // selected.
            state.focused
                = record != nullptr && view()->hasFocus() && index_ == view()->focusedIndex();
            state.selected = record != nullptr && index_ == view()->focusedIndex();
            return state;
        }

        // Clients reach the action methods through this cast; without it the press and focus
        // actions would not be offered.
        void* interface_cast(QAccessible::InterfaceType type) override
        {
            if (type == QAccessible::ActionInterface)
                return static_cast<QAccessibleActionInterface*>(this);
            return nullptr;
        }

        QStringList actionNames() const override { return { pressAction(), setFocusAction() }; }
        void doAction(const QString& name) override
        {
            if (seek() == nullptr)
                return;
            if (name == pressAction()) {
                view()->playSeek(index_);
            } else if (name == setFocusAction()) {
                view()->setFocus(Qt::OtherFocusReason);
                // focusDisc takes a position, not a seek number, so the place is looked up at the
                // moment of the action, as the order may have changed since the item was made.
                view()->focusDisc(positionOf(view()->discsInOrder(), index_));
            }
        }
        QStringList keyBindingsForAction(const QString& name) const override
        {
            return name == pressAction() ? QStringList { QStringLiteral("Return") }
                                         : QStringList {};
        }

    private:
        SeekGraphView* view() const { return static_cast<SeekGraphView*>(list()); }

        // The seek while it is on the graph; null once it left.
        const session::Seek* seek() const
        {
            if (!view())
                return nullptr;
            const session::Seek* record = view()->store().seek(index_);
            // The store can hold a seek that has no place on the graph, marked by kNoSpot; such a
            // seek counts as gone here.
            return record != nullptr && record->gridSpot() != session::kNoSpot ? record : nullptr;
        }

        std::string index_;
    };

    // The list object for the graph. It reads the view's current order on each call instead of
    // keeping its own, so positions match the discs at that moment.
    class SeekGraphAccessible : public platform::qt::ItemListAccessible {
    public:
        explicit SeekGraphAccessible(SeekGraphView* view)
            : ItemListAccessible(view, QAccessible::List)
        {
        }

        QAccessibleInterface* focusChild() const override
        {
            // A negative position means the chosen seek is not among the discs; the null answer
            // then says that no item has the focus.
            const int position = positionOf(view()->discsInOrder(), view()->focusedIndex());
            return view()->hasFocus() && position >= 0 ? child(position) : nullptr;
        }

        QAccessibleInterface* childAt(int x, int y) const override
        {
            const auto& order = view()->discsInOrder();
            const QPoint inView = view()->mapFromGlobal(QPoint(x, y));
            // The first hit wins, so where two rectangles overlap, the disc earlier in the order
            // is found. The test uses the whole rectangle, including the corners outside the round
            // disc.
            for (std::size_t i = 0; i < order.size(); ++i) {
                if (view()->discRect(*order[i]).contains(inView))
                    return child(static_cast<int>(i));
            }
            return nullptr;
        }

    protected:
        int itemCount() const override { return static_cast<int>(view()->discsInOrder().size()); }
        // The key is the seek's number, not its place. If seek 57 is at position 3 and two discs
        // before it leave, its key stays 57 and itemIndex now gives 1.
        platform::qt::RowKey itemKey(int index) const override
        {
            return view()->discsInOrder()[static_cast<std::size_t>(index)]->index();
        }
        int itemIndex(const platform::qt::RowKey& key) const override
        {
            return positionOf(view()->discsInOrder(), key);
        }
        QAccessibleInterface* makeRowItem(const platform::qt::RowKey& key) const override
        {
            return new SeekDiscAccessible(view(), key);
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
