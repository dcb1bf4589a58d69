#include "seeks/ui/seek_graph_accessible.h"

#include "seeks/seek_info.h"
#include "seeks/seek_rating_order.h"
#include "seeks/ui/seek_graph_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace corvane::seeks::ui {

namespace {

    class SeekDiscAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
    public:
        SeekDiscAccessible(SeekGraphView* view, int position)
            : view_(view)
            , position_(position)
        {
        }

        bool isValid() const override { return seek() != nullptr; }
        QObject* object() const override { return nullptr; }
        QWindow* window() const override
        {
            return view_ ? view_->window()->windowHandle() : nullptr;
        }
        QAccessibleInterface* parent() const override
        {
            return view_ ? QAccessible::queryAccessibleInterface(view_) : nullptr;
        }
        QAccessibleInterface* child(int) const override { return nullptr; }
        int childCount() const override { return 0; }
        int indexOfChild(const QAccessibleInterface*) const override { return -1; }
        QAccessibleInterface* childAt(int, int) const override { return nullptr; }
        QAccessibleInterface* focusChild() const override { return nullptr; }

        QString text(QAccessible::Text kind) const override
        {
            const auto record = seek();
            if (!record || kind != QAccessible::Name)
                return {};
            return QString::fromStdString(seekAccessibleName(*record));
        }
        void setText(QAccessible::Text, const QString&) override { }

        QRect rect() const override
        {
            const auto record = seek();
            if (!record)
                return {};
            const QRect inView = view_->discRect(*record);
            return QRect(view_->mapToGlobal(inView.topLeft()), inView.size());
        }
        QAccessible::Role role() const override { return QAccessible::ListItem; }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            const auto record = seek();
            state.focusable = true;
            state.selectable = true;
            state.focused = record && view_->hasFocus() && record->index() == view_->focusedIndex();
            state.selected = record && record->index() == view_->focusedIndex();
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
                view_->playSeek(record->index());
            } else if (name == setFocusAction()) {
                view_->setFocus(Qt::OtherFocusReason);
                view_->focusDisc(position_);
            }
        }
        QStringList keyBindingsForAction(const QString& name) const override
        {
            return name == pressAction() ? QStringList { QStringLiteral("Return") }
                                         : QStringList {};
        }

    private:
        session::SeekRecord seek() const
        {
            if (!view_)
                return nullptr;
            const auto order = view_->discsInOrder();
            return position_ < static_cast<int>(order.size())
                ? order[static_cast<std::size_t>(position_)]
                : nullptr;
        }

        QPointer<SeekGraphView> view_;
        int position_;
    };

    class SeekGraphAccessible : public QAccessibleWidget {
    public:
        explicit SeekGraphAccessible(SeekGraphView* view)
            : QAccessibleWidget(view, QAccessible::List)
        {
        }

        ~SeekGraphAccessible() override
        {
            for (const auto id : children_)
                QAccessible::deleteAccessibleInterface(id);
        }

        int childCount() const override { return static_cast<int>(view()->discsInOrder().size()); }

        QAccessibleInterface* child(int index) const override
        {
            if (index < 0 || index >= childCount())
                return nullptr;
            while (static_cast<int>(children_.size()) <= index) {
                const int next = static_cast<int>(children_.size());
                children_.push_back(
                    QAccessible::registerAccessibleInterface(new SeekDiscAccessible(view(), next)));
            }
            return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
        }

        int indexOfChild(const QAccessibleInterface* child) const override
        {
            for (std::size_t i = 0; i < children_.size(); ++i) {
                if (QAccessible::accessibleInterface(children_[i]) == child)
                    return static_cast<int>(i);
            }
            return -1;
        }

        QAccessibleInterface* focusChild() const override
        {
            const int position = positionOf(view()->discsInOrder(), view()->focusedIndex());
            return view()->hasFocus() && position >= 0 ? child(position) : nullptr;
        }

        QAccessibleInterface* childAt(int x, int y) const override
        {
            const auto order = view()->discsInOrder();
            const QPoint inView = view()->mapFromGlobal(QPoint(x, y));
            for (std::size_t i = 0; i < order.size(); ++i) {
                if (view()->discRect(*order[i]).contains(inView))
                    return child(static_cast<int>(i));
            }
            return nullptr;
        }

    private:
        SeekGraphView* view() const { return static_cast<SeekGraphView*>(widget()); }

        mutable std::vector<QAccessible::Id> children_;
    };

    QAccessibleInterface* seekGraphFactory(const QString&, QObject* object)
    {
        if (auto* view = qobject_cast<SeekGraphView*>(object))
            return new SeekGraphAccessible(view);
        return nullptr;
    }

} // namespace

void installSeekGraphAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(seekGraphFactory);
        return true;
    }();
    (void)installed;
}

void notifySeekGraphFocus(SeekGraphView* view, int position)
{
    if (!QAccessible::isActive() || position < 0)
        return;
    QAccessibleEvent event(view, QAccessible::Focus);
    event.setChild(position);
    QAccessible::updateAccessibility(&event);
}

void notifySeekGraphChanged(SeekGraphView* view)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(view, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

} // namespace corvane::seeks::ui
