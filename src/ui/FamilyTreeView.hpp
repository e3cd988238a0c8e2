#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <cstdint>
#include <memory>
#include <optional>

#include "ui/FamilyTreeDrawing.hpp"

template <typename T>
class QFutureWatcher;

namespace corvane::ui {

// Shows a FamilyTreeDrawing at `pixelsPerPoint`: its implicit size is the tree's natural size at
// that scale, and the picture is drawn for the screen's pixels on a worker thread, so it stays
// crisp at every zoom without holding up the user interface. Until a new picture is ready the
// last one is shown stretched to the new size.
class FamilyTreeView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(corvane::ui::FamilyTreeDrawing* drawing READ drawing WRITE setDrawing NOTIFY drawingChanged)
    Q_PROPERTY(qreal pixelsPerPoint READ pixelsPerPoint WRITE setPixelsPerPoint NOTIFY pixelsPerPointChanged)
    // A picture is shown.
    Q_PROPERTY(bool ready READ ready NOTIFY pictureChanged)
    // The scale, in device pixels to the point, of the picture shown; 0 without one.
    Q_PROPERTY(qreal pictureScale READ pictureScale NOTIFY pictureChanged)

public:
    explicit FamilyTreeView(QQuickItem* parent = nullptr);
    ~FamilyTreeView() override;

    FamilyTreeDrawing* drawing() const { return drawing_; }
    void setDrawing(FamilyTreeDrawing* drawing);
    qreal pixelsPerPoint() const { return pixelsPerPoint_; }
    void setPixelsPerPoint(qreal pixelsPerPoint);
    bool ready() const { return !picture_.isNull(); }
    qreal pictureScale() const { return ready() ? pictureScale_ : 0; }
    // The picture shown, in device pixels.
    QImage picture() const { return picture_; }

signals:
    void drawingChanged();
    void pixelsPerPointChanged();
    void pictureChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    struct Request {
        std::shared_ptr<const FamilyTreeLayout> layout;
        qreal scale = 0;
        friend bool operator==(const Request&, const Request&) = default;
    };
    struct Picture {
        QImage image;
        Request request;
    };
    // The picture the current layout, scale and screen call for; drawn when it is not the one
    // shown or being drawn.
    void refresh();
    void start(Request request);
    void finished();
    void updateImplicitSize();
    qreal devicePixelRatio() const;

    QPointer<FamilyTreeDrawing> drawing_;
    qreal pixelsPerPoint_ = 1;
    QImage picture_;
    qreal pictureScale_ = 0;
    Request shown_;
    std::optional<Request> running_;
    std::optional<Request> waiting_;
    bool textureDirty_ = false;
    QFutureWatcher<Picture>* watcher_ = nullptr;
};

}  // namespace corvane::ui
