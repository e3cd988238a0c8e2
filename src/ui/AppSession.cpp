/*
 * Keeps the session's bundle folder and fixed-clock text, seeded from start-up options that are
 * stored statically before any session exists, and builds view models on them. bundle() and
 * clock() are worked out from those strings on every call, so each view model made after a change
 * gets the new values. The data-file lines are worked out at construction, on a new bundle folder
 * and on ReferenceDataEvents::changed, and dataFilesChanged fires only when the lines differ.
 */
#include "ui/AppSession.hpp"

#include <QLocale>
#include <QLoggingCategory>

#include "calculator/QuoteTexts.hpp"
#include "data/BundledScheduleLoader.hpp"
#include "data/sources/DataSources.hpp"
#include "ui/DataSourcesViewModel.hpp"
#include "update/Version.hpp"

namespace corvane::ui {

namespace {

Q_LOGGING_CATEGORY(lcSession, "corvane.session")

StartupOptions& startupOptions() {
    // One copy for the process; the constructor reads it, so setStartupOptions must run before the
    // first session is made.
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
    // Each option the command line left out keeps the member's empty default.
    if (options.bundleDirectory) bundleDirectory_ = QString::fromStdString(options.bundleDirectory->string());
    if (options.now) fixedNow_ = q(formatISO8601(*options.now));
    if (options.matterFile) startupMatter_ = QUrl::fromLocalFile(QString::fromStdString(options.matterFile->string()));
    describeDataFiles();
    connect(ReferenceDataEvents::instance(), &ReferenceDataEvents::changed, this, &AppSession::describeDataFiles);
}

void AppSession::setBundleDirectory(const QString& directory) {
    // Setting the same folder emits nothing and does not redescribe the data files.
    if (directory == bundleDirectory_) return;
    bundleDirectory_ = directory;
    emit bundleDirectoryChanged();
    describeDataFiles();
}

void AppSession::setFixedNow(const QString& now) {
    if (now == fixedNow_) return;
    fixedNow_ = now;
    emit fixedNowChanged();
}

QString AppSession::version() {
    const std::string_view text = applicationVersionText();
    // The length is passed explicitly, so the text need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<DataBundle> AppSession::bundle() const {
    // An empty folder means no bundle of the session's own.
    if (bundleDirectory_.isEmpty()) return std::nullopt;
    return DataBundle(std::filesystem::path(bundleDirectory_.toStdString()));
}

QuoteViewModel::Clock AppSession::clock() const {
    if (const auto fixed = parseISO8601(fixedNow_.toStdString())) {
        // The parsed instant is captured by value, so this clock returns the same moment on every
        // call; text that does not parse falls back to the system clock.
        return [instant = *fixed] { return instant; };
    }
    return QuoteViewModel::systemClock;
}

QuoteViewModel* AppSession::createQuoteViewModel(QObject* owner) const {
    try {
        // Any of the three errors caught below is logged and gives null; any other exception
        // reaches the caller.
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
    // Construction errors are not caught here and reach the caller.
    return new IntestacyViewModel(IntestacyEngine{}, SurvivorsValidator{}, std::move(options), owner);
}

QString AppSession::feeTablesUnavailableHeadline() {
    return q(std::string(QuoteTexts::feeTablesUnavailableHeadline));
}

QString AppSession::feeTablesUnavailableAdvice() {
    return q(std::string(QuoteTexts::feeTablesUnavailableAdvice));
}

SuperBenefitsViewModel* AppSession::createSuperBenefitsViewModel(QObject* owner) const {
    return new SuperBenefitsViewModel(SuperBenefitsCalculator{}, clock(), owner);
}

void AppSession::describeDataFiles() {
    QStringList lines;
    // Without a folder of the session's own, the program's main bundle is described.
    for (const auto& line : DataSources::dataFileDescriptions(bundle() ? *bundle() : DataBundle::main())) {
        // Lines reporting unreadable data files are also logged as warnings.
        if (line.starts_with(DataSources::dataFilesUnreadable)) qCWarning(lcSession) << line.c_str();
        lines << q(line);
    }
    // Unchanged lines do not signal.
    if (lines == dataFiles_) return;
    dataFiles_ = lines;
    emit dataFilesChanged();
}

}  // namespace corvane::ui
