import QtQuick

// The board a lesson window's lesson stage sits on: a thick framed card around
// the lesson rectangle (design units), and a tab at the left edge where the
// list of lessons opens.
Item {
    id: board
    property rect lesson: Qt.rect(58, 98, 466, 340)
    property color frameColor: Theme.orange
    property bool listTab: true
    anchors.fill: parent

    Box {
        x: board.lesson.x - 12; y: board.lesson.y - 12
        width: board.lesson.width + 24; height: board.lesson.height + 24
        radius: 20
        color: board.frameColor
        borderColor: Qt.darker(board.frameColor, 1.25)
        borderWidth: 4
    }
    Rectangle {
        x: board.lesson.x; y: board.lesson.y
        width: board.lesson.width; height: board.lesson.height
        color: Theme.panel
    }

    // Where the list of lessons opens.
    Box {
        visible: board.listTab
        x: -14; y: 150
        width: 36; height: 180
        radius: 14
        color: "#555555"
        opacity: 0.85
        Column {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 7
            spacing: 0
            Repeater {
                model: ["目", "录", "▸"]
                KidText {
                    text: modelData
                    color: "white"
                    font.pixelSize: Theme.small
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
