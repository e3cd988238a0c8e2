#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>

namespace corvane::json {

enum class Kind : std::uint8_t { null, boolean, number, string, array, object };

struct Member;

// One parsed JSON value. Strings and numbers keep their text exactly as written (numbers are
// never passed through binary floating point); arrays and objects keep their order.
struct Value {
    Kind kind = Kind::null;
    bool boolean = false;
    std::uint32_t size = 0;        // text length, item count or member count
    const char* text = nullptr;    // string contents or number text
    const Value* items = nullptr;  // array items
    const Member* members = nullptr;

    std::string_view textView() const { return {text, size}; }
};

struct Member {
    std::string_view key;
    Value value;
};

struct ParseLimits {
    // Deepest nesting of arrays and objects accepted; deeper input is refused, not recursed into.
    std::uint32_t maxDepth = 200;
};

// A parsed document owning its text and nodes. Parsing failures throw DecodingError.
class Document {
public:
    static Document parse(std::string_view text, ParseLimits limits = {});
    const Value& root() const { return *root_; }

    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

private:
    Document();
    std::unique_ptr<std::pmr::monotonic_buffer_resource> arena_;
    const Value* root_ = nullptr;
};

}  // namespace corvane::json
