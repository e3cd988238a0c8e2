// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick

// An amount whose old figures fade and roll up out of the way while the new ones roll in, so a
// change of the quote never cuts hard from one figure to the next.
Item {
    id: amount

    property string text
    property font font
    property color color: Theme.primary
    property int duration: 350

    // The figures the amount settles on (what a reader sees once the transition is over).
    readonly property string displayedText: _showingA ? a.text : b.text

    property bool _showingA: true
    property bool _ready: false

    implicitWidth: _showingA ? a.implicitWidth : b.implicitWidth
    implicitHeight: a.implicitHeight
    baselineOffset: a.baselineOffset
    clip: false

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Component.onCompleted: {
        a.text = text
        _ready = true
    }
    onTextChanged: {
        if (!_ready)
            return
        if (_showingA) {
            b.text = text
        } else {
            a.text = text
        }
        _showingA = !_showingA
    }

    component Figure: Text {
        required property bool shown
        anchors.right: parent.right
        font: amount.font
        color: amount.color
        opacity: shown ? 1 : 0
        y: shown ? 0 : -height * 0.4
        Behavior on opacity {
            NumberAnimation {
                duration: amount.duration
                easing.type: Easing.OutCubic
            }
        }
        Behavior on y {
            NumberAnimation {
                duration: amount.duration
                easing.type: Easing.OutBack
                easing.overshoot: 0.6
            }
        }
    }

    Figure {
        id: a
        objectName: "amountFigureA"
        shown: amount._showingA
    }
    Figure {
        id: b
        objectName: "amountFigureB"
        shown: !amount._showingA
    }
}
