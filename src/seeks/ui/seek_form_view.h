// The seek form of the find-a-game panel: seven rows (time, increment, minimum and maximum
// rating, rated, formula, variant), each a label and a control that writes the user's choice
// straight into the working copy it was given. Values the program sets while building the rows
// write nothing. A guest's rated switch is off and disabled whatever the copy holds. Labels and
// controls scrolled out of the form's view are hidden, so a screen reader is not told they show.
#pragma once

#include "seeks/find_game_panel_layout.h"
#include "settings/seek_form_values.h"

#include <QScrollArea>

#include <array>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

namespace corvane::platform::qt {
class ScrolledOutParts;
}

namespace corvane::seeks::ui {

class SeekFormView : public QScrollArea {
    Q_OBJECT
public:
    SeekFormView(settings::SeekFormValues& workingSeek, bool guest, QWidget* parent = nullptr);
    ~SeekFormView() override;

    // Whether `widget` is one of the rows' controls: each is reached by Tab, scrolled out or not.
    bool holdsControl(const QWidget* widget) const;
    // Scrolls a control into view and shows it, so it can take the keyboard.
    void reveal(QWidget* control);

    QComboBox* timePicker() const { return time_; }
    QComboBox* incrementPicker() const { return increment_; }
    QSlider* minSlider() const { return minSlider_; }
    QSlider* maxSlider() const { return maxSlider_; }
    QCheckBox* ratedSwitch() const { return rated_; }
    QCheckBox* formulaSwitch() const { return formula_; }
    QComboBox* variantPicker() const { return variant_; }
    QLabel* label(SeekRow row) const { return labels_[static_cast<std::size_t>(row)]; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* addLabel(SeekRow row, const QString& text);
    QComboBox* addPicker(SeekRow row, const QStringList& entries, int current);
    QSlider* addSlider(SeekRow row, int top, int value);
    QCheckBox* addSwitch(SeekRow row, bool on);
    // How a rating slider stores its value and labels it.
    struct SliderRule {
        int (*move)(settings::SeekFormValues&, double);
        std::string (*label)(int);
    };
    void sliderChanged(SeekRow row, QSlider* slider, const SliderRule& rule, int value);
    void layOutRows();

    settings::SeekFormValues& workingSeek_;
    QWidget* rows_;
    std::array<QLabel*, kSeekRowCount> labels_ {};
    std::array<QWidget*, kSeekRowCount> controls_ {};
    QComboBox* time_;
    QComboBox* increment_;
    QSlider* minSlider_;
    QSlider* maxSlider_;
    QCheckBox* rated_;
    QCheckBox* formula_;
    QComboBox* variant_;
    std::unique_ptr<platform::qt::ScrolledOutParts> scrolledOut_;
};

} // namespace corvane::seeks::ui
