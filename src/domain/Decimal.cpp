/*
 * Implements a decimal number stored as a signed 128-bit mantissa times a power of ten, with a
 * 32-bit exponent. make keeps the mantissa below 10^38 and strips its trailing zeros. Each
 * operation first tries exact 128-bit integer arithmetic. When the result would overflow or exceed
 * 38 digits, it falls back to a wider exact value rounded half away from zero to 38 significant
 * digits. GMP integers through DecimalInternals::fromWide handle sums, quotients and converted
 * doubles, and the four-limb U256 through roundedProduct handles products. Parsing rounds in the
 * same way while it reads digits.
 */
#include "domain/Decimal.hpp"

#include <gmpxx.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <utility>

namespace corvane {

namespace {

using u128 = unsigned __int128;
using i128 = __int128;

// Holds 10^0 through 10^38; 10^38 is still below 2^128 (about 3.4·10^38), so every entry fits in
// u128.
constexpr std::array<u128, 39> makePowersOfTen() {
    std::array<u128, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}
constexpr auto kPow10 = makePowersOfTen();
constexpr u128 kLimit = kPow10[38];  // mantissas stay strictly below this

u128 magnitude(i128 v) {
    return v < 0 ? static_cast<u128>(-v) : static_cast<u128>(v);
}

// Counts how many powers of ten are at or below v, which is the number of decimal digits: 999
// gives 3, because 10^3 exceeds it.
int digitCount(u128 v) {
    int n = 0;
    while (n < 39 && v >= kPow10[static_cast<std::size_t>(n)]) ++n;
    return n;  // 0 for zero
}

mpz_class toMpz(u128 v) {
    // GMP's C++ class has no constructor for a 128-bit integer, so the value is assembled from its
    // high and low 64-bit halves.
    mpz_class hi = static_cast<unsigned long>(v >> 64);
    mpz_class result = hi << 64;
    result += static_cast<unsigned long>(static_cast<std::uint64_t>(v));
    return result;
}

mpz_class toMpz(i128 v) {
    mpz_class m = toMpz(magnitude(v));
    return v < 0 ? mpz_class(-m) : m;
}

u128 toU128(const mpz_class& v) {  // v >= 0 and below 2^128
    mpz_class hi = v >> 64;
    mpz_class lo = v - (hi << 64);
    return (static_cast<u128>(hi.get_ui()) << 64) | static_cast<u128>(lo.get_ui());
}

mpz_class mpzPow10(unsigned long n) {
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), 10, n);
    return r;
}

int mpzDigitCount(const mpz_class& magnitudeValue) {
    if (magnitudeValue == 0) return 0;
    auto n = static_cast<unsigned long>(mpz_sizeinbase(magnitudeValue.get_mpz_t(), 10));
    // mpz_sizeinbase may overstate by one.
    if (magnitudeValue < mpzPow10(n - 1)) --n;
    return static_cast<int>(n);
}

// A 256-bit unsigned integer in four 64-bit limbs, least significant first: just enough to hold
// the product of two 38-digit mantissas and round it back to 38 digits without heap work.
struct U256 {
    std::array<std::uint64_t, 4> limb{};

