import QtQuick

// A thing to count: an emoji that pops in when `shown`; a ring marks one
// left over (`ringed`).
Item {
    id: thing
    property string code: ""
    property int size: 60
    property bool shown: false
    property bool ringed: false

    width: size; height: size
    scale: shown ? 1 : 0
    Behavior on scale { NumberAnimation { duration: 240; easing.type: Easing.OutBack } }

    Rectangle {
        anchors.centerIn: parent
        width: thing.size + 16; height: width
        radius: width / 2
        color: "#ffe08a"
        border.color: Theme.orange
        border.width: 4
        visible: thing.ringed
    }
    Emoji {
        anchors.fill: parent
        code: thing.code
    }
}
