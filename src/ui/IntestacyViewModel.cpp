/*
 * Holds the intestacy form and turns it into an outcome. The setters update survivors_ or the text
 * fields and emit only the signals whose values changed. recompute() parses the estate text,
 * checks for refused fields and the data pack, runs the validator, then the engine, and
 * setOutcome() publishes just the parts that differ. resultViewChanged, which also follows
 * survivorsChanged and the registry's peopleChanged, rebuilds the family tree. After a background
 * refresh or a reference-data change, a pack that loads is followed by recompute(). loadDocument()
 * and document() move a whole matter in and out, and renderPDF() reports only a computed
 * distribution.
 */
#include "ui/IntestacyViewModel.hpp"

#include <QDateTime>
#include <QLoggingCategory>

#include <chrono>
#include <exception>

#include "data/DataCachePaths.hpp"
#include "data/refresh/DataRefreshService.hpp"
#include "data/sources/DataSources.hpp"
#include "domain/AmountText.hpp"
#include "domain/Calendar.hpp"
#include "domain/CivilDateText.hpp"
#include "domain/Decimal.hpp"
#include "domain/PersonNames.hpp"
#include "domain/SurvivorsDocument.hpp"
#include "intestacy/DistributionWarnings.hpp"
#include "intestacy/FamilyTree.hpp"
#include "ui/BackgroundRefresh.hpp"
#include "ui/DataSourcesViewModel.hpp"
#include "ui/DistributionPresentation.hpp"
#include "ui/QuoteViewModel.hpp"

