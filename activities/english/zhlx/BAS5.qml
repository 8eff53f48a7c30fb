import QtQuick
import Ludora

// The comprehensive exercise. The window sets "strtype" (the subject), the
// counters and, per question, "Topic", "Pic" (may be empty), "strkey",
// "stra".."strd" and "speak", then runs frame 0. The movie judges one choice
// per question against the key (an answer's text, or its letter) and raises
// "btnright" or "btn_wrong"; frame 1 says the category has no questions.
// The window lays its category list over the top bar (x 500..670).
Movie {
    id: movie
    focus: true

    // "Topic" and "Pic" cannot be property names (QML names start in lower
    // case): the window's variables are kept in `variables`.
    readonly property string topic: variables.Topic !== undefined ? variables.Topic : ""
    readonly property string pic: variables.Pic !== undefined ? variables.Pic : ""
    property string strtype: ""
    property string bmyshow: "0"
    property string strkey: ""
    property string stra: ""
    property string strb: ""
    property string strc: ""
    property string strd: ""
    property string speak: ""
    property string txt_total: "0"
    property string txt_right: "0"
    property string txt_wrong: "0"

    property bool asking: false
    property int chosen: -1
    property bool judged: false
    readonly property var answers: [stra, strb, strc, strd]
    readonly property bool withPicture: pic.trim() !== ""
    readonly property int keyIndex: {
        var k = strkey.trim()
        if (k === "")
            return -1
        for (var i = 0; i < 4; ++i)
            if (answers[i].trim() === k)
                return i
        var slot = k.length === 1 ? "abcd".indexOf(k.toLowerCase()) : -1
        return slot >= 0 && answers[slot].trim() !== "" ? slot : -1
    }

    function choose(i) {
        if (!asking || judged || keyIndex < 0 || i < 0 || i > 3 || answers[i].trim() === "")
            return
        judged = true
        chosen = i
        if (i === keyIndex) {
            burst.start()
            command("btnright", "")
        } else {
            command("btn_wrong", "")
        }
    }

    Keys.onPressed: function(event) {
        var t = event.text.toLowerCase()
        var i = t.length === 1 ? "abcd".indexOf(t) : -1
        if (i < 0 && t.length === 1 && t >= "1" && t <= "4")
            i = Number(t) - 1
        if (i < 0)
            return
        event.accepted = true
        choose(i)
    }

    SkyBackground {}

    Heading {
        x: 24; y: 14
        text: movie.strtype !== "" ? "综合练习 · " + movie.strtype : "综合练习"
        emoji: "1f4dd"
        color: Theme.blue
        maxWidth: 300
        fontSize: 24
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    Row {
        x: 24; y: 78
        spacing: 8
        Counter { label: "总题数"; value: movie.txt_total; emoji: "1f4dd"; accent: Theme.blue; width: 128 }
        Counter { label: "答对"; value: movie.txt_right; emoji: "2705"; accent: Theme.green }
        Counter { label: "答错"; value: movie.txt_wrong; emoji: "274c"; accent: Theme.red }
    }
    // Left of the close button, whose label hangs below it.
    Row {
        x: 768 - 104 - width; y: 74
        spacing: 10
        CommandButton {
            visible: movie.speak.trim() !== "" && movie.asking
            width: 120; height: 48
            command: "speak"
            text: "听题"
            emoji: "1f50a"
            color: Theme.orange
        }
        CommandButton {
            width: 132; height: 48
            command: "btncuoci"
            text: "错题本"
            emoji: "1f4d6"
            color: Theme.purple
        }
    }

    PictureFrame {
        id: frame
        objectName: "picture"
        visible: movie.asking && movie.withPicture
        x: 24; y: 136
        width: 300; height: 320
        padding: 12
        path: movie.pic
        emptyEmoji: "1f5bc"
        transformOrigin: Item.Center
        NumberAnimation on scale { id: pop; from: 0.9; to: 1.0; duration: 260; easing.type: Easing.OutBack }
    }

    Item {
        id: board
        visible: movie.asking
        x: movie.withPicture ? 340 : 24
        y: 136
        width: 768 - 24 - x
        height: 320

        Panel {
            objectName: "question"
            width: parent.width; height: 108
            Accessible.role: Accessible.StaticText
            Accessible.name: movie.topic
            KidText {
                anchors.fill: parent
                anchors.margins: 12
                text: movie.topic.trim()
                wrapMode: Text.Wrap
                maximumLineCount: 3
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.small
                font.pixelSize: 34
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.ink
            }
        }
        Grid {
            y: 124
            columns: 2
            spacing: 12
            Repeater {
                model: 4
                LetterChoice {
                    index: model.index
                    answer: movie.answers[model.index].trim()
                    width: (board.width - 12) / 2
                    height: 92
                    fontSize: 32
                    enabled: movie.asking && answer !== ""
                    opacity: answer !== "" ? 1 : 0.35
                    mark: movie.judged && model.index === movie.keyIndex ? "right"
                          : movie.chosen === model.index ? "wrong" : ""
                    onChosen: function(i) { movie.choose(i) }
                }
            }
        }
    }

    Panel {
        visible: !movie.asking
        anchors.horizontalCenter: parent.horizontalCenter
        y: 180
        width: 560; height: 180
        Accessible.role: Accessible.StaticText
        Accessible.name: empty.text
        Row {
            anchors.centerIn: parent
            spacing: 18
            Emoji { code: "1f4ed"; width: 84; height: 84; anchors.verticalCenter: parent.verticalCenter }
            KidText {
                id: empty
                anchors.verticalCenter: parent.verticalCenter
                text: "这一类还没有题目，\n换一类试试吧！"
                font.pixelSize: 32
                color: Theme.ink
            }
        }
    }

    Celebration {
        id: burst
        x: 560; y: 330
    }

    FrameAction {
        frame: 0
        onTriggered: {
            movie.asking = movie.topic.trim() !== ""
            movie.judged = false
            movie.chosen = -1
            pop.restart()
        }
    }
    FrameAction {
        frame: 1
        onTriggered: {
            movie.asking = false
            movie.judged = false
            movie.chosen = -1
        }
    }
}
