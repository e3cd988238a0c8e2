// The family tree in the intestacy results: laid out in the background after each recompute,
// the latest family winning over a burst of edits, and drawn for the screen at the zoom asked.
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>

#include "data/DataBundle.hpp"
#include "domain/Calendar.hpp"
#include "tree/FamilyTreeLayout.hpp"
#include "ui/FamilyTreeDrawing.hpp"
#include "ui/FamilyTreeView.hpp"
#include "ui/IntestacyViewModel.hpp"

using corvane::IssueLine;
using corvane::OtherParentRef;
using corvane::PersonID;
using corvane::ui::FamilyTreeDrawing;
using corvane::ui::FamilyTreeView;
using corvane::ui::IntestacyViewModel;

namespace {

std::unique_ptr<IntestacyViewModel> viewModel() {
    IntestacyViewModel::Options options;
    options.bundle = corvane::DataBundle(CORVANE_TEST_BUNDLE_DIR);
    options.clock = [] { return corvane::instantFromUTCDate(2025, 9, 1); };
    options.refresh = false;
    return std::make_unique<IntestacyViewModel>(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{}, options);
}

// Children of another relationship, named in the registry.
void enterChildren(IntestacyViewModel& vm, const std::vector<std::string>& names) {
    std::vector<IssueLine> issue;
    for (const auto& name : names) {
        const PersonID id = PersonID::generate();
        vm.personRegistry()->setName(id, name);
        issue.push_back(IssueLine::alive(id, OtherParentRef::other()));
    }
    vm.setIssue(issue);
    vm.recompute();
}

// The drawing's layout once no layout is being made.
bool settled(FamilyTreeDrawing& drawing) {
    return QTest::qWaitFor([&] { return !drawing.busy(); }, 10000);
}

bool drawn(const FamilyTreeDrawing& drawing, const std::string& text) {
    const auto layout = drawing.layout();
    return layout != nullptr && layout->svg().find(text) != std::string::npos;
}

}  // namespace

class FamilyTreeDrawingTests : public QObject {
    Q_OBJECT

private slots:
    // Each recompute lays out the family it computed for: a new child is a new tree with the
    // shares halved, names from the registry; an outcome without a distribution has no tree.
    void theTreeFollowsEachRecompute() {
        auto vm = viewModel();
        FamilyTreeDrawing& drawing = *vm->familyTree();
        QVERIFY(!drawing.ready());
        vm->setEstateText("100,000");
        enterChildren(*vm, {"Alice Nguyen"});
        QVERIFY(drawing.busy());
        QVERIFY(!drawing.ready());
        QVERIFY(settled(drawing));
        QVERIFY(drawing.ready());
        QVERIFY(drawn(drawing, "Alice Nguyen"));
        QVERIFY(drawn(drawing, "$100,000.00"));
        const qreal oneChild = drawing.naturalWidth();

        QSignalSpy changed(&drawing, &FamilyTreeDrawing::layoutChanged);
        enterChildren(*vm, {"Alice Nguyen", "Ben Nguyen"});
        QVERIFY(settled(drawing));
        QCOMPARE(changed.count(), 1);
        QVERIFY(drawn(drawing, "Ben Nguyen"));
        QVERIFY(drawn(drawing, "$50,000.00"));
        QVERIFY(!drawn(drawing, "$100,000.00 (s"));
        QVERIFY(drawing.naturalWidth() > oneChild);

        // The same family again lays nothing out.
        vm->recompute();
        QVERIFY(!drawing.busy());
        QCOMPARE(changed.count(), 1);

        // A refusal: no tree, at once.
        vm->setIndigenousDistributionIndex(2);
        QVERIFY(vm->hasResult());
        QVERIFY(!drawing.ready());
        QCOMPARE(changed.count(), 2);
    }

    // Typing an estate digit by digit recomputes on every digit; the layouts asked for meanwhile
    // are dropped, and only the family of the last figure is shown.
    void aBurstOfEditsShowsOnlyTheLatest() {
        auto vm = viewModel();
        FamilyTreeDrawing& drawing = *vm->familyTree();
        QSignalSpy changed(&drawing, &FamilyTreeDrawing::layoutChanged);
        enterChildren(*vm, {"Alice Nguyen", "Ben Nguyen"});
        const QString typed = QStringLiteral("123456");
        for (qsizetype length = 1; length <= typed.size(); ++length) vm->setEstateText(typed.left(length));
        QCOMPARE(vm->estateText(), QStringLiteral("123,456"));
        QVERIFY(settled(drawing));
        QCOMPARE(changed.count(), 1);
        QVERIFY(drawn(drawing, "$61,728.00"));

        // A burst after the first layout: the first edit's layout, finished after the last edit,
        // is never shown.
        changed.clear();
        vm->setEstateText("200,000");
        vm->setEstateText("300,000");
        vm->setEstateText("400,000");
        QVERIFY(settled(drawing));
        QCOMPARE(changed.count(), 1);
        QVERIFY(drawn(drawing, "$400,000.00"));
    }

    // The view draws the layout at its scale for the screen's pixels; a new scale or a new
    // family is drawn again, the latest of several winning.
    void theViewDrawsTheLatestAtItsScale() {
        auto vm = viewModel();
        FamilyTreeDrawing& drawing = *vm->familyTree();
        vm->setEstateText("100,000");
        enterChildren(*vm, {"Alice Nguyen"});
        QVERIFY(settled(drawing));

        QQuickWindow window;
        window.resize(400, 300);
        FamilyTreeView view(window.contentItem());
        QSignalSpy pictures(&view, &FamilyTreeView::pictureChanged);
        view.setDrawing(&drawing);
        QCOMPARE(view.implicitWidth(), drawing.naturalWidth());
        QTRY_VERIFY_WITH_TIMEOUT(view.ready(), 10000);
        const qreal dpr = window.effectiveDevicePixelRatio();
        QVERIFY(qAbs(view.picture().width() - drawing.naturalWidth() * dpr) <= 1);

        pictures.clear();
        for (const qreal scale : {1.2, 1.4, 1.6, 1.8, 2.0}) view.setPixelsPerPoint(scale);
        QCOMPARE(view.implicitWidth(), 2 * drawing.naturalWidth());
        QTRY_COMPARE_WITH_TIMEOUT(view.pictureScale(), 2 * dpr, 10000);
        QVERIFY(qAbs(view.picture().width() - 2 * drawing.naturalWidth() * dpr) <= 1);
        QCOMPARE(pictures.count(), 1);

        const QImage before = view.picture();
        enterChildren(*vm, {"Alice Nguyen", "Ben Nguyen"});
        QVERIFY(settled(drawing));
        QCOMPARE(view.implicitWidth(), 2 * drawing.naturalWidth());
        QTRY_VERIFY_WITH_TIMEOUT(view.picture().width() != before.width(), 10000);

        vm->setEstateText("");
        QVERIFY(!view.ready());
        QCOMPARE(view.implicitWidth(), 0.0);
    }
};

QTEST_MAIN(FamilyTreeDrawingTests)
#include "FamilyTreeDrawingTests.moc"
