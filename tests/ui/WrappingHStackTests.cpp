// The flow layout item: children at their implicit sizes, in rows that wrap at its width.
#include <QQuickItem>
#include <QTest>

#include <memory>
#include <vector>

#include "ui/WrappingHStack.hpp"

using corvane::ui::WrappingHStack;

namespace {

// Lays out at once instead of before the next frame.
struct Stack : WrappingHStack {
    using WrappingHStack::updatePolish;
};

struct Piece {
    qreal width;
    qreal height;
    bool lineBreak = false;
    bool visible = true;
};

// A stack of plain items of the given sizes, laid out at `width` (none: unlimited).
struct Fixture {
    std::unique_ptr<Stack> stack = std::make_unique<Stack>();
    std::vector<QQuickItem*> children;

    Fixture(std::initializer_list<Piece> pieces, qreal horizontal, qreal line) {
        stack->setHorizontalSpacing(horizontal);
        stack->setLineSpacing(line);
        for (const Piece& p : pieces) {
            auto* child = new QQuickItem(stack.get());
            child->setImplicitWidth(p.width);
            child->setImplicitHeight(p.height);
            if (p.lineBreak) child->setProperty("lineBreak", true);
            child->setVisible(p.visible);
            children.push_back(child);
        }
    }
    void layOut(std::optional<qreal> width = std::nullopt) {
        if (width) stack->setWidth(*width);
        stack->updatePolish();
    }
    QPointF at(std::size_t i) const { return children[i]->position(); }
};

}  // namespace

class WrappingHStackTests : public QObject {
    Q_OBJECT

private slots:
    void wordsWrapAtTheWidthAndAlignToTheBottomOfTheirRow() {
        Fixture f({{40, 10}, {30, 14}, {50, 10}, {20, 10}}, 5, 2);
        f.layOut(100);
        // Row 1: 40 + 5 + 30 = 75; the third would need 130.
        QCOMPARE(f.at(0), QPointF(0, 4));  // 14-high row, bottom-aligned
        QCOMPARE(f.at(1), QPointF(45, 0));
        QCOMPARE(f.at(2), QPointF(0, 16));  // 14 + 2
        QCOMPARE(f.at(3), QPointF(55, 16));
        QCOMPARE(f.stack->implicitHeight(), 14 + 2 + 10);
        QCOMPARE(f.stack->implicitWidth(), 40 + 30 + 50 + 20 + 3 * 5);  // one unlimited row
        QCOMPARE(f.children[1]->size(), QSizeF(30, 14));
    }

    void lineBreaksStartRowsAndTwoLeaveAnEmptyRow() {
        Fixture f({{40, 10}, {0, 0, true}, {0, 0, true}, {30, 10}}, 0, 2);
        f.layOut(500);
        QCOMPARE(f.at(0), QPointF(0, 0));
        // The empty row is 0 high: the text after it starts 2 x 2 below the first line.
        QCOMPARE(f.at(3), QPointF(0, 10 + 2 + 0 + 2));
        QCOMPARE(f.stack->implicitHeight(), 10 + 2 + 0 + 2 + 10);
        QCOMPARE(f.stack->rowCount(), 3);
    }

    void aWordWiderThanTheWidthStaysAloneAndOverflows() {
        Fixture f({{20, 10}, {150, 10}, {20, 10}}, 0, 2);
        f.layOut(100);
        QCOMPARE(f.at(0), QPointF(0, 0));
        QCOMPARE(f.at(1), QPointF(0, 12));
        QCOMPARE(f.at(2), QPointF(0, 24));
    }

    void hiddenAndEmptyChildrenTakeNoPlace() {
        Fixture f({{20, 10}, {30, 10, false, false}, {0, 0}, {25, 10}}, 4, 2);
        f.layOut(100);
        QCOMPARE(f.at(3), QPointF(24, 0));
        QCOMPARE(f.stack->implicitWidth(), 20 + 4 + 25);
    }

    void followsChangesOfWidth() {
        Fixture f({{40, 10}, {40, 10}}, 0, 0);
        f.layOut(100);
        QCOMPARE(f.at(1), QPointF(40, 0));
        f.layOut(60);
        QCOMPARE(f.at(1), QPointF(0, 10));
        QCOMPARE(f.stack->implicitHeight(), 20);
    }
};

QTEST_MAIN(WrappingHStackTests)
#include "WrappingHStackTests.moc"
