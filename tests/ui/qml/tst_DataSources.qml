import QtQuick
import QtQuick.Controls
import QtTest
import CorvaneUI

// Help › Data Sources…: the state of the data files, and an RBA table imported through the
// dialog's own buttons and file dialog.
TestCase {
    id: testCase
    name: "DataSources"
    when: windowShown
    visible: true
    width: 760
    height: 680

    Component {
        id: dialogComponent
        DataSourcesDialog {
            width: 760
            height: 680
        }
    }

    Component {
        id: windowComponent
        Main {}
    }

    function test_theHelpMenuOpensTheDataSources() {
        const window = createTemporaryObject(windowComponent, testCase)
        window.show()
        tryVerify(() => window.active || window.visible)
        const help = window.menuBar.menuAt(2)
        mouseClick(window.menuBar.itemAt(2))
        tryVerify(() => help.opened)
        let entry = null
        for (let i = 0; i < help.count; ++i) {
            if (help.itemAt(i).text === "Data Sources…")
                entry = help.itemAt(i)
        }
        verify(entry !== null, "Help has Data Sources…")
        tryVerify(() => entry.y > help.itemAt(0).y && entry.height > 0, 2000, "the items are laid out")
        tryVerify(() => help.enter === null || !help.enter.running, 2000, "the menu has finished opening")
        mouseClick(entry)
        const loader = findChild(window.contentItem, "dataSourcesLoader")
        tryVerify(() => loader.item !== null && loader.item.dialog.opened, 3000, "the menu opens the dialog")
        verify(loader.item.viewModel.rows.length > 10)
        loader.item.dialog.close()
        window.close()
        // The test window is active again before the next test starts: its activation must not
        // arrive in the middle of another test's focus checks.
        testCase.Window.window.requestActivate()
        tryVerify(() => testCase.Window.active, 3000, "the test window is active again")
    }

    // Picks a table in the file dialog the button opened: its list of the fixtures folder, a click
    // on the file, then Open.
    function pickTable(host, name) {
        mouseClick(findChild(host.dialog.contentItem, "importTableButton"))
        tryVerify(() => host.fileDialog.visible, 2000, "the button opens the file dialog")
        let list = null
        tryVerify(() => {
                      list = findChild(testCase.Overlay.overlay, "fileDialogListView")
                      return list !== null && list.count > 0
                  }, 3000, "the dialog lists the folder")
        let file = null
        tryVerify(() => {
                      for (let i = 0; i < list.count; ++i) {
                          const d = findChild(list, "fileDialogDelegate" + i)
                          if (d && d.fileName === name)
                          file = d
                      }
                      return file !== null
                  }, 3000, name + " is listed")
        mouseClick(file)
        tryVerify(() => String(host.fileDialog.selectedFile).endsWith("/" + name), 2000,
                  String(host.fileDialog.selectedFile))
        host.fileDialog.accept()
        tryVerify(() => !host.fileDialog.visible)
    }

    function valueOf(host, label) {
        const rows = host.viewModel.rows
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].label === label)
                return rows[i].value
        }
        return ""
    }

    function test_importATableThroughTheDialog() {
        const host = createTemporaryObject(dialogComponent, testCase)
        host.fileDialog.currentFolder = Qt.url("file://" + testFixturesDir + "/rba")
        host.open()
        tryVerify(() => host.dialog.opened)
        compare(valueOf(host, "CPI series"), "shipped copy, dataVersion 2")
        verify(valueOf(host, "latest").startsWith("2026-Q2, published 29 July 2026"))
        const shown = findChild(host.dialog.contentItem, "statusRows")
        verify(shown.children.length > 10, "the rows are on screen")

        pickTable(host, "g1-to-2026-09.csv")

        tryVerify(() => host.viewModel.message.length > 0)
        verify(!host.viewModel.failed, host.viewModel.message)
        verify(host.viewModel.message.indexOf("added 2026-Q3") >= 0, host.viewModel.message)
        compare(valueOf(host, "CPI series"), "cached copy, dataVersion 3")
        verify(valueOf(host, "latest").startsWith("2026-Q3, published 30 October 2026 (release day unconfirmed"),
               valueOf(host, "latest"))

        // A table that ends before the file's newest quarter is refused; the cache stays as it was.
        pickTable(host, "g1-to-2026-06.csv")
        tryVerify(() => host.viewModel.failed, 2000, host.viewModel.message)
        verify(host.viewModel.message.indexOf("older than the file's newest, 2026-Q3") >= 0, host.viewModel.message)
        compare(valueOf(host, "CPI series"), "cached copy, dataVersion 3")
    }

    function test_refreshNowReportsItsOutcome() {
        const host = createTemporaryObject(dialogComponent, testCase)
        host.open()
        tryVerify(() => host.dialog.opened)
        mouseClick(findChild(host.dialog.contentItem, "refreshNowButton"))
        // The endpoint of the tests is one that may not be used: said at once, nothing blocks.
        tryVerify(() => host.viewModel.failed)
        verify(host.viewModel.message.startsWith("Not refreshed: CORVANE_DATA_ENDPOINT"), host.viewModel.message)
        verify(!host.viewModel.refreshing)
    }
}
