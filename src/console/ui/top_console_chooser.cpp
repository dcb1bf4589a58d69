/*
 * Lists the rows it is given and keeps the user's marks on them until the chooser is left. Either
 * setter rebuilds the list, so they may be called in any order. Items are added in the order of
 * channelsArray_, and rowActivated relies on that to turn a list row into its text. A toggle
 * reaches rowActivated through reportRowToggles, and backEvent hands the collected marks to
 * chatColors_.
 */
#include "console/ui/top_console_chooser.h"

#include "console/chat_colors.h"
#include "console/chat_type_title.h"
#include "console/ui/row_toggles.h"
#include "platform/qt/localized_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane::console::ui {

TopConsoleChooser::TopConsoleChooser(QWidget* covered, const settings::SharedSettings* settings)
    : ModalLayer(covered)
    , settings_(settings)
    , table_(new QListWidget(this))
    , backButton_(new QPushButton(platform::qt::localizedText("Back"), this))
{
    const QString title = platform::qt::localizedText("What the top console shows");
    setAccessibleName(title);
    auto* bar = new QHBoxLayout;
    bar->addWidget(backButton_);
    bar->addWidget(new QLabel(title, this), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(table_);
    table_->setAccessibleName(platform::qt::localizedText("Top console"));
    backButton_->setAutoDefault(true);
    connect(backButton_, &QPushButton::clicked, this, &TopConsoleChooser::backEvent);
    reportRowToggles(table_, [this](int row) { rowActivated(row); });
    setTabOrder(table_, backButton_);
    table_->setFocus(Qt::OtherFocusReason);
}

void TopConsoleChooser::setChannelsArray(std::vector<std::string> rows)
{
    channelsArray_ = std::move(rows);
    reloadRows();
}

void TopConsoleChooser::setMyChannelsArray(std::vector<std::string> rows)
{
    chosenRows_ = std::move(rows);
    reloadRows();
}

void TopConsoleChooser::reloadRows()
{
    // Rows shown selected on opening are not marks.
    const QSignalBlocker quiet(table_->selectionModel());
    // This deletes the items but not the marks, which live in selectedChannels_ and are coloured
    // again below.
    table_->clear();
    QListWidgetItem* firstMember = nullptr;
    for (const auto& row : channelsArray_) {
        auto* item
            = new QListWidgetItem(QString::fromStdString(chatTypeTitle(row, settings_)), table_);
        if (selectedChannels_.isMarked(row))
            item->setForeground(Qt::green);
        // A chosen row that is missing from channelsArray_ gets no item and is passed over.
        if (std::find(chosenRows_.begin(), chosenRows_.end(), row) != chosenRows_.end()) {
            item->setSelected(true);
            if (firstMember == nullptr)
                firstMember = item;
        }
    }
    if (firstMember != nullptr)
        table_->scrollToItem(firstMember, QAbstractItemView::PositionAtTop);
}

void TopConsoleChooser::rowActivated(int row)
{
    // The row becomes an index into channelsArray_, so a negative or too large one must stop here.
    if (row < 0 || static_cast<std::size_t>(row) >= channelsArray_.size())
        return;
    const auto& text = channelsArray_[static_cast<std::size_t>(row)];
    // The mark flips apart from the highlight: the first click on a row highlighted at opening
    // removes its highlight, yet gives it a mark.
    selectedChannels_.toggle(text);
    QListWidgetItem* item = table_->item(row);
    item->setForeground(selectedChannels_.isMarked(text) ? QBrush(Qt::green) : palette().text());
}

void TopConsoleChooser::backEvent()
{
    // The set is stored before the callback so that an owner redrawing there finds the new one.
    // Without a chatColors_ nothing is stored, but the chooser still closes.
    if (chatColors_ != nullptr)
        chatColors_->setSplit_Channels(selectedChannels_.splitSetText());
    close();
    // Copied: the owner may drop the chooser while it runs.
    auto onBack = onBack_;
    // Nothing may touch a member after this call, since the chooser may be gone.
    if (onBack)
        onBack();
}

} // namespace corvane::console::ui
