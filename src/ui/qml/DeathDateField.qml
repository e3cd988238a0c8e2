// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The date of death: the day, abbreviated month and year on a rounded background; a click (or
// Space) opens a month calendar to choose another day, with the keyboard on the day chosen: the
// arrow keys move by a day or a week (into the month before or after), as Tab does through the
// days, Space or Enter picks one, Escape closes the calendar.
Button {
    id: field

    required property date date
    signal picked(date day)

    text: field.date.toLocaleDateString(Qt.locale(), "d MMM yyyy")
    font.pixelSize: Theme.callout
    font.family: Theme.monospaceDigitsFamily
    Accessible.name: qsTr("Date of death: %1").arg(field.date.toLocaleDateString(Qt.locale(), "d MMMM yyyy"))
    onClicked: calendar.open()

    Popup {
        id: calendar
        objectName: "deathDateCalendar"
        y: field.height + 4
        padding: 10
        focus: true
        property int month: field.date.getMonth()
        property int year: field.date.getFullYear()
        // The calendar was opened from the keyboard: the day and then the field show the focus.
        property bool fromKeyboard: false
        onAboutToShow: {
            month = field.date.getMonth()
            year = field.date.getFullYear()
            fromKeyboard = field.visualFocus
        }
        // The keyboard starts on the day chosen.
        onOpened: dayButtons.itemAt(grid.firstColumn + field.date.getDate() - 1).forceActiveFocus(
                      fromKeyboard ? Qt.TabFocusReason : Qt.PopupFocusReason)
        // The pop-up may have handed the focus back already, as a pop-up does (which shows no focus).
        onClosed: {
            field.forceActiveFocus()
            field.focusReason = fromKeyboard ? Qt.TabFocusReason : Qt.PopupFocusReason
        }

        // Moves the keyboard from the day `from` of the month shown by `days` days, turning the
        // month when the day lies in another.
        function moveFrom(from, days) {
            const target = new Date(year, month, from + days)
            month = target.getMonth()
            year = target.getFullYear()
            dayButtons.itemAt(grid.firstColumn + target.getDate() - 1).forceActiveFocus(Qt.TabFocusReason)
        }

        // The linter notes that the ids inside make this content built with the pop-up rather
        // than deferred; it is built on completion either way, so nothing is lost.
        contentItem: ColumnLayout { // qmllint disable deferred-property-id
            // The pop-up's name for a screen reader, on the item that stands for the pop-up (the
            // pop-up itself is not an item).
            Component.onCompleted: parent.Accessible.name = qsTr("Date of death")
            spacing: 6
            Label {
                text: qsTr("Date of death")
                font.pixelSize: Theme.caption
                font.weight: Font.DemiBold
                color: Theme.secondary
            }
            RowLayout {
                Layout.fillWidth: true
                ToolButton {
                    text: "\u2039"
                    Accessible.name: qsTr("Previous month")
                    onClicked: {
                        if (calendar.month === 0) {
                            calendar.month = 11
                            calendar.year -= 1
                        } else {
                            calendar.month -= 1
                        }
                    }
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: new Date(calendar.year, calendar.month, 1).toLocaleDateString(Qt.locale(), "MMMM yyyy")
                    font.pixelSize: Theme.body
                    font.weight: Font.DemiBold
                }
                ToolButton {
                    text: "\u203a"
                    Accessible.name: qsTr("Next month")
                    onClicked: {
                        if (calendar.month === 11) {
                            calendar.month = 0
                            calendar.year += 1
                        } else {
                            calendar.month += 1
                        }
                    }
                }
            }
            // The weekday names and the days of the month, Monday first, each day a button.
            Grid {
                id: grid
                objectName: "monthGrid"
                columns: 7
                readonly property int firstColumn: (new Date(calendar.year, calendar.month, 1).getDay() + 6) % 7
                readonly property int days: new Date(calendar.year, calendar.month + 1, 0).getDate()
                Repeater {
                    model: 7
                    delegate: Label {
                        required property int index
                        width: 34
                        horizontalAlignment: Text.AlignHCenter
                        text: Qt.locale().dayName((index + 1) % 7, Locale.ShortFormat)
                        font.pixelSize: Theme.caption
                        font.weight: Font.DemiBold
                        color: Theme.secondary
                    }
                }
                Repeater {
                    id: dayButtons
                    model: grid.firstColumn + grid.days
                    delegate: ToolButton {
                        required property int index
                        readonly property int day: index - grid.firstColumn + 1
                        readonly property bool chosen: day === field.date.getDate() && calendar.month === field.date.getMonth()
                                                       && calendar.year === field.date.getFullYear()
                        objectName: "day"
                        width: 34
                        Accessible.name: day >= 1 ? new Date(calendar.year, calendar.month, day).toLocaleDateString(
                                                        Qt.locale(), "d MMMM yyyy") : ""
                        enabled: day >= 1
                        opacity: day >= 1 ? 1 : 0
                        text: day >= 1 ? String(day) : ""
                        font.pixelSize: Theme.callout
                        font.weight: chosen ? Font.Bold : Font.Normal
                        palette.buttonText: chosen ? Theme.accent : Theme.primary
                        Keys.onLeftPressed: calendar.moveFrom(day, -1)
                        Keys.onRightPressed: calendar.moveFrom(day, 1)
                        Keys.onUpPressed: calendar.moveFrom(day, -7)
                        Keys.onDownPressed: calendar.moveFrom(day, 7)
                        onClicked: {
                            field.picked(new Date(calendar.year, calendar.month, day))
                            calendar.close()
                        }
                    }
                }
            }
        }
    }
}
