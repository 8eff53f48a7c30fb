import QtQuick

// One of the four lettered answers of a quiz: a card with its letter badge
// and its text (empty: the letter alone, large). `mark` shows the verdict:
// "" none, "right" or "wrong". Raises no command; the movie judges `chosen`.
Pressable {
    id: choice
    property int index: 0
    property string answer: ""
    property string mark: ""
    property int fontSize: 28
    readonly property string letter: "ABCD"[index % 4]
    signal chosen(int index)

    objectName: "choice" + letter.toLowerCase()
    text: answer !== "" ? letter + " " + answer : letter
    width: 320
    height: 62
    ringRadius: 20
    Accessible.description: mark === "right" ? "对" : mark === "wrong" ? "错" : ""
    onClicked: chosen(index)

    Box {
        anchors.fill: parent
        y: choice.pressed ? 3 : 0
        radius: 20
        color: choice.mark === "right" ? "#d8f7e8" : choice.mark === "wrong" ? "#ffe0e6"
               : choice.hovered ? "#fff1d6" : "white"
        borderColor: choice.mark === "right" ? Theme.green : choice.mark === "wrong" ? Theme.red
                     : Theme.colorAt(choice.index)
        borderWidth: choice.mark === "right" ? 6 : 4
    }
    Rectangle {
        id: badge
        x: choice.answer !== "" ? 10 : (parent.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(48, parent.height - 14)
        height: width
        radius: width / 2
        color: Theme.colorAt(choice.index)
        KidText {
            anchors.centerIn: parent
            text: choice.letter
            color: "white"
            font.pixelSize: parent.width * 0.56
        }
    }
    KidText {
        visible: choice.answer !== ""
        x: badge.x + badge.width + 12
        width: parent.width - x - 44
        height: parent.height - 8
        anchors.verticalCenter: parent.verticalCenter
        text: choice.answer
        wrapMode: Text.Wrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.small
        font.pixelSize: choice.fontSize
        verticalAlignment: Text.AlignVCenter
        color: Theme.ink
    }
    Emoji {
        visible: choice.mark !== ""
        code: choice.mark === "right" ? "2705" : "274c"
        width: 32; height: 32
        x: parent.width - 40
        anchors.verticalCenter: parent.verticalCenter
    }
}
