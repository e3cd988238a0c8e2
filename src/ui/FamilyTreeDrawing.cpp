#include "ui/FamilyTreeDrawing.hpp"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

#include "tree/FamilyTreeLayout.hpp"

namespace corvane::ui {

QThreadPool* familyTreeThread() {
    // Never released: its thread waits for work until the program ends.
    static QThreadPool* const pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(1);
        threads->setExpiryTimeout(-1);
        return threads;
    }();
    return pool;
}

std::shared_ptr<const FamilyTreeLayout> sharedLayout(std::unique_ptr<FamilyTreeLayout> layout) {
    return std::shared_ptr<const FamilyTreeLayout>(layout.release(), [](const FamilyTreeLayout* released) {
        familyTreeThread()->start([released] { delete released; });
    });
}

FamilyTreeDrawing::FamilyTreeDrawing(QObject* parent)
    : QObject(parent), watcher_(new QFutureWatcher<std::shared_ptr<const FamilyTreeLayout>>(this)) {
    connect(watcher_, &QFutureWatcherBase::finished, this, &FamilyTreeDrawing::finished);
}

// A layout still being made finishes on its worker and is released there.
FamilyTreeDrawing::~FamilyTreeDrawing() = default;

qreal FamilyTreeDrawing::naturalWidth() const {
    return layout_ ? layout_->width() : 0;
}

qreal FamilyTreeDrawing::naturalHeight() const {
    return layout_ ? layout_->height() : 0;
}

void FamilyTreeDrawing::setTree(std::optional<FamilyTree> tree) {
    if (tree == wanted_) return;
    wanted_ = std::move(tree);
    ++generation_;
    if (!wanted_) {
        // Nothing to show: at once, and whatever is being made is dropped when it is done.
        publish(nullptr);
        return;
    }
    if (!running_) start();
}

void FamilyTreeDrawing::start() {
    running_ = generation_;
    auto tree = std::make_shared<const FamilyTree>(*wanted_);
    watcher_->setFuture(QtConcurrent::run(familyTreeThread(), [tree]() -> std::shared_ptr<const FamilyTreeLayout> {
        try {
            return sharedLayout(std::make_unique<FamilyTreeLayout>(*tree));
        } catch (const FamilyTreeLayoutError&) {
            return nullptr;
        }
    }));
    emit busyChanged();
}

void FamilyTreeDrawing::finished() {
    auto made = watcher_->result();
    const bool current = running_ == generation_;
    running_.reset();
    if (current) {
        publish(std::move(made));
    } else if (wanted_) {
        // Another tree was asked for meanwhile: the latest is laid out next.
        start();
        return;
    }
    emit busyChanged();
}

void FamilyTreeDrawing::publish(std::shared_ptr<const FamilyTreeLayout> layout) {
    if (layout == nullptr && layout_ == nullptr) return;
    layout_ = std::move(layout);
    emit layoutChanged();
}

}  // namespace corvane::ui
