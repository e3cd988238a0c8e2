#pragma once

// JSON coding of enumerations.
//
// An enumeration with payloads is a std::variant of case structs. Each case struct names itself
// with `static constexpr std::string_view caseName` and codes its payload object through its own
// JsonCoding. Its JSON form is an object with exactly one key, the case name, whose value is the
// payload object ({} for a case without payload, "_0" for an unlabelled payload).
//
// A text-valued enumeration is coded as its text, matched exactly.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "domain/Hashing.hpp"
#include "domain/json/JsonDecoding.hpp"
#include "domain/json/JsonWriter.hpp"

namespace corvane {

// A case without payload: {"<caseName>": {}}.
template <class T>
concept PayloadlessCase = requires {
    { T::caseName } -> std::convertible_to<std::string_view>;
    requires T::payloadless;
};

#define CORVANE_PAYLOADLESS_CASE(Type, name)                                    \
    struct Type {                                                               \
        static constexpr std::string_view caseName = name;                      \
        static constexpr bool payloadless = true;                               \
        friend bool operator==(const Type&, const Type&) = default;             \
        friend void hashAppend(::corvane::Hasher& h, const Type&) { h.mix(0); } \
    }

template <PayloadlessCase T>
struct JsonCoding<T> {
    static T decode(const json::Node& node) {
        (void)node.object();
        return T{};
    }
    static void encode(json::Writer& w, const T&) {
        w.beginObject();
        w.endObject();
    }
};

// The decoding message for a value that is none of the valid ones, in the user's words:
// Expected one of "married", "deFacto", … but found "defacto". (`what` qualifies the list, e.g.
// "the keys" for the case name of an object.)
inline std::string expectedOneOf(std::string_view what, std::span<const std::string_view> valid,
                                 std::string_view found) {
    std::string out = "Expected one of ";
    if (!what.empty()) {
        out += what;
        out += ' ';
    }
    for (std::size_t i = 0; i < valid.size(); ++i) {
        if (i > 0) out += ", ";
        out += '"';
        out += valid[i];
        out += '"';
    }
    out += " but found \"";
    out += found;
    out += "\".";
    return out;
}

template <class Variant>
struct CaseCoding;

template <class... Cases>
struct CaseCoding<std::variant<Cases...>> {
    using Variant = std::variant<Cases...>;

    static Variant decode(const json::Node& node) {
        return node.withSingleKey([&](std::string_view name, const json::Node& payload) -> Variant {
            std::optional<Variant> out;
            (void)((name == Cases::caseName
                        ? (out.emplace(std::in_place_type<Cases>, JsonCoding<Cases>::decode(payload)), true)
                        : false) ||
                   ...);
            if (!out) {
                const std::string_view names[] = {Cases::caseName...};
                node.fail(expectedOneOf("the keys", names, name));
            }
            return std::move(*out);
        });
    }

    static void encode(json::Writer& w, const Variant& value) {
        w.beginObject();
        std::visit(
            [&w](const auto& c) {
                using Case = std::decay_t<decltype(c)>;
                w.key(Case::caseName);
                JsonCoding<Case>::encode(w, c);
            },
            value);
        w.endObject();
    }
};

// The case name of the value's current case.
template <class... Cases>
std::string_view caseName(const std::variant<Cases...>& value) {
    return std::visit([](const auto& c) { return std::decay_t<decltype(c)>::caseName; }, value);
}

// Enumerations without payloads whose JSON form is still the single-key object ({"case": {}}).
template <class E, std::size_t N>
E decodeUnitEnumeration(const json::Node& node, const std::array<std::pair<E, std::string_view>, N>& names) {
    return node.withSingleKey([&](std::string_view name, const json::Node& payload) {
        for (const auto& [value, text] : names) {
            if (text == name) {
                (void)payload.object();
                return value;
            }
        }
        std::array<std::string_view, N> valid;
        for (std::size_t i = 0; i < N; ++i) valid[i] = names[i].second;
        node.fail(expectedOneOf("the keys", valid, name));
    });
}

inline void encodeUnitEnumeration(json::Writer& w, std::string_view name) {
    w.beginObject();
    w.key(name);
    w.beginObject();
    w.endObject();
    w.endObject();
}

// Text-valued enumerations: the JSON value is the case's text, matched exactly.
template <class E, std::size_t N>
std::optional<E> enumerationFromText(const std::array<std::pair<E, std::string_view>, N>& names,
                                     std::string_view text) {
    for (const auto& [value, name] : names) {
        if (name == text) return value;
    }
    return std::nullopt;
}

template <class E, std::size_t N>
std::string_view enumerationText(const std::array<std::pair<E, std::string_view>, N>& names, E value) {
    for (const auto& [v, name] : names) {
        if (v == value) return name;
    }
    return {};
}

template <class E, std::size_t N>
E decodeTextEnumeration(const json::Node& node, const std::array<std::pair<E, std::string_view>, N>& names) {
    const std::string_view text = node.string();
    auto value = enumerationFromText(names, text);
    if (!value) {
        std::array<std::string_view, N> valid;
        for (std::size_t i = 0; i < N; ++i) valid[i] = names[i].second;
        node.fail(expectedOneOf("", valid, text));
    }
    return *value;
}

}  // namespace corvane
