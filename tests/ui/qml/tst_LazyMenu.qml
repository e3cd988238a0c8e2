import QtQuick
import QtQuick.Controls
import QtTest
import CorvaneUI

// A menu bar's menu makes its items when it first opens, once.
TestCase {
    id: testCase
    name: "LazyMenu"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: menuComponent
        LazyMenu {
            items: Component {
                QtObject {
                    property list<QtObject> items: [
                        MenuItem {
                            text: "First"
                        },
                        MenuSeparator {},
                        MenuItem {
                            text: "Last"
                        }
                    ]
                }
            }
        }
    }

    function test_itemsAreMadeOnceWhenTheMenuFirstOpens() {
        const menu = createTemporaryObject(menuComponent, testCase)
        compare(menu.count, 0)
        verify(!menu.filled)
        menu.open()
        tryVerify(() => menu.opened)
        compare(menu.count, 3)
        compare(menu.itemAt(0).text, "First")
        compare(menu.itemAt(2).text, "Last")
        tryVerify(() => menu.itemAt(2).y > menu.itemAt(0).y, 1000, "the items are laid out in the open menu")
        verify(menu.height > menu.itemAt(2).y)
        menu.close()
        tryVerify(() => !menu.opened)
        menu.open()
        tryVerify(() => menu.opened)
        compare(menu.count, 3, "opening again adds nothing")
    }
}
