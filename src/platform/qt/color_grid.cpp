#include "platform/qt/color_grid.h"

#include "platform/qt/accessible_children.h"
#include "platform/qt/item_list_accessible.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/spoken_color.h"

#include <QAccessible>
#include <QColorDialog>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cstdint>

namespace corvane::platform::qt {

namespace {

    // Qt's picker draws its colours in eight columns filled column by column: the basic colours
    // in six rows, the custom colours in two, in that order.
    constexpr int columns = 8;

    struct GridColors {
        int rows;
        QColor (*color)(int index);
    };

    constexpr GridColors gridColors[] = {
        { 6, [](int index) { return QColorDialog::standardColor(index); } },
        { 2, [](int index) { return QColorDialog::customColor(index); } },
    };

    bool isColorGrid(const QObject* object)
    {
        return object->metaObject()->className() == QByteArrayView("QWellArray");
    }

    // One grid of the picker: where its cells are drawn, which is chosen, and its arrow keys.
    class ColorGrid : public QObject {
    public:
        ColorGrid(QWidget* grid, GridColors colors)
            : QObject(grid)
            , grid_(grid)
            , colors_(colors)
        {
            grid->installEventFilter(this);
        }

        int count() const { return colors_.rows * columns; }
        QColor color(int index) const { return colors_.color(index); }

        // In the grid's coordinates; Qt sizes the grid to its cells.
        QRect cellRect(int index) const
        {
            const QSize whole = grid_->sizeHint();
            const QSize cell(whole.width() / columns, whole.height() / colors_.rows);
            return QRect(
                QPoint(index / colors_.rows * cell.width(), index % colors_.rows * cell.height()),
                cell);
        }

        // The cell the grid draws as chosen; -1 for none. Qt leaves it drawn when the picker is
        // given a colour the grid does not have.
        int drawnCell() const
        {
            const int row = grid_->property("selectedRow").toInt();
            const int column = grid_->property("selectedColumn").toInt();
            return row < 0 || column < 0 ? -1 : row + column * colors_.rows;
        }

        // The cell of the picker's colour, drawn as chosen; -1 for none.
        int chosen() const
        {
            const int drawn = drawnCell();
            const auto* picker = qobject_cast<const QColorDialog*>(grid_->window());
            return drawn >= 0 && picker != nullptr
                    && color(drawn).rgb() == picker->currentColor().rgb()
                ? drawn
                : -1;
        }

        // What a click on the cell does.
        void choose(int index)
        {
            const QPointF at = QRectF(cellRect(index)).center();
            const QPointF global = grid_->mapToGlobal(at);
            QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
            QCoreApplication::sendEvent(grid_, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(grid_, &release);
        }

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonRelease) {
                // The grid chooses the cell as it handles the release; the reader hears of it
                // once it has.
                QMetaObject::invokeMethod(
                    this, [this] { tellChosen(); }, Qt::QueuedConnection);
                return false;
            }
            if (event->type() != QEvent::KeyPress)
                return false;
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up
                && key != Qt::Key_Down)
                return false;
            if (const int next = neighbour(key); next >= 0)
                choose(next);
            return true;
        }

    private:
        // The cell the arrow `key` leads to from the one drawn as chosen, the first cell from
        // none; -1 past an edge.
        int neighbour(int key) const
        {
            const int from = drawnCell();
            if (from < 0)
                return 0;
            const int row = from % colors_.rows;
            const int column = from / colors_.rows;
            switch (key) {
            case Qt::Key_Left:
                return column > 0 ? from - colors_.rows : -1;
            case Qt::Key_Right:
                return column < columns - 1 ? from + colors_.rows : -1;
            case Qt::Key_Up:
                return row > 0 ? from - 1 : -1;
            default:
                return row < colors_.rows - 1 ? from + 1 : -1;
            }
        }

        void tellChosen()
        {
            if (grid_->hasFocus())
                notifyChildFocused(grid_, chosen());
        }

