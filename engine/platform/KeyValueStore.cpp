/*
 * Hands out shared records by name and passes their contents to and from a store's load() and
 * save(). open() keeps only weak pointers, so callers share one object as long as somebody holds
 * it. flush() saves the whole record and updates the store's failing_ set, on which unsaved()
 * rests.
 */
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Log.h"

#include <stdexcept>

namespace engine {

namespace {

// Copying a Value would share its nested lists and records, so each is cloned; later changes to a
// live record then stay out of the stored one.
ValueRecord deepCopy(const ValueRecord& data) {
    ValueRecord copy;
    for (const auto& [k, v] : data) copy.emplace(k, v.clone());
    return copy;
}

}  // namespace

KeyValueRecord::KeyValueRecord(KeyValueStore& store, std::string name, ValueRecord data)
    : store_(store),
      name_(std::move(name)),
      data_(std::make_shared<ValueRecord>(std::move(data))) {}

Value KeyValueRecord::get(const std::string& key) const {
    auto it = data_->find(key);
    return it == data_->end() ? Value() : it->second;
}

bool KeyValueRecord::has(const std::string& key) const {
    auto it = data_->find(key);
    // A key set to a null value is reported as absent here, though keys() still lists it.
    return it != data_->end() && !it->second.isNull();
}

void KeyValueRecord::set(const std::string& key, Value value) {
    (*data_)[key] = std::move(value);
}

void KeyValueRecord::remove(const std::string& key) {
    data_->erase(key);
}

std::vector<std::string> KeyValueRecord::keys() const {
    std::vector<std::string> out;
    out.reserve(data_->size());
    for (const auto& [k, v] : *data_) out.push_back(k);
    return out;
}

bool KeyValueRecord::flush() {
    const bool ok = store_.save(name_, *data_);
    if (ok)
        store_.failing_.erase(name_);
    else
        store_.failing_.insert(name_);
    return ok;
}

bool KeyValueStore::validName(const std::string& name) {
    // Barring a leading '.' rules out "..", and '/' is not an accepted character, so a name cannot
    // point outside the store's folder.
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::shared_ptr<KeyValueRecord> KeyValueStore::open(const std::string& name) {
    if (!validName(name)) throw std::invalid_argument("bad record name: " + name);
    // Once the last holder lets go, lock() yields null and the record is loaded afresh; changes
    // never flushed are gone.
    if (auto existing = open_[name].lock()) return existing;
    auto rec = std::make_shared<KeyValueRecord>(*this, name, load(name));
    open_[name] = rec;
    return rec;
}

ValueRecord MemoryStore::load(const std::string& name) {
    auto it = stored.find(name);
    return it == stored.end() ? ValueRecord{} : deepCopy(it->second);
}

bool MemoryStore::save(const std::string& name, const ValueRecord& data) {
    if (failFlushes) {
        engine::log::error() << "could not save record \"" << name << "\" (flushes disabled)";
        return false;
    }
    ++flushCount;
    stored[name] = deepCopy(data);
    return true;
}

}  // namespace engine
