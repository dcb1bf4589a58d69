#include "console/ui/channels_list.h"

#include "console/channel_choice.h"
#include "console/ui/row_toggles.h"
#include "platform/qt/localized_text.h"
#include "settings/shared_settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace corvane::console::ui {

using platform::qt::localizedText;

ChannelsList::ChannelsList(const QRect& frame, settings::SharedSettings& settings,
    bool channelChosen, int tabBarHeight, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
    , table_(new QListWidget(this))
    , titleLabel_(new QLabel(localizedText("Custom Channel"), this))
    , inputBox_(new QLineEdit(this))
    , go_(new QPushButton(localizedText("Go"), this))
    , cancelButton_(new QPushButton(localizedText("Cancel"), this))
    , tabBarHeight_(tabBarHeight)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    table_->setWordWrap(true);
    table_->setAccessibleName(localizedText("Channels"));
    titleLabel_->setStyleSheet(QStringLiteral("color: black"));
    QFont boxFont = inputBox_->font();
    boxFont.setPixelSize(24);
    inputBox_->setFont(boxFont);
    inputBox_->setAccessibleName(titleLabel_->text());
    setGeometry(frame);
    // Without a channel chosen before there is nothing to go back to.
    cancelButton_->setVisible(channelChosen);
    // Tab reads the row of the box and its buttons before the list under it.
    setTabOrder(cancelButton_, table_);
    reloadRows();

    connect(go_, &QPushButton::pressed, this, &ChannelsList::clickedGoButton);
    connect(inputBox_, &QLineEdit::returnPressed, this, &ChannelsList::clickedGoButton);
    connect(cancelButton_, &QPushButton::pressed, this, &ChannelsList::clickedCancel);
    // A row is chosen, never kept selected: the chooser closes on a choice, and a row that cannot
    // be chosen yet must not look chosen.
    reportRowToggles(table_, [this](int row) {
        {
            const QSignalBlocker quiet(table_->selectionModel());
            table_->clearSelection();
        }
        rowActivated(row);
    });
    QTimer::singleShot(500, this, &ChannelsList::enableTouch);
}

void ChannelsList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The row of the channel box along the top, the list under it down to the tab bar.
    titleLabel_->setGeometry(3, 1, 132, 44);
    inputBox_->setGeometry(140, 1, 82, 44);
    go_->setGeometry(230, 1, 60, 44);
    cancelButton_->setGeometry(width() - 100, 1, 60, 44);
    table_->setGeometry(0, 46, width(), std::max(height() - 66 - tabBarHeight_, 0));
}

void ChannelsList::reloadRows()
{
    table_->clear();
    QStringList instructions;
    const auto& channels = settings_.channels();
    for (std::size_t row = 0; row < channels.size(); ++row) {
        auto* item = new QListWidgetItem(QString::fromStdString(channels[row]), table_);
        item->setSizeHint(QSize(0, 55));
        if (channelForRow(settings_, row))
            continue;
        // A row that tells the user what to do is no channel: the keyboard passes it by and a
        // reader hears it as the list's description. It still reads as a row does.
        item->setFlags(Qt::NoItemFlags);
        item->setForeground(table_->palette().brush(QPalette::Active, QPalette::Text));
        instructions << item->text();
    }
    table_->setAccessibleDescription(instructions.join(QLatin1Char('\n')));
}

void ChannelsList::choose(const std::string& channel)
{
    if (listener_ != nullptr)
        listener_->removeChannelsList(channel);
}

void ChannelsList::rowActivated(int row)
{
    if (delayTouch_ || row < 0)
        return;
    if (const auto channel = channelForRow(settings_, static_cast<std::size_t>(row)))
        choose(*channel);
}

void ChannelsList::clickedGoButton()
{
    const std::string typed = inputBox_->text().toStdString();
    const auto channel = goBoxChannel(typed);
    if (!channel)
        return;
    if (*channel != "0") {
        addCustomChannel(settings_, *channel);
        reloadRows();
    }
    choose(*channel);
}

void ChannelsList::clickedCancel()
{
    if (listener_ != nullptr)
        listener_->removeChannelsListCancel();
}

} // namespace corvane::console::ui
