#include "ui/AppSession.hpp"

#include <QLocale>
#include <QLoggingCategory>

#include "calculator/QuoteTexts.hpp"
#include "data/BundledScheduleLoader.hpp"
#include "data/DataCachePaths.hpp"
#include "data/FeeScheduleRegistry.hpp"
#include "domain/Calendar.hpp"
#include "intestacy/CPIIndexStore.hpp"
#include "intestacy/LegacyInterestRateProvider.hpp"
#include "update/Version.hpp"

namespace corvane::ui {

namespace {

Q_LOGGING_CATEGORY(lcSession, "corvane.session")

StartupOptions& startupOptions() {
    static StartupOptions options;
    return options;
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

void AppSession::setStartupOptions(StartupOptions options) {
    startupOptions() = std::move(options);
}

AppSession::AppSession(QObject* parent) : QObject(parent) {
    const StartupOptions& options = startupOptions();
    if (options.bundleDirectory) bundleDirectory_ = QString::fromStdString(options.bundleDirectory->string());
    if (options.now) fixedNow_ = q(formatISO8601(*options.now));
}

void AppSession::setBundleDirectory(const QString& directory) {
    if (directory == bundleDirectory_) return;
    bundleDirectory_ = directory;
    emit bundleDirectoryChanged();
}

void AppSession::setFixedNow(const QString& now) {
    if (now == fixedNow_) return;
    fixedNow_ = now;
    emit fixedNowChanged();
}

QString AppSession::version() {
    const std::string_view text = applicationVersionText();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<DataBundle> AppSession::bundle() const {
    if (bundleDirectory_.isEmpty()) return std::nullopt;
    return DataBundle(std::filesystem::path(bundleDirectory_.toStdString()));
}

QuoteViewModel::Clock AppSession::clock() const {
    if (const auto fixed = parseISO8601(fixedNow_.toStdString())) {
        return [instant = *fixed] { return instant; };
    }
    return QuoteViewModel::systemClock;
}

QuoteViewModel* AppSession::createQuoteViewModel(QObject* owner) const {
    try {
        return new QuoteViewModel(EstateValueParser{}, std::nullopt, QuoteBuilder{}, QuotePDFRenderer{}, bundle(),
                                  clock(), owner);
    } catch (const BundledScheduleLoader::LoadError& error) {
        qCWarning(lcSession) << "The fee schedules could not be loaded:" << error.what();
    } catch (const BundleNotFound& error) {
        qCWarning(lcSession) << "The data bundle was not found:" << error.what();
    } catch (const std::system_error& error) {
        qCWarning(lcSession) << "The fee schedules could not be read:" << error.what();
    }
    return nullptr;
}

IntestacyViewModel* AppSession::createIntestacyViewModel(QObject* owner) const {
    IntestacyViewModel::Options options;
    options.bundle = bundle();
    options.clock = clock();
    return new IntestacyViewModel(IntestacyEngine{}, SurvivorsValidator{}, std::move(options), owner);
}

QString AppSession::feeTablesUnavailableHeadline() {
    return q(std::string(QuoteTexts::feeTablesUnavailableHeadline));
}

QString AppSession::feeTablesUnavailableAdvice() {
    return q(std::string(QuoteTexts::feeTablesUnavailableAdvice));
}

QStringList AppSession::dataFiles() const {
    QStringList lines;
    try {
        const DataBundle dataBundle = bundle() ? *bundle() : DataBundle::main();
        const FeeScheduleRegistry registry = FeeScheduleRegistry::defaultRegistry(BundledScheduleLoader(dataBundle));
        const TimeZone& sydney = TimeZone::sydney();
        for (const auto& s : registry.professionalSchedules) {
            lines << q(s.title + " (" + s.id + "), in force from " + sydney.longDate(s.effectiveFrom) +
                       ". Source: " + s.sourceCitation);
        }
        for (const auto& s : registry.filingSchedules) {
            lines << q(s.title + " (" + s.id + "), in force from " + sydney.longDate(s.effectiveFrom) +
                       ". Source: " + s.sourceCitation);
        }
        const CPIIndexStore cpi = CPIIndexStore::cachedOrBundled(dataBundle, DataCachePaths::cacheDirectory());
        QString cpiLine = QStringLiteral("Consumer Price Index series, edition %1").arg(cpi.dataVersion);
        if (!cpi.entries.empty()) cpiLine += QStringLiteral(", latest quarter ") + q(cpi.entries.back().quarter);
        lines << cpiLine +
                     QStringLiteral(
                         ". Source: ABS Consumer Price Index, All groups, eight capital cities (cat. no. 6401.0)");
        const LegacyInterestRateProvider rates =
            LegacyInterestRateProvider::cachedOrBundled(dataBundle, DataCachePaths::cacheDirectory());
        lines << QStringLiteral(
                     "Cash-rate interest table, edition %1. Source: RBA cash rate target on 1 January of each year")
                     .arg(rates.dataVersion);
    } catch (const std::exception& error) {
        qCWarning(lcSession) << "The data files could not be described:" << error.what();
        lines << QStringLiteral("The data files could not be read: ") + q(error.what());
    }
    return lines;
}

}  // namespace corvane::ui
