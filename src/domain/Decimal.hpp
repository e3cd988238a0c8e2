#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane {

// How a value is brought to a given number of fractional digits. Every caller names its mode.
enum class RoundingMode {
    plain,    // half away from zero: 0.005 -> 0.01, -0.005 -> -0.01
    down,     // toward zero
    up,       // away from zero
    bankers,  // half to even
};

class DivisionByZero : public std::domain_error {
public:
    DivisionByZero() : std::domain_error("Decimal division by zero") {}
};

// An exact base-10 number: a signed mantissa of at most 38 decimal digits times a power of ten.
// Sums, differences and products are exact as long as they fit in 38 significant digits; a
// longer result (and every quotient) is rounded to 38 significant digits, half away from zero.
// Values are kept normalised (no trailing zeros in the mantissa), so equal values have equal
// representations: 1.50 and 1.5 compare and hash alike.
class Decimal {
public:
    static constexpr int maxDigits = 38;
    // Exponent range accepted from text (that of the platform decimal the figures come from).
    static constexpr int minTextExponent = -128;
    static constexpr int maxTextExponent = 127;

    constexpr Decimal() = default;
    static Decimal fromInteger(std::int64_t value);
    // mantissa x 10^exponent, for literals in code and tests: Decimal::of(1234, -2) is 12.34.
    static Decimal of(std::int64_t mantissa, int exponent);

    // Plain decimal text, -?\d+(\.\d+)?: an optional minus sign, digits, and optionally a point
    // followed by digits. No plus sign, no exponent, no grouping, no surrounding space. Digits beyond 38 significant
    // ones are rounded (plain). Gives no value for any other text or a magnitude outside the range.
    static std::optional<Decimal> parse(std::string_view text);
    // As parse, but never rounds: text with a non-zero digit beyond the 38 significant digits a
    // Decimal holds gives no value. For amounts a user typed, which must be priced as typed.
    static std::optional<Decimal> parseExact(std::string_view text);

    // The exact value of a finite binary double, rounded to 38 significant digits (plain).
    static std::optional<Decimal> fromDouble(double value);

    // Plain decimal text: "-" when negative, the digits, and the fraction without trailing
    // zeros ("1234.5", "0", "-0.01", "100"). Never an exponent.
    std::string toString() const;

    Decimal rounded(int scale, RoundingMode mode) const;

    bool isZero() const { return mantissa_ == 0; }
    bool isNegative() const { return mantissa_ < 0; }
    bool isInteger() const { return exponent_ >= 0; }
    int signum() const { return mantissa_ < 0 ? -1 : (mantissa_ > 0 ? 1 : 0); }
    // The value as a 64-bit integer when it is a whole number in that range.
    std::optional<std::int64_t> toInt64() const;
    double toDouble() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // Quotient carried to 38 significant digits (plain rounding); throws DivisionByZero.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }

    friend bool operator==(const Decimal& a, const Decimal& b) = default;
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

    std::size_t hash() const;

private:
    // Values are built only through normalising factories.
    static Decimal make(__int128 mantissa, std::int64_t exponent);
    static std::optional<Decimal> parseDigits(std::string_view text, bool exact);

    __int128 mantissa_ = 0;
    std::int32_t exponent_ = 0;

    friend struct DecimalInternals;
};

}  // namespace corvane

template <>
struct std::hash<corvane::Decimal> {
    std::size_t operator()(const corvane::Decimal& d) const noexcept { return d.hash(); }
};
