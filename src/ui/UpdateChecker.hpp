#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>
#include <filesystem>
#include <memory>
#include <stop_token>
#include <thread>

#include "data/refresh/PreferenceStore.hpp"

namespace corvane {
struct UpdateCheckResult;
}

namespace corvane::ui {

// "Check for Updates…" and the daily automatic check. Each check reads the update feed on a
// worker thread and reports here on the user-interface thread; nothing is ever downloaded or
// run: an available update offers its https page to open in the browser.
class UpdateChecker : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Status { Idle, Checking, UpToDate, UpdateAvailable, CouldNotCheck };
    Q_ENUM(Status)

private:
    Q_PROPERTY(Status status READ status NOTIFY resultChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY resultChanged)
    // The sentence to show ("Version 1.2.0 is available (you have 0.1.0)."); empty while idle.
    Q_PROPERTY(QString message READ message NOTIFY resultChanged)
    // The release notes of an available update (plain text; may be empty).
    Q_PROPERTY(QString notes READ notes NOTIFY resultChanged)
    // The https page of an available update; empty otherwise.
    Q_PROPERTY(QUrl releasePage READ releasePage NOTIFY resultChanged)
    // The user's switch for the daily automatic check, kept in the preference file.
    Q_PROPERTY(bool automaticChecks READ automaticChecks WRITE setAutomaticChecks NOTIFY automaticChecksChanged)
    // The preference file; empty for the user's standard one.
    Q_PROPERTY(QString preferenceFile READ preferenceFile WRITE setPreferenceFile NOTIFY automaticChecksChanged)

public:
    explicit UpdateChecker(QObject* parent = nullptr);
    ~UpdateChecker() override;  // abandons a running check

    Status status() const { return status_; }
    bool checking() const { return status_ == Status::Checking; }
    QString message() const { return message_; }
    QString notes() const { return notes_; }
    QUrl releasePage() const { return releasePage_; }
    bool automaticChecks() const;
    void setAutomaticChecks(bool enabled);
    QString preferenceFile() const { return preferenceFile_; }
    void setPreferenceFile(const QString& file);

    // A check the user asked for; its outcome is always announced (`finished(true)`). While a
    // check already runs, the user is told of that one's outcome instead: the user-interface
    // thread never waits for a check.
    Q_INVOKABLE void checkNow();
    // The start-up check: only when switched on and the last check is a day old. Announces only
    // an available update (`finished(false)`); other outcomes stay quiet.
    Q_INVOKABLE void checkIfDue();

signals:
    void resultChanged();
    void automaticChecksChanged();
    // A check has ended and has something to say; `requested` is true for checkNow().
    void finished(bool requested);

private:
    PreferenceStore store() const;
    void start(bool requested);
    void deliver(const UpdateCheckResult& result);
    // The worker has ended without a result (an automatic check that was not due).
    void skipped();
    void announceChecking();

    Status status_ = Status::Idle;
    QString message_;
    QString notes_;
    QUrl releasePage_;
    QString preferenceFile_;
    // Whether a worker runs, and whether the user has asked to hear its outcome. The worker
    // reads the flag too: a check the user joined is made even when an automatic one is not due.
    bool running_ = false;
    std::shared_ptr<std::atomic<bool>> requested_;
    std::jthread worker_;
};

}  // namespace corvane::ui
