/*
 * Keeps the dialogs in a vector searched by name; add replaces in place, so a name occurs once.
 * Callbacks may change the table, so open and removeAll work on entries the table no longer
 * controls.
 */
#include "src/common/DialogTable.h"

#include <algorithm>

void DialogTable::add(const std::string& name, std::shared_ptr<Popup> dialog, Action start,
                      Action remove) {
    if (!dialog) return;
    Entry entry{name, std::move(dialog), std::move(start), std::move(remove)};
    auto same = std::find_if(entries_.begin(), entries_.end(),
                             [&](const Entry& e) { return e.name == name; });
    if (same != entries_.end()) {
        *same = std::move(entry);
    } else {
        entries_.push_back(std::move(entry));
    }
}

Popup* DialogTable::find(const std::string& name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return e.dialog.get();
    return nullptr;
}

bool DialogTable::open(const std::string& name) {
    for (const Entry& e : entries_) {
        if (e.name != name) continue;
        // A copy: the start may register or remove dialogs.
        Entry opened = e;
        // The copy's shared pointer also keeps the dialog alive if its own start empties the
        // table.
        if (opened.start) {
            opened.start(*opened.dialog);
        } else {
            opened.dialog->open();
        }
        return true;
    }
    return false;
}

void DialogTable::removeAll() {
    // The table is empty before the first remove runs, so a callback that adds a dialog cannot
    // upset this loop.
    std::vector<Entry> gone;
    gone.swap(entries_);
    for (Entry& e : gone) {
        if (e.remove) e.remove(*e.dialog);
        e.dialog->detach();
    }
}
