// What a screen shown over other widgets of its parent does to them: while the screen shows, the
// widgets it covers are hidden and disabled, so neither the keyboard, the mouse nor a screen
// reader reaches or activates them, and Tab and Shift+Tab go round the screen's own controls and
// whatever the parent keeps beside it (the window's tab bar). A covered widget that its owner
// shows or enables meanwhile is covered again at once; when the screen goes, each gets back what
// its owner last asked for, so one its owner hid meanwhile stays hidden, with its enabled state.
// Only an explicit hide or the screen's end gives the covered widgets back: a screen that goes
// away with its tab keeps them covered.
#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

namespace corvane::platform::qt {

class ScreenCover : public QObject {
    Q_OBJECT
public:
    // Covers every other child of the screen's parent but those in `keep`, each time the screen
    // is shown. The cover belongs to the screen.
    static ScreenCover* coverSiblings(QWidget* screen, std::vector<QWidget*> keep = {});
    ~ScreenCover() override;

    // The widgets hidden now.
    std::vector<QWidget*> covered() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenCover(QWidget* screen, std::vector<QWidget*> keep);
    void cover();
    void uncover();
    // The cover of another screen over the same widgets, shown now.
    ScreenCover* otherShownCover() const;
    bool kept(const QWidget* widget) const;

    struct Covered {
        QPointer<QWidget> widget;
        // Whether its owner last showed or hid it.
        bool shown = true;
    };
    // Hides a covered widget so that its owner's own hide of it is still told.
    void hideCovered(QWidget* widget);
    // Disables a covered widget, keeping whether its owner disabled it.
    void disableCovered(QWidget* widget);
    Covered* find(const QObject* widget);

    QWidget* screen_;
    std::vector<QPointer<QWidget>> keep_;
    std::vector<Covered> hidden_;
    // Set while the cover itself hides or disables a widget, so that it is not taken for its
    // owner's doing.
    bool hiding_ = false;
};

} // namespace corvane::platform::qt
