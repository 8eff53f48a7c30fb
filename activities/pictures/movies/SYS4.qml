import QtQuick
import LudoraNative 1.0
import Ludora

// Practice: hear or read a name, find its picture among four. The movie judges
// the answer, shows it for a moment, then tells the window.
Movie {
    id: movie

    property string strbiaoti: ""
    property string txttimu: ""
    property string strpath: ""
    property string stra: ""
    property string strb: ""
    property string strc: ""
    property string strd: ""
    property string strkey: ""
    property string sndok: ""
    property string sndwrong: ""
    property string txttotal: "0"
    property string txtright: "0"
    property string txtwrong: "0"

    property string language: "0"   // "0" Chinese, "1" English: which button shows as chosen
    property string verdict: ""      // "", "right" or "wrong" while an answer is shown
    readonly property bool busy: verdict !== ""
    readonly property int key: /^[0-3]$/.test(strkey.trim()) ? Number(strkey.trim()) : -1
    readonly property var slots: [stra, strb, strc, strd]
    readonly property string title: strbiaoti.trim().replace(/^[(（]\s*/, "").replace(/\s*[)）]$/, "")

    // A fresh practice (the window resets the counts) starts in Chinese.
    onVariableChanged: function(name, value) {
        if (name === "txttotal" && value === "0")
            language = "0"
    }

    function choose(index) {
        if (busy)
            return
        if (index === key) {
            verdict = "right"
            cards.itemAt(index).mark = "right"
            burst.x = cards.itemAt(index).x + cardRow.x + cards.itemAt(index).width / 2 - burst.width / 2
            burst.start()
            if (sndok.trim() !== "")
                Native.playSound(sndok.trim())
            report.word = "btnright"
        } else {
            verdict = "wrong"
            cards.itemAt(index).mark = "wrong"
            cards.itemAt(index).shake()
            if (key >= 0)
                cards.itemAt(key).mark = "right"
            if (sndwrong.trim() !== "")
                Native.playSound(sndwrong.trim())
            report.word = "btnwrong"
        }
        report.restart()
    }

    function newQuestion() {
        report.stop()
        verdict = ""
        for (var i = 0; i < cards.count; ++i) {
            cards.itemAt(i).mark = ""
            cards.itemAt(i).pop(i * 70)
        }
    }

    // Long enough for the child to see the verdict; clicks wait meanwhile.
    Timer {
        id: report
        property string word: ""
        interval: word === "btnright" ? 1100 : 1500
        onTriggered: movie.command(word, "")
    }

    SkyBackground { sun: false }

    Heading {
        x: 28; y: 14
        text: movie.title !== "" ? "练一练 · " + movie.title : "练一练"
        color: Theme.orange
        fontSize: 26
    }
    Row {
        x: 768 - 84 - width; y: 18
        spacing: 8
        Counter { objectName: "total"; width: 92; height: 40; emoji: "1f4dd"; label: ""; title: "做了"; value: movie.txttotal; accent: Theme.blue }
        Counter { objectName: "right"; width: 92; height: 40; emoji: "2705"; label: ""; title: "答对"; value: movie.txtright; accent: Theme.green }
        Counter { objectName: "wrong"; width: 92; height: 40; emoji: "274c"; label: ""; title: "答错"; value: movie.txtwrong; accent: Theme.red }
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
        // Leaving while a verdict shows: the answer is not reported to a closed window.
        onClicked: {
            report.stop()
            movie.verdict = ""
        }
    }

    // --- the question ---
    Emoji {
        code: movie.verdict === "right" ? "1f973" : "1f989"
        x: 60; y: 78
        width: 72; height: 72
    }
    SpeechBubble {
        id: prompt
        x: 146; y: 80
        width: 430; height: 76
        tailSide: "left"
        tailAt: 40
        color: movie.verdict === "right" ? "#e3fbef" : movie.verdict === "wrong" ? "#fff1d6" : "white"

        Row {
            objectName: "prompt"
            visible: movie.verdict === ""
            anchors.centerIn: parent
            spacing: 10
            Accessible.role: Accessible.StaticText
            Accessible.name: "找一找：" + movie.txttimu.trim()
            KidText {
                anchors.verticalCenter: parent.verticalCenter
                text: "找一找："
                font.pixelSize: Theme.label
                color: Theme.blue
            }
            KidText {
                objectName: "question"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, prompt.width - 150)
                text: movie.txttimu.trim()
                font.pixelSize: 40
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
                color: Theme.ink
            }
        }
        KidText {
            objectName: "feedback"
            visible: movie.verdict !== ""
            anchors.centerIn: parent
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            text: movie.verdict === "right" ? "真棒，答对啦！" : "没关系，是这一张哦！"
            font.pixelSize: 32
            color: movie.verdict === "right" ? "#0a9c6f" : "#d9480f"
        }
    }
    RoundButton {
        x: prompt.x + prompt.width + 18; y: 76
        width: 64
        command: "btnread"
        args: movie.txttimu
        text: "再听"
        emoji: "1f50a"
        color: Theme.green
    }

    // --- the four pictures ---
    Row {
        id: cardRow
        x: 21; y: 176
        spacing: 18
        Repeater {
            id: cards
            model: 4
            ChoiceCard {
                id: card
                index: model.index
                width: 168; height: 168
                label: "第" + ["一", "二", "三", "四"][model.index] + "张"
                path: movie.slots[model.index]
                enabled: movie.slots[model.index].trim() !== ""
                radius: 22
                onChosen: function(i) { movie.choose(i) }

                function shake() { wobble.restart() }
                function pop(delay) {
                    popIn.delay = delay
                    popIn.restart()
                }
                SequentialAnimation {
                    id: wobble
                    NumberAnimation { target: card; property: "rotation"; to: -7; duration: 70 }
                    NumberAnimation { target: card; property: "rotation"; to: 7; duration: 110 }
                    NumberAnimation { target: card; property: "rotation"; to: -4; duration: 100 }
                    NumberAnimation { target: card; property: "rotation"; to: 0; duration: 90 }
                }
                SequentialAnimation {
                    id: popIn
                    property int delay: 0
                    ScriptAction { script: { card.opacity = 0; card.y = 30 } }
                    PauseAnimation { duration: popIn.delay }
                    ParallelAnimation {
                        NumberAnimation { target: card; property: "opacity"; to: 1; duration: 200 }
                        NumberAnimation { target: card; property: "y"; to: 0; duration: 300; easing.type: Easing.OutBack }
                    }
                }
            }
        }
    }
    Celebration {
        id: burst
        y: cardRow.y - 20
        width: 200; height: 200
    }

    // --- question language ---
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 396
        spacing: 14
        CommandButton {
            width: 150; height: 54
            command: "btnchinese"
            text: "中文"
            emoji: "1f50a"
            fontSize: Theme.label
            color: movie.language === "0" ? Theme.blue : "#9aa5b1"
            onClicked: movie.language = "0"
        }
        CommandButton {
            width: 150; height: 54
            command: "btnenglish"
            text: "English"
            emoji: "1f50a"
            fontSize: Theme.label
            color: movie.language === "1" ? Theme.pink : "#9aa5b1"
            onClicked: movie.language = "1"
        }
    }

    FrameAction { frame: 1; onTriggered: movie.newQuestion() }
}
