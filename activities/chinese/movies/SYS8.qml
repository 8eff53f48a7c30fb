import QtQuick
import Ludora

// The poem practice: a question about a poem and four answers. The movie
// judges the choice against the key it is given with the question.
Movie {
    id: movie

    // "Topic" cannot be a property name (QML names start in lower case): the
    // window's variable is kept in `variables`.
    readonly property string topic: variables.Topic !== undefined ? variables.Topic : ""
    property string strkey: ""
    property string txt_total: ""
    property string txt_cur: ""
    property string stra: ""
    property string strb: ""
    property string strc: ""
    property string strd: ""

    property int chosen: -1
    property bool solved: false
    readonly property var choices: [stra, strb, strc, strd]

    // The key names the right choice by letter (a .. d), by number (1 .. 4)
    // or by its text.
    function rightSlot() {
        var k = strkey.trim()
        var letter = "abcd".indexOf(k.toLowerCase())
        if (k.length === 1 && letter >= 0)
            return letter
        var n = parseInt(k)
        if (String(n) === k && n >= 1 && n <= 4)
            return n - 1
        for (var i = 0; i < 4; ++i)
            if (choices[i].trim() !== "" && choices[i].trim() === k)
                return i
        return -1
    }

    function answer(slot) {
        if (solved || choices[slot].trim() === "")
            return
        chosen = slot
        if (slot === rightSlot()) {
            solved = true
            stars.start()
            command("btnright", "")
        } else {
            command("btn_wrong", "")
        }
    }

    SkyBackground { sun: false }

    Heading {
        x: 28; y: 14
        text: "古诗练习"
        emoji: "270f"
        color: "#b5651d"
    }
    Counter {
        objectName: "progress"
        x: 470; y: 18
        width: 160; height: 44
        emoji: "1f4dd"
        label: ""
        value: movie.txt_cur !== "" ? movie.txt_cur + " / " + movie.txt_total : ""
        accent: Theme.blue
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    Panel {
        id: question
        objectName: "question"
        x: 40; y: 80
        width: 688; height: 112
        radius: 24
        KidText {
            anchors.fill: parent
            anchors.margins: 14
            text: movie.topic.trim()
            wrapMode: Text.Wrap
            maximumLineCount: 3
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.small
            font.pixelSize: 30
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.ink
        }
    }

    Grid {
        x: 40; y: 208
        columns: 2
        columnSpacing: 16
        rowSpacing: 14
        Repeater {
            model: 4
            Item {
                readonly property string letter: "ABCD"[index]
                readonly property bool isRight: movie.solved && movie.rightSlot() === index
                readonly property bool isWrong: !movie.solved && movie.chosen === index
                objectName: "choice" + letter.toLowerCase()
                width: 336; height: 84
                Accessible.role: Accessible.Button
                Accessible.name: letter + " " + movie.choices[index]
                Accessible.onPressAction: movie.answer(index)
                Box {
                    anchors.fill: parent
                    radius: 20
                    color: parent.isRight ? "#d8f7e8" : parent.isWrong ? "#ffe0e6"
                           : choiceMouse.containsMouse ? "#fff1d6" : "white"
                    borderColor: parent.isRight ? Theme.green : parent.isWrong ? Theme.red : "#ffd9a0"
                    borderWidth: 4
                }
                Rectangle {
                    x: 12; anchors.verticalCenter: parent.verticalCenter
                    width: 48; height: 48; radius: 24
                    color: Theme.colorAt(index)
                    KidText { anchors.centerIn: parent; text: parent.parent.letter; color: "white"; font.pixelSize: 26 }
                }
                KidText {
                    x: 70; width: parent.width - 84
                    anchors.verticalCenter: parent.verticalCenter
                    text: movie.choices[index].trim()
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    height: parent.height - 12
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Theme.small
                    font.pixelSize: 26
                    verticalAlignment: Text.AlignVCenter
                    color: Theme.ink
                }
                Emoji {
                    visible: parent.isRight || parent.isWrong
                    code: parent.isRight ? "2705" : "274c"
                    width: 34; height: 34
                    x: parent.width - 44; y: 6
                }
                MouseArea {
                    id: choiceMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: movie.answer(index)
                }
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 404
        spacing: 24
        CommandButton { width: 180; height: 58; command: "btnprev"; text: "上一题"; emoji: "2b05"; color: Theme.blue; fontSize: Theme.label }
        CommandButton { width: 180; height: 58; command: "btnnext"; text: "下一题"; emoji: "27a1"; color: Theme.green; fontSize: Theme.label }
    }

    Celebration { id: stars; anchors.centerIn: parent }

    FrameAction {
        frame: 0
        onTriggered: {
            movie.chosen = -1
            movie.solved = false
        }
    }
}
