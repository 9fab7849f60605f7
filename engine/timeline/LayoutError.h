#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A layout file that cannot be used, or a symbol that cannot be made. what() reads
// "FILE: symbol 'S': field 'F': MESSAGE", leaving out the parts that do not apply.
class LayoutError : public std::runtime_error {
  public:
    LayoutError(std::string file, std::string symbol, std::string field, std::string message);

    const std::string& file() const { return file_; }
    const std::string& symbol() const { return symbol_; }
    const std::string& field() const { return field_; }
    const std::string& message() const { return message_; }

  private:
    std::string file_, symbol_, field_, message_;
};

}  // namespace engine
