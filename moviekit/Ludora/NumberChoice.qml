import QtQuick

// A big number to pick, with a letter in its corner when the choices are
// lettered. `mark` shows the verdict: "" none, "right" (a green edge and a
// tick) or "wrong" (greyed, a cross).
Pressable {
    id: choice
    property string letter: ""
    property color color: Theme.orange
    property string mark: ""

    ringRadius: 22
    Accessible.name: (letter ? letter + " " : "") + text

    Box {
        width: parent.width
        height: parent.height
        y: choice.pressed ? 3 : 0
        radius: 22
        color: choice.mark === "wrong" ? "#d9d9d9" : choice.color
        borderColor: choice.mark === "right" ? Theme.green : "white"
        borderWidth: choice.mark === "right" ? 8 : 4
    }
    KidText {
        anchors.centerIn: parent
        text: choice.text
        font.pixelSize: Math.min(choice.height * 0.5, 56)
        color: "white"
        style: Text.Outline
        styleColor: Qt.darker(choice.color, 1.5)
    }
    KidText {
        visible: choice.letter !== ""
        x: 10; y: 6
        text: choice.letter
        font.pixelSize: Theme.label
        color: "white"
    }
    Emoji {
        visible: choice.mark !== ""
        code: choice.mark === "right" ? "2705" : "274c"
        width: 40; height: 40
        x: choice.width - 30; y: -10
    }
}
