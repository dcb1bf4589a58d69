// A screen laid over the whole of another widget inside the window, modal as a dialog is: while
// it is shown it covers the widget's other children (ScreenCover), so the keyboard, the mouse and
// a screen reader reach only the layer's own controls and the window's tab bar. When the layer is
// hidden or closed, the children it hid are shown again. Escape asks the layer to go back.
#pragma once

#include <QFrame>

namespace corvane::platform::qt {

class ModalLayer : public QFrame {
    Q_OBJECT
public:
    // `covered` is the widget the layer fills and becomes a child of.
    explicit ModalLayer(QWidget* covered);

protected:
    // What Escape does; by default the layer closes.
    virtual void escape() { close(); }

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace corvane::platform::qt
