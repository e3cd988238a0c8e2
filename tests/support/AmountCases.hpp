#pragma once

// The table of an amount field's rule: what is typed, and the amount read from it.

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>

namespace corvane::testing {

struct AmountCase {
    std::string text;
    std::optional<std::string> value;  // the amount as plain decimal text; none: not an amount
};

// Reads every row with `parse` (text -> optional Money) and checks what it gives.
template <class Parse>
void expectAmounts(Parse parse, std::span<const AmountCase> cases) {
    for (const auto& c : cases) {
        const auto read = parse(c.text);
        if (!c.value) {
            EXPECT_FALSE(read.has_value()) << "'" << c.text << "'";
        } else if (!read) {
            ADD_FAILURE() << "'" << c.text << "' is not read as " << *c.value;
        } else {
            EXPECT_EQ(read->amount.toString(), *c.value) << "'" << c.text << "'";
        }
    }
}

}  // namespace corvane::testing