namespace corvane::ui {

namespace {

// Carries the warnings logged when the data pack cannot be loaded or refreshed.
Q_LOGGING_CATEGORY(lcIntestacy, "corvane.intestacy")

QString toQString(std::string_view text) {
    // The size is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

IntestacyViewModel::IntestacyViewModel(IntestacyEngine engine, SurvivorsValidator validator, Options options,
                                       QObject* parent)
    : QObject(parent), engine_(engine), validator_(validator), options_(std::move(options)) {
    // From here on options_.clock() is always callable; emptyForm() on the next line needs that.
    if (!options_.clock) options_.clock = systemClock;
    survivors_ = emptyForm();
    // The registry and the tree drawing are children of this object, so they are deleted with it.
    personRegistry_ = new PersonRegistry(this);
    // Names are shown in the results (and in the report, drawn afresh on every export).
    connect(personRegistry_, &PersonRegistry::peopleChanged, this, &IntestacyViewModel::resultViewChanged);
    // So are the names the survivors' own records give (a parent's), edited without a new result.
    connect(this, &IntestacyViewModel::survivorsChanged, this, &IntestacyViewModel::resultViewChanged);
    // The tree shows what the results show.
    familyTree_ = new FamilyTreeDrawing(this);
    // Every survivors edit therefore rebuilds the tree from the last result with the new names.
    connect(this, &IntestacyViewModel::resultViewChanged, this, &IntestacyViewModel::updateFamilyTree);
    // The form is still empty: nothing to compute until the first edit.
    loadDataPack();
    if (options_.refresh) startRefresh();
    // A refresh or an import asked for in the Data Sources view: the result follows the new data.
    connect(ReferenceDataEvents::instance(), &ReferenceDataEvents::changed, this, [this] {
        // A failed reload keeps the old pack, so there is nothing new to compute.
        if (loadDataPack()) recompute();
    });
}

// Delegates with default options: the main bundle, the system clock, and a refresh on creation.
IntestacyViewModel::IntestacyViewModel(QObject* parent)
    : IntestacyViewModel(IntestacyEngine{}, SurvivorsValidator{}, Options{}, parent) {}

IntestacyViewModel::~IntestacyViewModel() = default;

Survivors IntestacyViewModel::emptyForm() const {
    Survivors form;
    // The start of today in Sydney, as a day picked or typed is.
    form.deathDate = TimeZone::sydney().startOfDay(options_.clock());
    form.personalEffects = PersonalEffectsValuation{true, std::nullopt, std::nullopt};
    return form;
}

void IntestacyViewModel::clear() {
    // The earlier form is kept so that only the fields that actually change emit their signals.
    const Survivors before = survivors_;
    survivors_ = emptyForm();
    if (!estateText_.isEmpty()) {
        estateText_.clear();
        emit estateTextChanged();
    }
    if (!matterReference_.isEmpty()) {
        matterReference_.clear();
        emit matterReferenceChanged();
    }
    // emptyForm() reads the clock again, so this fires whenever the recorded day is not the start
    // of today.
    if (survivors_.deathDate != before.deathDate) emit deathDateChanged();
    if (survivors_.indigenousDistribution != before.indigenousDistribution) emit indigenousDistributionChanged();
    if (survivors_.multipleSpousePreconditionsMet != before.multipleSpousePreconditionsMet) {
        emit multipleSpousePreconditionsMetChanged();
    }
    personRegistry_->setPeople({});
    emit survivorsChanged();
    setEstateError({});
    // An empty Outcome clears the result and the errors without recomputing, so recomputed is not
    // emitted.
    setOutcome({});
}

SurvivorsDocument IntestacyViewModel::document() const {
    SurvivorsDocument document;
    document.survivors = survivors_;
    const auto amount = NetEstateParser{}.parse(estateText_.toStdString());
    // Text that does not parse, blank text included, is written as a zero amount.
    document.survivors.netIntestateEstate = amount ? *amount : Money{};
    const std::string matter = matterReference_.trimmed().toStdString();
    // A reference that is blank after trimming is left out of the document.
    if (!matter.empty()) document.matterReference = matter;
    document.people = personRegistry_->people();
    return document;
}

void IntestacyViewModel::loadDocument(const SurvivorsDocument& document) {
    const Survivors before = survivors_;
    survivors_ = document.survivors;
    personRegistry_->setPeople(document.people);
    const QString reference = QString::fromStdString(document.matterReference.value_or(std::string{}));
    if (reference != matterReference_) {
        matterReference_ = reference;
        emit matterReferenceChanged();
    }
    // The date now comes from the document, so an error about a typed date no longer applies.
    setDeathDayTextError({});
    if (survivors_.deathDate != before.deathDate) emit deathDateChanged();
    if (survivors_.indigenousDistribution != before.indigenousDistribution) emit indigenousDistributionChanged();
    if (survivors_.multipleSpousePreconditionsMet != before.multipleSpousePreconditionsMet) {
        emit multipleSpousePreconditionsMetChanged();
    }
    emit survivorsChanged();
    // The amount is grouped as the field shows it, e.g. 1850000 becomes "1,850,000". Setting the
    // field directly instead of through setEstateText() keeps it to the single recompute below.
    const QString estate = QuoteViewModel::formatWithGrouping(
        QString::fromStdString(document.survivors.netIntestateEstate.amount.toString()));
    if (estate != estateText_) {
        estateText_ = estate;
        emit estateTextChanged();
    }
    recompute();
}

Instant IntestacyViewModel::systemClock() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

bool IntestacyViewModel::loadDataPack() {
    try {
        // A bundle given in the options takes the place of the installed one.
        const DataBundle bundle = options_.bundle ? *options_.bundle : DataBundle::main();
        // dataPack_ is replaced only if this returns; a throw leaves the previous pack.
        dataPack_ = IntestacyDataPack::cachedOrBundled(bundle, DataCachePaths::cacheDirectory());
        // Emitted on every successful load, even when the data did not change.
        emit dataPackChanged();
        return true;
    } catch (const std::exception& error) {
        // No shipped data: the pack stays as it was, and without one nothing is computed.
        qCWarning(lcIntestacy) << "The intestacy reference data could not be loaded:" << error.what();
        return false;
    }
}

void IntestacyViewModel::startRefresh() {
    std::unique_ptr<DataRefreshService> service;
    try {
        // If no service can be made, nothing is started and afterRefresh() never runs.
        service = DataSources::makeRefreshService();
    } catch (const std::exception& error) {
        // The data endpoint set in the environment may not be used: there is nothing to refresh
        // from, and the pack loaded at creation stays.
        qCWarning(lcIntestacy) << "The reference data will not be refreshed:" << error.what();
        return;
    }
    BackgroundRefresh::start(std::move(service), this, [this] { afterRefresh(); });
}

void IntestacyViewModel::afterRefresh() {
    // Whether or not anything was downloaded, the pack is read again from the cache; a failed
    // load keeps the pack there is.
    if (loadDataPack()) recompute();
    // Emitted even when the reload failed.
    emit refreshFinished();
}

void IntestacyViewModel::setEstateText(const QString& text) {
    // This equality test also ends the recursion below.
    if (text == estateText_) return;
    estateText_ = text;
    emit estateTextChanged();
    // Typing "12345" stores it, then calls setEstateText("12,345"), which stores that, finds it
    // already grouped and recomputes once. The recursion ends only if grouping grouped text
    // returns it unchanged.
    const QString grouped = QuoteViewModel::formatWithGrouping(text);
    if (grouped != text) {
        setEstateText(grouped);
    } else {
        recompute();
    }
}

void IntestacyViewModel::setMatterReference(const QString& reference) {
    if (reference == matterReference_) return;
    matterReference_ = reference;
    emit matterReferenceChanged();
}

void IntestacyViewModel::setDeathDate(Instant date) {
    // Does not recompute; setDeathDay() and loadDocument() do.
    if (date == survivors_.deathDate) return;
    survivors_.deathDate = date;
    emit deathDateChanged();
}

namespace {

QDate toQDate(const CivilDate& date) {
    // The month and day become ints for QDate; an out-of-range date gives an invalid QDate.
    return QDate(date.year, static_cast<int>(date.month), static_cast<int>(date.day));
}

}  // namespace

QDate IntestacyViewModel::deathDay() const {
    // The calendar day in Sydney of the recorded instant.
    return toQDate(TimeZone::sydney().civilDate(survivors_.deathDate));
}

QDate IntestacyViewModel::today() const {
    return toQDate(TimeZone::sydney().civilDate(options_.clock()));
}

void IntestacyViewModel::setDeathDay(const QDate& day) {
    // An invalid date leaves both the day and any typed-date error unchanged.
    if (!day.isValid()) return;
    setDeathDayTextError({});
    const CivilDate date{day.year(), static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day())};
    // recompute() runs even when the day is unchanged, because setDeathDate() returns early
    // without recomputing.
    setDeathDate(TimeZone::sydney().startOfDay(date));
    recompute();
}

bool IntestacyViewModel::enterDeathDay(const QString& text) {
    const auto date = parseCivilDate(text.toStdString());
    if (!date) {
        setDeathDayTextError(QStringLiteral("Enter the date as 15/06/2023, 15 Jun 2023 or 2023-06-15."));
        return false;
    }
    // Going through setDeathDay() also clears any earlier typed-date error.
    setDeathDay(toQDate(*date));
    return true;
}

void IntestacyViewModel::setDeathDayTextError(const QString& error) {
    if (error == deathDayTextError_) return;
    deathDayTextError_ = error;
    emit deathDayTextErrorChanged();
}

QString IntestacyViewModel::deathDateMessage() const {
    // Only the first DeathDateInFuture error is shown under the field; with none, the text is
    // empty.
    for (const auto& error : validationErrors_) {
        if (std::holds_alternative<ValidationError::DeathDateInFuture>(error.value)) {
            const std::string_view text = message(error);
            return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        }
    }
    return {};
}

void IntestacyViewModel::setIndigenousDistribution(IndigenousDistributionStatus status) {
    if (status == survivors_.indigenousDistribution) return;
    survivors_.indigenousDistribution = status;
    emit indigenousDistributionChanged();
}

void IntestacyViewModel::setIndigenousDistributionIndex(int index) {
    // An index outside the list is ignored without recomputing. The getter casts the enum to int,
    // so the list's positions must match the enum's values.
    if (index < 0 || index >= static_cast<int>(allIndigenousDistributionStatuses.size())) return;
    setIndigenousDistribution(allIndigenousDistributionStatuses[static_cast<std::size_t>(index)]);
    // Recomputes even when the status did not change, unlike setMultipleSpousePreconditionsMet().
    recompute();
}

void IntestacyViewModel::setMultipleSpousePreconditionsMet(bool met) {
    if (met == survivors_.multipleSpousePreconditionsMet) return;
    survivors_.multipleSpousePreconditionsMet = met;
    emit multipleSpousePreconditionsMetChanged();
    recompute();
}

void IntestacyViewModel::setSpouses(std::vector<SpouseEntry> spouses) {
    // These setters emit survivorsChanged on every call, even when nothing changed, and leave
    // recompute() to the form.
    survivors_.spouses = std::move(spouses);
    emit survivorsChanged();
}
void IntestacyViewModel::setIssue(std::vector<IssueLine> issue) {
    survivors_.issue = std::move(issue);
    emit survivorsChanged();
}
void IntestacyViewModel::setParents(ParentSet parents) {
    survivors_.parents = std::move(parents);
    emit survivorsChanged();
}
void IntestacyViewModel::setSiblings(std::vector<IssueLine> siblings) {
    survivors_.siblings = std::move(siblings);
    emit survivorsChanged();
}
void IntestacyViewModel::setGrandparents(GrandparentSet grandparents) {
    survivors_.grandparents = std::move(grandparents);
    emit survivorsChanged();
}
void IntestacyViewModel::setAuntsUncles(std::vector<AuntUncleLine> auntsUncles) {
    survivors_.auntsUncles = std::move(auntsUncles);
    emit survivorsChanged();
}
void IntestacyViewModel::setCommorientes(CommorientesContext commorientes) {
    survivors_.commorientes = std::move(commorientes);
    emit survivorsChanged();
}
void IntestacyViewModel::setInterjurisdictionalOffsets(std::vector<InterjurisdictionalOffset> offsets) {
    survivors_.interjurisdictionalOffsets = std::move(offsets);
    emit survivorsChanged();
}
void IntestacyViewModel::setPersonalEffects(PersonalEffectsValuation effects) {
    survivors_.personalEffects = std::move(effects);
    emit survivorsChanged();
}

void IntestacyViewModel::recompute() {
    // The new outcome is worked out first and published once.
    const auto finish = [this](Outcome outcome) {
        setOutcome(std::move(outcome));
        emit recomputed();
    };

    // An empty field is no typo; text that is not an amount is, and says so under the field.
    const std::string estate = estateText_.toStdString();
    const auto amount = NetEstateParser{}.parse(estate);
    // "abc" sets the invalid-amount message; an empty or blank field clears it.
    setEstateError(amount || isBlankAmountText(estate) ? QString() : toQString(invalidAmountMessage));
    // "0" parses, but its signum is 0, so it gives no outcome and no error.
    if (!amount || amount->amount.signum() <= 0) return finish({});
    // While any other field holds text that is not an amount, there is no outcome at all.
    if (!refusedAmounts_.isEmpty()) return finish({});
    if (!dataPack_) return finish({});

    // A copy carries the parsed estate, so survivors_ itself never holds it.
    Survivors survivors = survivors_;
    survivors.netIntestateEstate = *amount;

    // One instant serves the validator, the engine and the warnings, so they all judge the same
    // moment.
    const Instant now = options_.clock();
    auto errors = validator_.validate(survivors, now);
    // Errors and no result: the engine is not run on invalid input.
    if (!errors.empty()) return finish({std::nullopt, std::move(errors), std::nullopt, {}});
    Outcome outcome;
    outcome.result = engine_.distribute(survivors, *dataPack_, now, now);
    outcome.spouseShare = explainSpouseShare(survivors, *dataPack_, now, TimeZone::sydney());
    outcome.warnings = distributionWarnings(survivors, *outcome.result, dataPack_->cpiStore, now);
    finish(std::move(outcome));
}

QStringList IntestacyViewModel::indigenousDistributionChoices() {
    QStringList choices;
    for (const auto status : allIndigenousDistributionStatuses) {
        switch (status) {
            case IndigenousDistributionStatus::none: choices << QStringLiteral("None"); break;
            case IndigenousDistributionStatus::applicationOrNoticePending:
                choices << QStringLiteral("Application pending (s 133(4))");
                break;
            case IndigenousDistributionStatus::orderInForce: choices << QStringLiteral("Order in force (s 135)"); break;
        }
    }
    return choices;
}

void IntestacyViewModel::setAmountRefused(const QString& field, bool refused) {
    if (refused) {
        // The set ignores a field that is inserted twice. Nothing is recomputed here.
        refusedAmounts_.insert(field);
    } else {
        refusedAmounts_.remove(field);
    }
}

void IntestacyViewModel::setEstateError(const QString& message) {
    if (message == estateError_) return;
    estateError_ = message;
    emit estateErrorChanged();
}

void IntestacyViewModel::setOutcome(Outcome outcome) {
    // Each part is compared before it is moved, so a signal fires only for what changed.
    if (outcome.errors != validationErrors_) {
        validationErrors_ = std::move(outcome.errors);
        emit validationErrorsChanged();
    }
    if (outcome.result != result_ || outcome.spouseShare != spouseShare_ || outcome.warnings != warnings_) {
        // Checked before result_ is overwritten; afterwards the two would always be equal.
        const bool resultDiffers = outcome.result != result_;
        result_ = std::move(outcome.result);
        spouseShare_ = std::move(outcome.spouseShare);
        warnings_ = std::move(outcome.warnings);
        // resultChanged fires only for a new result, while resultViewChanged also fires for a new
        // spouse share or new warnings.
        if (resultDiffers) emit resultChanged();
        emit resultViewChanged();
    }
}

DistributionResultView IntestacyViewModel::resultView() const {
    if (!result_) return {};
    return DistributionPresentation::result(*result_, personRegistry_, spouseShare_, warnings_,
                                            PersonNames::of(survivors_));
}

QByteArray IntestacyViewModel::exportPdf() const {
    try {
        const auto bytes = renderPDF();
        // Copies the rendered bytes; no result or no computed distribution gives an empty array.
        return bytes ? QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())) : QByteArray();
    } catch (const DistributionPDFRenderer::RenderError&) {
        // A rendering failure also yields empty bytes instead of an exception.
        return {};
    }
}

