#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>

#include <filesystem>
#include <optional>

#include "domain/Instant.hpp"
#include "ui/IntestacyViewModel.hpp"
#include "ui/QuoteViewModel.hpp"
#include "ui/SuperBenefitsViewModel.hpp"

namespace corvane::ui {

// What the command line of the app may fix for a session (the same options as the corvane tool).
struct StartupOptions {
    std::optional<std::filesystem::path> bundleDirectory;            // --bundle DIR
    std::optional<Instant> now;                                      // --now INSTANT
    std::optional<std::filesystem::path> matterFile = std::nullopt;  // a matter to open when the window shows
};

// The application's own facts and the place where the window gets its view models: one per QML
// engine, seeded with the start-up options. Every view model it makes runs on the session's clock.
class AppSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The data bundle folder; empty for the one that ships with the program.
    Q_PROPERTY(QString bundleDirectory READ bundleDirectory WRITE setBundleDirectory NOTIFY bundleDirectoryChanged)
    // The fixed clock as ISO 8601 text; empty for the system clock. Text that is not an instant
    // is ignored.
    Q_PROPERTY(QString fixedNow READ fixedNow WRITE setFixedNow NOTIFY fixedNowChanged)
    Q_PROPERTY(QString applicationName READ applicationName CONSTANT)
    // The matter file named on the command line, opened when the window shows; empty for none.
    Q_PROPERTY(QUrl startupMatter READ startupMatter CONSTANT)
    Q_PROPERTY(bool hasStartupMatter READ hasStartupMatter CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    // The data files in use, one entry per line: edition, effective date and source.
    Q_PROPERTY(QStringList dataFiles READ dataFiles NOTIFY dataFilesChanged)
    // What the window says when it has no fee tables to price with.
    Q_PROPERTY(QString feeTablesUnavailableHeadline READ feeTablesUnavailableHeadline CONSTANT)
    Q_PROPERTY(QString feeTablesUnavailableAdvice READ feeTablesUnavailableAdvice CONSTANT)

public:
    explicit AppSession(QObject* parent = nullptr);

    // Called once by the program before the QML engine starts.
    static void setStartupOptions(StartupOptions options);

    QString bundleDirectory() const { return bundleDirectory_; }
    void setBundleDirectory(const QString& directory);
    QString fixedNow() const { return fixedNow_; }
    void setFixedNow(const QString& now);
    static QString applicationName() { return QStringLiteral("Corvane Calculator"); }
    QUrl startupMatter() const { return startupMatter_; }
    bool hasStartupMatter() const { return !startupMatter_.isEmpty(); }
    static QString version();
    QStringList dataFiles() const { return dataFiles_; }
    static QString feeTablesUnavailableHeadline();
    static QString feeTablesUnavailableAdvice();

    // A new quote view model owned by `owner` that prices on the shipped fee schedules (or those
    // of the session's bundle) and the session's clock; null when the schedules cannot be
    // loaded, which the window shows as its unavailable state.
    Q_INVOKABLE corvane::ui::QuoteViewModel* createQuoteViewModel(QObject* owner) const;

    // A new intestacy view model owned by `owner`, on the session's bundle and clock. It loads
    // its reference data and starts the background refresh.
    Q_INVOKABLE corvane::ui::IntestacyViewModel* createIntestacyViewModel(QObject* owner) const;

    // A new super view model owned by `owner`, on the session's clock.
    Q_INVOKABLE corvane::ui::SuperBenefitsViewModel* createSuperBenefitsViewModel(QObject* owner) const;

    std::optional<DataBundle> bundle() const;
    QuoteViewModel::Clock clock() const;

signals:
    void bundleDirectoryChanged();
    void dataFilesChanged();
    void fixedNowChanged();

private:
    void describeDataFiles();

    QString bundleDirectory_;
    QString fixedNow_;
    QUrl startupMatter_;
    QStringList dataFiles_;  // read once, and again when the bundle or the data files change
};

}  // namespace corvane::ui
