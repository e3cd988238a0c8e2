/*
 * Maps a route or a flag to the fixed wording shown beside an estimate; each function is a pure
 * lookup that keeps no state.
 */
#include "super/SuperTexts.hpp"

namespace corvane::SuperTexts {

std::string_view routeDescription(PaymentRoute route) {
    switch (route) {
        case PaymentRoute::directToBeneficiary:
            return "The trustee pays the beneficiary directly. The recipient must be a SIS dependant under SIS Act s "
                   "10 "
                   "/ s 10A.";
        case PaymentRoute::viaEstate:
            return "The trustee pays the deceased's legal personal representative (LPR). The LPR distributes per the "
                   "will / intestacy. Tax follows the ultimate beneficiary's dependant status under ITAA 1997 s "
                   "302-10.";
    }
    // Reached only for a route value outside the enumerators; it gives an empty description.
    return {};
}

std::string_view recipientCaption(PaymentRoute route) {
    return route == PaymentRoute::viaEstate ? "Ultimate beneficiary" : "Recipient";
}

bool showsSISStatus(PaymentRoute route) {
    return route == PaymentRoute::directToBeneficiary;
}

std::string_view sisVerdict(bool isSISDependant) {
    return isSISDependant ? "Fund may pay" : "Fund may not pay direct";
}

std::string_view taxVerdict(bool isTaxDependant) {
    return isTaxDependant ? "Tax-free" : "Concessional rates apply";
}

std::string rateCaption(const Decimal& ratePct) {
    // The tax-free row and the rows of a tax dependant all carry a zero rate, so they read
    // Tax-free.
    if (ratePct.isZero()) return "Tax-free";
    // The rate is rounded to two decimal places before it is formatted.
    return "Tax @ " + ratePct.rounded(2, RoundingMode::plain).toString() + "%";
}

}  // namespace corvane::SuperTexts
