import QtQuick

// A picture question with four lettered answers: the picture, the question
// with its listen button and the read-aloud switch, the counters and the
// answers. It judges one choice per question against the key letter ("a".."d"
// in either case) and raises "btnright" or "btn_wrong"; the window paces the
// rest. With all answers empty the choices are drawn in the picture and the
// answers show their letters alone, large.
Item {
    id: quiz
    property string question: ""
    property string picture: ""
    property string key: ""
    property var answers: ["", "", "", ""]
    property string totalCount: "0"
    property string rightCount: "0"
    property string wrongCount: "0"
    property string autoread: "1"
    property string topicCommand: "btntopic"

    property int chosen: -1
    property bool judged: false
    readonly property int keyIndex: "abcd".indexOf(key.trim().toLowerCase().charAt(0))
    readonly property bool lettersOnly: answers.every(function(a) { return a.trim() === "" })

    width: 768
    height: 480

    // A new question on the stage: ready for one choice again.
    function newQuestion() {
        judged = false
        chosen = -1
        pop.restart()
    }

    function choose(i) {
        if (judged || key.trim() === "" || i < 0 || i > 3)
            return
        if (!lettersOnly && answers[i].trim() === "")
            return
        judged = true
        chosen = i
        var m = movieRoot()
        if (i === keyIndex) {
            burst.start()
            if (m)
                m.command("btnright", "")
        } else if (m) {
            m.command("btn_wrong", "")
        }
    }

    // The a..d and 1..4 keys choose, as a click would.
    function keyPressed(event) {
        var t = event.text.toLowerCase()
        var i = t.length === 1 ? "abcd".indexOf(t) : -1
        if (i < 0 && t.length === 1 && t >= "1" && t <= "4")
            i = Number(t) - 1
        if (i < 0)
            return
        event.accepted = true
        choose(i)
    }

    function movieRoot() {
        for (var p = quiz.parent; p; p = p.parent)
            if (p.isLudoraMovie)
                return p
        return null
    }

    Row {
        x: 250; y: 20
        spacing: 8
        Counter { label: "总题数"; value: quiz.totalCount; emoji: "1f4dd"; accent: Theme.blue }
        Counter { label: "答对"; value: quiz.rightCount; emoji: "2705"; accent: Theme.green }
        Counter { label: "答错"; value: quiz.wrongCount; emoji: "274c"; accent: Theme.red }
    }

    PictureFrame {
        id: frame
        objectName: "picture"
        x: 24; y: 76
        width: 340; height: 340
        padding: 10
        path: quiz.picture
        emptyEmoji: "1f5bc"
        transformOrigin: Item.Center
        NumberAnimation on scale { id: pop; from: 0.9; to: 1.0; duration: 260; easing.type: Easing.OutBack }
    }
    Row {
        x: 24; y: 424
        spacing: 12
        CommandButton {
            width: 150; height: 52
            command: quiz.topicCommand
            text: "听题"
            emoji: "1f50a"
            color: Theme.orange
        }
        ToggleButton {
            width: 178; height: 52
            command: "btnautoread"
            checked: quiz.autoread === "1"
            label: "自动读题"
            onEmoji: "2705"
            offEmoji: "1f507"
        }
    }

    Panel {
        objectName: "question"
        x: 384; y: 76
        width: 360; height: 112
        Accessible.role: Accessible.StaticText
        Accessible.name: quiz.question
        KidText {
            anchors.fill: parent
            anchors.margins: 12
            text: quiz.question.trim()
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
        x: 384; y: 200
        columns: quiz.lettersOnly ? 2 : 1
        spacing: quiz.lettersOnly ? 12 : 8
        Repeater {
            model: 4
            LetterChoice {
                index: model.index
                answer: quiz.lettersOnly ? "" : quiz.answers[model.index].trim()
                width: quiz.lettersOnly ? 174 : 360
                height: quiz.lettersOnly ? 126 : 60
                fontSize: 28
                enabled: quiz.lettersOnly || quiz.answers[model.index].trim() !== ""
                opacity: enabled ? 1 : 0.4
                mark: quiz.judged && model.index === quiz.keyIndex ? "right"
                      : quiz.chosen === model.index ? "wrong" : ""
                onChosen: function(i) { quiz.choose(i) }
            }
        }
    }

    Celebration {
        id: burst
        x: 564; y: 330
    }
}
