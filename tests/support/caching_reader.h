// A screen reader that keeps what it was told of one list, as libatspi keeps it inside a reader's
// main loop: the list's items in order, each known by its identity, and each item's name as it
// was first read or last told renamed. It hears the notices in place of the platform's bridge:
// an item that came is put at its place among those it holds (what the list answers for the
// item when told, as its index and as its count), taken out first where it was; an item that
// went is taken out by its identity.
// Whatever it was told, it should hold what a fresh read of the list finds.
#pragma once

#include "platform/qt/reader_notices.h"

#include <QAccessible>

#include <map>
#include <string>
#include <vector>

class QWidget;

namespace corvane::testing {

class CachingReader {
public:
    // Reads `list` now, every item and its name, and listens until it goes.
    explicit CachingReader(QWidget* list);
    CachingReader(const CachingReader&) = delete;
    CachingReader& operator=(const CachingReader&) = delete;
    ~CachingReader();

    // The names of the items it holds, in order; it reads the name of an item it has not read.
    std::vector<std::string> held();
    // What a reader that keeps nothing reads now.
    std::vector<std::string> fresh() const;
    // The items it holds, and those a fresh read finds: a row keeps its item while it stays.
    const std::vector<QAccessible::Id>& heldItems() const { return items_; }
    std::vector<QAccessible::Id> freshItems() const;
    // The notices of the list's items told so far, and of them those that named a place outside
    // the items the reader held then (which would make libatspi forget them all).
    int notices() const { return notices_; }
    int misplaced() const { return misplaced_; }

private:
    void hear(QAccessibleEvent& event);

    QWidget* list_;
    std::vector<QAccessible::Id> items_;
    std::map<QAccessible::Id, std::string> names_;
    int notices_ = 0;
    int misplaced_ = 0;
    platform::qt::NoticeListener previous_;
};

} // namespace corvane::testing
