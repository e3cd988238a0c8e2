// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The date of death: typed ("15/06/2023", "15 Jun 2023", "2023-06-15") or picked from a month
// calendar. The field shows the day, abbreviated month and year; a typed day is taken when the
// field is left or Return is pressed, and text that is not a day stays for correcting, with the
// reason in `message`. The calendar button (or Alt+Down in the field) opens the calendar with the
// keyboard on the day chosen: the arrow keys move by a day or a week, Page Up and Page Down by a
// month and with Shift by a year, Space or Enter picks a day, Escape closes it. It offers no
// day after `latest`.
RowLayout {
    id: field

    required property IntestacyViewModel viewModel
    // Qt 6.4's linter has no type description of QDate, which QML reads as a date.
    readonly property date date: viewModel.deathDay // qmllint disable type
    readonly property date latest: viewModel.today // qmllint disable type
    readonly property alias textField: input
    readonly property alias calendarButton: calendarButton
    readonly property string shown: field.date.toLocaleDateString(Qt.locale(), "d MMM yyyy")
    // What to say under the field: why a typed text was not taken, or the date's own problem.
    readonly property string message: viewModel.deathDayTextError !== "" ? viewModel.deathDayTextError
                                                                           : viewModel.deathDateMessage

    spacing: Theme.spacingTight

    TextField {
        id: input
        objectName: "deathDateField"
        text: field.shown
        implicitWidth: Math.max(contentWidth + leftPadding + rightPadding, 130)
        font.pixelSize: Theme.callout
        font.family: Theme.monospaceDigitsFamily
        selectByMouse: true
        Accessible.name: qsTr("Date of death")
        Accessible.description: qsTr("Type a date such as 15/06/2023, or choose one from the calendar")
        onEditingFinished: {
            if (text === field.shown)
                return
            if (field.viewModel.enterDeathDay(text))
                text = Qt.binding(() => field.shown)
        }
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Down && (event.modifiers & Qt.AltModifier)) {
                calendar.fromKeyboard = true
                calendar.opener = input
                calendar.open()
                event.accepted = true
            }
        }
    }
    Button {
        id: calendarButton
        objectName: "deathDateButton"
        icon.source: "icons/calendar.svg"
        implicitWidth: implicitHeight + Theme.spacingMedium
        Accessible.name: qsTr("Choose date of death")
        onClicked: {
            calendar.fromKeyboard = calendarButton.visualFocus
            calendar.opener = calendarButton
            calendar.open()
        }
    }

    Popup {
        id: calendar
        objectName: "deathDateCalendar"
        y: input.height + Theme.spacingTight
        padding: Theme.spacingRegular
        focus: true
        property int month: 0
        property int year: 2000
        // The calendar was opened from the keyboard: the day and then the control show the focus.
        property bool fromKeyboard: false
        // The control that opened the calendar, which has the focus back when it closes.
        property Item opener: calendarButton
        // The day the keyboard starts on: the day chosen, or the last day offered before it.
        readonly property date start: field.date > field.latest ? field.latest : field.date
        // The month shown is the last one offered.
        readonly property bool atLatestMonth: year > field.latest.getFullYear()
                                              || (year === field.latest.getFullYear()
                                                  && month >= field.latest.getMonth())
        onAboutToShow: {
            month = start.getMonth()
            year = start.getFullYear()
        }
        onOpened: dayButtons.itemAt(grid.firstColumn + start.getDate() - 1).forceActiveFocus(
                      fromKeyboard ? Qt.TabFocusReason : Qt.PopupFocusReason)
        // The pop-up may have handed the focus back already, as a pop-up does (which shows no focus).
        onClosed: {
            opener.forceActiveFocus()
            opener.focusReason = fromKeyboard ? Qt.TabFocusReason : Qt.PopupFocusReason
        }

        // Shows the month `months` after the one shown (before, for a negative count), never one
        // after the last day offered.
        function turn(months) {
            const target = new Date(year, month + months, 1)
            const last = new Date(field.latest.getFullYear(), field.latest.getMonth(), 1)
            const shown = target > last ? last : target
            month = shown.getMonth()
            year = shown.getFullYear()
        }

        // Moves the keyboard to the day `target`, turning the month when the day lies in another,
        // and stopping at the last day offered.
        function moveTo(target) {
            const day = target > field.latest ? field.latest : target
            month = day.getMonth()
            year = day.getFullYear()
            dayButtons.itemAt(grid.firstColumn + day.getDate() - 1).forceActiveFocus(Qt.TabFocusReason)
        }
        // The same day `months` months on, or the month's last day where it is shorter.
        function monthsFrom(from, months) {
            const last = new Date(year, month + months + 1, 0).getDate()
            return new Date(year, month + months, Math.min(from, last))
        }

        // The linter notes that the ids inside make this content built with the pop-up rather
        // than deferred; it is built on completion either way, so nothing is lost.
        contentItem: ColumnLayout { // qmllint disable deferred-property-id
            // The pop-up's name for a screen reader, on the item that stands for the pop-up (the
            // pop-up itself is not an item).
            Component.onCompleted: parent.Accessible.name = qsTr("Date of death")
            spacing: Theme.spacingSmall
            Label {
                text: qsTr("Date of death")
                font.pixelSize: Theme.caption
                font.weight: Font.DemiBold
                color: Theme.secondary
            }
            RowLayout {
                Layout.fillWidth: true
                ToolButton {
                    objectName: "previousYear"
                    text: "\u00ab"
                    Accessible.name: qsTr("Previous year")
                    onClicked: calendar.turn(-12)
                }
                ToolButton {
                    objectName: "previousMonth"
                    text: "\u2039"
                    Accessible.name: qsTr("Previous month")
                    onClicked: calendar.turn(-1)
                }
                Label {
                    objectName: "monthShown"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: new Date(calendar.year, calendar.month, 1).toLocaleDateString(Qt.locale(), "MMMM yyyy")
                    font.pixelSize: Theme.body
                    font.weight: Font.DemiBold
                }
                ToolButton {
                    objectName: "nextMonth"
                    text: "\u203a"
                    Accessible.name: qsTr("Next month")
                    enabled: !calendar.atLatestMonth
                    onClicked: calendar.turn(1)
                }
                ToolButton {
                    objectName: "nextYear"
                    text: "\u00bb"
                    Accessible.name: qsTr("Next year")
                    enabled: !calendar.atLatestMonth
                    onClicked: calendar.turn(12)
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
                        readonly property date value: new Date(calendar.year, calendar.month, day)
                        readonly property bool chosen: day === field.date.getDate() && calendar.month === field.date.getMonth()
                                                       && calendar.year === field.date.getFullYear()
                        objectName: "day"
                        width: 34
                        Accessible.name: day >= 1 ? value.toLocaleDateString(Qt.locale(), "d MMMM yyyy") : ""
                        enabled: day >= 1 && value <= field.latest
                        opacity: day < 1 ? 0 : enabled ? 1 : 0.35
                        text: day >= 1 ? String(day) : ""
                        font.pixelSize: Theme.callout
                        font.weight: chosen ? Font.Bold : Font.Normal
                        palette.buttonText: chosen ? Theme.accent : Theme.primary
                        Keys.onLeftPressed: calendar.moveTo(new Date(calendar.year, calendar.month, day - 1))
                        Keys.onRightPressed: calendar.moveTo(new Date(calendar.year, calendar.month, day + 1))
                        Keys.onUpPressed: calendar.moveTo(new Date(calendar.year, calendar.month, day - 7))
                        Keys.onDownPressed: calendar.moveTo(new Date(calendar.year, calendar.month, day + 7))
                        Keys.onPressed: event => {
                            if (event.key !== Qt.Key_PageUp && event.key !== Qt.Key_PageDown)
                                return
                            const months = (event.modifiers & Qt.ShiftModifier) ? 12 : 1
                            calendar.moveTo(calendar.monthsFrom(day, event.key === Qt.Key_PageUp ? -months : months))
                            event.accepted = true
                        }
                        onClicked: {
                            field.viewModel.deathDay = value
                            calendar.close()
                        }
                    }
                }
            }
        }
    }
}
