/*
 * Pairs a control with its label in a row of fixed height and, on each resize, places both by what
 * rowFrames gives for the new width.
 */
#include "settings/ui/settings_row_view.h"

#include "platform/qt/qt_rect.h"
#include "settings/settings_row_frames.h"

#include <QAbstractButton>
#include <QLabel>

namespace corvane::settings::ui {

SettingsRowView::SettingsRowView(const SettingsRow& row, QWidget* control, QWidget* parent)
    : QWidget(parent)
    , row_(row)
    , control_(control)
{
    setFixedHeight(rowHeight(row.id));
    if (row.kind != SettingsRowKind::Action) {
        label_ = new QLabel(this);
        label_->setBuddy(control);
    }
    control_->setParent(this);
    setLabelText(QString::fromStdString(rowLabel(row)));
}

void SettingsRowView::setLabelText(const QString& text)
{
    // label_ is null just for Action rows, whose text goes onto the button; a control of another
    // class would get it as accessible name alone.
    if (label_)
        label_->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control_))
        button->setText(text);
    control_->setAccessibleName(text);
}

void SettingsRowView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const RowFrames frames = rowFrames(row_, width());
    if (label_)
        label_->setGeometry(platform::qt::toQRect(frames.label));
    control_->setGeometry(platform::qt::toQRect(frames.control));
}

} // namespace corvane::settings::ui
