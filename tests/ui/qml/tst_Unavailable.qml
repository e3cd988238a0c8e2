import QtQuick
import QtTest
import CorvaneUI

// Fee tables that cannot be loaded leave only the unavailable state.
TestCase {
    id: testCase
    name: "Unavailable"
    when: windowShown
    visible: true
    width: 600
    height: 500

    Component {
        id: rootComponent
        AppRoot {
            width: 600
            height: 500
        }
    }

    function test_brokenBundleShowsOnlyTheUnavailableState() {
        const shipped = AppSession.bundleDirectory
        AppSession.bundleDirectory = "/nonexistent/CorvaneCore_CorvaneData.bundle"
        const root = createTemporaryObject(rootComponent, testCase)
        AppSession.bundleDirectory = shipped
        compare(root.quoteViewModel, null)
        const view = findChild(root, "unavailableView")
        verify(view.visible)
        compare(root.shell, null)
        verify(findChild(root, "estateField") === null)
        verify(!root.exportAction.enabled)
        keySequence("Ctrl+E")
        compare(root.saveDialog, null)
    }
}
