// Screen-reader access to what a widget draws itself: a widget that implements DrawnElements
// shows each drawn element (a square, a text line, an arrow, a promotion choice) as an accessible
// child with its name, its place on screen and, where it can be clicked, a press action that does
// what the click does. The widget's real child widgets follow the drawn elements. Elements are
// places, as a square stays a square whatever stands on it: a reader is told of elements that
// came or went past the end and of elements renamed. An element scrolled out of view, or cut by
// more than half, is off screen.
#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

class QWidget;

namespace corvane::platform::qt {

class DrawnElements {
public:
    virtual ~DrawnElements() = default;
    virtual int elementCount() const = 0;
    virtual QString elementName(int index) const = 0;
    // In the widget's coordinates; an empty rectangle for an element that shows nothing.
    virtual QRect elementRect(int index) const = 0;
    virtual QAccessible::Role elementRole(int index) const = 0;
    virtual bool elementPressable(int index) const = 0;
    virtual void pressElement(int index) = 0;
    // The element the keyboard is on, or -1.
    virtual int focusedElement() const = 0;
};

// Registers the accessibility factory once per process; widgets that implement DrawnElements
// call it when they are made.
void installDrawnElementsAccessibility();
// The keyboard moved to another element: a reader is told, and the element is brought into
// sight.
void notifyElementFocus(QWidget* widget, int index);
// Elements were added, removed or renamed.
void notifyElementsChanged(QWidget* widget);
// Speaks a short text, such as a selection made with the mouse.
void announceToScreenReader(QWidget* widget, const QString& text);

} // namespace corvane::platform::qt
