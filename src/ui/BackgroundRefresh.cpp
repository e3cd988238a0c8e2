#include "ui/BackgroundRefresh.hpp"

#include <QCoreApplication>
#include <QMetaObject>

#include <memory>

namespace corvane::ui {

namespace {

QPointer<BackgroundRefresh>& current() {
    static QPointer<BackgroundRefresh> refresh;
    return refresh;
}

}  // namespace

BackgroundRefresh::BackgroundRefresh(QObject* parent) : QObject(parent) {}

BackgroundRefresh::~BackgroundRefresh() {
    // Destroying a service cancels its downloads and resolves its answer, which lets the waiter
    // end; the follow-ups it posts are dropped with this object.
    for (auto& [id, task] : tasks_) task.service.reset();
    for (auto& [id, task] : tasks_) {
        if (task.waiter.joinable()) task.waiter.join();
    }
}

BackgroundRefresh* BackgroundRefresh::instance() {
    auto& refresh = current();
    if (!refresh) refresh = new BackgroundRefresh(QCoreApplication::instance());
    return refresh;
}

int BackgroundRefresh::pending() {
    const auto& refresh = current();
    return refresh ? static_cast<int>(refresh->tasks_.size()) : 0;
}

void BackgroundRefresh::start(std::unique_ptr<DataRefreshService> service, QObject* receiver,
                              std::function<void()> then) {
    BackgroundRefresh* self = instance();
    const std::uint64_t id = self->nextId_++;
    std::future<bool> answer = service->refreshIfNeeded(false);

    // Everything the follow-up needs is made here, on the user-interface thread; the waiter only
    // hands it back.
    auto followUp = [self, id, guard = QPointer<QObject>(receiver), then = std::move(then)] {
        self->finish(id, guard, then);
    };
    Task& task = self->tasks_[id];
    task.service = std::move(service);
    task.waiter = std::thread([self, answer = std::move(answer), followUp = std::move(followUp)]() mutable {
        try {
            answer.get();
        } catch (...) {
            // A refresh that failed is followed up like one that ran.
        }
        QMetaObject::invokeMethod(self, std::move(followUp), Qt::QueuedConnection);
    });
}

void BackgroundRefresh::startForced(std::unique_ptr<DataRefreshService> service, QObject* receiver,
                                    std::function<void(const RefreshReport&)> then) {
    BackgroundRefresh* self = instance();
    const std::uint64_t id = self->nextId_++;
    std::future<RefreshReport> answer = service->refreshReportingIfNeeded(true);
    auto report = std::make_shared<RefreshReport>();
    auto followUp = [self, id, report, guard = QPointer<QObject>(receiver), then = std::move(then)] {
        self->finish(id, guard, [&then, report] { then(*report); });
    };
    Task& task = self->tasks_[id];
    task.service = std::move(service);
    task.waiter = std::thread([self, report, answer = std::move(answer), followUp = std::move(followUp)]() mutable {
        try {
            *report = answer.get();
        } catch (...) {
            // Reported as a refresh that attempted nothing.
        }
        QMetaObject::invokeMethod(self, std::move(followUp), Qt::QueuedConnection);
    });
}

void BackgroundRefresh::finish(std::uint64_t id, const QPointer<QObject>& receiver, const std::function<void()>& then) {
    auto found = tasks_.find(id);
    if (found != tasks_.end()) {
        // The waiter has posted this and is ending; the service has no work left.
        if (found->second.waiter.joinable()) found->second.waiter.join();
        tasks_.erase(found);
    }
    if (receiver) then();
}

}  // namespace corvane::ui
