#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

namespace corvane::ui {

// Lays its children out left to right in rows that wrap at its width, as words in a paragraph
// (the rules are those of corvane::layoutFlow). Each child counts at its implicit size; a child
// whose `lineBreak` property is true starts a new row and takes no place; a hidden child and a
// child of size 0 x 0 (a Repeater, say) are left out. The implicit width is that of the text on one unbroken line; the
// implicit height is that of the rows at the current width.
class WrappingHStack : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(
        qreal horizontalSpacing READ horizontalSpacing WRITE setHorizontalSpacing NOTIFY horizontalSpacingChanged)
    Q_PROPERTY(qreal lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY lineSpacingChanged)
    // How many rows the children take at the current width (for tests and wrapping decisions).
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)

public:
    explicit WrappingHStack(QQuickItem* parent = nullptr);

    qreal horizontalSpacing() const { return horizontalSpacing_; }
    void setHorizontalSpacing(qreal spacing);
    qreal lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(qreal spacing);
    int rowCount() const { return rowCount_; }

signals:
    void horizontalSpacingChanged();
    void lineSpacingChanged();
    void rowCountChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void watch(QQuickItem* child);

    qreal horizontalSpacing_ = 0;
    qreal lineSpacing_ = 0;
    int rowCount_ = 0;
};

}  // namespace corvane::ui
