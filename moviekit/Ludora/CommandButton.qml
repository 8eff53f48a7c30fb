import QtQuick

// A big, friendly button that raises a stage command. Its objectName is the
// command word and its accessible name the label, so tests and assistive tools
// can find and press it.
Pressable {
    id: button
    property string emoji: ""        // Twemoji code shown as the icon
    property string iconSource: ""   // or any picture path
    property color color: Theme.orange
    property color textColor: "white"
    property int fontSize: 20
    property real radius: Math.min(width, height) * 0.22
    property bool iconAbove: height > width * 0.7
    property bool raised: true

    width: 140
    height: 60
    ringRadius: radius

    // shadow
    Box {
        visible: button.raised
        x: 0; y: 4
        width: parent.width; height: parent.height
        radius: button.radius
        color: Qt.darker(button.color, 1.6)
        opacity: 0.55
    }
    Box {
        id: face
        width: parent.width
        height: parent.height
        y: button.pressed ? 3 : 0
        radius: button.radius
        color: button.color
        borderWidth: 3
        borderColor: Qt.lighter(button.color, 1.35)
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(button.color, button.hovered ? 1.28 : 1.16) }
            GradientStop { position: 1.0; color: button.color }
        }
        opacity: button.enabled ? 1 : 0.45

        Item {
            anchors.fill: parent
            anchors.margins: Math.max(4, button.height * 0.08)

            Emoji {
                id: icon
                visible: button.emoji !== "" || button.iconSource !== ""
                code: button.emoji
                path: button.iconSource
                width: visible ? (button.iconAbove ? Math.min(parent.width, parent.height - (label.visible ? label.height : 0)) : parent.height * 0.8) : 0
                height: width
                x: button.iconAbove ? (parent.width - width) / 2 : 4
                y: button.iconAbove ? 0 : (parent.height - height) / 2
            }
            KidText {
                id: label
                visible: button.text !== ""
                text: button.text
                color: button.textColor
                font.pixelSize: button.fontSize
                style: Text.Raised
                styleColor: Qt.darker(button.color, 1.5)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                width: button.iconAbove || !icon.visible ? parent.width : parent.width - icon.width - 8
                x: button.iconAbove || !icon.visible ? 0 : icon.width + 6
                y: button.iconAbove && icon.visible ? parent.height - height : (parent.height - height) / 2
            }
        }
    }
}
