import QtQuick

// A big round arrow for paging: `direction` "left" or "right".
RoundButton {
    id: arrow
    property string direction: "right"
    color: Theme.orange
    showLabel: false

    Item {
        anchors.fill: parent
        rotation: arrow.direction === "left" ? 180 : 0
        Repeater {
            model: [45, -45]
            Rectangle {
                readonly property real len: arrow.diameter * 0.34
                width: len
                height: Math.max(4, arrow.diameter * 0.13)
                radius: height / 2
                color: "white"
                transformOrigin: Item.Right
                // apex a little right of the centre so the chevron looks centred
                x: parent.width / 2 + len * 0.38 - width + height * 0.35
                y: parent.height / 2 - height / 2
                rotation: modelData
            }
        }
    }
}
