import QtQuick

// A ribbon banner with a title.
Item {
    id: heading
    property string text: ""
    property color color: Theme.orange
    property int fontSize: 28

    width: Math.max(220, title.implicitWidth + 80)
    height: 52
    Accessible.role: Accessible.Heading
    Accessible.name: text

    Rectangle { // ribbon tails
        x: -14; y: 12; width: 40; height: parent.height - 6; radius: 6
        color: Qt.darker(heading.color, 1.3)
    }
    Rectangle {
        x: parent.width - 26; y: 12; width: 40; height: parent.height - 6; radius: 6
        color: Qt.darker(heading.color, 1.3)
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: heading.color
        border.color: "white"
        border.width: 3
    }
    KidText {
        id: title
        anchors.centerIn: parent
        text: heading.text
        color: "white"
        font.pixelSize: heading.fontSize
        style: Text.Raised
        styleColor: Qt.darker(heading.color, 1.5)
    }
}
