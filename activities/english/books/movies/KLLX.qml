import QtQuick
import LudoraNative 1.0
import Ludora

// The word choice practice: the given word (English or its Chinese meaning),
// four cards to pick from, and the counters. The movie judges the click
// against strkey, praises or consoles, and asks for the next question ("btn")
// after a right one.
Movie {
    id: movie

    property string btna: ""
    property string btnb: ""
    property string btnc: ""
    property string btnd: ""
    property string txthint: ""
    property string txtread: ""
    property string strkey: ""
    property string strpic: ""

    property bool askChinese: false
    property bool hintShown: true
    property int rightCount: 0
    property int wrongCount: 0
    property bool judged: false
    property var wrongPicks: []
    readonly property int keyIndex: parseInt(strkey.trim())
    readonly property var answers: [btna, btnb, btnc, btnd]
    readonly property bool hasQuestion: keyIndex >= 0 && keyIndex <= 3
                                        && answers[keyIndex].trim() !== ""

    function reset() {
        judged = false
        wrongPicks = []
        nextTimer.stop()
        pop.restart()
    }

    function choose(i) {
        if (judged || !hasQuestion || answers[i].trim() === "" || wrongPicks.indexOf(i) >= 0)
            return
        if (i === keyIndex) {
            judged = true
            rightCount += 1
            Native.playSpeech("bguse", "right_" + Math.floor(Math.random() * 6))
            burst.start()
            nextTimer.restart()
        } else {
            wrongPicks = wrongPicks.concat([i])
            wrongCount += 1
            Native.playSpeech("bguse", "wrong_" + Math.floor(Math.random() * 5))
        }
    }

    // The a..d and 1..4 keys choose the card with that letter, as a click would.
    Keys.onPressed: function(event) {
        var t = event.text.toLowerCase()
        var i = t.length === 1 ? "abcd".indexOf(t) : -1
        if (i < 0 && t.length === 1 && t >= "1" && t <= "4")
            i = Number(t) - 1
        if (i < 0)
            return
        event.accepted = true
        movie.choose(i)
    }

    SkyBackground {}
    Heading {
        x: 28; y: 14
        text: "快乐练习"
        emoji: "1f31f"
        color: Theme.purple
        maxWidth: 220
    }
    Row {
        x: 262; y: 14
        spacing: 10
        CommandButton {
            objectName: "btnEnglish"
            width: 170; height: 54
            command: "btnEnglish"
            text: "看英文选中文"
            color: movie.askChinese ? "#9aa5b1" : Theme.blue
            fontSize: 19
            onClicked: movie.askChinese = false
        }
        CommandButton {
            objectName: "btnChinese"
            width: 170; height: 54
            command: "btnChinese"
            text: "看中文选英文"
            color: movie.askChinese ? Theme.blue : "#9aa5b1"
            fontSize: 19
            onClicked: movie.askChinese = true
        }
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnExit"
    }

    Panel {
        id: promptPanel
        objectName: "prompt"
        x: 24; y: 82
        width: 720; height: 130
        Accessible.role: Accessible.StaticText
        Accessible.name: movie.hintShown && movie.txthint !== "" ? movie.txthint : "听一听，选一选"
        PictureFrame {
            id: picture
            x: 14; y: 10
            width: 110; height: 110
            path: movie.strpic
            visible: movie.hintShown && movie.txthint !== "" && hasPicture
            shadow: false
            // The prompt moves aside for the card: both settle in the first frame.
            background: false
        }
        KidText {
            x: picture.visible ? 140 : 20
            width: parent.width - x - 150
            height: parent.height
            text: movie.hintShown && movie.txthint !== "" ? movie.txthint
                  : movie.hasQuestion ? "听一听，选一选" : ""
            font.pixelSize: movie.hintShown ? 54 : 36
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.small
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: movie.hintShown ? Theme.ink : "#7a8794"
            transformOrigin: Item.Center
            NumberAnimation on scale {
                id: pop; from: 0.85; to: 1.0; duration: 260; easing.type: Easing.OutBack
            }
        }
        CommandButton {
            x: parent.width - width - 14
            anchors.verticalCenter: parent.verticalCenter
            width: 126; height: 96
            command: "btnword"
            text: "再听一遍"
            emoji: "1f50a"
            color: Theme.orange
            fontSize: 18
            enabled: movie.hasQuestion
        }
    }

    Grid {
        x: 24; y: 226
        columns: 2
        rowSpacing: 12
        columnSpacing: 20
        Repeater {
            model: 4
            LetterChoice {
                objectName: ["btna", "btnb", "btnc", "btnd"][model.index]
                index: model.index
                answer: movie.answers[model.index].trim()
                width: 350; height: 78
                fontSize: 32
                enabled: answer !== ""
                opacity: enabled ? 1 : 0.4
                mark: movie.judged && model.index === movie.keyIndex ? "right"
                      : movie.wrongPicks.indexOf(model.index) >= 0 ? "wrong" : ""
                onChosen: function(i) { movie.choose(i) }
            }
        }
    }

    Row {
        x: 24; y: 414
        spacing: 12
        ToggleButton {
            width: 170; height: 54
            onCommand: "btnshowhint"
            offCommand: "btnhidehint"
            checked: movie.hintShown
            label: "显示题目"
            onEmoji: "1f440"
            offEmoji: "1f648"
            onClicked: movie.hintShown = checked
        }
        Counter { width: 130; height: 54; label: "答对"; value: String(movie.rightCount); emoji: "2705"; accent: Theme.green }
        Counter { width: 130; height: 54; label: "答错"; value: String(movie.wrongCount); emoji: "274c"; accent: Theme.red }
    }
    CommandButton {
        x: 768 - 24 - width; y: 414
        width: 180; height: 54
        command: "btn"
        text: "下一题"
        emoji: "27a1"
        color: Theme.green
        fontSize: 22
        enabled: movie.hasQuestion
    }

    Celebration { id: burst; anchors.fill: parent }
    Timer {
        id: nextTimer
        interval: 1600
        onTriggered: movie.command("btn", "")
    }

    FrameAction { frame: 0; onTriggered: movie.reset() }
    FrameAction { frame: 36; onTriggered: movie.reset() }
}
