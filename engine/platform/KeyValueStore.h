#pragma once

namespace engine {

// Interface for the local key-value store holding save records.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;
};

}  // namespace engine
