import QtQuick

// A rounded speech bubble whose tail points from `tailSide` ("left", "top",
// "bottom") at `tailAt` (distance along that side).
Item {
    id: bubble
    property color color: "white"
    property color borderColor: Theme.panelEdge
    property real borderWidth: 3
    property real radius: 20
    property string tailSide: "left"
    property real tailAt: 40
    property real tailSize: 22
    default property alias content: inner.data

    Box {
        x: 0; y: 5
        width: parent.width; height: parent.height
        radius: bubble.radius
        color: Theme.shadow
    }
    // The tail: a turned square under the bubble, half outside the edge; then
    // a patch of the bubble's colour over the edge line where it joins.
    Rectangle {
        width: bubble.tailSize
        height: width
        rotation: 45
        color: bubble.color
        border.color: bubble.borderColor
        border.width: bubble.borderWidth
        x: bubble.tailSide === "left" ? -width / 2 : bubble.tailAt - width / 2
        y: bubble.tailSide === "left" ? bubble.tailAt - height / 2
         : bubble.tailSide === "top" ? -height / 2 : bubble.height - height / 2
    }
    Box {
        anchors.fill: parent
        radius: bubble.radius
        color: bubble.color
        borderColor: bubble.borderColor
        borderWidth: bubble.borderWidth
    }
    Rectangle {
        readonly property bool side: bubble.tailSide === "left"
        width: side ? bubble.borderWidth + 2 : bubble.tailSize
        height: side ? bubble.tailSize : bubble.borderWidth + 2
        color: bubble.color
        x: side ? 0 : bubble.tailAt - width / 2
        y: side ? bubble.tailAt - height / 2
         : bubble.tailSide === "top" ? 0 : bubble.height - height
    }
    Item {
        id: inner
        anchors.fill: parent
    }
}
