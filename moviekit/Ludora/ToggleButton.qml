import QtQuick

// An on/off button. Each click flips `checked` and raises onCommand/offCommand
// (or `command` with onArgs/offArgs when those are empty).
CommandButton {
    id: toggle
    property bool checked: false
    property string onCommand: ""
    property string offCommand: ""
    property string onArgs: "1"
    property string offArgs: "0"
    property string onText: text
    property string offText: text
    property color onColor: Theme.green
    property color offColor: "#9aa5b1"

    objectName: onCommand !== "" ? (checked ? offCommand : onCommand) : command
    color: checked ? onColor : offColor
    text: checked ? onText : offText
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
}