    // Schoolbook multiplication on 64-bit halves: four partial products, each of which fits in 128
    // bits, then added with carries into the four limbs.
    static U256 product(u128 a, u128 b) {
        const auto a0 = static_cast<std::uint64_t>(a);
        const auto a1 = static_cast<std::uint64_t>(a >> 64);
        const auto b0 = static_cast<std::uint64_t>(b);
        const auto b1 = static_cast<std::uint64_t>(b >> 64);
        const u128 p00 = static_cast<u128>(a0) * b0;
        const u128 p01 = static_cast<u128>(a0) * b1;
        const u128 p10 = static_cast<u128>(a1) * b0;
        const u128 p11 = static_cast<u128>(a1) * b1;
        U256 r;
        r.limb[0] = static_cast<std::uint64_t>(p00);
        // Each of the three addends is below 2^64, so the sum fits in 128 bits, and its upper half
        // becomes the carry into limb 2.
        const u128 middle = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
        r.limb[1] = static_cast<std::uint64_t>(middle);
        const u128 high = (middle >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<std::uint64_t>(p11);
        r.limb[2] = static_cast<std::uint64_t>(high);
        r.limb[3] = static_cast<std::uint64_t>((high >> 64) + (p11 >> 64));
        return r;
    }

    // Divides in place by d (non-zero) and returns the remainder.
    std::uint64_t divide(std::uint64_t d) {
        // Long division from the most significant limb down. The remainder stays below d, so
        // shifting it up 64 bits and adding the next limb still fits in 128 bits.
        u128 remainder = 0;
        for (std::size_t i = limb.size(); i > 0; --i) {
            const u128 current = (remainder << 64) | limb[i - 1];
            limb[i - 1] = static_cast<std::uint64_t>(current / d);
            remainder = current % d;
        }
        return static_cast<std::uint64_t>(remainder);
    }

    // Returns the position of the highest set bit plus one, so limb[1] == 1 with higher limbs zero
    // gives 65, and zero gives 0.
    int bitLength() const {
        for (std::size_t i = limb.size(); i > 0; --i) {
            if (limb[i - 1] != 0) return static_cast<int>(64 * (i - 1)) + 64 - __builtin_clzll(limb[i - 1]);
        }
        return 0;
    }

    bool atLeast(const U256& other) const {
        for (std::size_t i = limb.size(); i > 0; --i) {
            if (limb[i - 1] != other.limb[i - 1]) return limb[i - 1] > other.limb[i - 1];
        }
        // Equal values count as at least.
        return true;
    }

    // Callers use this only after x has been reduced to 38 digits, which fits in 128 bits, so the
    // two upper limbs are then zero.
    u128 low128() const { return (static_cast<u128>(limb[1]) << 64) | limb[0]; }
};

constexpr U256 kTenTo39{{0x5f65568000000000ULL, 0xf050fe938943acc4ULL, 0x2ULL, 0x0ULL}};

// The product of two magnitudes of at least 39 digits, rounded (half away from zero) to 38
// significant digits: the mantissa and how many digits were dropped.
std::pair<u128, std::int64_t> roundedProduct(u128 a, u128 b) {
    U256 x = U256::product(a, b);
    std::int64_t dropped = 0;
    // 2^(bits-1) <= x, so x has at least this many digits; drop all but 39 or 40 at once.
    const int atLeastDigits = static_cast<int>((x.bitLength() - 1) * 0.30102999566398120) + 1;
    for (int excess = atLeastDigits - 39; excess > 0;) {
        // Steps are capped at 19, because 10^19 is the largest power of ten below 2^64 and divide
        // takes a 64-bit divisor. An excess of 36 divides by 10^19 and then by 10^17.
        const int step = excess < 19 ? excess : 19;
        x.divide(static_cast<std::uint64_t>(kPow10[static_cast<std::size_t>(step)]));
        excess -= step;
        dropped += step;
    }
    while (x.atLeast(kTenTo39)) {
        x.divide(10);
        ++dropped;
    }
    // Now 39 digits: the last one decides the rounding.
    const std::uint64_t lastDigit = x.divide(10);
    ++dropped;
    // The digits cut off by the coarse division no longer matter: the value is at least half a
    // unit exactly when the 39th digit is 5 or more.
    u128 mantissa = x.low128();
    if (lastDigit >= 5) {
        ++mantissa;
        // Rounding 38 nines up gives 10^38, which has 39 digits, so one more zero is dropped.
        if (mantissa == kLimit) {
            mantissa /= 10;
            ++dropped;
        }
    }
    return {mantissa, dropped};
}

}  // namespace

// Gives this file's helpers access to Decimal's private fields, and turns exact wide GMP results
// back into the 38-digit form.
struct DecimalInternals {
    static i128 mantissa(const Decimal& d) { return d.mantissa_; }
    static std::int32_t exponent(const Decimal& d) { return d.exponent_; }

