/*
 * Builds the form in the constructor, row by row: the label first, then the control, both filed
 * under the row's number in labels_ and controls_. A picker or a switch writes its choice to the
 * working copy from its own lambda, while the two sliders share sliderChanged, which may correct
 * the value and rewrites the label. Each resize places the rows again from the two arrays, so
 * every row needs both entries by then. The working copy is held by reference and must outlive the
 * form.
 */
#include "seeks/ui/seek_form_view.h"

#include "platform/qt/localized_text.h"
#include "platform/qt/qt_rect.h"
#include "platform/qt/scrolled_out_parts.h"
#include "seeks/seek_form_choices.h"
#include "seeks/ui/row_separators.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

namespace corvane::seeks::ui {

namespace {

    using platform::qt::localizedText;

    // Keeps the order of the list, so a picker's index is also the index into that list, which the
    // lambdas below rely on. The size is passed because a string_view need not end in a null byte.
    QStringList entriesOf(std::span<const std::string_view> list)
    {
        QStringList entries;
        for (const auto entry : list)
            entries << QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
        return entries;
    }

    // Follows the order of seekVariants(), since the variant picker's lambda uses the chosen row
    // as an index into it.
    QStringList variantNames()
    {
        QStringList names;
        for (const auto& variant : seekVariants())
            names << QString::fromUtf8(
                variant.name.data(), static_cast<qsizetype>(variant.name.size()));
        return names;
    }

    // The widget that scrolls inside the form. It paints its lines from the same seekRowHeight()
    // that layOutRows steps by, so they stay between the rows.
    class FormRows : public QWidget {
    public:
        using QWidget::QWidget;

    protected:
        void paintEvent(QPaintEvent*) override
        {
            std::vector<int> heights;
            for (int row = 0; row < kSeekRowCount; ++row)
                heights.push_back(seekRowHeight(static_cast<SeekRow>(row)));
            paintRowSeparators(*this, heights);
        }
    };

} // namespace

SeekFormView::SeekFormView(settings::SeekFormValues& workingSeek, bool guest, QWidget* parent)
    : QScrollArea(parent)
    , workingSeek_(workingSeek)
    , rows_(new FormRows)
{
    setFrameShape(QFrame::NoFrame);
    // The rows take the focus; the form scrolls to the one that has it.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of rows_, which was made without a parent. It does not
    // resize the widget by itself, so layOutRows has to give it its size.
    setWidget(rows_);

    addLabel(SeekRow::Time, localizedText("Time"));
    time_ = addPicker(
        SeekRow::Time, entriesOf(seekTimes()), choiceIndex(seekTimes(), workingSeek_.time()));
    // QComboBox sends activated only when the user chooses an entry, not when code sets the index,
    // so a selection made by the program leaves the copy alone.
    connect(time_, &QComboBox::activated, this,
        [this](int row) { workingSeek_.setTime(std::string(seekTimes()[row])); });

    addLabel(SeekRow::Increment, localizedText("Increment"));
    increment_ = addPicker(SeekRow::Increment, entriesOf(seekIncrements()),
        choiceIndex(seekIncrements(), workingSeek_.inc()));
    connect(increment_, &QComboBox::activated, this,
        [this](int row) { workingSeek_.setInc(std::string(seekIncrements()[row])); });

    addLabel(SeekRow::MinRating, QString::fromStdString(minSeekLabel(workingSeek_.minSeek())));
    minSlider_ = addSlider(SeekRow::MinRating, kMinSeekSliderTop, workingSeek_.minSeek());
    minSlider_->setAccessibleName(localizedText("Min Rating"));
    // Connected after addSlider has set the starting value, because valueChanged also fires for
    // values set in code.
    connect(minSlider_, &QSlider::valueChanged, this, [this](int value) {
        sliderChanged(SeekRow::MinRating, minSlider_, { moveMinSeek, minSeekLabel }, value);
    });

    addLabel(SeekRow::MaxRating, QString::fromStdString(maxSeekLabel(workingSeek_.maxSeek())));
    maxSlider_ = addSlider(SeekRow::MaxRating, kMaxSeekSliderTop, workingSeek_.maxSeek());
    maxSlider_->setAccessibleName(localizedText("Max Rating"));
    connect(maxSlider_, &QSlider::valueChanged, this, [this](int value) {
        sliderChanged(SeekRow::MaxRating, maxSlider_, { moveMaxSeek, maxSeekLabel }, value);
    });

    addLabel(SeekRow::Rated, localizedText("Rated"));
    // A guest cannot play rated: the switch shows off and cannot change the copy.
    rated_ = addSwitch(SeekRow::Rated, !guest && workingSeek_.rated());
    rated_->setEnabled(!guest);
    connect(rated_, &QCheckBox::toggled, this, [this](bool on) { workingSeek_.setRated(on); });

    addLabel(SeekRow::Formula, localizedText("Formula"));
    formula_ = addSwitch(SeekRow::Formula, workingSeek_.formula());
    connect(formula_, &QCheckBox::toggled, this, [this](bool on) { workingSeek_.setFormula(on); });

    addLabel(SeekRow::Variant, localizedText("Variant"));
    variant_ = addPicker(SeekRow::Variant, variantNames(), variantIndex(workingSeek_.wild()));
    connect(variant_, &QComboBox::activated, this, [this](int row) {
        workingSeek_.setWild(std::string(seekVariants()[static_cast<std::size_t>(row)].wild));
    });

    std::vector<QWidget*> parts;
    // A control without a name takes the text of its label. The sliders were named above because
    // their labels are made from the rating and change as it moves.
    for (std::size_t row = 0; row < controls_.size(); ++row) {
        if (labels_[row] && controls_[row] && controls_[row]->accessibleName().isEmpty())
            controls_[row]->setAccessibleName(labels_[row]->text());
        parts.push_back(labels_[row]);
        parts.push_back(controls_[row]);
    }
    // Made last, once both arrays are filled, so that every row's label and control are handed
    // over.
    scrolledOut_ = std::make_unique<platform::qt::ScrolledOutParts>(*this, std::move(parts));
}

// Defined here because the unique_ptr needs the complete ScrolledOutParts to delete it, and the
// header only declares that class.
SeekFormView::~SeekFormView() = default;

bool SeekFormView::holdsControl(const QWidget* widget) const
{
    return std::find(controls_.begin(), controls_.end(), widget) != controls_.end();
}

// Scrolls first, so that the update decides what to show from the new position.
void SeekFormView::reveal(QWidget* control)
{
    ensureWidgetVisible(control);
    scrolledOut_->update();
}

// A scroll area gets this event for its viewport, so a vertical scroll bar that appears or goes
// also lays the rows out again at the new width.
void SeekFormView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    layOutRows();
}

