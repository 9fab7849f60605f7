#include "engine/timeline/JsonNumberOverflow.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

namespace {

using nlohmann::json;

// Walks the text as the parser reads it, keeping the path to the value being read, and stops
// at the first number that overflows.
class PathTracker : public nlohmann::json_sax<json> {
  public:
    std::optional<JsonNumberOverflow> found;

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override {
        value();
        levels_.push_back({false, -1, ""});
        return true;
    }
    bool key(string_t& k) override {
        levels_.back().key = k;
        return true;
    }
    bool end_object() override {
        levels_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        value();
        levels_.push_back({true, -1, ""});
        return true;
    }
    bool end_array() override {
        levels_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string& last_token,
                     const nlohmann::detail::exception& ex) override {
        if (ex.id == 406) {
            found = JsonNumberOverflow{
                path(), last_token,
                position >= last_token.size() ? position - last_token.size() : 0};
        }
        return false;
    }

  private:
    struct Level {
        bool array;
        long current;     // in an array: the index of the element being read
        std::string key;  // in an object: the key of the value being read
    };

    // A value starts: in an array it takes the next index.
    bool value() {
        if (!levels_.empty() && levels_.back().array) ++levels_.back().current;
        return true;
    }

    // The path of the value being read; the failing number was never counted as started, so
    // in its own array it stands one past the current element.
    std::string path() const {
        std::string out;
        for (size_t i = 0; i < levels_.size(); ++i) {
            const Level& l = levels_[i];
            if (l.array) {
                long index = l.current + (i + 1 == levels_.size() ? 1 : 0);
                out += "[" + std::to_string(index) + "]";
            } else {
                if (!out.empty()) out += ".";
                out += l.key;
            }
        }
        return out;
    }

    std::vector<Level> levels_;
};

}  // namespace

std::optional<JsonNumberOverflow> findJsonNumberOverflow(std::string_view text) {
    PathTracker tracker;
    json::sax_parse(text.begin(), text.end(), &tracker);
    return tracker.found;
}

}  // namespace engine
