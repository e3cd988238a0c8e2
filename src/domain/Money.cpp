#include "domain/Money.hpp"

#include <unicode/numberformatter.h>

#include <stdexcept>

#include "domain/json/JsonDecoding.hpp"
#include "domain/json/JsonWriter.hpp"

namespace corvane {

namespace {

const icu::number::LocalizedNumberFormatter& audFormatter() {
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

bool isPlainDecimalText(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t intStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == intStart) return false;
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    ++i;
    const std::size_t fracStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > fracStart && i == text.size();
}

}  // namespace

std::string Money::formattedAUD() const {
    UErrorCode status = U_ZERO_ERROR;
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
    std::optional<Decimal> value;
    if (isPlainDecimalText(text)) value = Decimal::parse(text);
    if (!value) node.fail("Money: '" + std::string(text) + "' is not a valid decimal");
    return Money{*value};
}

void JsonCoding<Money>::encode(json::Writer& writer, const Money& value) {
    writer.string(value.amount.toString());
}

}  // namespace corvane