QLabel* SeekFormView::addLabel(SeekRow row, const QString& text)
{
    auto* label = new QLabel(text, rows_);
    labels_[static_cast<std::size_t>(row)] = label;
    return label;
}

// The row's label must be added before its picker, or there is no title to make the picker its
// buddy.
QComboBox* SeekFormView::addPicker(SeekRow row, const QStringList& entries, int current)
{
    auto* picker = new QComboBox(rows_);
    picker->addItems(entries);
    picker->setMaxVisibleItems(12);
    picker->setCurrentIndex(current);
    // A reader names a drop-down list by its choice and reads the label it is labelled by.
    if (QLabel* title = label(row))
        title->setBuddy(picker);
    controls_[static_cast<std::size_t>(row)] = picker;
    return picker;
}

QSlider* SeekFormView::addSlider(SeekRow row, int top, int value)
{
    auto* slider = new QSlider(Qt::Horizontal, rows_);
    // The range goes before the value because a slider clamps what it is given: a new one ends at
    // 99, so a rating of 1500 set first would be cut to 99.
    slider->setRange(0, top);
    slider->setSingleStep(10);
    slider->setPageStep(100);
    // With tracking on, valueChanged fires during a drag too, so the label and the copy follow the
    // handle before it is released.
    slider->setTracking(true);
    slider->setValue(value);
    controls_[static_cast<std::size_t>(row)] = slider;
    return slider;
}

QCheckBox* SeekFormView::addSwitch(SeekRow row, bool on)
{
    auto* box = new QCheckBox(rows_);
    box->setChecked(on);
    controls_[static_cast<std::size_t>(row)] = box;
    return box;
}

// Stores the slider's position through the rule and shows the value the rule gives back. If move
// returned 1200 for 1203, the slider would jump to 1200 and the label would be made from 1200.
// Signals are blocked for that jump, since setValue would otherwise call this function again from
// inside itself.
void SeekFormView::sliderChanged(SeekRow row, QSlider* slider, const SliderRule& rule, int value)
{
    const int shown = rule.move(workingSeek_, value);
    if (shown != value) {
        const QSignalBlocker quiet(slider);
        slider->setValue(shown);
    }
    label(row)->setText(QString::fromStdString(rule.label(shown)));
}

// Each control keeps the left edge and width of its frame. A drop-down list, a slider or a switch
// is shorter than the frame given to a picker wheel, so it sits level with its label instead;
// a switch is only as wide as its box.
void SeekFormView::layOutRows()
{
    const int panelWidth = viewport()->width();
    int top = 0;
    for (int index = 0; index < kSeekRowCount; ++index) {
        const auto row = static_cast<SeekRow>(index);
        const SeekRowFrames frames = seekRowFrames(row, panelWidth);
        // The frames are relative to their own row, so both are moved down by the heights of the
        // rows above.
        const QRect label = platform::qt::toQRect(frames.label).translated(0, top);
        QWidget* widget = controls_[static_cast<std::size_t>(index)];
        QRect control = platform::qt::toQRect(frames.control).translated(0, top);
        const int natural = widget->sizeHint().height();
        // The top is set before the height because setTop leaves the bottom edge in place and so
        // changes the height. With the label centred at y 30 and a natural height of 20, the
        // control runs from y 20 to 39.
        control.setTop(label.center().y() - natural / 2);
        control.setHeight(natural);
        if (qobject_cast<QCheckBox*>(widget))
            control.setWidth(std::min(control.width(), widget->sizeHint().width()));
        widget->setGeometry(control);
        labels_[static_cast<std::size_t>(index)]->setGeometry(label);
        top += seekRowHeight(row);
    }
    // The content is exactly as wide as the viewport, and the form scrolls when the summed row
    // heights exceed the viewport's.
    rows_->resize(panelWidth, top);
    if (scrolledOut_)
        scrolledOut_->update();
}

} // namespace corvane::seeks::ui
