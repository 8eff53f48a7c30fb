import QtQuick

// A labelled number, e.g. "答对 3".
Rectangle {
    id: counter
    property string label: ""
    property string value: "0"
    property color accent: Theme.blue

    width: 110
    height: 40
    radius: height / 2
    color: "white"
    border.color: accent
    border.width: 3
    Accessible.role: Accessible.StaticText
    Accessible.name: label + " " + value

    Row {
        anchors.centerIn: parent
        spacing: 6
        KidText {
            text: counter.label
            font.pixelSize: counter.height * 0.42
            color: counter.accent
            anchors.verticalCenter: parent.verticalCenter
        }
        KidText {
            text: counter.value
            font.pixelSize: counter.height * 0.55
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
