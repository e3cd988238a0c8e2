#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/Distribution.hpp"
#include "domain/PersonNames.hpp"
#include "intestacy/DistributionResult.hpp"
#include "intestacy/SpouseShareBreakdown.hpp"
#include "ui/DistributionView.hpp"

namespace corvane::ui {

class PersonRegistry;

// An intestacy outcome made ready for the results view (DistributionView.hpp).
namespace DistributionPresentation {

DistributionCitation citation(std::string_view label);
// `registry` names the takers it knows (by id); null for none. `names` names the rest as the
// survivors do (a parent's, an aunt's, the people of a line), as corvane and the report show them.
// `spouseShare` is the working of the spouse's share (explainSpouseShare), shown under the
// spouse's entry; `warnings` what the figures do not show (distributionWarnings).
DistributionView distribution(const Distribution& distribution, const PersonRegistry* registry,
                              const std::optional<SpouseShareBreakdown>& spouseShare = std::nullopt,
                              const PersonNames& names = PersonNames{});
DistributionResultView result(const DistributionResult& result, const PersonRegistry* registry,
                              const std::optional<SpouseShareBreakdown>& spouseShare = std::nullopt,
                              const std::vector<std::string>& warnings = {}, const PersonNames& names = PersonNames{});

}  // namespace DistributionPresentation

// The fixed texts of the intestacy screen, for QML.
class IntestacyTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QString emptyState READ emptyState CONSTANT)
    Q_PROPERTY(QString disclaimer READ disclaimer CONSTANT)
    Q_PROPERTY(QString netEstateCaption READ netEstateCaption CONSTANT)
    Q_PROPERTY(QString statutoryNotesCaption READ statutoryNotesCaption CONSTANT)
    Q_PROPERTY(QString auditCaption READ auditCaption CONSTANT)
    Q_PROPERTY(QString provisionalCaption READ provisionalCaption CONSTANT)

public:
    explicit IntestacyTexts(QObject* parent = nullptr) : QObject(parent) {}

    static QString title();
    static QString subtitle();
    static QString emptyState();
    static QString disclaimer();
    static QString netEstateCaption();
    static QString statutoryNotesCaption();
    static QString auditCaption();
    static QString provisionalCaption();

    // A section label with its catalogue entry, as DistributionPresentation gives it.
    Q_INVOKABLE static corvane::ui::DistributionCitation citation(const QString& label);
};

}  // namespace corvane::ui
