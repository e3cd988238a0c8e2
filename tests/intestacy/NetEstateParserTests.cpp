#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "intestacy/NetEstateParser.hpp"
#include "support/AmountCases.hpp"

namespace corvane {
namespace {

TEST(NetEstateParser, ReadsTheEstateExactlyAsTyped) {
    const testing::AmountCase cases[] = {
        {"1,250,000", "1250000"},
        {"$900,000", "900000"},
        {" $ 1,000 ", "1000"},
        {"850000.123456", "850000.123456"},  // the estate is read with every decimal typed
        {"0", "0"},                          // an amount; whether it is worth distributing is not asked here
        {std::string(38, '9'), std::string(38, '9')},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"$", std::nullopt},
        {"-5", std::nullopt},
        {"12a", std::nullopt},
        {"1,234.5.6", std::nullopt},
        {"1 000", std::nullopt},
        {".5", std::nullopt},
        // 41 significant digits: rounding them to what an amount holds would price $1,000.
        {"1000." + std::string(36, '0') + "1", std::nullopt},
        {std::string(41, '9'), std::nullopt},
    };
    testing::expectAmounts([](std::string_view text) { return NetEstateParser{}.parse(text); }, cases);
}

}  // namespace
}  // namespace corvane
