// One row of the Settings tab: its label and the control that edits the row's setting, placed
// by the row's frames and kept at the row's height. The control carries the label as its
// accessible name, so a screen reader names what it changes.
#pragma once

#include "settings/settings_rows.h"

#include <QWidget>

class QLabel;

namespace corvane::settings::ui {

class SettingsRowView : public QWidget {
    Q_OBJECT
public:
    // Takes `control` as its child. An action row has no label of its own: its control shows
    // the text.
    SettingsRowView(const SettingsRow& row, QWidget* control, QWidget* parent = nullptr);

    const SettingsRow& row() const { return row_; }
    QLabel* label() const { return label_; }
    QWidget* control() const { return control_; }

    void setLabelText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SettingsRow row_;
    QLabel* label_ = nullptr;
    QWidget* control_;
};

} // namespace corvane::settings::ui
