/*
 * Computes the tax on a lump-sum death benefit row by row: one fixed tax-free row, then a
 * taxed-element row and an untaxed-element row, both built by elementRow from the recipient's
 * tax-dependant status and the payment route. The rows' taxes are summed and subtracted from the
 * components' total. The result carries a prose explanation, which explanationText picks from the
 * same two inputs. The cap percentages and the Medicare levy are static members of
 * SuperBenefitsCalculator; the section cites are fixed strings here.
 */
#include "super/SuperBenefitsCalculator.hpp"

#include <string>

#include "super/SuperTexts.hpp"

namespace corvane {

namespace {

// Shared tail of the two explanations for a direct payment to a non-dependant; the via-estate
// texts spell out their own rates because the levy is left out there.
constexpr std::string_view ratesSentence =
    "The tax-free component is always tax-free; the taxed element of the taxable component is taxed at a maximum of "
    "15% under s 302-145; the untaxed element is taxed at a maximum of 30% under s 302-150. The Medicare levy of 2% "
    "(s 6 Medicare Levy Act 1986) is added to each rate. The calculator applies the statutory caps \u2014 for a "
    "recipient on a marginal rate above the cap, the cap binds.";

const Decimal hundred = Decimal::fromInteger(100);

// Builds one taxable-element row. Example: a 10,000 taxed element paid directly to a non-dependant
// is taxed at 15 + 2 = 17%, giving tax 1,700.00 and net 8,300.00; via the estate the levy is
// dropped, so the rate is 15%, the tax 1,500.00 and the net 8,500.00.
SuperComponentTax elementRow(std::string label, const Money& gross, const Decimal& capPct, std::string nonDependantCite,
                             bool isTaxDependant, PaymentRoute route) {
    // A tax dependant pays nothing on either element, whatever the route: the rate is zero, the
    // net equals the gross, and the row is cited to s 302-60.
    if (isTaxDependant) return {std::move(label), gross, Decimal{}, Money::zero, gross, "s 302-60"};
    const Decimal levy = route == PaymentRoute::viaEstate ? Decimal{} : SuperBenefitsCalculator::medicareLevyPct;
    const Decimal ratePct = capPct + levy;
    // The tax is rounded to two places before the net is taken, so each row's tax plus its net
    // equals its gross.
    const Money tax{(gross.amount * ratePct / hundred).rounded(2, RoundingMode::plain)};
    return {std::move(label), gross, ratePct, tax, gross - tax, std::move(nonDependantCite)};
}

// Chooses among five texts: by route first, then by tax-dependant status, and, for a direct
// payment to a non-dependant, by SIS status.
std::string explanationText(RecipientClassification recipient, PaymentRoute route) {
    const std::string label(displayLabel(recipient));
    const bool taxDependant = isTaxDependant(recipient);
    if (route == PaymentRoute::directToBeneficiary) {
        if (taxDependant) {
            return label +
                   " is a death benefits dependant under ITAA 1997 s 302-195 \u2014 and a SIS dependant under s 10 SIS "
                   "Act. A lump-sum death benefit paid to a tax dependant is wholly tax-free under s 302-60, "
                   "regardless of whether the underlying components are tax-free, taxed, or untaxed.";
        }
        if (isSISDependant(recipient)) {
            return label +
                   " IS a SIS dependant under s 10 SIS Act \u2014 the fund can pay them directly \u2014 but is NOT a "
                   "tax dependant under ITAA 1997 s 302-195. " +
                   std::string(ratesSentence);
        }
        return label +
               " is neither a SIS dependant nor a tax dependant. The trustee usually pays the deceased's legal "
               "personal "
               "representative rather than the beneficiary directly. " +
               std::string(ratesSentence);
    }
    if (taxDependant) {
        return "The trustee paid the death benefit to the deceased's legal personal representative \u2014 ITAA 1997 s "
               "302-10 governs. Because the ultimate beneficiary (" +
               label +
               ") is a death benefits dependant under s 302-195, s 302-10(3) treats the LPR as a dependant for the "
               "relevant portion of the benefit. Lump-sum treatment is wholly tax-free under s 302-60.";
    }
    return "The trustee paid the death benefit to the deceased's legal personal representative \u2014 ITAA 1997 s "
           "302-10 governs. The ultimate beneficiary (" +
           label +
           ") is NOT a death benefits dependant under s 302-195, so the LPR is taxed at the concessional non-dependant "
           "rates: tax-free component remains tax-free; the taxed element of the taxable component is capped at 15% "
           "under s 302-145; the untaxed element is capped at 30% under s 302-150. The Medicare levy does NOT apply "
           "because the estate, not an individual, is the recipient.";
}

}  // namespace

SuperTaxResult SuperBenefitsCalculator::calculate(const SuperDeathBenefit& benefit, Instant now) const {
    const bool taxDependant = isTaxDependant(benefit.recipient);
    const auto& c = benefit.components;
    std::vector<SuperComponentTax> rows;
    // Always three rows, in the order that the result's componentTaxes field promises.
    rows.reserve(3);
    // The tax-free component is never taxed, for any recipient or route.
    rows.push_back({std::string(SuperTexts::taxFreeComponentLabel), c.taxFreeComponent, Decimal{}, Money::zero,
                    c.taxFreeComponent, "s 307-210"});
    rows.push_back(elementRow(std::string(SuperTexts::taxedElementLabel), c.taxedElement, taxedElementMaxPct,
                              "s 302-145", taxDependant, benefit.route));
    rows.push_back(elementRow(std::string(SuperTexts::untaxedElementLabel), c.untaxedElement, untaxedElementMaxPct,
                              "s 302-150", taxDependant, benefit.route));
    // Summing the already rounded row taxes keeps the total consistent with the rows shown.
    Money totalTax = Money::zero;
    for (const auto& row : rows) totalTax += row.tax;
    const Money totalBenefit = c.total();
    return SuperTaxResult{benefit.recipient,
                          benefit.route,
                          isSISDependant(benefit.recipient),
                          taxDependant,
                          totalBenefit,
                          std::move(rows),
                          totalTax,
                          totalBenefit - totalTax,
                          explanationText(benefit.recipient, benefit.route),
                          now};
}

}  // namespace corvane
