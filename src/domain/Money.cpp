/*
 * Formats amounts as Australian dollar text through one shared ICU formatter. It codes Money in
 * JSON as a string of its Decimal digits and refuses amounts that would need rounding to fit.
 */
#include "domain/Money.hpp"

#include <unicode/numberformatter.h>

#include <stdexcept>

#include "domain/json/JsonDecoding.hpp"
#include "domain/json/JsonWriter.hpp"

namespace corvane {

namespace {

const icu::number::LocalizedNumberFormatter& audFormatter() {
    // Built once, on first use, to currency precision with half-up rounding, which ICU applies as
    // half away from zero.
    static const icu::number::LocalizedNumberFormatter formatter = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::CurrencyUnit aud(u"AUD", status);
        if (U_FAILURE(status)) throw std::runtime_error("ICU does not know the currency AUD");
        return icu::number::NumberFormatter::withLocale(icu::Locale("en_AU"))
            .unit(aud)
            .precision(icu::number::Precision::currency(UCURR_USAGE_STANDARD))
            .roundingMode(UNUM_ROUND_HALFUP);
    }();
    return formatter;
}

}  // namespace

std::string Money::formattedAUD() const {
    UErrorCode status = U_ZERO_ERROR;
    // The digits go to ICU as text, so the amount never passes through a binary double before
    // rounding.
    const std::string digits = amount.toString();
    const auto formatted =
        audFormatter().formatDecimal(icu::StringPiece(digits.data(), static_cast<int32_t>(digits.size())), status);
    icu::UnicodeString text = formatted.toString(status);
    if (U_FAILURE(status)) throw std::runtime_error("Unable to format an amount");
    std::string out;
    text.toUTF8String(out);
    return out;
}

Money JsonCoding<Money>::decode(const json::Node& node) {
    const std::string_view text = node.string();
    // An amount is taken as written or not at all: never rounded to what a Decimal holds.
    const std::optional<Decimal> value = Decimal::parseExact(text);
    if (!value) {
        // This check only chooses the message: text that parse accepts but parseExact refuses is a
        // valid decimal with too many significant digits.
        if (Decimal::parse(text)) {
            node.fail(std::string(invalidAmountMessage) + ": '" + std::string(text) +
                      "' has more significant digits than an amount can hold (38)");
        }
        node.fail("Money: '" + std::string(text) + "' is not a valid decimal");
    }
    return Money{*value};
}

void JsonCoding<Money>::encode(json::Writer& writer, const Money& value) {
    writer.string(value.amount.toString());
}

}  // namespace corvane
