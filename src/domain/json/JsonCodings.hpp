#pragma once

// Codings of the standard value kinds shared by every record.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/Decimal.hpp"
#include "domain/Instant.hpp"
#include "domain/json/JsonDecoding.hpp"
#include "domain/json/JsonWriter.hpp"

namespace corvane {

template <>
struct JsonCoding<std::string> {
    static std::string decode(const json::Node& n) { return std::string(n.string()); }
    static void encode(json::Writer& w, const std::string& v) { w.string(v); }
};

template <>
struct JsonCoding<bool> {
    static bool decode(const json::Node& n) { return n.boolean(); }
    static void encode(json::Writer& w, bool v) { w.boolean(v); }
};

template <>
struct JsonCoding<std::int64_t> {
    static std::int64_t decode(const json::Node& n) { return n.integer(); }
    static void encode(json::Writer& w, std::int64_t v) { w.integer(v); }
};

template <>
struct JsonCoding<int> {
    static int decode(const json::Node& n);
    static void encode(json::Writer& w, int v) { w.integer(v); }
};

// An exact decimal written as a JSON number: its plain decimal text, never via a double.
template <>
struct JsonCoding<Decimal> {
    static Decimal decode(const json::Node& n) { return n.decimalNumber(); }
    static void encode(json::Writer& w, const Decimal& v) { w.rawNumber(v.toString()); }
};

// Dates: written as ISO 8601 UTC date-times; read by the node's date rule.
template <>
struct JsonCoding<Instant> {
    static Instant decode(const json::Node& n);
    static void encode(json::Writer& w, const Instant& v);
};

template <class T>
struct JsonCoding<std::vector<T>> {
    static std::vector<T> decode(const json::Node& n) {
        std::vector<T> out;
        if (n.kind() == json::Kind::array) out.reserve(n.raw().size);
        n.forEachItem([&out](const json::Node& item) { out.push_back(JsonCoding<T>::decode(item)); });
        return out;
    }
    static void encode(json::Writer& w, const std::vector<T>& v) {
        w.beginArray();
        for (const auto& item : v) JsonCoding<T>::encode(w, item);
        w.endArray();
    }
};

}  // namespace corvane
