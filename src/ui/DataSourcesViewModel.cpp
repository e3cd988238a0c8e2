/*
 * Backs a data-sources screen. reload turns DataSources status rows and errors for the chosen
 * bundle into label/value maps. refreshNow runs a forced refresh through BackgroundRefresh, and
 * importTable imports a single table file in place. Both report through the shared message and
 * failed flag, reload when done, and emit ReferenceDataEvents::changed when reference data may
 * have changed.
 */
#include "ui/DataSourcesViewModel.hpp"

#include <QVariantMap>

#include <chrono>
#include <filesystem>

#include "data/DataBundle.hpp"
#include "data/FileIO.hpp"
#include "data/refresh/DataEndpoint.hpp"
#include "data/refresh/RefreshOutcome.hpp"
#include "data/sources/DataSources.hpp"
#include "ui/BackgroundRefresh.hpp"

namespace corvane::ui {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// An empty directory selects the main bundle.
DataBundle bundleOf(const QString& directory) {
    if (directory.isEmpty()) return DataBundle::main();
    return DataBundle(std::filesystem::path(directory.toStdString()));
}

}  // namespace

// One process-wide instance is created on first use, so every listener connects to the same
// changed signal.
ReferenceDataEvents* ReferenceDataEvents::instance() {
    static auto* events = new ReferenceDataEvents();
    return events;
}

// Loads the status at once, for the main bundle, until a directory is set.
DataSourcesViewModel::DataSourcesViewModel(QObject* parent) : QObject(parent) {
    reload();
}

void DataSourcesViewModel::setBundleDirectory(const QString& directory) {
    // An unchanged directory skips the reload.
    if (directory == bundleDirectory_) return;
    bundleDirectory_ = directory;
    reload();
}

void DataSourcesViewModel::reload() {
    QVariantList rows;
    try {
        const Instant now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
        const auto status = DataSources::status(bundleOf(bundleDirectory_), now);
        for (const auto& row : status.rows()) {
            // A leading space on a label marks an indented row. For example, " CPI" becomes the
            // label "CPI" with indented set to true.
            rows.append(QVariantMap{{QStringLiteral("label"), q(row.label).trimmed()},
                                    {QStringLiteral("value"), q(row.value)},
                                    {QStringLiteral("indented"), row.label.starts_with(' ')}});
        }
        for (const auto& error : status.errors()) {
            rows.append(QVariantMap{{QStringLiteral("label"), QStringLiteral("Error")},
                                    {QStringLiteral("value"), q(error)},
                                    {QStringLiteral("indented"), false}});
        }
    } catch (const std::exception& error) {
        // Rows appended before the exception stay, and a single "Data" row follows them.
        rows.append(QVariantMap{{QStringLiteral("label"), QStringLiteral("Data")},
                                {QStringLiteral("value"), QStringLiteral("unavailable: ") + q(error.what())},
                                {QStringLiteral("indented"), false}});
    }
    rows_ = rows;
    emit statusChanged();
}

void DataSourcesViewModel::setMessage(const QString& message, bool failed) {
    message_ = message;
    failed_ = failed;
    emit messageChanged();
}

void DataSourcesViewModel::refreshNow() {
    // Only one refresh runs at a time.
    if (refreshing_) return;
    std::unique_ptr<DataRefreshService> service;
    try {
        service = DataSources::makeRefreshService();
    } catch (const DataEndpointRefused& error) {
        setMessage(tr("Not refreshed: %1").arg(q(error.what())), true);
        return;
    }
    refreshing_ = true;
    emit refreshingChanged();
    setMessage(tr("Refreshing from %1…").arg(q(DataEndpoint::baseAddress())), false);
    // The callback runs only if this object still exists when the refresh answers.
    BackgroundRefresh::startForced(std::move(service), this, [this](const RefreshReport& report) {
        refreshing_ = false;
        emit refreshingChanged();
        // A report counts as failed when it did not run or when either the CPI or the RBA outcome
        // failed.
        const bool anyFailed = !report.ran || RefreshOutcome::failed(report.cpi) || RefreshOutcome::failed(report.rba);
        setMessage(report.ran ? q(RefreshOutcome::summary(report.cpi, report.rba)) : tr("The refresh did not run."),
                   anyFailed);
        reload();
        emit ReferenceDataEvents::instance()->changed();
    });
}

void DataSourcesViewModel::importTable(const QUrl& file) {
    // A local file URL becomes its path; any other URL is used as a path string as it stands.
    const std::filesystem::path path =
        file.isLocalFile() ? file.toLocalFile().toStdString() : file.toString().toStdString();
    try {
        // The file is imported as a single table named by its file name.
        const std::vector<DataSources::TableFile> tables{{path.filename().string(), readWholeFile(path)}};
        const auto result = DataSources::importTables(tables, bundleOf(bundleDirectory_), std::nullopt, {});
        QStringList lines;
        for (const auto& line : result.lines()) lines << q(line);
        setMessage(lines.join(QLatin1Char('\n')), false);
        reload();
        // Listeners are told only when the import actually wrote something.
        if (!result.written.empty()) emit ReferenceDataEvents::instance()->changed();
    } catch (const TableRefused& error) {
        // TableRefused gets its own message adding that nothing was written; any other exception
        // gets the plain message.
        setMessage(tr("Not imported: %1 Nothing was written.").arg(q(error.what())), true);
    } catch (const std::exception& error) {
        setMessage(tr("Not imported: %1").arg(q(error.what())), true);
    }
}

}  // namespace corvane::ui
