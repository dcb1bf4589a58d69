// The console font size slider. It moves in tenths of a point, so a drag can give a size with a
// fraction, while the keyboard steps by whole points (arrows) and by five (Page Up/Down). Screen
// readers see the size in points, not the tenths, and can step it up and down.
#pragma once

#include <QSlider>

namespace corvane::settings::ui {

class FontSizeSlider : public QSlider {
    Q_OBJECT
public:
    explicit FontSizeSlider(QWidget* parent = nullptr);

    double size() const { return value() / tenths; }
    // Without telling listeners.
    void showSize(double size);

    static constexpr double tenths = 10.0;

signals:
    void sizeChanged(double size);
};

// Registers the slider's accessibility factory once per process.
void installFontSizeSliderAccessibility();

} // namespace corvane::settings::ui
