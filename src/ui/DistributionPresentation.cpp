#include "ui/DistributionPresentation.hpp"

#include "citations/StatuteCitations.hpp"
#include "intestacy/DistributionTexts.hpp"
#include "ui/PersonRegistry.hpp"

namespace corvane::ui {

namespace {

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

namespace DistributionPresentation {

QVariantMap citation(std::string_view label) {
    QVariantMap cite{{QStringLiteral("label"), q(label)},
                     {QStringLiteral("headnote"), QString()},
                     {QStringLiteral("summary"), QString()},
                     {QStringLiteral("url"), QString()}};
    if (const StatuteCitation* entry = StatuteCitations::citation(label)) {
        cite[QStringLiteral("headnote")] = q(entry->headnote);
        cite[QStringLiteral("summary")] = q(entry->summary);
        cite[QStringLiteral("url")] = q(entry->url);
    }
    return cite;
}

QVariantMap distribution(const Distribution& d, const PersonRegistry* registry) {
    QVariantList entitlements;
    for (const auto& e : d.entitlements) {
        QVariantList capacities;
        for (const auto& c : e.capacities) {
            capacities.append(QVariantMap{{QStringLiteral("label"), q(c.label)},
                                          {QStringLiteral("amount"), q(c.amount.formattedAUD())},
                                          {QStringLiteral("cite"), citation(c.sectionCite)}});
        }
        // The engine's label stays as it is; the registered name goes beside it.
        const QString name = registry ? registry->nameOf(e.person.id).trimmed() : QString();
        entitlements.append(QVariantMap{{QStringLiteral("label"), q(e.displayLabel)},
                                        {QStringLiteral("name"), name},
                                        {QStringLiteral("amount"), q(e.amount.formattedAUD())},
                                        {QStringLiteral("capacities"), capacities}});
    }
    QVariantList notes;
    for (const auto& note : d.infoNotes) {
        notes.append(QVariantMap{{QStringLiteral("cite"), citation(DistributionTexts::noteCitation(note))},
                                 {QStringLiteral("text"), q(DistributionTexts::noteText(note))}});
    }
    return QVariantMap{{QStringLiteral("netEstate"), q(d.netIntestateEstate.formattedAUD())},
                       {QStringLiteral("entitlements"), entitlements},
                       {QStringLiteral("notes"), notes},
                       {QStringLiteral("audit"), q(DistributionTexts::auditLine(d.scheduleRefs))}};
}

QVariantMap result(const DistributionResult& r, const PersonRegistry* registry) {
    if (const Distribution* d = r.computedDistribution()) {
        return QVariantMap{{QStringLiteral("kind"), QStringLiteral("computed")},
                           {QStringLiteral("distribution"), distribution(*d, registry)}};
    }
    if (const auto* paused = r.pausedCase()) {
        QVariantMap view{{QStringLiteral("kind"), QStringLiteral("paused")},
                         {QStringLiteral("headline"), q(DistributionTexts::pausedHeadline)},
                         {QStringLiteral("summary"), q(DistributionTexts::pausedText)}};
        if (paused->provisional) view[QStringLiteral("provisional")] = distribution(*paused->provisional, registry);
        return view;
    }
    const auto* refused = r.refusedCase();
    return QVariantMap{{QStringLiteral("kind"), QStringLiteral("refused")},
                       {QStringLiteral("headline"), q(DistributionTexts::refusedHeadline)},
                       {QStringLiteral("summary"), q(DistributionTexts::refusalSummary(refused->reason))}};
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
QVariantMap IntestacyTexts::citation(const QString& label) {
    return DistributionPresentation::citation(label.toStdString());
}

}  // namespace corvane::ui
