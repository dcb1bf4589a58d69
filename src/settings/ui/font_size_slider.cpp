/*
 * Converts between font sizes in points and whole slider steps, and gives screen readers the value
 * in points. The slider holds tenths, so 22 points is the value 220 and the range is 70 to 480. A
 * change by drag, key or screen reader ends in valueChanged and goes out as sizeChanged in points,
 * while showSize sets the value silently.
 */
#include "settings/ui/font_size_slider.h"

#include "settings/shared_settings.h"

#include <QAccessibleWidget>
#include <QSignalBlocker>

#include <cmath>

namespace corvane::settings::ui {

namespace {

    int toTenths(double size)
    {
        // Rounds to the nearest tenth: 12.96 becomes 130, where a bare cast would cut 129.6 to
        // 129.
        return static_cast<int>(std::lround(size * FontSizeSlider::tenths));
    }

    // The slider as a screen reader sees it: its value in points, stepped by whole points.
    class FontSizeSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
    public:
        explicit FontSizeSliderAccessible(FontSizeSlider* slider)
            : QAccessibleWidget(slider, QAccessible::Slider)
        {
        }

        void* interface_cast(QAccessible::InterfaceType type) override
        {
            // The cast selects the value interface base before the pointer turns into void*; with
            // two bases its address differs from the object's own.
            if (type == QAccessible::ValueInterface)
                return static_cast<QAccessibleValueInterface*>(this);
            return QAccessibleWidget::interface_cast(type);
        }

        QVariant currentValue() const override { return slider()->size(); }
        void setCurrentValue(const QVariant& value) override
        {
            // Signals stay on, so a value set by a screen reader is reported like a drag; setValue
            // keeps it within the range.
            slider()->setValue(toTenths(value.toDouble()));
        }
        QVariant maximumValue() const override { return SharedSettings::fontMaxSize(); }
        QVariant minimumValue() const override { return SharedSettings::fontMinSize(); }
        QVariant minimumStepSize() const override { return 1.0; }

        QStringList actionNames() const override
        {
            return QStringList { increaseAction(), decreaseAction() }
            + QAccessibleWidget::actionNames();
        }
        void doAction(const QString& name) override
        {
            if (name == increaseAction())
                slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            else if (name == decreaseAction())
                slider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
            else
                QAccessibleWidget::doAction(name);
        }

    private:
        FontSizeSlider* slider() const { return static_cast<FontSizeSlider*>(widget()); }
    };

    QAccessibleInterface* fontSizeSliderFactory(const QString& className, QObject* object)
    {
        if (className == QLatin1String(FontSizeSlider::staticMetaObject.className()))
            return new FontSizeSliderAccessible(static_cast<FontSizeSlider*>(object));
        // Null lets Qt ask its other factories about the class.
        return nullptr;
    }

} // namespace

FontSizeSlider::FontSizeSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    setRange(toTenths(SharedSettings::fontMinSize()), toTenths(SharedSettings::fontMaxSize()));
    setSingleStep(toTenths(1));
    setPageStep(toTenths(5));
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSlider::valueChanged, this, [this] { emit sizeChanged(size()); });
}

void FontSizeSlider::showSize(double size)
{
    // Without the blocker, showing a stored size would come back as sizeChanged, as if the user
    // had edited it.
    const QSignalBlocker blocker(this);
    setValue(toTenths(size));
}

void installFontSizeSliderAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(fontSizeSliderFactory);
        return true;
    }();
    (void)installed;
}

} // namespace corvane::settings::ui
