import QtQuick

// A rounded rectangle that stays whole when the stage is scaled. The software
// renderer paints a rounded Rectangle in pieces (corners, edges, middle) that
// can leave a hairline gap between them at some scales; plain rectangles of the
// same colours under the joins fill that gap. Only opaque colours can be backed
// so: give a box an opaque fill (a tinted white rather than a see-through one).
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

    // Plain children, not repeaters: a box is in every door and card, and a
    // repeater's delegates cost many times what a rectangle costs to make.
    Rectangle { // left
        visible: box.backBorder
        x: 0; y: box.join
        width: box.edge; height: Math.max(0, box.height - 2 * box.join)
        color: box.borderColor
    }
    Rectangle { // right
        visible: box.backBorder
        x: box.width - box.edge; y: box.join
        width: box.edge; height: Math.max(0, box.height - 2 * box.join)
        color: box.borderColor
    }
    Rectangle { // top
        visible: box.backBorder
        x: box.join; y: 0
        width: Math.max(0, box.width - 2 * box.join); height: box.edge
        color: box.borderColor
    }
    Rectangle { // bottom
        visible: box.backBorder
        x: box.join; y: box.height - box.edge
        width: Math.max(0, box.width - 2 * box.join); height: box.edge
        color: box.borderColor
    }
    Rectangle { // the fill, tall
        readonly property real side: Math.max(box.edge, box.join)
        visible: box.backFill
        x: box.edge; y: side
        width: Math.max(0, box.width - 2 * x); height: Math.max(0, box.height - 2 * y)
        color: box.color
    }
    Rectangle { // the fill, wide
        readonly property real side: Math.max(box.edge, box.join)
        visible: box.backFill
        x: side; y: box.edge
        width: Math.max(0, box.width - 2 * x); height: Math.max(0, box.height - 2 * y)
        color: box.color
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
