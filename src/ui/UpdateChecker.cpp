#include "ui/UpdateChecker.hpp"

#include <QMetaObject>

#include <chrono>
#include <system_error>

#include "update/UpdateCheck.hpp"
#include "update/UpdateSchedule.hpp"

namespace corvane::ui {

namespace {

Instant clockNow() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

}  // namespace

UpdateChecker::UpdateChecker(QObject* parent) : QObject(parent) {}

// The jthread asks the check to stop and waits for it (about a second at most); a result it may
// have posted goes with this object.
UpdateChecker::~UpdateChecker() = default;

PreferenceStore UpdateChecker::store() const {
    if (preferenceFile_.isEmpty()) return PreferenceStore::standard();
    return PreferenceStore(std::filesystem::path(preferenceFile_.toStdString()));
}

bool UpdateChecker::automaticChecks() const {
    return UpdateSchedule::automaticChecksEnabled(store());
}

void UpdateChecker::setAutomaticChecks(bool enabled) {
    if (enabled == automaticChecks()) return;
    try {
        UpdateSchedule::setAutomaticChecksEnabled(store(), enabled);
    } catch (const std::system_error&) {
        // The preference file cannot be written: the switch stays as it was, as the menu shows.
    }
    emit automaticChecksChanged();
}

void UpdateChecker::setPreferenceFile(const QString& file) {
    if (file == preferenceFile_) return;
    preferenceFile_ = file;
    emit automaticChecksChanged();
}

void UpdateChecker::checkNow() {
    start(true);
}

void UpdateChecker::checkIfDue() {
    start(false);
}

void UpdateChecker::start(bool requested) {
    if (running_) {
        // A check is under way (the automatic one, say, on a stalled network): the user hears
        // its outcome rather than waiting for it here.
        if (requested && !requested_->exchange(true)) announceChecking();
        return;
    }
    // The last worker has handed over its outcome, which was the last thing it did.
    if (worker_.joinable()) worker_.join();
    running_ = true;
    requested_ = std::make_shared<std::atomic<bool>>(requested);
    if (requested) announceChecking();
    worker_ = std::jthread([this, flag = requested_, store = store()](std::stop_token stop) {
        // The preference file is read here too: no file access on the user-interface thread.
        if (!flag->load() && !UpdateSchedule::isAutomaticCheckDue(store, clockNow())) {
            QMetaObject::invokeMethod(
                this, [this] { skipped(); }, Qt::QueuedConnection);
            return;
        }
        const UpdateCheckResult result = checkForUpdate(applicationVersion(), stop);
        if (result.outcome == UpdateCheckResult::Outcome::cancelled) return;
        try {
            UpdateSchedule::recordCheck(store, clockNow());
        } catch (const std::system_error&) {
            // Not recorded: the next start checks again, which is harmless.
        }
        QMetaObject::invokeMethod(
            this, [this, result] { deliver(result); }, Qt::QueuedConnection);
    });
}

void UpdateChecker::announceChecking() {
    status_ = Status::Checking;
    message_ = QStringLiteral("Checking for updates\u2026");
    notes_.clear();
    releasePage_.clear();
    emit resultChanged();
}

void UpdateChecker::skipped() {
    running_ = false;
    // The user asked just as the worker found no check due: check now, as asked.
    if (requested_->load()) start(true);
}

void UpdateChecker::deliver(const UpdateCheckResult& result) {
    using Outcome = UpdateCheckResult::Outcome;
    running_ = false;
    const bool requested = requested_->load();
    if (!requested && result.outcome != Outcome::updateAvailable) return;
    switch (result.outcome) {
        case Outcome::upToDate: status_ = Status::UpToDate; break;
        case Outcome::updateAvailable: status_ = Status::UpdateAvailable; break;
        default: status_ = Status::CouldNotCheck; break;
    }
    message_ = QString::fromStdString(result.message);
    notes_.clear();
    releasePage_.clear();
    if (result.outcome == Outcome::updateAvailable && result.announcement) {
        notes_ = QString::fromStdString(result.announcement->notes);
        const QUrl page(QString::fromStdString(result.announcement->url));
        if (page.scheme() == QStringLiteral("https")) releasePage_ = page;
    }
    emit resultChanged();
    emit finished(requested);
}

}  // namespace corvane::ui