        QWidget* grid_;
        GridColors colors_;
    };

    ColorGrid* colorGridOf(const QWidget* widget)
    {
        for (QObject* child : widget->children()) {
            if (auto* grid = dynamic_cast<ColorGrid*>(child))
                return grid;
        }
        return nullptr;
    }

    // A cell: its colour in words; pressed, it is chosen.
    class ColorCellAccessible : public PressableLeaf {
    public:
        ColorCellAccessible(QWidget* grid, int index)
            : PressableLeaf(grid)
            , index_(index)
        {
        }

        bool isValid() const override { return grid() != nullptr && index_ < grid()->count(); }
        QString text(QAccessible::Text kind) const override
        {
            if (!isValid() || kind != QAccessible::Name)
                return {};
            return spokenColor(fromQColor(grid()->color(index_)));
        }
        QRect rect() const override
        {
            if (!isValid())
                return {};
            const QRect local = grid()->cellRect(index_);
            return QRect(owner()->mapToGlobal(local.topLeft()), local.size());
        }
        QAccessible::Role role() const override { return QAccessible::ListItem; }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            if (!isValid())
                return state;
            state.focusable = true;
            state.selectable = true;
            state.selected = grid()->chosen() == index_;
            state.focused = state.selected && owner()->hasFocus();
            state.invisible = !owner()->isVisible();
            state.offscreen = state.invisible;
            return state;
        }

    protected:
        void press() override
        {
            if (isValid())
                grid()->choose(index_);
        }

    private:
        ColorGrid* grid() const { return owner() ? colorGridOf(owner()) : nullptr; }

        int index_;
    };

    // A grid reads as the list of its cells, named by its label ("Basic colors"); the chosen
    // cell alone reports the focus while the grid has the keyboard.
    class ColorGridAccessible : public ItemListAccessible {
    public:
        explicit ColorGridAccessible(QWidget* grid)
            : ItemListAccessible(grid, QAccessible::List)
        {
        }

        QAccessibleInterface* focusChild() const override
        {
            const ColorGrid* grid = colorGridOf(widget());
            const int chosen = grid != nullptr ? grid->chosen() : -1;
            return widget()->hasFocus() && chosen >= 0 ? child(chosen) : nullptr;
        }

        QAccessibleInterface* childAt(int x, int y) const override
        {
            const ColorGrid* grid = colorGridOf(widget());
            const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
            for (int i = 0; grid != nullptr && i < grid->count(); ++i) {
                if (grid->cellRect(i).contains(local))
                    return child(i);
            }
            return nullptr;
        }

    protected:
        int itemCount() const override
        {
            const ColorGrid* grid = colorGridOf(widget());
            return grid != nullptr ? grid->count() : 0;
        }
        // The cells stay put, so a cell is keyed by its place.
        RowKey itemKey(int index) const override
        {
            return numberKey(static_cast<std::uint64_t>(index));
        }
        int itemIndex(const RowKey& key) const override
        {
            const std::uint64_t index = keyNumber(key);
            return index < static_cast<std::uint64_t>(itemCount()) ? static_cast<int>(index) : -1;
        }
        QAccessibleInterface* makeRowItem(const RowKey& key) const override
        {
            return new ColorCellAccessible(widget(), static_cast<int>(keyNumber(key)));
        }
    };

    QAccessibleInterface* colorGridFactory(const QString&, QObject* object)
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget == nullptr || !isColorGrid(widget)
            || qobject_cast<QColorDialog*>(widget->window()) == nullptr)
            return nullptr;
        return new ColorGridAccessible(widget);
    }

} // namespace

void installColorGridAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(colorGridFactory);
        return true;
    }();
    (void)installed;
}

void attachColorGrids(QColorDialog& picker)
{
    std::size_t found = 0;
    for (QWidget* child : picker.findChildren<QWidget*>()) {
        if (isColorGrid(child) && found < std::size(gridColors))
            new ColorGrid(child, gridColors[found++]);
    }
}

} // namespace corvane::platform::qt
