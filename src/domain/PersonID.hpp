#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "domain/Hashing.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane {

// A 128-bit universally unique identifier.
struct UUID {
    std::array<std::uint8_t, 16> bytes{};

    // The 36-character hyphenated hexadecimal form (8-4-4-4-12), letters in either case.
    static std::optional<UUID> parse(std::string_view text);
    // A fresh random (version 4, RFC 4122 variant) identifier from the operating system's
    // random source. Throws std::runtime_error only when the system has no randomness to give.
    static UUID random();

    // The hyphenated form in lower case.
    std::string toString() const;
    // The 36 characters of toString() (lower-case hexadecimal), without allocating.
    void write(std::array<char, 36>& out) const;

    friend bool operator==(const UUID&, const UUID&) = default;
    friend void hashAppend(Hasher& h, const UUID& v);
};

// The identity of one human being across the whole intestacy input. The same id in several
// roles is how one person taking in several capacities is expressed (s 132). Equality and
// hashing use `raw` only; there is no ordering.
struct PersonID {
    UUID raw;

    static PersonID generate() { return PersonID{UUID::random()}; }
    // An id from the UUID text; no value when the text is not a UUID.
    static std::optional<PersonID> fromString(std::string_view text);

    friend bool operator==(const PersonID&, const PersonID&) = default;
    friend void hashAppend(Hasher& h, const PersonID& v) { hashAppend(h, v.raw); }
};

// {"raw": "<uuid>"}: written in lower case, read in either case.
template <>
struct JsonCoding<PersonID> {
    static PersonID decode(const json::Node& node);
    static void encode(json::Writer& writer, const PersonID& value);
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::UUID);
CORVANE_STD_HASH(corvane::PersonID);