QStringList IntestacyViewModel::validationMessages() const {
    QStringList messages;
    for (const auto& error : validationErrors_) {
        const std::string_view text = message(error);
        messages << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    return messages;
}

QString IntestacyViewModel::resultKind() const {
    if (!result_) return {};
    // The result is treated as computed, then paused; anything else is refused.
    if (result_->computedDistribution()) return QStringLiteral("computed");
    if (result_->pausedCase()) return QStringLiteral("paused");
    return QStringLiteral("refused");
}

std::optional<std::string> IntestacyViewModel::renderPDF() const {
    if (!result_) return std::nullopt;
    const Distribution* distribution = result_->computedDistribution();
    // Paused and refused outcomes have no report.
    if (!distribution) return std::nullopt;
    // The report says what the screen says: the matter, the takers by name, the working of the
    // spouse's share valued when the figures were computed, and the family.
    DistributionReportDetails details;
    const std::string matter = matterReference_.trimmed().toStdString();
    if (!matter.empty()) details.matterReference = matter;
    // The names come from the whole matter, reference and registry included, as the results view
    // names the takers.
    details.names = PersonNames::of(SurvivorsDocument{survivors_, details.matterReference, personRegistry_->people()});
    details.spouseShare = spouseShare_;
    // The report values the spouse's share as of when the figures were computed, not as of when
    // the report is drawn.
    details.valuationDate = distribution->calculatedAt;
    details.familyTree = buildFamilyTree(survivors_, *distribution, details.names);
    return renderer_.render(*distribution, details);
}

void IntestacyViewModel::updateFamilyTree() {
    const Distribution* distribution = nullptr;
    if (result_) {
        distribution = result_->computedDistribution();
        // A pause that carries a provisional calculation still shows a tree, drawn from that
        // calculation.
        if (const auto* paused = result_->pausedCase(); paused && paused->provisional)
            distribution = &*paused->provisional;
    }
    if (distribution == nullptr) {
        // With no distribution to show, the tree is cleared.
        familyTree_->setTree(std::nullopt);
        return;
    }
    // These names are built without the matter reference.
    const PersonNames names = PersonNames::of(SurvivorsDocument{survivors_, std::nullopt, personRegistry_->people()});
    familyTree_->setTree(buildFamilyTree(survivors_, *distribution, names));
}

}  // namespace corvane::ui
