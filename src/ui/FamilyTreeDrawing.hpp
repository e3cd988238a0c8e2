#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>

#include "intestacy/FamilyTree.hpp"

template <typename T>
class QFutureWatcher;
class QThreadPool;

namespace corvane {
class FamilyTreeLayout;
}

namespace corvane::ui {

// The family tree of the outcome on screen, laid out on a worker thread so that typing never
// waits for Graphviz. The latest tree asked for wins: while one layout is being made, further
// trees only replace the one waiting, and a layout finished for a tree no longer wanted is
// dropped. What was laid out last stays shown until the next layout is ready.
class FamilyTreeDrawing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The family tree belongs to the intestacy view model")

    // A tree is laid out and can be shown.
    Q_PROPERTY(bool ready READ ready NOTIFY layoutChanged)
    // Its natural size in points.
    Q_PROPERTY(qreal naturalWidth READ naturalWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal naturalHeight READ naturalHeight NOTIFY layoutChanged)
    // A layout is being made.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit FamilyTreeDrawing(QObject* parent = nullptr);
    ~FamilyTreeDrawing() override;

    // The tree to show; none when the outcome has no family to draw. The same tree again does
    // nothing.
    void setTree(std::optional<FamilyTree> tree);
    const std::optional<FamilyTree>& tree() const { return wanted_; }

    // The last layout made for the tree wanted; null before the first, for no tree, or when
    // Graphviz could not lay it out. Released on a worker thread by its last holder.
    std::shared_ptr<const FamilyTreeLayout> layout() const { return layout_; }
    bool ready() const { return layout_ != nullptr; }
    qreal naturalWidth() const;
    qreal naturalHeight() const;
    bool busy() const { return running_.has_value(); }

signals:
    void layoutChanged();
    void busyChanged();

private:
    void start();
    void finished();
    void publish(std::shared_ptr<const FamilyTreeLayout> layout);

    std::optional<FamilyTree> wanted_;
    std::uint64_t generation_ = 0;
    // The generation of the layout being made, if one is.
    std::optional<std::uint64_t> running_;
    std::shared_ptr<const FamilyTreeLayout> layout_;
    QFutureWatcher<std::shared_ptr<const FamilyTreeLayout>>* watcher_ = nullptr;
};

// The one thread on which the screens lay out, draw and release family trees, one after another
// in the order asked: Graphviz serialises them anyway.
QThreadPool* familyTreeThread();

// A layout owned by a shared pointer whose last holder hands it to familyTreeThread() to release:
// releasing takes Graphviz's process-wide lock, which a layout being made there may hold.
std::shared_ptr<const FamilyTreeLayout> sharedLayout(std::unique_ptr<FamilyTreeLayout> layout);

}  // namespace corvane::ui
