import QtQuick

// A picture to choose. `mark` shows the verdict: "" none, "right" or "wrong".
PictureFrame {
    id: card
    property int index: 0
    property string mark: ""
    property string command: ""   // optional command raised on click
    property string args: ""
    property string label: ""
    signal chosen(int index)

    objectName: command !== "" ? command : "choice" + index
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label !== "" ? label : "choice " + (index + 1)
    Accessible.description: mark === "right" ? "对" : mark === "wrong" ? "错" : ""
    Accessible.checkable: true
    Accessible.checked: mark !== ""
    Accessible.onPressAction: card.click()
    Keys.onPressed: function(event) {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return
        event.accepted = true
        if (!event.isAutoRepeat)
            card.click()
    }

    borderColor: mark === "right" ? Theme.green : mark === "wrong" ? Theme.red
                 : hover.containsMouse ? Theme.orange : "#ffd9a0"
    scale: hover.pressed ? 0.96 : (hover.containsMouse ? 1.03 : 1.0)
    Behavior on scale { NumberAnimation { duration: 90 } }

    function click() {
        if (!enabled)
            return
        chosen(index)
        if (command === "")
            return
        for (var p = card.parent; p; p = p.parent)
            if (p.isLudoraMovie) {
                p.command(command, args)
                return
            }
    }

    Rectangle {
        visible: card.mark !== ""
        width: parent.width * 0.3
        height: width
        radius: width / 2
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -width * 0.2
        color: card.mark === "right" ? Theme.green : Theme.red
        border.color: "white"
        border.width: 4
        KidText {
            anchors.centerIn: parent
            text: card.mark === "right" ? "✓" : "✗"
            color: "white"
            font.pixelSize: parent.width * 0.6
        }
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: card.click()
    }
    FocusRing {
        radius: card.radius
        visible: card.activeFocus
    }
}
