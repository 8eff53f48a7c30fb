import QtQuick

// A big coloured tile with an emoji on a white plate and its name: the doors of
// menus and hubs. Tall tiles put the name under the plate, wide ones beside it.
Pressable {
    id: tile
    property string subtitle: ""
    property string emoji: ""
    property color color: Theme.orange
    property int fontSize: Theme.label
    // Decode the picture off the UI thread: for tiles that enter with pop(),
    // hidden while their pictures load.
    property bool background: false
    readonly property bool wide: width > height * 1.6

    width: 130
    height: 120
    ringRadius: Math.min(width, height) * 0.2

    // Entrance: the tile pops up after `delay` ms.
    function pop(delay) {
        popIn.delay = delay
        popIn.restart()
    }
    // The entrance moves these, so the press feedback keeps its binding.
    property real popScale: 1
    property real popOpacity: 1
    SequentialAnimation {
        id: popIn
        property int delay: 0
        ScriptAction { script: { tile.popScale = 0.4; tile.popOpacity = 0 } }
        PauseAnimation { duration: popIn.delay }
        ParallelAnimation {
            NumberAnimation { target: tile; property: "popScale"; to: 1; duration: 320; easing.type: Easing.OutBack }
            NumberAnimation { target: tile; property: "popOpacity"; to: 1; duration: 160 }
        }
    }

    Item {
        id: body
        width: parent.width
        height: parent.height
        scale: tile.popScale * (tile.pressed ? 0.96 : 1)
        opacity: tile.popOpacity

        Box {
            x: 0; y: 5
            width: parent.width; height: parent.height
            radius: Math.min(width, height) * 0.2
            color: Qt.darker(tile.color, 1.7)
            opacity: 0.45
        }
        Box {
            id: face
            width: parent.width
            height: parent.height
            y: tile.pressed ? 3 : (tile.hovered ? -2 : 0)
            radius: Math.min(width, height) * 0.2
            color: tile.color
            borderWidth: 3
            borderColor: Qt.lighter(tile.color, 1.4)
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.lighter(tile.color, tile.hovered ? 1.3 : 1.16) }
                GradientStop { position: 1.0; color: tile.color }
            }
            opacity: tile.enabled ? 1 : 0.45

            Rectangle {
                id: plate
                readonly property real room: tile.wide ? face.height * 0.78
                                                       : Math.min(face.width * 0.72, face.height - words.height - 14)
                width: room
                height: room
                radius: room / 2
                x: tile.wide ? face.height * 0.13 : (face.width - width) / 2
                y: tile.wide ? (face.height - height) / 2 : 7
                color: "white"
                opacity: 0.92
                Emoji {
                    code: tile.emoji
                    asynchronous: tile.background
                    anchors.centerIn: parent
                    width: parent.width * 0.74
                    height: width
                }
            }
            Column {
                id: words
                x: tile.wide ? plate.x + plate.width + 10 : 4
                width: tile.wide ? face.width - x - 10 : face.width - 8
                y: tile.wide ? (face.height - height) / 2 : face.height - height - 7
                KidText {
                    width: parent.width
                    text: tile.text
                    color: "white"
                    font.pixelSize: tile.fontSize
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.small
                    horizontalAlignment: tile.wide ? Text.AlignLeft : Text.AlignHCenter
                    style: Text.Raised
                    styleColor: Qt.darker(tile.color, 2.2)
                }
                KidText {
                    visible: tile.subtitle !== ""
                    width: parent.width
                    text: tile.subtitle
                    color: "white"
                    font.pixelSize: Theme.small
                    horizontalAlignment: tile.wide ? Text.AlignLeft : Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
