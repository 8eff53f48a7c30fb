import QtQuick

// The icon of a full-screen switch, drawn in white over its parent: four
// corners pointing out (`expand`, to full screen) or a small window.
Item {
    id: icon
    property bool expand: true

    anchors.fill: parent

    Repeater {
        model: icon.expand ? 4 : 0
        Item {
            readonly property real s: icon.width * 0.2
            readonly property real t: Math.max(3, icon.width * 0.08)
            readonly property bool atRight: index % 2 === 1
            readonly property bool atBottom: index >= 2
            readonly property real inset: icon.width * 0.24
            x: atRight ? icon.width - inset - s : inset
            y: atBottom ? icon.height - inset - s : inset
            width: s; height: s
            Rectangle { x: 0; y: parent.atBottom ? parent.height - parent.t : 0; width: parent.width; height: parent.t; radius: parent.t / 2; color: "white" }
            Rectangle { x: parent.atRight ? parent.width - parent.t : 0; y: 0; width: parent.t; height: parent.height; radius: parent.t / 2; color: "white" }
        }
    }
    Rectangle {
        visible: !icon.expand
        anchors.centerIn: parent
        width: parent.width * 0.5
        height: parent.height * 0.4
        radius: 3
        color: "transparent"
        border.color: "white"
        border.width: Math.max(3, icon.width * 0.07)
        Rectangle { width: parent.width; height: parent.height * 0.3; radius: 3; color: "white" }
    }
}
