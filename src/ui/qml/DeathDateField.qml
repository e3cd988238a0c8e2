import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The date of death: the day, abbreviated month and year on a rounded background; a click opens
// a month calendar to choose another day.
Button {
    id: field

    required property date date
    signal picked(date day)

    text: field.date.toLocaleDateString(Qt.locale(), "d MMM yyyy")
    font.pixelSize: Theme.callout
    font.family: Theme.monospaceDigitsFamily
    Accessible.name: qsTr("Date of death")
    onClicked: calendar.open()

    Popup {
        id: calendar
        objectName: "deathDateCalendar"
        y: field.height + 4
        padding: 10
        property int month: field.date.getMonth()
        property int year: field.date.getFullYear()
        onAboutToShow: {
            month = field.date.getMonth()
            year = field.date.getFullYear()
        }

        contentItem: ColumnLayout {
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
            DayOfWeekRow {
                Layout.fillWidth: true
                locale: grid.locale
            }
            MonthGrid {
                id: grid
                Layout.fillWidth: true
                month: calendar.month
                year: calendar.year
                locale: Qt.locale()
                delegate: Label {
                    required property var model
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: model.day
                    opacity: model.month === grid.month ? 1 : 0.35
                    font.weight: model.day === field.date.getDate() && model.month === field.date.getMonth()
                                 && model.year === field.date.getFullYear() ? Font.Bold : Font.Normal
                    color: model.day === field.date.getDate() && model.month === field.date.getMonth()
                           && model.year === field.date.getFullYear() ? Theme.accent : Theme.primary
                    // The day as a local date, whatever zone the grid's own dates are in.
                    TapHandler {
                        onTapped: {
                            field.picked(new Date(model.year, model.month, model.day))
                            calendar.close()
                        }
                    }
                }
            }
        }
    }
}
