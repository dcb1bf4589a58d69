#include "console/ui/chat_color_table.h"

#include "console/chat_color_choices.h"
#include "console/chat_colors.h"
#include "console/chat_type_title.h"
#include "console/ui/color_accessory_view.h"
#include "platform/localized.h"
#include "platform/qt/spoken_color.h"

#include <QColorDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvane::console::ui {

ChatColorTable::ChatColorTable(session::ChatLog* chatLog, std::vector<std::string> choicesArray,
    console::ChatColors* chatColors, const settings::SharedSettings* settings,
    QColorDialog* colorDialog, QWidget* parent)
    : QDialog(parent)
    , chatLog_(chatLog)
    , choicesArray_(std::move(choicesArray))
    , chatColors_(chatColors)
    , settings_(settings)
    , colorDialog_(colorDialog)
    , table_(new QTableWidget(this))
{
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
        colorDialog_ = new QColorDialog(this);
        colorDialog_->setOption(QColorDialog::DontUseNativeDialog);
    }
    if (connectedChooser_ != colorDialog_) {
        connect(colorDialog_, &QColorDialog::colorSelected, this, &ChatColorTable::colorChosen);
        connectedChooser_ = colorDialog_;
    }
    if (rowSelected_ < 0 || rowSelected_ >= static_cast<int>(choicesArray_.size()))
        return;
    const auto current
        = getColor(chatColors_, choicesArray_[static_cast<std::size_t>(rowSelected_)]);
    colorDialog_->setCurrentColor(QColor(current.red, current.green, current.blue, current.alpha));
    colorDialog_->open();
}

void ChatColorTable::colorChosen(const QColor& color)
{
    // The picker closes itself; a cancel never reaches here.
    if (!color.isValid() || rowSelected_ < 0 || !chatColors_
        || rowSelected_ >= static_cast<int>(choicesArray_.size()))
        return;
    const auto chosen = platform::Color { static_cast<std::uint8_t>(color.red()),
        static_cast<std::uint8_t>(color.green()), static_cast<std::uint8_t>(color.blue()),
        static_cast<std::uint8_t>(color.alpha()) };
    storeChosenColor(*chatColors_, choicesArray_[static_cast<std::size_t>(rowSelected_)], chosen);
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
