#include "engine/assets/JsonText.h"

#include <vector>

namespace engine {

namespace {

/// Reads the text again after a failed parse to find where the failure is, as a JSON pointer.
class FailureLocator : public nlohmann::json_sax<Json> {
public:
    std::string pointer;
    size_t byte = 0;

    bool null() override { return Done(); }
    bool boolean(bool) override { return Done(); }
    bool number_integer(number_integer_t) override { return Done(); }
    bool number_unsigned(number_unsigned_t) override { return Done(); }
    bool number_float(number_float_t, const string_t&) override { return Done(); }
    bool string(string_t&) override { return Done(); }
    bool binary(binary_t&) override { return Done(); }
    bool start_object(size_t) override { return Open(false); }
    bool key(string_t& name) override {
        open_.back().key = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&) override {
        byte = position;
        for (const Container& c : open_) {
            pointer += '/';
            pointer += c.array ? std::to_string(c.next) : Escape(c.key);
        }
        return false;
    }

private:
    struct Container {
        bool array;
        size_t next = 0;  // an array's index of the value being read
        std::string key;  // an object's key of the value being read
    };
    /// A value is complete: the array it is in moves on to its next index.
    bool Done() {
        if (!open_.empty() && open_.back().array) ++open_.back().next;
        return true;
    }
    bool Open(bool array) {
        open_.push_back({array, 0, {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return Done();
    }
    static std::string Escape(const std::string& segment) {
        std::string out;
        for (char c : segment) out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
        return out;
    }
    std::vector<Container> open_;
};

}  // namespace

Json JsonText::Parse(const std::string& text, const std::string& file) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        FailureLocator locator;
        Json::sax_parse(text, &locator);
        if (dynamic_cast<const Json::out_of_range*>(&e))
            throw LoadError(file, locator.pointer.empty() ? "byte " + std::to_string(locator.byte) : locator.pointer,
                            "a number too large for any field (" + std::string(e.what()) + ")");
        throw LoadError(file, "byte " + std::to_string(locator.byte), "malformed JSON (" + std::string(e.what()) + ")");
    }
}

}  // namespace engine
