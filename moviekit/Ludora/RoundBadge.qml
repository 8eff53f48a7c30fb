import QtQuick

// A round badge with a word on it ("大", "小") in the colour given.
Rectangle {
    property alias text: label.text

    width: 48; height: 48
    radius: 24
    border.color: "white"
    border.width: 3

    KidText {
        id: label
        anchors.centerIn: parent
        font.pixelSize: 28
        color: "white"
    }
}
