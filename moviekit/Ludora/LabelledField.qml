import QtQuick

// A short text box with its label in front ("名字" and the child's name): a
// line of a card the child fills in. The box is named `fieldName` for the
// window and assistive tools, and keeps at most 20 characters.
Row {
    id: row
    property string label: ""
    property string fieldName: ""
    property real fieldWidth: 200
    property alias text: input.text

    spacing: 8

    KidText {
        width: 56; height: 54
        verticalAlignment: Text.AlignVCenter
        text: row.label
        font.pixelSize: Theme.label
        color: Theme.ink
    }
    Box {
        width: row.fieldWidth; height: 54
        radius: 14
        color: "white"
        borderWidth: 3
        borderColor: input.activeFocus ? Theme.blue : Theme.panelEdge
        TextInput {
            id: input
            objectName: row.fieldName
            anchors.fill: parent
            anchors.leftMargin: 12; anchors.rightMargin: 12
            verticalAlignment: TextInput.AlignVCenter
            font.family: Theme.font
            font.pixelSize: 24
            font.bold: true
            color: Theme.ink
            clip: true
            maximumLength: 20
            activeFocusOnTab: true
            Accessible.role: Accessible.EditableText
            Accessible.name: row.label
        }
    }
}
