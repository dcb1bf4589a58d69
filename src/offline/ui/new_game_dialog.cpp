/*
 * Builds the new-game form and keeps its choices in step with the controls. Each control is set
 * from choices_ before its signal is connected; after that, changes go straight into the matching
 * field. Start hands the current choices to the owner's callback, while Cancel and Escape share
 * one path that only tells the owner. Hiding the dialog is left to those callbacks.
 */
#include "offline/ui/new_game_dialog.h"

#include "offline/game_text.h"

#include "platform/qt/localized_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace corvane::offline::ui {

using platform::qt::localizedText;

namespace {

    QStringList variantRows()
    {
        // The variant names are shown as they are stored.
        QStringList rows;
        for (const std::string_view name : kVariantChoices)
            rows << QString::fromUtf8(name.data(), static_cast<int>(name.size()));
        return rows;
    }

    QStringList levelRows()
    {
        QStringList rows;
        // Rows count from 0 and levels from 1, so row 0 is level 1.
        for (int level = 1; level <= kLevelCount; ++level)
            rows << localizedText(levelName(level));
        return rows;
    }

    QStringList colorRows()
    {
        QStringList rows;
        for (const std::string_view name : kColorChoices)
            rows << localizedText(name);
        return rows;
    }

} // namespace

// rows_ is made before engineSwitch_ and note_, which take it as their parent; the member
// declarations must keep that order.
NewGameDialog::NewGameDialog(const NewGameChoices& choices, QWidget* parent)
    : QWidget(parent)
    , choices_(choices)
    , cancelButton_(new QPushButton(localizedText("Cancel"), this))
    , startButton_(new QPushButton(localizedText("Start Game"), this))
    , rows_(new QWidget(this))
    , engineSwitch_(new QCheckBox(rows_))
    , note_(new QLabel(localizedText("Timed games are hardest, Quorix doesn't call time"), rows_))
{
    setAutoFillBackground(true);
    setAccessibleName(localizedText("New Game"));
    auto* form = new QFormLayout(rows_);
    // A dialog too narrow for a title beside its list puts the list under it.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setContentsMargins(16, 12, 16, 12);
    form->setVerticalSpacing(18);

    engineSwitch_->setText(localizedText("Play vs Computer"));
    engineSwitch_->setChecked(choices_.enginePlay);
    connect(
        engineSwitch_, &QCheckBox::toggled, this, [this](bool on) { choices_.enginePlay = on; });
    form->addRow(engineSwitch_);
    variant_ = addPicker("Variant", variantRows(), choices_.variantRow, &choices_.variantRow);
    note_->setWordWrap(true);
    form->addRow(note_);
    level_ = addPicker("Difficulty", levelRows(), choices_.levelRow, &choices_.levelRow);
    color_ = addPicker("Color", colorRows(), choices_.colorRow, &choices_.colorRow);

    // Both buttons act as soon as they are pressed.
    connect(cancelButton_, &QPushButton::pressed, this, &NewGameDialog::cancel);
    connect(startButton_, &QPushButton::pressed, this, &NewGameDialog::start);
    // Auto-default lets Enter press the focused button, not just Space.
    cancelButton_->setAutoDefault(true);
    startButton_->setAutoDefault(true);
    setTabOrder(cancelButton_, startButton_);
    setTabOrder(startButton_, engineSwitch_);
    setTabOrder(engineSwitch_, variant_);
    setTabOrder(variant_, level_);
    setTabOrder(level_, color_);
    layOut();
}

// rows_ must already have its QFormLayout, as the cast at the end relies on it. The connection
// keeps `target`, so it must stay valid for as long as the picker can change.
QComboBox* NewGameDialog::addPicker(
    const char* title, const QStringList& rows, int row, int* target)
{
    auto* picker = new QComboBox(rows_);
    picker->addItems(rows);
    // A picker without choices shows one row that chooses nothing.
    if (pickerRowCount(static_cast<std::size_t>(rows.size())) > rows.size())
        picker->addItem(localizedText("none"));
    // Selected before connecting, so the opening row is not written back to `target`.
    picker->setCurrentIndex(row);
    auto* label = new QLabel(localizedText(title), rows_);
    label->setBuddy(picker);
    picker->setAccessibleName(label->text());
    // An index of -1 means nothing is selected; the last valid row is then kept.
    connect(picker, &QComboBox::currentIndexChanged, this, [target](int index) {
        if (index >= 0)
            *target = index;
    });
    static_cast<QFormLayout*>(rows_->layout())->addRow(label, picker);
    return picker;
}

void NewGameDialog::layOut()
{
    cancelButton_->setGeometry(0, 1, 112, 44);
    startButton_->setGeometry(width() - 112, 1, 112, 44);
    // The rows fill what is left under the buttons; a height of 30 gives 0, not a negative size.
    rows_->setGeometry(0, 46, width(), std::max(height() - 46, 0));
}

void NewGameDialog::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // A line round the dialog sets it off from the board under it.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so without
    // the -1 its right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void NewGameDialog::start()
{
    // A copy is called, so a handler that sets another callback does not destroy the function
    // while it runs.
    auto start = start_;
    if (start)
        start(choices_);
}

void NewGameDialog::cancel()
{
    auto cancel = cancel_;
    if (cancel)
        cancel();
}

void NewGameDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NewGameDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

} // namespace corvane::offline::ui
