import QtQuick

// A rounded rectangle that stays whole when the stage is scaled. The software
// renderer paints a rounded Rectangle in pieces (corners, edges, middle) that
// can leave a hairline gap between them at some scales; plain rectangles of the
// same colours under the joins fill that gap.
Item {
    id: box
    property color color: "white"
    property color borderColor: "transparent"
    property real borderWidth: 0
    property real radius: 0
    property alias gradient: face.gradient

    readonly property real join: Math.min(radius, width / 2, height / 2) * 0.9
    readonly property real edge: borderWidth > 0 && borderColor.a > 0 ? borderWidth : 0
    // Only opaque colours are backed: a see-through one would show the overlap.
    readonly property bool backBorder: radius > 0 && edge > 0 && borderColor.a >= 1
    readonly property bool backFill: radius > 0 && color.a >= 1

    Repeater {
        model: box.backBorder ? 4 : 0
        Rectangle {
            readonly property bool across: index >= 2
            x: across ? box.join : (index === 0 ? 0 : box.width - box.edge)
            y: across ? (index === 2 ? 0 : box.height - box.edge) : box.join
            width: across ? Math.max(0, box.width - 2 * box.join) : box.edge
            height: across ? box.edge : Math.max(0, box.height - 2 * box.join)
            color: box.borderColor
        }
    }
    Repeater {
        model: box.backFill ? 2 : 0
        Rectangle {
            readonly property real side: Math.max(box.edge, box.join)
            x: index === 0 ? box.edge : side
            y: index === 0 ? side : box.edge
            width: Math.max(0, box.width - 2 * x)
            height: Math.max(0, box.height - 2 * y)
            color: box.color
        }
    }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: box.radius
        color: box.color
        border.color: box.borderColor
        border.width: box.borderWidth
    }
}
