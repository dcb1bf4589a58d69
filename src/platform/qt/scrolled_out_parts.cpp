#include "platform/qt/scrolled_out_parts.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace corvane::platform::qt {

ScrolledOutParts::ScrolledOutParts(QScrollArea& area, std::vector<QWidget*> parts)
    : QObject(nullptr)
    , area_(area)
    , parts_(parts.begin(), parts.end())
{
    for (QWidget* part : parts) {
        holdsParts_.push_back(std::any_of(parts.begin(), parts.end(),
            [part](const QWidget* other) { return other != part && part->isAncestorOf(other); }));
        QSizePolicy policy = part->sizePolicy();
        // A hidden part keeps its room, so the page does not move as parts come and go.
        policy.setRetainSizeWhenHidden(true);
        part->setSizePolicy(policy);
    }
    connect(area.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
    connect(area.verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { update(); });
    // A part kept for the keyboard goes once the keyboard leaves it.
    connect(qApp, &QApplication::focusChanged, this, [this] { update(); });
    viewport_ = area.viewport();
    // Tab pressed anywhere in the window, also outside the area (on the tab bar, say), may lead
    // into a hidden part. The application's filter sees the viewport's resizes too, so the
    // viewport needs no filter of its own (it would run update() twice for each).
    qApp->installEventFilter(this);
}

void ScrolledOutParts::update()
{
    QWidget* page = area_.widget();
    if (page == nullptr)
        return;
    const QRect view(QPoint(0, area_.verticalScrollBar()->value()), area_.viewport()->size());
    const QWidget* focus = QApplication::focusWidget();
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        QWidget* part = parts_[i];
        if (!part)
            continue;
        const QRect onPage(part->mapTo(page, QPoint(0, 0)), part->size());
        // A sliver of a label or control at the edge shows nothing one can read: half of it, or
        // all the view when it is taller, must be in view. A part that holds others shows while
        // any of it does.
        const QRect seen = onPage & view;
        const bool inView = !seen.isEmpty()
            && (holdsParts_[i] || seen.height() * 2 >= onPage.height()
                || seen.height() == view.height());
        const bool holdsFocus = focus != nullptr && (focus == part || part->isAncestorOf(focus));
        part->setVisible(inView || holdsFocus);
    }
}

QWidget* ScrolledOutParts::hiddenPartHolding(const QWidget* widget) const
{
    QWidget* innermost = nullptr;
    for (const auto& part : parts_) {
        if (part && !part->isVisible() && (part == widget || part->isAncestorOf(widget)))
            innermost = part;
    }
    return innermost;
}

void ScrolledOutParts::revealNeighbour(bool next)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !area_.isVisible())
        return;
    // The first widget along the focus chain that Tab could stop at, once its part shows; the
    // chain may leave the area and come back into it, as it does from the last part to the first.
    QWidget* candidate = focus;
    for (;;) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == nullptr || candidate == focus)
            return;
        if (!(candidate->focusPolicy() & Qt::TabFocus) || !candidate->isEnabled())
            continue;
        if (candidate->isVisible())
            return;
        if (QWidget* part
            = area_.isAncestorOf(candidate) ? hiddenPartHolding(candidate) : nullptr) {
            const QRect onPage(part->mapTo(area_.widget(), QPoint(0, 0)), part->size());
            area_.ensureVisible(0, onPage.center().y(), 0, onPage.height() / 2 + 1);
            update();
            return;
        }
    }
}

bool ScrolledOutParts::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport_ && event->type() == QEvent::Resize)
        update();
    // Before the widget with the keyboard moves it on.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (plain && key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier))
            revealNeighbour(true);
        else if (plain && (key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Tab))
            revealNeighbour(false);
    }
    return false;
}

} // namespace corvane::platform::qt
