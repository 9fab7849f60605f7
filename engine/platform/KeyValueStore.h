#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Value.h"

namespace engine {

class KeyValueStore;

// One named record of the store: string keys to loosely typed values. Writes are visible to
// every reader at once; nothing reaches storage before flush(). Lists and records stored in it
// are held by reference, so a list taken out with get() and changed is changed in the record
// too and is written by the next flush, whoever calls it.
class KeyValueRecord {
  public:
    KeyValueRecord(KeyValueStore& store, std::string name, ValueRecord data);
    KeyValueRecord(const KeyValueRecord&) = delete;
    KeyValueRecord& operator=(const KeyValueRecord&) = delete;

    const std::string& name() const { return name_; }

    // The value under key; nothing when missing.
    Value get(const std::string& key) const;
    // True when the key is there and holds something other than nothing.
    bool has(const std::string& key) const;
    void set(const std::string& key, Value value);
    void remove(const std::string& key);
    std::vector<std::string> keys() const;

    // The live contents, for callers that walk them.
    ValueRecord& data() { return *data_; }
    const ValueRecord& data() const { return *data_; }

    // Writes the whole record to storage. A failure is logged and returned; the
    // contents in memory are kept either way, so a later flush can still store them.
    bool flush();

  private:
    KeyValueStore& store_;
    std::string name_;
    Value::RecordPtr data_;
};

// Holds named records. open() loads a record the first time it is asked for and hands out the
// same object afterwards. The store must outlive the records it handed out.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    // Record names are file-name safe: letters, digits, '.', '_' and '-', not starting with
    // '.'; anything else throws std::invalid_argument.
    std::shared_ptr<KeyValueRecord> open(const std::string& name);

    static bool validName(const std::string& name);

    // Whether some record's last flush failed (none has succeeded since): what it holds in
    // memory has not reached storage.
    bool unsaved() const { return !failing_.empty(); }

  protected:
    friend class KeyValueRecord;
    // Reads the stored contents of a record; empty when there are none or they were unreadable.
    virtual ValueRecord load(const std::string& name) = 0;
    // Writes all of a record's contents; false (after a logged message) when it failed.
    virtual bool save(const std::string& name, const ValueRecord& data) = 0;

  private:
    std::map<std::string, std::weak_ptr<KeyValueRecord>> open_;
    std::set<std::string> failing_;  // records whose last flush failed
};

// Records kept in memory only, for tests and runs that must leave nothing behind. Flushes can
// be made to fail to exercise callers.
class MemoryStore : public KeyValueStore {
  public:
    // What the last successful flush of each record stored (deep copies). The first open of
    // a record starts from what this holds for it, so tests can preset contents.
    std::map<std::string, ValueRecord> stored;
    bool failFlushes = false;
    int flushCount = 0;

  protected:
    ValueRecord load(const std::string& name) override;
    bool save(const std::string& name, const ValueRecord& data) override;
};

}  // namespace engine
