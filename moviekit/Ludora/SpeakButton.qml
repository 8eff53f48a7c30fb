import QtQuick

// A card to press inside a lesson: it speaks, replays or highlights something
// in the movie itself and raises no stage command (lesson stages share their
// window's command table). Children draw custom content over the card. Like
// every part a child can press, it takes Tab, Enter and Space.
Pressable {
    id: button
    property string label: ""
    property int fontSize: 30
    property color color: Theme.orange
    property bool showLabel: true
    property bool lit: false
    signal activated()

    width: 120
    height: 64
    text: label
    onClicked: activated()

    Box {
        anchors.fill: parent
        anchors.topMargin: button.pressed ? 3 : 0
        radius: Math.min(width, height) * 0.22
        color: button.lit ? Qt.lighter(Theme.sun, 1.15) : button.color
        borderColor: button.lit ? Theme.orange : Qt.darker(button.color, 1.25)
        borderWidth: button.lit ? 5 : 3
    }
    KidText {
        visible: button.showLabel
        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.width - 8)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.small
        text: button.label
        color: Qt.colorEqual(button.color, "white") || button.lit ? Theme.ink : "white"
        font.pixelSize: button.fontSize
    }
}
