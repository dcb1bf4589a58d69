#include "console/ui/chat_color_table.h"

#include "console/chat_color_choices.h"
#include "console/chat_colors.h"
#include "console/chat_type_title.h"
#include "console/ui/color_accessory_view.h"
#include "platform/localized.h"
#include "platform/qt/accessible_children.h"
#include "platform/qt/color_picker.h"
#include "platform/qt/item_view_accessible.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/spoken_color.h"

#include <QColorDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvane::console::ui {

namespace {

    // A row as a reader hears it: the chat type in words, its colour as the description; the
    // reader's press opens the picker, as a click does.
    class ColorRowAccessible : public platform::qt::ItemViewRowAccessible {
    public:
        ColorRowAccessible(ChatColorTable* screen, QAbstractItemView* table, int row)
            : ItemViewRowAccessible(table, row)
            , screen_(screen)
        {
        }

        QString text(QAccessible::Text kind) const override
        {
            if (kind == QAccessible::Description && isValid())
                return index().data(Qt::AccessibleDescriptionRole).toString();
            return ItemViewRowAccessible::text(kind);
        }

    protected:
        QString name() const override { return index().data(Qt::AccessibleTextRole).toString(); }
        void pressed() override
        {
            if (screen_)
                screen_->didSelectRow(row());
        }

    private:
        QPointer<ChatColorTable> screen_;
    };

    // The table reads as a list of its rows, the current row alone reporting the focus while the
    // table has the keyboard; Qt's own table would report the table and the current cell focused,
    // the cell even while "Back" has the keyboard.
    class ColorRowsAccessible : public platform::qt::ItemViewAccessible {
    public:
        ColorRowsAccessible(ChatColorTable* screen, QTableWidget* table)
            : ItemViewAccessible(table)
            , screen_(screen)
        {
        }

    protected:
        QAccessibleInterface* makeItem(int index) const override
        {
            return new ColorRowAccessible(screen_, view(), index);
        }

    private:
        QPointer<ChatColorTable> screen_;
    };

    // The table tells a reader of the row the keyboard moved to. Qt's table tells of its current
    // and selected cells by their number among its cells and hidden headers, which is no row of
    // the list it reads as (and Qt warns that it finds no such child).
    class ColorRowsTable : public QTableWidget {
    public:
        using QTableWidget::QTableWidget;

    protected:
        void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
        {
            QAbstractItemView::currentChanged(current, previous);
            if (hasFocus())
                platform::qt::notifyChildFocused(this, current.row());
        }
        void selectionChanged(
            const QItemSelection& selected, const QItemSelection& deselected) override
        {
            QAbstractItemView::selectionChanged(selected, deselected);
        }
    };

    QAccessibleInterface* colorRowsFactory(const QString&, QObject* object)
    {
        auto* table = qobject_cast<QTableWidget*>(object);
        auto* screen = table ? qobject_cast<ChatColorTable*>(table->parentWidget()) : nullptr;
        return screen ? new ColorRowsAccessible(screen, table) : nullptr;
    }

} // namespace

ChatColorTable::ChatColorTable(session::ChatLog* chatLog, std::vector<std::string> choicesArray,
    console::ChatColors* chatColors, const settings::SharedSettings* settings,
    QColorDialog* colorDialog, QWidget* parent)
    : QDialog(parent)
    , chatLog_(chatLog)
    , choicesArray_(std::move(choicesArray))
    , chatColors_(chatColors)
    , settings_(settings)
    , colorDialog_(colorDialog)
{
    static const bool installed = [] {
        QAccessible::installFactory(colorRowsFactory);
        return true;
    }();
    (void)installed;
    // Made once the screen's reading of its table is registered.
    table_ = new ColorRowsTable(this);
    const QString title
        = QString::fromStdString(platform::localized("Set Channel and Text Colors"));
    setWindowTitle(title);
    table_->setAccessibleName(title);
    auto* back = new QPushButton(QString::fromStdString(platform::localized("Back")), this);
    connect(back, &QPushButton::clicked, this, &ChatColorTable::cancelEvent);
    table_->setColumnCount(2);
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The arrow keys go from row to row; Tab leaves the list for "Back".
    table_->setTabKeyNavigation(false);
    connect(table_, &QTableWidget::cellClicked, this, [this](int row, int) { didSelectRow(row); });
    table_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(back, 0, Qt::AlignLeft);
    layout->addWidget(table_);
    reloadData();
}

void ChatColorTable::reloadData()
{
    table_->setRowCount(static_cast<int>(choicesArray_.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const auto& choice = choicesArray_[static_cast<std::size_t>(row)];
        const platform::Color color = getColor(chatColors_, choice);
        const QString spoken = platform::qt::spokenColor(color);
        auto* name = new QTableWidgetItem(QString::fromStdString(choice));
        name->setData(
            Qt::AccessibleTextRole, QString::fromStdString(chatTypeTitle(choice, settings_)));
        name->setData(Qt::AccessibleDescriptionRole, spoken);
        table_->setItem(row, 0, name);
        // The swatch's cell is read as the colour it shows.
        auto* swatchCell = new QTableWidgetItem;
        swatchCell->setData(Qt::AccessibleTextRole, spoken);
        table_->setItem(row, 1, swatchCell);
        auto* swatch = new ColorAccessoryView;
        swatch->setSwatch(color);
        table_->setCellWidget(row, 1, swatch);
        table_->setRowHeight(row, swatch->sizeHint().height());
    }
}

bool ChatColorTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != table_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || table_->currentRow() < 0)
        return QDialog::eventFilter(watched, event);
    didSelectRow(table_->currentRow());
    return true;
}

void ChatColorTable::didSelectRow(int row)
{
    rowSelected_ = row;
    colorizeEvent();
}

void ChatColorTable::colorizeEvent()
{
    if (!colorDialog_) {
        colorDialog_ = platform::qt::makeColorPicker(this);
    }
    if (connectedChooser_ != colorDialog_) {
        connect(colorDialog_, &QColorDialog::colorSelected, this, &ChatColorTable::colorChosen);
        connectedChooser_ = colorDialog_;
    }
    if (rowSelected_ < 0 || rowSelected_ >= static_cast<int>(choicesArray_.size()))
        return;
    const std::string& choice = choicesArray_[static_cast<std::size_t>(rowSelected_)];
    const auto current = getColor(chatColors_, choice);
    colorDialog_->setWindowTitle(QString::fromStdString(chatTypeTitle(choice, settings_)));
    colorDialog_->setCurrentColor(platform::qt::toQColor(current));
    colorDialog_->open();
}

void ChatColorTable::colorChosen(const QColor& color)
{
    // The picker closes itself; a cancel never reaches here.
    if (!color.isValid() || rowSelected_ < 0 || !chatColors_
        || rowSelected_ >= static_cast<int>(choicesArray_.size()))
        return;
    storeChosenColor(*chatColors_, choicesArray_[static_cast<std::size_t>(rowSelected_)],
        platform::qt::fromQColor(color));
    reloadData();
}

void ChatColorTable::cancelEvent()
{
    accept();
    chatColors_ = nullptr;
    chatLog_ = nullptr;
    choicesArray_.clear();
}

} // namespace corvane::console::ui
