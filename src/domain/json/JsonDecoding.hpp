#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/Decimal.hpp"
#include "domain/json/JsonDocument.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane::json {

// Why a JSON document could not be read into a record, and where: `codingPath` names the
// failing value ("spouses[0].status.disclaimed"; empty for the document itself).
class DecodingError : public std::runtime_error {
public:
    enum class Kind { typeMismatch, valueNotFound, keyNotFound, dataCorrupted };

    DecodingError(Kind kind, std::string codingPath, std::string description);

    Kind kind() const { return kind_; }
    const std::string& codingPath() const { return codingPath_; }
    const std::string& description() const { return description_; }

private:
    Kind kind_;
    std::string codingPath_;
    std::string description_;
};

// How dates are read: the general JSON rule (ISO 8601 date-time or full date) or the strict
// full-date rule of the shipped data files.
enum class DateRule { iso8601, fullDate };

struct PathSegment {
    const PathSegment* parent = nullptr;
    std::string_view key;
    std::int64_t index = -1;  // an array position when not negative, else `key`
};

class ObjectReader;

// A value being decoded, with its position in the document.
class Node {
public:
    Node(const Value& value, const PathSegment* path, DateRule dateRule)
        : value_(&value), path_(path), dateRule_(dateRule) {}

    Kind kind() const { return value_->kind; }
    bool isNull() const { return value_->kind == Kind::null; }
    DateRule dateRule() const { return dateRule_; }
    const Value& raw() const { return *value_; }

    std::string_view string() const;
    bool boolean() const;
    // The number's text exactly as written.
    std::string_view numberText() const;
    // A number with an integral value that fits in 64 bits.
    std::int64_t integer() const;
    // A number read exactly as a decimal.
    Decimal decimalNumber() const;

    // An absolute URL string (a scheme followed by ":").
    std::string absoluteURL() const;

    ObjectReader object() const;

    template <class T>
    T as() const {
        return JsonCoding<T>::decode(*this);
    }

    // Calls f(const Node& item) for each item of an array, in order.
    template <class F>
    void forEachItem(F&& f) const;

    // An enumeration with payloads: exactly one key, the case name. Calls
    // f(std::string_view caseName, const Node& payload) and returns its result.
    template <class F>
    decltype(auto) withSingleKey(F&& f) const;

    // A data-corrupted failure at this value.
    [[noreturn]] void fail(std::string description) const;
    [[noreturn]] void typeMismatch(std::string_view expected) const;
    [[noreturn]] void nullValue() const;

    std::string path() const;
    const PathSegment* pathSegment() const { return path_; }

private:
    const Value* value_;
    const PathSegment* path_;
    DateRule dateRule_;
};

// The fields of a JSON object. Unknown keys are ignored.
class ObjectReader {
public:
    ObjectReader(const Node& node) : node_(node) {}

    // The value of the last member with this key, or null when there is none.
    const Value* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }

    // A required field: missing is keyNotFound, null is valueNotFound.
    template <class T>
    T field(std::string_view key) const {
        return withField(key, [](const Node& n) { return JsonCoding<T>::decode(n); });
    }

    // An optional field: missing or null gives no value.
    template <class T>
    std::optional<T> optionalField(std::string_view key) const {
        const Value* v = find(key);
        if (v == nullptr || v->kind == Kind::null) return std::nullopt;
        const PathSegment segment{node_.pathSegment(), key, -1};
        return JsonCoding<T>::decode(Node(*v, &segment, node_.dateRule()));
    }

    // Calls f(const Node&) on a required field.
    template <class F>
    decltype(auto) withField(std::string_view key, F&& f) const {
        const Value* v = find(key);
        if (v == nullptr) missingKey(key);
        const PathSegment segment{node_.pathSegment(), key, -1};
        const Node child(*v, &segment, node_.dateRule());
        if (v->kind == Kind::null) child.nullValue();
        return f(child);
    }

    // A required absolute URL string.
    std::string urlField(std::string_view key) const {
        return withField(key, [](const Node& n) { return n.absoluteURL(); });
    }

    const Node& node() const { return node_; }

private:
    [[noreturn]] void missingKey(std::string_view key) const;
    Node node_;
};

template <class F>
void Node::forEachItem(F&& f) const {
    if (value_->kind != Kind::array) typeMismatch("an array");
    for (std::uint32_t i = 0; i < value_->size; ++i) {
        const PathSegment segment{path_, {}, static_cast<std::int64_t>(i)};
        f(Node(value_->items[i], &segment, dateRule_));
    }
}

template <class F>
decltype(auto) Node::withSingleKey(F&& f) const {
    if (value_->kind != Kind::object) typeMismatch("an object");
    if (value_->size != 1) fail("Invalid number of keys found, expected one.");
    const Member& member = value_->members[0];
    const PathSegment segment{path_, member.key, -1};
    return f(member.key, Node(member.value, &segment, dateRule_));
}

}  // namespace corvane::json
