/*
 * Prices a value by picking the first bracket whose bounds hold it, else the last, then applying
 * that bracket: the base fee plus a rate per unit of excess for progressive schedules, the flat
 * fee for stepped ones.
 */
#include "calculator/BracketEvaluator.hpp"

#include <optional>
#include <vector>

namespace corvane {

namespace {

bool isWithin(const Decimal& value, const Money& lowerBound, const std::optional<Money>& upperBound,
              bool upperInclusive) {
    // A zero lower bound always passes, so zero falls in the first bracket. With inclusive upper
    // bounds, a value equal to a lower bound goes to the bracket below: 100 on brackets 0–100 and
    // 100–200 picks the first.
    const bool lowerPasses =
        lowerBound.amount.isZero() || (upperInclusive ? value > lowerBound.amount : value >= lowerBound.amount);
    const bool upperPasses = !upperBound || (upperInclusive ? value <= upperBound->amount : value < upperBound->amount);
    return lowerPasses && upperPasses;
}

template <class Bracket>
const Bracket& select(const Money& value, const std::vector<Bracket>& brackets, bool upperInclusive) {
    for (const Bracket& bracket : brackets) {
        if (isWithin(value.amount, bracket.lowerBound, bracket.upperBound, upperInclusive)) return bracket;
    }
    return brackets.back();
}

}  // namespace

Money BracketEvaluator::evaluate(const Money& value, const ProgressiveSchedule& schedule) const {
    const ProgressiveBracket& bracket = select(value, schedule.brackets, schedule.upperBoundsInclusive);
    Decimal excess = value.amount - bracket.lowerBound.amount;
    if (excess.isNegative()) excess = Decimal{};
    const Decimal units = excess / schedule.unitSize.amount;
    const Decimal fee = bracket.baseFee.amount + bracket.marginalRatePerUnit.amount * units;
    return Money{fee.rounded(2, RoundingMode::plain)};
}

Money BracketEvaluator::evaluate(const Money& value, const SteppedSchedule& schedule) const {
    return select(value, schedule.brackets, schedule.upperBoundsInclusive).fee;
}

}  // namespace corvane
