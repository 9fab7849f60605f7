#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/common/Popup.h"

// The dialogs a screen opens by their layout names. A screen registers each dialog once when
// it wires it, opens it by name from its buttons, and lets go of all of them when it is torn
// down. A dialog a layout does not place is not registered, so opening it answers false.
class DialogTable {
  public:
    // What opening the dialog does (by default Popup::open() at (0, 0)), and what it stops
    // when its screen goes, before it lets go of its subscriptions (by default nothing).
    using Action = std::function<void(Popup&)>;

    // A null dialog is ignored; a second dialog under a name replaces the first.
    void add(const std::string& name, std::shared_ptr<Popup> dialog, Action start = {},
             Action remove = {});
    Popup* find(const std::string& name) const;
    // False when no dialog is registered under the name.
    bool open(const std::string& name);
    // Every dialog runs its remove, takes back its subscriptions, and the table empties.
    void removeAll();
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::string name;
        std::shared_ptr<Popup> dialog;
        Action start;
        Action remove;
    };
    std::vector<Entry> entries_;  // in the order they were registered
};
