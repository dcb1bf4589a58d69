#include "platform/qt/screen_cover.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace corvane::platform::qt {

ScreenCover* ScreenCover::coverSiblings(QWidget* screen, std::vector<QWidget*> keep)
{
    return new ScreenCover(screen, std::move(keep));
}

ScreenCover::ScreenCover(QWidget* screen, std::vector<QWidget*> keep)
    : QObject(screen)
    , screen_(screen)
    , keep_(keep.begin(), keep.end())
{
    screen->installEventFilter(this);
}

ScreenCover::~ScreenCover()
{
    uncover();
}

std::vector<QWidget*> ScreenCover::covered() const
{
    std::vector<QWidget*> widgets;
    for (const Covered& covered : hidden_) {
        if (covered.widget)
            widgets.push_back(covered.widget);
    }
    return widgets;
}

bool ScreenCover::kept(const QWidget* widget) const
{
    return std::any_of(keep_.begin(), keep_.end(),
        [widget](const QPointer<QWidget>& keep) { return keep == widget; });
}

ScreenCover::Covered* ScreenCover::find(const QObject* widget)
{
    const auto found = std::find_if(hidden_.begin(), hidden_.end(),
        [widget](const Covered& covered) { return covered.widget == widget; });
    return found == hidden_.end() ? nullptr : &*found;
}

void ScreenCover::cover()
{
    QWidget* parent = screen_->parentWidget();
    if (parent == nullptr)
        return;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget == screen_ || widget->isWindow() || widget->isHidden()
            || kept(widget) || find(widget) != nullptr)
            continue;
        hidden_.push_back({ widget, true });
        hideCovered(widget);
        disableCovered(widget);
        widget->installEventFilter(this);
    }
}

void ScreenCover::hideCovered(QWidget* widget)
{
    hiding_ = true;
    widget->hide();
    hiding_ = false;
    // Qt ignores an explicit hide of a widget hidden explicitly, without a word: the cover's hide
    // is not marked as one, so that its owner's hide still comes as an event.
    widget->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
}

void ScreenCover::disableCovered(QWidget* widget)
{
    const bool ownerDisabled = widget->testAttribute(Qt::WA_ForceDisabled);
    hiding_ = true;
    widget->setEnabled(false);
    hiding_ = false;
    // The mark of an explicit disable stays its owner's: Qt tells no event when a disabled
    // widget is disabled again, so the owner's wish is read from the mark when the screen goes.
    widget->setAttribute(Qt::WA_ForceDisabled, ownerDisabled);
}

ScreenCover* ScreenCover::otherShownCover() const
{
    QWidget* parent = screen_->parentWidget();
    if (parent == nullptr)
        return nullptr;
    for (QObject* child : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling == nullptr || sibling == screen_ || sibling->isHidden())
            continue;
        if (auto* cover = sibling->findChild<ScreenCover*>(QString(), Qt::FindDirectChildrenOnly))
            return cover;
    }
    return nullptr;
}

void ScreenCover::uncover()
{
    const auto hidden = std::move(hidden_);
    hidden_.clear();
    // A screen shown over this one keeps covering what this one covered.
    ScreenCover* next = otherShownCover();
    for (const Covered& covered : hidden) {
        if (!covered.widget)
            continue;
        covered.widget->removeEventFilter(this);
        if (next != nullptr && covered.widget != next->screen_) {
            next->hidden_.push_back(covered);
            covered.widget->installEventFilter(next);
            continue;
        }
        covered.widget->setEnabled(!covered.widget->testAttribute(Qt::WA_ForceDisabled));
        if (covered.shown)
            covered.widget->show();
    }
}

bool ScreenCover::eventFilter(QObject* watched, QEvent* event)
{
    // The screen's own show and hide; those that come with its tab or window are not told so.
    if (watched == screen_) {
        if (event->type() == QEvent::ShowToParent)
            cover();
        else if (event->type() == QEvent::HideToParent)
            uncover();
        return false;
    }
    Covered* covered = hiding_ ? nullptr : find(watched);
    if (covered == nullptr || screen_->isHidden())
        return false;
    QWidget* widget = covered->widget;
    switch (event->type()) {
    case QEvent::ShowToParent:
        // Its owner showed it under the screen: hidden till the screen goes.
        covered->shown = true;
        hideCovered(widget);
        break;
    case QEvent::EnabledChange:
        // Its owner enabled it under the screen: disabled till the screen goes.
        if (widget->isEnabled())
            disableCovered(widget);
        break;
    case QEvent::HideToParent:
        // Its owner hid it: it stays hidden afterwards, with the enabled state its owner gave it,
        // unless its owner shows it again meanwhile.
        covered->shown = false;
        break;
    default:
        break;
    }
    return false;
}

} // namespace corvane::platform::qt