    // Rounds an arbitrarily long integer times 10^exponent to 38 significant digits.
    static Decimal fromWide(const mpz_class& value, std::int64_t exponent) {
        if (value == 0) return Decimal{};
        const bool negative = value < 0;
        mpz_class mag = negative ? mpz_class(-value) : value;
        const int digits = mpzDigitCount(mag);
        if (digits > Decimal::maxDigits) {
            const auto drop = static_cast<unsigned long>(digits - Decimal::maxDigits);
            const mpz_class divisor = mpzPow10(drop);
            mpz_class quotient;
            mpz_class remainder;
            mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), mag.get_mpz_t(), divisor.get_mpz_t());
            // The division truncates, and the remainder then rounds the magnitude half up, which
            // is half away from zero once the sign is applied. A 40-digit value drops 2 digits,
            // and the exponent rises by 2.
            if (2 * remainder >= divisor) quotient += 1;
            mag = quotient;
            exponent += static_cast<std::int64_t>(drop);
            if (mag == mpzPow10(Decimal::maxDigits)) {
                mag /= 10;
                exponent += 1;
            }
        }
        const i128 m = static_cast<i128>(toU128(mag));
        return Decimal::make(negative ? -m : m, exponent);
    }
};

// Strips trailing zeros into the exponent, so make(1200, -3) gives mantissa 12 and exponent -1,
// which is 1.2. Values that fit in 64 bits take the cheaper 64-bit division. make throws
// overflow_error when the final exponent leaves the int32 range. It does not check the mantissa's
// size; callers keep it below kLimit.
Decimal Decimal::make(i128 mantissa, std::int64_t exponent) {
    Decimal d;
    if (mantissa == 0) return d;
    const bool negative = mantissa < 0;
    u128 mag = magnitude(mantissa);
    if (mag <= std::numeric_limits<std::uint64_t>::max()) {
        auto small = static_cast<std::uint64_t>(mag);
        while (small % 10 == 0) {
            small /= 10;
            ++exponent;
        }
        mag = small;
    } else {
        while (mag % 10 == 0) {
            mag /= 10;
            ++exponent;
        }
    }
    if (exponent > std::numeric_limits<std::int32_t>::max() || exponent < std::numeric_limits<std::int32_t>::min()) {
        throw std::overflow_error("Decimal exponent out of range");
    }
    d.mantissa_ = negative ? -static_cast<i128>(mag) : static_cast<i128>(mag);
    d.exponent_ = static_cast<std::int32_t>(exponent);
    return d;
}

Decimal Decimal::fromInteger(std::int64_t value) {
    return make(value, 0);
}

// The value is mantissa × 10^exponent, so of(125, -2) is 1.25.
Decimal Decimal::of(std::int64_t mantissa, int exponent) {
    return make(mantissa, exponent);
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    return parseDigits(text, false);
}

std::optional<Decimal> Decimal::parseExact(std::string_view text) {
    return parseDigits(text, true);
}

// Accepts an optional '-', then digits with at most one '.', which must have a digit on each side.
// There is no '+', exponent suffix or surrounding space. Leading zeros are not significant but
// still move the exponent: "0.005" reads the two fraction zeros as exponent steps only, and then 5
// with exponent -3.
std::optional<Decimal> Decimal::parseDigits(std::string_view text, bool exact) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    u128 mantissa = 0;
    int significant = 0;
    std::int64_t exponent = 0;
    bool roundUp = false;
    bool sawDigit = false;
    bool inFraction = false;
    bool fractionDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (inFraction || !sawDigit) return std::nullopt;
            inFraction = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        sawDigit = true;
        if (inFraction) fractionDigit = true;
        const int digit = c - '0';
        if (significant < maxDigits) {
            if (significant > 0 || digit != 0) {
                mantissa = mantissa * 10 + static_cast<u128>(digit);
                ++significant;
            }
            if (inFraction) --exponent;
        } else {
            // Beyond 38 significant digits: the first dropped digit decides the rounding.
            if (exact && digit != 0) return std::nullopt;
            if (significant == maxDigits) {
                roundUp = digit >= 5;
                ++significant;
            }
            // A dropped integer digit still counts toward the value's size, so each one raises the
            // exponent. Dropped fraction digits change nothing.
            if (!inFraction) ++exponent;
        }
        // Bounding the running exponent at half the int32 range stops the per-digit steps from
        // overflowing on very long input.
        if (exponent < std::numeric_limits<std::int32_t>::min() / 2 ||
            exponent > std::numeric_limits<std::int32_t>::max() / 2) {
            return std::nullopt;
        }
    }
    if (!sawDigit || (inFraction && !fractionDigit)) return std::nullopt;
    if (roundUp) {
        ++mantissa;
        if (mantissa == kLimit) {
            mantissa /= 10;
            ++exponent;
        }
    }
    const i128 signedMantissa = negative ? -static_cast<i128>(mantissa) : static_cast<i128>(mantissa);
    Decimal d = make(signedMantissa, exponent);
    // Zero is exempt from the minTextExponent..maxTextExponent bounds; any other value whose
    // normalized exponent falls outside them is rejected.
    if (!d.isZero() && (d.exponent_ < minTextExponent || d.exponent_ > maxTextExponent)) return std::nullopt;
    return d;
}

