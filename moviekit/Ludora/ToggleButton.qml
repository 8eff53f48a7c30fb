import QtQuick

// An on/off button. Each click flips `checked` and raises onCommand/offCommand
// (or `command` with onArgs/offArgs when those are empty). With onCommand set,
// the objectName is the command the next click raises.
CommandButton {
    id: toggle
    property bool checked: false
    property string onCommand: ""
    property string offCommand: ""
    property string onArgs: "1"
    property string offArgs: "0"
    property string label: ""       // text in both states unless onText/offText say otherwise
    property string onText: ""
    property string offText: ""
    property string onEmoji: ""
    property string offEmoji: ""
    property color onColor: Theme.green
    property color offColor: "#9aa5b1"

    objectName: onCommand !== "" ? (checked ? offCommand : onCommand) : command
    color: checked ? onColor : offColor
    text: checked ? (onText !== "" ? onText : label) : (offText !== "" ? offText : label)
    emoji: checked ? onEmoji : (offEmoji !== "" ? offEmoji : onEmoji)
    Accessible.checkable: true
    Accessible.checked: checked

    function click() {
        if (!enabled)
            return
        checked = !checked
        clicked()
        var m = movieRoot()
        if (!m)
            return
        if (onCommand !== "")
            m.command(checked ? onCommand : offCommand, "")
        else if (command !== "")
            m.command(command, checked ? onArgs : offArgs)
    }

    // A little switch in the corner says on or off without reading.
    Rectangle {
        width: Math.round(toggle.height * 0.42)
        height: width
        radius: width / 2
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -width * 0.25
        color: toggle.checked ? Theme.green : "white"
        border.color: toggle.checked ? "white" : "#9aa5b1"
        border.width: 3
        KidText {
            anchors.centerIn: parent
            text: toggle.checked ? "✓" : ""
            color: "white"
            font.pixelSize: parent.width * 0.62
        }
    }
}
