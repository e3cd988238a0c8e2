#pragma once

#include <string>
#include <string_view>

#include "domain/Decimal.hpp"
#include "super/PaymentRoute.hpp"

// What users read about a super death benefit tax estimate, in one place for every view of it:
// the screen and the command-line text. Captions are written in sentence case; the screen shows
// its captions in capitals.
namespace corvane::SuperTexts {

inline constexpr std::string_view title = "Super Death Benefit Tax";
inline constexpr std::string_view subtitle =
    "Lump-sum death benefit tax \u2014 Income Tax Assessment Act 1997 (Cth) Div 302";

// The three components of a benefit, as the form asks for them and the breakdown lists them.
inline constexpr std::string_view taxFreeComponentLabel = "Tax-free component";
inline constexpr std::string_view taxedElementLabel = "Taxable component (taxed element)";
inline constexpr std::string_view untaxedElementLabel = "Taxable component (untaxed element)";

// What the chosen route means, under the route picker.
std::string_view routeDescription(PaymentRoute route);
// Who the recipient class describes: the person paid, or the estate's ultimate beneficiary.
std::string_view recipientCaption(PaymentRoute route);

// The fund's permission matters only when it pays the person directly: the SIS status is shown
// for a direct payment and for no other route.
bool showsSISStatus(PaymentRoute route);
inline constexpr std::string_view routeTitle = "Route";
inline constexpr std::string_view sisTitle = "SIS";
inline constexpr std::string_view taxTitle = "Tax";
std::string_view sisVerdict(bool isSISDependant);
std::string_view taxVerdict(bool isTaxDependant);

inline constexpr std::string_view componentBreakdownCaption = "Component breakdown";
// The rate line of a component: "Tax-free" at 0%, otherwise "Tax @ " and the rate, whole rates
// without decimals ("Tax @ 17%"), others with up to two ("Tax @ 12.5%").
std::string rateCaption(const Decimal& ratePct);
inline constexpr std::string_view totalBenefitLabel = "Total benefit";
inline constexpr std::string_view totalTaxLabel = "Total tax";
inline constexpr std::string_view netToBeneficiaryLabel = "Net to beneficiary";
inline constexpr std::string_view explanationCaption = "Explanation";

// Over the refusal of a direct payment the fund may not make (the message itself comes from
// outOfScopeMessage()).
inline constexpr std::string_view refusalHeadline = "Direct payment not permitted";

// What the estimate covers and what it leaves out.
inline constexpr std::string_view scopeNote =
    "Lump-sum payments only, paid directly or via the estate. Income streams (account-based pensions, the under-60 "
    "pension matrix), Medicare levy surcharge, and tax offset interactions are not modelled. Verify against ITAA 1997 "
    "Subdivision 302-B before relying on the result.";

}  // namespace corvane::SuperTexts
