/*
 * Turns the intestacy engine's outcomes into the display-ready view structs of
 * DistributionView.hpp. result picks the outcome's kind and hands any computed or provisional
 * distribution to distribution. That function formats each entitlement's amount, name, capacities
 * and notes, attaching section citations through citation and the spouse's working through
 * spouseShareView. Engine strings are UTF-8 and are converted by q; IntestacyTexts exposes the
 * fixed screen texts to QML as static getters.
 */
#include "ui/DistributionPresentation.hpp"

#include "citations/StatuteCitations.hpp"
#include "domain/Calendar.hpp"
#include "intestacy/DistributionTexts.hpp"
#include "ui/PersonRegistry.hpp"

namespace corvane::ui {

namespace {

QString q(std::string_view text) {
    // Uses the view's explicit size, so a string_view without a terminating null still converts
    // correctly.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

namespace DistributionPresentation {

DistributionCitation citation(std::string_view label) {
    // The label is always kept; headnote, summary and url stay empty when the catalogue returns
    // null for the label.
    DistributionCitation cite{q(label), {}, {}, {}};
    if (const StatuteCitation* entry = StatuteCitations::citation(label)) {
        cite.headnote = q(entry->headnote);
        cite.summary = q(entry->summary);
        cite.url = q(entry->url);
    }
    return cite;
}

namespace {

SpouseShareView spouseShareView(const SpouseShareBreakdown& breakdown) {
    SpouseShareView view{q(DistributionTexts::spouseShareCaption(breakdown)), {}};
    // The lines are worked out in the Sydney time zone.
    for (const auto& line : DistributionTexts::spouseShareLines(breakdown, TimeZone::sydney())) {
        view.lines.append({q(line.label), q(line.amount.formattedAUD()), q(line.detail)});
    }
    return view;
}

}  // namespace

DistributionView distribution(const Distribution& d, const PersonRegistry* registry,
                              const std::optional<SpouseShareBreakdown>& spouseShare, const PersonNames& names) {
    // Only the entry at the index spouseShareHolder returns gets the working, and only when a
    // breakdown was given; with none, the comparison of nullopt with i below never matches.
    const std::optional<std::size_t> spouseShareAt = spouseShare ? spouseShareHolder(d) : std::nullopt;
    DistributionView view;
    view.netEstate = q(d.netIntestateEstate.formattedAUD());
    for (std::size_t i = 0; i < d.entitlements.size(); ++i) {
        const Entitlement& e = d.entitlements[i];
        EntitlementView entitlement;
        entitlement.label = q(e.displayLabel);
        // The engine's label stays as it is; the registered name goes beside it, else the name
        // the survivors gave the person (a parent's, an aunt's), as corvane shows them.
        entitlement.name = registry ? registry->nameOf(e.person.id).trimmed() : QString();
        if (entitlement.name.isEmpty())
            entitlement.name = q(DistributionTexts::takerName(e, names).value_or("")).trimmed();
        entitlement.amount = q(e.amount.formattedAUD());
        for (const auto& c : e.capacities) {
            entitlement.capacities.append({q(c.label), q(c.amount.formattedAUD()), citation(c.sectionCite)});
        }
        if (spouseShareAt == i) {
            entitlement.hasSpouseShare = true;
            entitlement.spouseShare = spouseShareView(*spouseShare);
        }
        view.entitlements.append(std::move(entitlement));
    }
    for (const auto& note : d.infoNotes) {
        // Each note carries the citation of its own section, looked up the same way as a
        // capacity's.
        view.notes.append({citation(DistributionTexts::noteCitation(note)), q(DistributionTexts::noteText(note))});
    }
    view.audit = q(DistributionTexts::auditLine(d.scheduleRefs));
    return view;
}

DistributionResultView result(const DistributionResult& r, const PersonRegistry* registry,
                              const std::optional<SpouseShareBreakdown>& spouseShare,
                              const std::vector<std::string>& warnings, const PersonNames& names) {
    DistributionResultView view;
    // Warnings are copied for every kind of outcome, including paused and refused ones.
    for (const auto& warning : warnings) view.warnings << q(warning);
    // The computed case is tested first, then the paused one; any other result is taken as
    // refused.
    if (const Distribution* d = r.computedDistribution()) {
        view.kind = QStringLiteral("computed");
        view.distribution = distribution(*d, registry, spouseShare, names);
    } else if (const auto* paused = r.pausedCase()) {
        view.kind = QStringLiteral("paused");
        view.headline = q(DistributionTexts::pausedHeadline);
        view.summary = q(DistributionTexts::pausedText);
        if (paused->provisional) {
            view.hasProvisional = true;
            // The provisional distribution gets the same registry, spouse working and names as a
            // computed one.
            view.provisional = distribution(*paused->provisional, registry, spouseShare, names);
        }
    } else {
        view.kind = QStringLiteral("refused");
        view.headline = q(DistributionTexts::refusedHeadline);
        view.summary = q(DistributionTexts::refusalSummary(r.refusedCase()->reason));
    }
    return view;
}

}  // namespace DistributionPresentation

QString IntestacyTexts::title() {
    return q(DistributionTexts::title);
}
QString IntestacyTexts::subtitle() {
    return q(DistributionTexts::subtitle);
}
QString IntestacyTexts::emptyState() {
    return q(DistributionTexts::emptyState);
}
QString IntestacyTexts::disclaimer() {
    return q(DistributionTexts::disclaimer);
}
QString IntestacyTexts::netEstateCaption() {
    return q(DistributionTexts::netEstateCaption);
}
QString IntestacyTexts::statutoryNotesCaption() {
    return q(DistributionTexts::statutoryNotesCaption);
}
QString IntestacyTexts::auditCaption() {
    return q(DistributionTexts::auditCaption);
}
QString IntestacyTexts::provisionalCaption() {
    return q(DistributionTexts::provisionalCaption);
}
DistributionCitation IntestacyTexts::citation(const QString& label) {
    // toStdString gives UTF-8, which matches how q decodes the label on the way back.
    return DistributionPresentation::citation(label.toStdString());
}

}  // namespace corvane::ui
