// A screen laid over the whole of another widget inside the window, modal as a dialog is: while
// it is shown, the widget's other children are hidden (so neither the keyboard nor a screen
// reader reaches what it covers; one the widget shows again meanwhile is hidden again at once),
// and Tab and Shift+Tab stay among the layer's own controls. When the layer is hidden or closed,
// the children it hid are shown again: a widget that meanwhile changed its mind about one sets
// that one again afterwards. Escape asks the layer to go back.
#pragma once

#include <QFrame>
#include <QPointer>

#include <vector>

namespace corvane::platform::qt {

class ModalLayer : public QFrame {
    Q_OBJECT
public:
    // `covered` is the widget the layer fills and becomes a child of.
    explicit ModalLayer(QWidget* covered);

    void setVisible(bool visible) override;

protected:
    // What Escape does; by default the layer closes.
    virtual void escape() { close(); }

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cover();
    void uncover();
    bool isCovered(const QObject* widget) const;

    // The children the layer hid, to be shown again when it goes.
    std::vector<QPointer<QWidget>> hidden_;
};

} // namespace corvane::platform::qt