std::optional<Decimal> Decimal::fromDouble(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    if (value == 0.0) return Decimal{};
    int binaryExponent = 0;
    const double fraction = std::frexp(value, &binaryExponent);  // value = fraction * 2^binaryExponent
    // The frexp fraction lies in [0.5, 1), so scaling it by 2^53 gives the double's whole
    // significand as an exact integer.
    const auto integral = static_cast<std::int64_t>(std::ldexp(fraction, 53));
    const int e2 = binaryExponent - 53;
    mpz_class m = static_cast<long>(integral);
    if (e2 >= 0) {
        m <<= static_cast<unsigned long>(e2);
        return DecimalInternals::fromWide(m, 0);
    }
    // m * 2^e2 == m * 5^-e2 / 10^-e2, exactly.
    mpz_class five;
    mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(-e2));
    return DecimalInternals::fromWide(m * five, e2);
}

// Writes plain positional notation without an exponent: (125, -1) gives "12.5", (125, -4) gives
// "0.0125" and (125, 2) gives "12500". The 40-byte buffer holds the mantissa's at most 38 digits.
std::string Decimal::toString() const {
    if (mantissa_ == 0) return "0";
    // The digits of the magnitude, written backwards into a small buffer.
    char digitBuffer[40];
    char* end = digitBuffer + sizeof digitBuffer;
    char* p = end;
    u128 mag = magnitude(mantissa_);
    // Digits are peeled with 128-bit division only while needed, and the rest uses cheaper 64-bit
    // division.
    while (mag > std::numeric_limits<std::uint64_t>::max()) {
        *--p = static_cast<char>('0' + static_cast<int>(mag % 10));
        mag /= 10;
    }
    for (auto small = static_cast<std::uint64_t>(mag); small > 0; small /= 10) {
        *--p = static_cast<char>('0' + static_cast<int>(small % 10));
    }
    const std::string_view digits(p, static_cast<std::size_t>(end - p));

    std::string out;
    if (mantissa_ < 0) out += '-';
    if (exponent_ >= 0) {
        out.reserve(out.size() + digits.size() + static_cast<std::size_t>(exponent_));
        out += digits;
        out.append(static_cast<std::size_t>(exponent_), '0');
        return out;
    }
    const auto fractionLength = static_cast<std::size_t>(-static_cast<std::int64_t>(exponent_));
    if (digits.size() > fractionLength) {
        out += digits.substr(0, digits.size() - fractionLength);
        out += '.';
        out += digits.substr(digits.size() - fractionLength);
    } else {
        out += "0.";
        out.append(fractionLength - digits.size(), '0');
        out += digits;
    }
    return out;
}

Decimal Decimal::rounded(int scale, RoundingMode mode) const {
    // scale is the number of fraction digits to keep, so a value already at that precision or
    // coarser is returned as it is. Rounding applies to the magnitude and the sign is put back
    // afterwards.
    if (mantissa_ == 0 || exponent_ >= -scale) return *this;
    const std::int64_t drop = -static_cast<std::int64_t>(scale) - exponent_;
    const u128 mag = magnitude(mantissa_);
    u128 quotient = 0;
    bool increment = false;
    if (drop > maxDigits) {
        // The whole value is below a tenth of the last kept unit.
        increment = mode == RoundingMode::up;
    } else {
        const u128 divisor = kPow10[static_cast<std::size_t>(drop)];
        quotient = mag / divisor;
        const u128 remainder = mag % divisor;
        if (remainder != 0) {
            switch (mode) {
                // For 2.345 rounded to scale 2: drop 1, quotient 234, remainder 5 (exactly half).
                // plain gives 2.35, down 2.34, up 2.35, and bankers 2.34 because 234 is even.
                case RoundingMode::plain: increment = 2 * remainder >= divisor; break;
                case RoundingMode::down: increment = false; break;
                case RoundingMode::up: increment = true; break;
                case RoundingMode::bankers:
                    increment = 2 * remainder > divisor || (2 * remainder == divisor && quotient % 2 == 1);
                    break;
            }
        }
    }
    if (increment) ++quotient;
    const i128 result = static_cast<i128>(quotient);
    return make(mantissa_ < 0 ? -result : result, -static_cast<std::int64_t>(scale));
}

