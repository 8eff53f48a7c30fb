import QtQuick

// The red round button that leaves a screen. Every screen has one in the same
// place (top right), so a child always knows the way back.
RoundButton {
    id: close
    color: Theme.exit
    text: "返回"
    z: 100
    // Escape presses it.
    readonly property bool isBackButton: true

    Repeater {
        model: [45, -45]
        Rectangle {
            anchors.centerIn: parent
            width: close.diameter * 0.46
            height: Math.max(4, close.diameter * 0.12)
            radius: height / 2
            color: "white"
            rotation: modelData
        }
    }
}
