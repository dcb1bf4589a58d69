/*
 * Finds the controls under a widget that a screen reader would name differently from what they
 * show. Buttons, line edits and drop-downs are taken in turn; the name comes from Qt's
 * accessibility interface and is held against the control's own text or its label. Each mismatch
 * adds one readable line, so an empty list means that all of them agree.
 */
#include "support/accessible_names.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace corvane::testing {

namespace {
    // The label a field is announced by: the QLabel that names it as its buddy.
    QString labelFor(QWidget* root, QWidget* field)
    {
        // Searches the whole window and not just root, so a label placed outside the checked part
        // still counts.
        for (auto* label : root->window()->findChildren<QLabel*>()) {
            if (label->buddy() == field)
                return label->text();
        }
        return field->accessibleName().isEmpty() ? QString() : field->accessibleName();
    }

    // The label a reader reads `widget` by: the first element it is labelled by.
    QString labelledBy(QWidget* widget)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        const auto labels = face ? face->relations(QAccessible::Label)
                                 : QList<QPair<QAccessibleInterface*, QAccessible::Relation>>();
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }

    // A title of signs only ("<<", ">") is read aloud as its signs: such a button is named in
    // words instead.
    bool signsOnly(const QString& title)
    {
        // "<<" gives true and "Next >" false. The empty title is ruled out first, because none_of
        // is true for an empty range.
        return !title.isEmpty() && std::none_of(title.begin(), title.end(), [](QChar c) {
            return c.isLetterOrNumber();
        });
    }
} // namespace

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

QStringList controlsWithWrongNames(QWidget* root)
{
    QStringList wrong;
    for (auto* button : root->findChildren<QAbstractButton*>()) {
        // isHidden is true only for a control hidden itself, so one on a page that is not showing
        // is still checked.
        if (button->isHidden())
            continue;
        const QString name = accessibleName(button);
        // "Save" must be named "Save". "<<" may be named "Back" but not "<<". A button without
        // text is reported whatever its name is.
        if (name.isEmpty() || (name != button->text() && !signsOnly(button->text()))
            || (signsOnly(button->text()) && signsOnly(name)))
            wrong << QStringLiteral("button \"%1\" is named \"%2\"").arg(button->text(), name);
    }
    for (auto* field : root->findChildren<QLineEdit*>()) {
        if (field->isHidden())
            continue;
        const QString name = accessibleName(field);
        const QString visible = labelFor(root, field);
        if (name.isEmpty() || name != visible)
            wrong << QStringLiteral("field labelled \"%1\" is named \"%2\"").arg(visible, name);
    }
    for (auto* box : root->findChildren<QComboBox*>()) {
        if (box->isHidden())
            continue;
        const QString name = accessibleName(box);
        const QString label = labelledBy(box);
        // The name must follow the current choice, so the label is required separately, through
        // the relation.
        if (label.isEmpty() || name != box->currentText())
            wrong << QStringLiteral("drop-down labelled \"%1\" is named \"%2\"").arg(label, name);
    }
    return wrong;
}

} // namespace corvane::testing