std::optional<std::int64_t> Decimal::toInt64() const {
    // make strips trailing zeros, so a negative exponent here means a fractional part. Any
    // exponent above 18 makes the magnitude at least 10^19, which is beyond int64.
    if (exponent_ < 0) return std::nullopt;
    if (exponent_ > 18) return std::nullopt;
    const auto outOfRange = [](i128 v) {
        return v > std::numeric_limits<std::int64_t>::max() || v < std::numeric_limits<std::int64_t>::min();
    };
    // Checked before each step: a 38-digit mantissa times a power of ten would overflow 128 bits.
    i128 value = mantissa_;
    for (int i = 0; i < exponent_; ++i) {
        if (outOfRange(value)) return std::nullopt;
        value *= 10;
    }
    if (outOfRange(value)) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

double Decimal::toDouble() const {
    // Converts through the decimal text, so the result is whatever strtod makes of that string.
    return std::strtod(toString().c_str(), nullptr);
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    d.mantissa_ = -d.mantissa_;
    return d;
}

// Aligns both operands to the smaller exponent by scaling the other mantissa by 10^gap. For
// example, 1.5 + 2 scales 2 to 20 at exponent -1, and 20 + 15 = 35 gives 3.5. This exact path is
// taken only if nothing overflows and the sum stays below 10^38.
Decimal operator+(const Decimal& a, const Decimal& b) {
    if (a.mantissa_ == 0) return b;
    if (b.mantissa_ == 0) return a;
    const Decimal& hi = a.exponent_ >= b.exponent_ ? a : b;
    const Decimal& lo = a.exponent_ >= b.exponent_ ? b : a;
    const std::int64_t gap = static_cast<std::int64_t>(hi.exponent_) - lo.exponent_;
    if (gap <= Decimal::maxDigits) {
        i128 shifted = 0;
        i128 sum = 0;
        if (!__builtin_mul_overflow(hi.mantissa_, static_cast<i128>(kPow10[static_cast<std::size_t>(gap)]), &shifted) &&
            !__builtin_add_overflow(shifted, lo.mantissa_, &sum) && magnitude(sum) < kLimit) {
            return Decimal::make(sum, lo.exponent_);
        }
    }
    // Where one operand lies far below the other's last digit, it cannot change the rounded sum.
    const std::int64_t topHi = hi.exponent_ + digitCount(magnitude(hi.mantissa_));
    const std::int64_t topLo = lo.exponent_ + digitCount(magnitude(lo.mantissa_));
    if (topLo < topHi - 40) return hi;
    if (topHi < topLo - 40) return lo;
    // Otherwise the sum is formed exactly in GMP and rounded by fromWide.
    mpz_class wide = toMpz(hi.mantissa_) * mpzPow10(static_cast<unsigned long>(gap)) + toMpz(lo.mantissa_);
    return DecimalInternals::fromWide(wide, lo.exponent_);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + (-b);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    // Exponents add and mantissas multiply, so 1.5 × 2.5 is 15 × 25 = 375 at exponent -2, which is
    // 3.75.
    if (a.mantissa_ == 0 || b.mantissa_ == 0) return Decimal{};
    const std::int64_t exponent = static_cast<std::int64_t>(a.exponent_) + b.exponent_;
    i128 product = 0;
    if (!__builtin_mul_overflow(a.mantissa_, b.mantissa_, &product) && magnitude(product) < kLimit) {
        return Decimal::make(product, exponent);
    }
    // When the exact product has 38 or more digits, or overflows, roundedProduct rounds the
    // magnitudes' product, and the sign is put back afterwards.
    const auto [mantissa, dropped] = roundedProduct(magnitude(a.mantissa_), magnitude(b.mantissa_));
    const bool negative = (a.mantissa_ < 0) != (b.mantissa_ < 0);
    const i128 m = static_cast<i128>(mantissa);
    return Decimal::make(negative ? -m : m, exponent + dropped);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.mantissa_ == 0) throw DivisionByZero();
    if (a.mantissa_ == 0) return Decimal{};
    const bool negative = (a.mantissa_ < 0) != (b.mantissa_ < 0);
    const u128 numerator = magnitude(a.mantissa_);
    const u128 divisor = magnitude(b.mantissa_);
    std::int64_t exponent = static_cast<std::int64_t>(a.exponent_) - b.exponent_;

    // With a divisor below 10^18 the remainder stays below 10^18, so remainder × 10^20 stays below
    // 10^38 and fits in u128. For 1/3, chunks of 20 and then 18 digits give 38 threes at exponent
    // -38; the remainder 1 is under half, so no rounding up follows.
    if (divisor < kPow10[18]) {
        // Long division in chunks of up to 20 digits while the quotient has room.
        u128 quotient = numerator / divisor;
        u128 remainder = numerator % divisor;
        while (remainder != 0) {
            const int room = Decimal::maxDigits - digitCount(quotient);
            if (room <= 0) break;
            const int chunk = room < 20 ? room : 20;
            const u128 scaled = remainder * kPow10[static_cast<std::size_t>(chunk)];
            // quotient has at most 38 − chunk digits here, so scaling it by 10^chunk stays within
            // 38 digits.
            quotient = quotient * kPow10[static_cast<std::size_t>(chunk)] + scaled / divisor;
            remainder = scaled % divisor;
            exponent -= chunk;
        }
        if (remainder != 0 && 2 * remainder >= divisor) {
            ++quotient;
            if (quotient == kLimit) {
                quotient /= 10;
                ++exponent;
            }
        }
        const i128 q = static_cast<i128>(quotient);
        return Decimal::make(negative ? -q : q, exponent);
    }

    // Wide path: scale the numerator so that the quotient has at least 39 digits, then round.
    const int shift = Decimal::maxDigits + digitCount(divisor) - digitCount(numerator) + 1;
    const mpz_class scaledNumerator = toMpz(numerator) * mpzPow10(static_cast<unsigned long>(shift));
    mpz_class quotient = scaledNumerator / toMpz(divisor);
    if (negative) quotient = -quotient;
    return DecimalInternals::fromWide(quotient, exponent - shift);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    const int sa = a.signum();
    const int sb = b.signum();
    if (sa != sb) return sa <=> sb;
    if (sa == 0) return std::strong_ordering::equal;
    const u128 ma = magnitude(a.mantissa_);
    const u128 mb = magnitude(b.mantissa_);
    const int da = digitCount(ma);
    const int db = digitCount(mb);
    // These positions compare correctly because mantissas have no leading zeros: the value with
    // the higher leading digit has the larger magnitude. For 1.5 against 1.25, both tops are 1,
    // and the aligned digits 150 and 125 order them.
    const std::int64_t topA = a.exponent_ + da;
    const std::int64_t topB = b.exponent_ + db;
    std::strong_ordering magnitudeOrder = std::strong_ordering::equal;
    if (topA != topB) {
        magnitudeOrder = topA <=> topB;
    } else {
        // Same leading position: align the digit strings and compare them.
        const u128 alignedA = da < db ? ma * kPow10[static_cast<std::size_t>(db - da)] : ma;
        const u128 alignedB = db < da ? mb * kPow10[static_cast<std::size_t>(da - db)] : mb;
        magnitudeOrder = alignedA <=> alignedB;
    }
    // For negative values a larger magnitude means a smaller number, so the order is reversed.
    return sa > 0 ? magnitudeOrder : 0 <=> magnitudeOrder;
}

std::size_t Decimal::hash() const {
    // Mixes both 64-bit halves of the mantissa and the exponent. Equal values get the same hash
    // only because make stores them the same way: 10 × 10^0 and 1 × 10^1 would hash differently.
    const u128 bits = static_cast<u128>(mantissa_);
    std::uint64_t h = static_cast<std::uint64_t>(bits) * 0x9E3779B97F4A7C15ULL;
    h ^= static_cast<std::uint64_t>(bits >> 64) + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
    h ^=
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(exponent_)) + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
}

}  // namespace corvane
