/*
 * Keeps a copy of a list's items and names and changes it only through accessibility notices, so
 * that a test can compare held() with fresh() and find a notice that was left out or wrong. The
 * constructor reads the list and then takes the place of the current listener; hear() updates the
 * copy from then on, and the destructor puts the earlier listener back.
 */
#include "support/caching_reader.h"

#include <QWidget>

#include <algorithm>

namespace corvane::testing {

namespace {

    std::string nameOf(QAccessible::Id id)
    {
        QAccessibleInterface* item = QAccessible::accessibleInterface(id);
        return item != nullptr ? item->text(QAccessible::Name).toStdString() : "(gone)";
    }

} // namespace

CachingReader::CachingReader(QWidget* list)
    : list_(list)
{
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
    for (int i = 0; i < read->childCount(); ++i)
        items_.push_back(QAccessible::uniqueId(read->child(i)));
    // Called for its effect: it stores every name now, so a later rename without a notice shows up
    // as an old name.
    held();
    previous_ = platform::qt::listenToNotices([this](QAccessibleEvent& event) { hear(event); });
}

CachingReader::~CachingReader()
{
    platform::qt::listenToNotices(std::move(previous_));
}

std::vector<std::string> CachingReader::held()
{
    std::vector<std::string> names;
    for (const QAccessible::Id id : items_) {
        auto known = names_.find(id);
        if (known == names_.end())
            known = names_.emplace(id, nameOf(id)).first;
        names.push_back(known->second);
    }
    return names;
}

std::vector<std::string> CachingReader::fresh() const
{
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list_);
    std::vector<std::string> names;
    for (int i = 0; i < read->childCount(); ++i)
        names.push_back(read->child(i)->text(QAccessible::Name).toStdString());
    return names;
}

std::vector<QAccessible::Id> CachingReader::freshItems() const
{
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list_);
    std::vector<QAccessible::Id> items;
    for (int i = 0; i < read->childCount(); ++i)
        items.push_back(QAccessible::uniqueId(read->child(i)));
    return items;
}

void CachingReader::hear(QAccessibleEvent& event)
{
    QAccessibleInterface* item = event.accessibleInterface();
    // Lets through only items that have no object of their own and sit directly under the list.
    if (event.object() != nullptr || item == nullptr || item->parent() == nullptr
        || item->parent()->object() != list_)
        return;
    const QAccessible::Id id = QAccessible::uniqueId(item);
    switch (event.type()) {
    case QAccessible::ObjectCreated: {
        ++notices_;
        std::erase(items_, id);
        // Qt's bridge names the place by the item's index (6.5 and later) or by the list's count
        // (6.4); both must be the item's place among those the reader holds.
        const int place = item->parent()->indexOfChild(item);
        // With three items held, place 1 is accepted only if the list also answers a count of 1. A
        // refused item stays out, as it was erased above.
        if (place < 0 || place > static_cast<int>(items_.size())
            || item->parent()->childCount() != place) {
            ++misplaced_;
            return;
        }
        items_.insert(items_.begin() + place, id);
        break;
    }
    case QAccessible::ObjectDestroyed:
        ++notices_;
        std::erase(items_, id);
        break;
    case QAccessible::NameChanged:
        ++notices_;
        names_[id] = item->text(QAccessible::Name).toStdString();
        break;
    default:
        break;
    }
}

} // namespace corvane::testing
