#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "domain/Decimal.hpp"
#include "domain/Hashing.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane {

// What the user reads when a typed amount (an estate value, a benefit component) is not one.
inline constexpr std::string_view invalidAmountMessage = "Enter a valid dollar amount (e.g. 1234567.89)";

// An exact amount of Australian dollars. Never rounds by itself: callers round `amount` where
// their rules say so.
struct Money {
    Decimal amount;

    static const Money zero;

    Money operator-() const { return Money{-amount}; }
    friend Money operator+(const Money& a, const Money& b) { return Money{a.amount + b.amount}; }
    friend Money operator-(const Money& a, const Money& b) { return Money{a.amount - b.amount}; }
    friend Money operator*(const Money& a, const Decimal& factor) { return Money{a.amount * factor}; }
    friend Money operator*(const Money& a, std::int64_t factor) {
        return Money{a.amount * Decimal::fromInteger(factor)};
    }
    Money& operator+=(const Money& b) { return *this = *this + b; }

    friend bool operator==(const Money&, const Money&) = default;
    friend void hashAppend(Hasher& h, const Money& m) { hashAppend(h, m.amount); }

    // "$1,234,567.89": the en_AU currency format for AUD.
    std::string formattedAUD() const;
};

inline const Money Money::zero{};

// The JSON form: a string of plain decimal text, read only when it matches -?\d+(\.\d+)?.
template <>
struct JsonCoding<Money> {
    static Money decode(const json::Node& node);
    static void encode(json::Writer& writer, const Money& value);
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::Money);
