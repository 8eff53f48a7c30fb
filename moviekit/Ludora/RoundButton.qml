import QtQuick

// A round button with an icon and its caption underneath: the small tools of a
// screen (sound, settings, close). Children are drawn inside the circle, for
// icons that are not emoji.
Pressable {
    id: button
    property string emoji: ""
    property color color: Theme.blue
    property bool showLabel: true
    property int fontSize: Theme.small
    property color labelColor: Theme.ink
    // The icon is rasterised off the UI thread (see Emoji).
    property bool background: false
    readonly property real diameter: Math.min(width, height - (showLabel ? caption.height + 2 : 0))
    default property alias icon: face.data

    width: 60
    height: showLabel ? width + caption.height + 2 : width
    ringRadius: diameter / 2

    Rectangle {
        x: (parent.width - width) / 2
        y: 3
        width: button.diameter
        height: width
        radius: width / 2
        color: Qt.darker(button.color, 1.6)
        opacity: 0.5
    }
    Rectangle {
        id: face
        x: (parent.width - width) / 2
        y: button.pressed ? 2 : 0
        width: button.diameter
        height: width
        radius: width / 2
        border.width: 3
        border.color: "white"
        opacity: button.enabled ? 1 : 0.45
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(button.color, button.hovered ? 1.3 : 1.15) }
            GradientStop { position: 1.0; color: button.color }
        }
        Emoji {
            visible: button.emoji !== ""
            code: button.emoji
            background: button.background
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: width
        }
    }
    KidText {
        id: caption
        visible: button.showLabel && button.text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.diameter + 2
        text: button.text
        font.pixelSize: button.fontSize
        color: button.labelColor
        style: Text.Outline
        styleColor: "white"
    }
}
