import QtQuick

// The sunny landscape most movies stand on: sky, sun, clouds and hills. It
// does not move, so an idle screen costs nothing to keep.
Item {
    id: sky
    anchors.fill: parent
    property color skyTop: Theme.skyHigh
    property color skyBottom: Theme.sky
    property color hills: Theme.grass
    property bool sun: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: sky.skyBottom }
            GradientStop { position: 1.0; color: sky.skyTop }
        }
    }
    Rectangle {
        visible: sky.sun
        x: parent.width - 120; y: -40
        width: 150; height: 150; radius: 75
        color: Theme.sun
        opacity: 0.9
    }
    Repeater {
        model: [[60, 40, 1.0], [300, 22, 0.8], [520, 60, 0.9]]
        Item {
            x: modelData[0]; y: modelData[1]
            scale: modelData[2]
            Box { x: 0; y: 14; width: 90; height: 30; radius: 15; color: "white" }
            Rectangle { x: 18; y: 0; width: 40; height: 40; radius: 20; color: "white" }
            Rectangle { x: 44; y: 6; width: 34; height: 34; radius: 17; color: "white" }
        }
    }
    Box {
        x: -120; y: parent.height - 90
        width: 520; height: 260; radius: 130
        color: Qt.darker(sky.hills, 1.08)
    }
    Box {
        x: 300; y: parent.height - 70
        width: 620; height: 260; radius: 130
        color: sky.hills
    }
}
