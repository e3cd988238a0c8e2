#include "ui/DistributionPresentation.hpp"

#include <QStringList>

#include "citations/StatuteCitations.hpp"
#include "domain/Calendar.hpp"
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

namespace {

QVariantMap spouseShareView(const SpouseShareBreakdown& breakdown) {
    QVariantList lines;
    for (const auto& line : DistributionTexts::spouseShareLines(breakdown, TimeZone::sydney())) {
        lines.append(QVariantMap{{QStringLiteral("label"), q(line.label)},
                                 {QStringLiteral("amount"), q(line.amount.formattedAUD())},
                                 {QStringLiteral("detail"), q(line.detail)}});
    }
    return QVariantMap{{QStringLiteral("caption"), q(DistributionTexts::spouseShareCaption(breakdown))},
                       {QStringLiteral("lines"), lines}};
}

}  // namespace

QVariantMap distribution(const Distribution& d, const PersonRegistry* registry,
                         const std::optional<SpouseShareBreakdown>& spouseShare, const PersonNames& names) {
    const std::optional<std::size_t> spouseShareAt = spouseShare ? spouseShareHolder(d) : std::nullopt;
    QVariantList entitlements;
    for (std::size_t i = 0; i < d.entitlements.size(); ++i) {
        const Entitlement& e = d.entitlements[i];
        QVariantList capacities;
        for (const auto& c : e.capacities) {
            capacities.append(QVariantMap{{QStringLiteral("label"), q(c.label)},
                                          {QStringLiteral("amount"), q(c.amount.formattedAUD())},
                                          {QStringLiteral("cite"), citation(c.sectionCite)}});
        }
        // The engine's label stays as it is; the registered name goes beside it, else the name
        // the survivors gave the person (a parent's, an aunt's), as corvane shows them.
        QString name = registry ? registry->nameOf(e.person.id).trimmed() : QString();
        if (name.isEmpty()) name = q(DistributionTexts::takerName(e, names).value_or("")).trimmed();
        QVariantMap entitlement{{QStringLiteral("label"), q(e.displayLabel)},
                                {QStringLiteral("name"), name},
                                {QStringLiteral("amount"), q(e.amount.formattedAUD())},
                                {QStringLiteral("capacities"), capacities}};
        if (spouseShareAt == i) entitlement[QStringLiteral("spouseShare")] = spouseShareView(*spouseShare);
        entitlements.append(entitlement);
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

QVariantMap result(const DistributionResult& r, const PersonRegistry* registry,
                   const std::optional<SpouseShareBreakdown>& spouseShare, const std::vector<std::string>& warnings,
                   const PersonNames& names) {
    QStringList warningTexts;
    for (const auto& warning : warnings) warningTexts << q(warning);
    QVariantMap view{{QStringLiteral("warnings"), warningTexts}};
    if (const Distribution* d = r.computedDistribution()) {
        view[QStringLiteral("kind")] = QStringLiteral("computed");
        view[QStringLiteral("distribution")] = distribution(*d, registry, spouseShare, names);
    } else if (const auto* paused = r.pausedCase()) {
        view[QStringLiteral("kind")] = QStringLiteral("paused");
        view[QStringLiteral("headline")] = q(DistributionTexts::pausedHeadline);
        view[QStringLiteral("summary")] = q(DistributionTexts::pausedText);
        if (paused->provisional) {
            view[QStringLiteral("provisional")] = distribution(*paused->provisional, registry, spouseShare, names);
        }
    } else {
        view[QStringLiteral("kind")] = QStringLiteral("refused");
        view[QStringLiteral("headline")] = q(DistributionTexts::refusedHeadline);
        view[QStringLiteral("summary")] = q(DistributionTexts::refusalSummary(r.refusedCase()->reason));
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
QVariantMap IntestacyTexts::citation(const QString& label) {
    return DistributionPresentation::citation(label.toStdString());
}

}  // namespace corvane::ui
