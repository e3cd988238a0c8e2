#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "data/refresh/DataRefreshService.hpp"

namespace corvane::ui {

// Runs data refreshes on behalf of screens that may be gone before the refresh ends. A refresh
// runs on the service's own thread; a waiter thread takes its answer, and the follow-up runs on
// the user-interface thread only if its receiver still exists. The user-interface thread never
// waits for the network: a screen closed mid-refresh leaves the download to finish here.
//
// One instance per application, a child of the application object: when the application ends it
// cancels the downloads still under way and joins its threads.
class BackgroundRefresh : public QObject {
    Q_OBJECT

public:
    ~BackgroundRefresh() override;

    // Starts `service.refreshIfNeeded(false)`. When it has answered (whatever the answer), calls
    // `then` on the user-interface thread, unless `receiver` has been destroyed by then. Call on
    // the user-interface thread, with an application object in place.
    static void start(std::unique_ptr<DataRefreshService> service, QObject* receiver, std::function<void()> then);

    // Starts `service.refreshReportingIfNeeded(true)` (a refresh asked for by the user) and hands
    // its report to `then` on the user-interface thread, unless `receiver` is gone by then. A
    // refresh that failed as a whole gives a report with nothing attempted.
    static void startForced(std::unique_ptr<DataRefreshService> service, QObject* receiver,
                            std::function<void(const RefreshReport&)> then);

    // Refreshes started and not yet followed up (for tests).
    static int pending();

private:
    explicit BackgroundRefresh(QObject* parent);
    static BackgroundRefresh* instance();
    void finish(std::uint64_t id, const QPointer<QObject>& receiver, const std::function<void()>& then);

    struct Task {
        std::unique_ptr<DataRefreshService> service;
        std::thread waiter;
    };
    std::map<std::uint64_t, Task> tasks_;
    std::uint64_t nextId_ = 1;
};

}  // namespace corvane::ui
