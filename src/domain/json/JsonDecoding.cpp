/*
 * Turns parsed JSON values into typed results and reports each failure as a DecodingError that
 * carries the failing value's path. A Node pairs a Value with a chain of PathSegment links. The
 * path text is built from that chain only when an error is thrown. Each accessor checks the
 * value's kind before reading it, and numbers are read from their written text into exact
 * Decimals. ObjectReader looks up members by key, and the JsonCoding specialisations at the end
 * build on the Node accessors.
 */
#include "domain/json/JsonDecoding.hpp"

#include <cstring>

#include "domain/Text.hpp"
#include "domain/json/JsonCodings.hpp"

namespace corvane::json {

namespace {

// The return after the switch covers a Kind value that matches none of the cases.
std::string_view kindName(Kind kind) {
    switch (kind) {
        case Kind::null: return "null";
        case Kind::boolean: return "a boolean";
        case Kind::number: return "a number";
        case Kind::string: return "a string";
        case Kind::array: return "an array";
        case Kind::object: return "an object";
    }
    return "a value";
}

// Recursing to the parent first writes the outermost segment first: the key "spouses", then index
// 0, then the key "status" give "spouses[0].status". A key at the start of the path gets no
// leading dot.
void appendPath(std::string& out, const PathSegment* segment) {
    if (segment == nullptr) return;
    appendPath(out, segment->parent);
    if (segment->index >= 0) {
        out += '[';
        out += std::to_string(segment->index);
        out += ']';
    } else {
        if (!out.empty()) out += '.';
        out += segment->key;
    }
}

// An empty path belongs to the document itself, so only the description is shown.
std::string describe(const std::string& path, const std::string& description) {
    return path.empty() ? description : path + ": " + description;
}

}  // namespace

DecodingError::DecodingError(Kind kind, std::string codingPath, std::string description)
    // Paths and descriptions quote keys and values of the document: its control characters are
    // shown escaped.
    : std::runtime_error(describe(escapeControlCharacters(codingPath), escapeControlCharacters(description))),
      kind_(kind),
      codingPath_(escapeControlCharacters(codingPath)),
      description_(escapeControlCharacters(description)) {}

std::string Node::path() const {
    std::string out;
    appendPath(out, path_);
    return out;
}

void Node::fail(std::string description) const {
    throw DecodingError(DecodingError::Kind::dataCorrupted, path(), std::move(description));
}

// Gives messages such as "Expected a string but found a number instead."
void Node::typeMismatch(std::string_view expected) const {
    throw DecodingError(
        DecodingError::Kind::typeMismatch, path(),
        "Expected " + std::string(expected) + " but found " + std::string(kindName(kind())) + " instead.");
}

void Node::nullValue() const {
    throw DecodingError(DecodingError::Kind::valueNotFound, path(), "Expected a value but found null instead.");
}

// The view points into the parsed text, so it is only valid while the Document that owns that text
// is alive.
std::string_view Node::string() const {
    if (value_->kind != Kind::string) typeMismatch("a string");
    return value_->textView();
}

bool Node::boolean() const {
    if (value_->kind != Kind::boolean) typeMismatch("a boolean");
    return value_->boolean;
}

std::string_view Node::numberText() const {
    if (value_->kind != Kind::number) typeMismatch("a number");
    return value_->textView();
}

namespace {

// JSON number text (-?int(.frac)?([eE][+-]?digits)?) to an exact decimal.
std::optional<Decimal> numberToDecimal(std::string_view text) {
    // Without an exponent, the text goes to Decimal::parse unchanged.
    const auto e = text.find_first_of("eE");
    if (e == std::string_view::npos) return Decimal::parse(text);
    auto mantissa = Decimal::parse(text.substr(0, e));
    std::string_view expText = text.substr(e + 1);
    bool negative = false;
    if (!expText.empty() && (expText[0] == '+' || expText[0] == '-')) {
        negative = expText[0] == '-';
        expText.remove_prefix(1);
    }
    // An exponent has at most four digits, so the value built below is at most 9999 and cannot
    // overflow an int.
    if (!mantissa || expText.empty() || expText.size() > 4) return std::nullopt;
    int exponent = 0;
    for (char c : expText) exponent = exponent * 10 + (c - '0');
    if (negative) exponent = -exponent;
    // Rebuild as plain text so the range rules of parse() apply.
    std::string digits = mantissa->toString();
    const bool minus = !digits.empty() && digits[0] == '-';
    if (minus) digits.erase(0, 1);
    const auto point = digits.find('.');
    int fraction = 0;
    if (point != std::string::npos) {
        fraction = static_cast<int>(digits.size() - point - 1);
        digits.erase(point, 1);
    }
    const int scale = fraction - exponent;  // digits x 10^-scale
    std::string plain;
    // With digits "125" and fraction 2: exponent 2 gives scale 0 and "125"; exponent 1 gives scale
    // 1 and "12.5"; exponent -1 gives scale 3, which is not below the 3 digits, so the result is
    // "0." with no padding, "0.125".
    if (scale <= 0) {
        plain = digits + std::string(static_cast<std::size_t>(-scale), '0');
    } else if (static_cast<std::size_t>(scale) < digits.size()) {
        plain = digits.substr(0, digits.size() - static_cast<std::size_t>(scale)) + "." +
                digits.substr(digits.size() - static_cast<std::size_t>(scale));
    } else {
        plain = "0." + std::string(static_cast<std::size_t>(scale) - digits.size(), '0') + digits;
    }
    // Decimal::parse decides the range, and a nullopt here is what decimalNumber reports as not
    // exact.
    return Decimal::parse((minus ? "-" : "") + plain);
}

}  // namespace

Decimal Node::decimalNumber() const {
    const std::string_view text = numberText();
    auto value = numberToDecimal(text);
    if (!value) fail("The number " + std::string(text) + " cannot be represented exactly.");
    return *value;
}

std::int64_t Node::integer() const {
    const std::string_view text = numberText();
    auto value = numberToDecimal(text);
    // An exponent is expanded before the integer check, so "1e2" reaches toInt64 as the Decimal
    // for 100.
    std::optional<std::int64_t> integral = value ? value->toInt64() : std::nullopt;
    if (!integral) fail("The number " + std::string(text) + " is not an integer that fits in 64 bits.");
    return *integral;
}

std::string Node::absoluteURL() const {
    const std::string_view text = string();
    std::size_t i = 0;
    const auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isSchemeChar = [&](char c) {
        return isAlpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    };
    // The scheme starts with a letter and may continue with letters, digits, '+', '-' or '.'. It
    // must be followed by ':' and at least one more character, with no whitespace anywhere. So
    // "mailto:x" passes, while "x:" and ":a" fail.
    if (!text.empty() && isAlpha(text[0])) {
        while (i < text.size() && isSchemeChar(text[i])) ++i;
    }
    const bool ok = i > 0 && i < text.size() && text[i] == ':' && i + 1 < text.size() &&
                    text.find_first_of(" \t\r\n") == std::string_view::npos;
    if (!ok) fail("Invalid URL string: '" + std::string(text) + "'");
    return std::string(text);
}

ObjectReader Node::object() const {
    if (value_->kind != Kind::object) typeMismatch("an object");
    return ObjectReader(*this);
}

// Scanning from the end makes the last member with a key win. Documents built by Document::parse
// reject repeated keys, so they have at most one match.
const Value* ObjectReader::find(std::string_view key) const {
    const Value& v = node_.raw();
    for (std::uint32_t i = v.size; i > 0; --i) {
        if (v.members[i - 1].key == key) return &v.members[i - 1].value;
    }
    return nullptr;
}

void ObjectReader::missingKey(std::string_view key) const {
    throw DecodingError(DecodingError::Kind::keyNotFound, node_.path(),
                        "No value associated with key \"" + std::string(key) + "\".");
}

}  // namespace corvane::json

namespace corvane {

int JsonCoding<int>::decode(const json::Node& n) {
    const std::int64_t v = n.integer();
    // Values outside the 32-bit range fail with the number's own text in the message.
    if (v < INT32_MIN || v > INT32_MAX)
        n.fail("The number " + std::string(n.numberText()) + " does not fit in an integer.");
    return static_cast<int>(v);
}

Instant JsonCoding<Instant>::decode(const json::Node& n) {
    const std::string_view text = n.string();
    // The fullDate rule accepts only a full date. Otherwise, both date-times and full dates are
    // accepted.
    if (n.dateRule() == json::DateRule::fullDate) {
        auto date = parseFullDate(text);
        if (!date) n.fail("Expected ISO-8601 full-date, got '" + std::string(text) + "'");
        return *date;
    }
    auto instant = parseISO8601(text);
    if (!instant) n.fail("Expected an ISO 8601 date-time or full date, got '" + std::string(text) + "'");
    return *instant;
}

// Encoding always uses the ISO 8601 format, whatever rule the value was read with.
void JsonCoding<Instant>::encode(json::Writer& w, const Instant& v) {
    w.string(formatISO8601(v));
}

}  // namespace corvane
