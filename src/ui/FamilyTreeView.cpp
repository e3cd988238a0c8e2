/*
 * Shows a FamilyTreeDrawing's current layout as an image that is drawn on a worker thread and then
 * uploaded as a scene-graph texture. refresh() turns the layout and the scale (pixelsPerPoint
 * times the window's device pixel ratio) into a Request. Only one request runs at a time, in
 * running_, and only the latest request asked for meanwhile is kept, in waiting_. finished()
 * either starts the waiting request or takes the new picture, marks the texture dirty and
 * schedules a repaint, and updatePaintNode() then uploads it. Changes to the drawing, the zoom,
 * the scene or the pixel ratio all lead back to refresh().
 */
#include "ui/FamilyTreeView.hpp"

#include <QFutureWatcher>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

#include "tree/FamilyTreeLayout.hpp"

namespace corvane::ui {

// The watcher is parented to the item, so it is deleted with it, and its finished signal brings
// the worker's result back to the item's thread.
FamilyTreeView::FamilyTreeView(QQuickItem* parent) : QQuickItem(parent), watcher_(new QFutureWatcher<Picture>(this)) {
    // Without this flag Qt Quick never calls updatePaintNode().
    setFlag(ItemHasContents);
    connect(watcher_, &QFutureWatcherBase::finished, this, &FamilyTreeView::finished);
}

FamilyTreeView::~FamilyTreeView() = default;

void FamilyTreeView::setDrawing(FamilyTreeDrawing* drawing) {
    if (drawing == drawing_) return;
    // Drops every connection from the old drawing, so its layout changes no longer refresh this
    // view.
    if (drawing_) disconnect(drawing_, nullptr, this, nullptr);
    drawing_ = drawing;
    if (drawing_) {
        connect(drawing_, &FamilyTreeDrawing::layoutChanged, this, [this] {
            updateImplicitSize();
            refresh();
        });
    }
    emit drawingChanged();
    updateImplicitSize();
    refresh();
}

void FamilyTreeView::setPixelsPerPoint(qreal pixelsPerPoint) {
    // The negated test also rejects NaN, along with zero and negative scales.
    if (!(pixelsPerPoint > 0) || qFuzzyCompare(pixelsPerPoint, pixelsPerPoint_)) return;
    pixelsPerPoint_ = pixelsPerPoint;
    emit pixelsPerPointChanged();
    updateImplicitSize();
    refresh();
}

void FamilyTreeView::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // A new window or a new ratio changes the device pixels per point, which is part of the
    // request.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) refresh();
}

qreal FamilyTreeView::devicePixelRatio() const {
    return window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
}

void FamilyTreeView::updateImplicitSize() {
    // Until a layout is ready the item's implicit size is 0 by 0; for example, a natural width of
    // 400 points at 1.5 pixels per point gives 600.
    const bool shown = drawing_ && drawing_->ready();
    setImplicitSize(shown ? drawing_->naturalWidth() * pixelsPerPoint_ : 0,
                    shown ? drawing_->naturalHeight() * pixelsPerPoint_ : 0);
}

void FamilyTreeView::refresh() {
    const auto layout = drawing_ ? drawing_->layout() : nullptr;
    if (layout == nullptr) {
        // Nothing to show: at once; a picture being drawn is dropped when it is done.
        waiting_.reset();
        // Forgets the shown request, so that the same layout coming back later is not skipped by
        // the wanted == shown_ test.
        shown_ = {};
        if (!picture_.isNull()) {
            picture_ = {};
            textureDirty_ = true;
            emit pictureChanged();
            update();
        }
        return;
    }
    // For example, 1.5 pixels per point on a window whose ratio is 2 gives scale 3. Requests
    // compare the layout by pointer and the scale exactly.
    Request wanted{layout, pixelsPerPoint_ * devicePixelRatio()};
    if (running_) {
        // The latest request waits for the one being drawn, replacing any other waiting.
        waiting_ = wanted == *running_ ? std::nullopt : std::optional(std::move(wanted));
        return;
    }
    // The picture on screen already matches, so nothing is drawn.
    if (wanted == shown_) return;
    start(std::move(wanted));
}

void FamilyTreeView::start(Request request) {
    running_ = request;
    // The lambda holds its own copy of the request, so the shared layout stays alive while it is
    // drawn even if the drawing moves on to another one.
    watcher_->setFuture(QtConcurrent::run(familyTreeThread(), [request = std::move(request)]() -> Picture {
        try {
            const auto drawn = request.layout->image(request.scale);
            // This QImage only wraps drawn's pixel buffer; copy() gives the returned image its own
            // pixels before drawn is destroyed.
            QImage image(reinterpret_cast<const uchar*>(drawn.pixels.data()), drawn.width, drawn.height, drawn.stride,
                         QImage::Format_ARGB32_Premultiplied);
            return {image.copy(), request};
        } catch (const FamilyTreeLayoutError&) {
            // A failed drawing yields a null image, so the view shows nothing and ready becomes
            // false.
            return {QImage(), request};
        }
    }));
}

void FamilyTreeView::finished() {
    Picture drawn = watcher_->result();
    running_.reset();
    // A picture of a layout or scale no longer wanted is not shown: the latest is drawn instead.
    if (waiting_) {
        Request next = std::move(*waiting_);
        waiting_.reset();
        start(std::move(next));
        return;
    }
    const auto layout = drawing_ ? drawing_->layout() : nullptr;
    // Drops a picture whose layout is no longer the drawing's, for example when the drawing was
    // cleared while that picture was being drawn.
    if (layout == nullptr || drawn.request.layout != layout) return;
    shown_ = drawn.request;
    picture_ = std::move(drawn.image);
    pictureScale_ = shown_.scale;
    textureDirty_ = true;
    emit pictureChanged();
    update();
}

QSGNode* FamilyTreeView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    // Returning nullptr removes the node. The dirty flag makes the next node take a fresh texture.
    if (picture_.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        textureDirty_ = true;
        return nullptr;
    }
    if (node == nullptr) {
        node = window()->createImageNode();
        // The node owns the textures it is given, so they are freed with it.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        textureDirty_ = true;
    }
    if (textureDirty_) {
        // A texture is uploaded only for a new picture or a new node, not on every repaint.
        node->setTexture(window()->createTextureFromImage(picture_));
        textureDirty_ = false;
    }
    // The texture is stretched over the item, so after a resize or zoom the old picture fills the
    // new size until the next picture arrives.
    node->setRect(boundingRect());
    return node;
}

}  // namespace corvane::ui
