import QtQuick
import LudoraNative 1.0

// A little game of five rounds: each round shows a picture, a scene or a few
// words and asks for the right one of the choices below. A right choice is
// praised and the next round comes; a wrong one may be tried again. After the
// fifth round the stars come, as many as rounds answered at the first try,
// and the game can start again.
//
// The pool is "prompt=answer;prompt=answer;...". A prompt is words, or
// "e:<codes>" (Twemoji, "1f34e*3" for three of them; "e:<codes>|<words>"
// puts words under the pictures), or
// "s:<thing>@<place>@<landmark>" (a thing placed 上面, 下面, 左边, 右边,
// 里面, 外面, 前面 or 后面 of a landmark). The choices are the round's answer
// and two other answers of the pool, or the fixed list in `fixed`. An
// answer "e:<code>|<name>" is a picture card, named for assistive tools.
// In a spelling game (`spelling`) the answer is a word: the cards are its
// letters and one more, and the word is built by pressing them in order.
// The question is spoken from Data/Sound/movie/game/<ask>.mp3.
Movie {
    id: game

    property string title: ""
    property string ask: ""
    // What the question means, shown beside it (a Chinese gloss of an English question).
    property string hint: ""
    property string poolText: ""
    property string fixedText: ""
    // "zh" or "en": the words of the game itself.
    property string language: "zh"
    property bool spelling: false
    readonly property int rounds: 5
    readonly property var words: language === "en"
        ? { praise: "Well done!", again: "Play again" }
        : { praise: "你真棒！", again: "再玩一次" }

    readonly property var pool: poolText.split(";").map(function (item) {
        var at = item.lastIndexOf("=")
        return at < 0 ? null : { prompt: item.slice(0, at).trim(), answer: item.slice(at + 1).trim() }
    }).filter(function (p) { return p !== null && p.prompt !== "" && p.answer !== "" })
    readonly property var fixed: fixedText.trim() === "" ? [] : fixedText.trim().split(/\s+/)

    property var plan: []        // the pool items of the rounds, in order
    property int round: 0        // 0..rounds-1; rounds: the end
    property var choices: []
    property int wrongPick: -1
    property bool solved: false
    // Spelling: the letters placed so far, and the cards they came from.
    property int spelled: 0
    property var usedCards: []
    readonly property string spellLine: current.answer.split("").map(function (ch, i) {
        return i < spelled ? ch : "_"
    }).join(" ")
    property int firstTries: 0
    property bool missed: false

    readonly property var current: plan.length > round ? plan[round] : { prompt: "", answer: "" }
    readonly property bool over: plan.length > 0 && round >= plan.length

    function shuffled(list) {
        var a = list.slice()
        for (var i = a.length - 1; i > 0; --i) {
            var j = Math.floor(Math.random() * (i + 1))
            var t = a[i]; a[i] = a[j]; a[j] = t
        }
        return a
    }
    function distinctAnswers() {
        var seen = {}
        var out = []
        for (var i = 0; i < pool.length; ++i)
            if (!seen[pool[i].answer]) { seen[pool[i].answer] = true; out.push(pool[i].answer) }
        return out
    }
    function start() {
        var order = shuffled(pool)
        var p = []
        for (var i = 0; i < rounds && order.length > 0; ++i)
            p.push(order[i % order.length])
        plan = p
        firstTries = 0
        showRound(0)
        Native.playSound("game/" + ask)
    }
    function showRound(r) {
        round = r
        wrongPick = -1
        solved = false
        missed = false
        spelled = 0
        usedCards = []
        if (over) {
            stars.start()
            Native.playSpeech("bguse", "right_" + Math.floor(Math.random() * 6))
            return
        }
        var right = current.answer
        if (spelling) {
            var spare = "abcdefghijklmnopqrstuvwxyz".split("").filter(function (ch) {
                return right.indexOf(ch) < 0
            })
            choices = shuffled(right.split("").concat(shuffled(spare).slice(0, 1)))
            popIn.restart()
            return
        }
        var options = fixed.length > 0 ? fixed.slice() : distinctAnswers()
        var others = shuffled(options.filter(function (a) { return a !== right }))
        var picked = [right].concat(others.slice(0, fixed.length > 0 ? others.length : 2))
        choices = fixed.length > 0 ? options : shuffled(picked)
        popIn.restart()
    }
    function rightChoice() {
        solved = true
        if (!missed)
            firstTries += 1
        Native.playSpeech("bguse", "right_" + Math.floor(Math.random() * 6))
        nextRound.restart()
    }
    function wrongChoice(i) {
        wrongPick = i
        missed = true
        Native.playSpeech("bguse", "wrong_" + Math.floor(Math.random() * 3))
    }
    function spell(i) {
        if (usedCards.indexOf(i) >= 0)
            return
        if (choices[i] !== current.answer.charAt(spelled))
            return wrongChoice(i)
        wrongPick = -1
        usedCards = usedCards.concat([i])
        spelled += 1
        if (spelled === current.answer.length)
            rightChoice()
    }
    function choose(i) {
        if (solved || over)
            return
        if (spelling)
            return spell(i)
        if (choices[i] === current.answer)
            rightChoice()
        else
            wrongChoice(i)
    }

    Timer {
        id: nextRound
        interval: 1300
        onTriggered: game.showRound(game.round + 1)
    }

    Box {
        anchors.fill: parent
        radius: 24
        color: Theme.paper
        borderColor: Theme.panelEdge
        borderWidth: 4
    }

    SpeakButton {
        objectName: "question"
        x: 18; y: 12; width: 600; height: 60
        label: game.over ? game.title : game.hint !== "" ? game.ask + "  " + game.hint : game.ask
        fontSize: 28
        color: Theme.blue
        onActivated: Native.playSound("game/" + game.ask)
    }
    Row {
        x: 632; y: 30
        spacing: 6
        Repeater {
            model: game.rounds
            Rectangle {
                required property int index
                width: 20; height: 20; radius: 10
                color: index < game.round || (index === game.round && game.solved) ? Theme.green : "#e8e0d0"
                border.color: "white"; border.width: 2
            }
        }
    }

    // The prompt of the round.
    Box {
        id: stageCard
        visible: !game.over
        x: 18; y: 84; width: 732; height: 236
        radius: 22
        color: "white"
        borderColor: Theme.panelEdge
        borderWidth: 3

        Item {
            id: prompt
            anchors.fill: parent
            readonly property string text: game.current.prompt
            readonly property bool emoji: text.indexOf("e:") === 0
            readonly property string caption: game.spelling ? game.spellLine
                : emoji && text.indexOf("|") > 0 ? text.slice(text.indexOf("|") + 1).trim() : ""
            readonly property bool scene: text.indexOf("s:") === 0
            readonly property var codes: {
                if (!emoji)
                    return []
                var out = []
                text.slice(2).split("|")[0].trim().split(/\s+/).forEach(function (part) {
                    var m = part.split("*")
                    var n = m.length > 1 ? Math.max(1, Math.min(12, parseInt(m[1]) || 1)) : 1
                    for (var i = 0; i < n; ++i)
                        out.push(m[0])
                })
                return out
            }
            readonly property var sceneParts: scene ? text.slice(2).split("@") : []

            KidText {
                visible: !prompt.emoji && !prompt.scene
                anchors.centerIn: parent
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.name
                height: parent.height - 30
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 72
                text: prompt.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Column {
                visible: prompt.emoji
                anchors.centerIn: parent
                spacing: 4
                Flow {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(prompt.width - 40, prompt.codes.length * (size + spacing))
                    readonly property real size: prompt.codes.length > 6 ? 84 : prompt.codes.length > 3 ? 110
                                               : prompt.caption !== "" ? 130 : 160
                    spacing: 10
                    Repeater {
                        model: prompt.codes
                        Emoji {
                            required property string modelData
                            code: modelData
                            width: parent.size; height: parent.size
                        }
                    }
                }
                KidText {
                    visible: prompt.caption !== ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: prompt.caption
                    font.pixelSize: 60
                    font.letterSpacing: 6
                    color: Theme.purple
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            // A scene: the landmark in the middle, the thing at its place.
            Item {
                id: scene
                visible: prompt.scene
                anchors.fill: parent
                readonly property string place: prompt.sceneParts.length > 1 ? prompt.sceneParts[1] : ""
                readonly property real big: 130
                readonly property real small: 80
                Emoji {
                    id: landmark
                    code: prompt.sceneParts.length > 2 ? prompt.sceneParts[2] : ""
                    width: scene.big; height: scene.big
                    x: (scene.width - width) / 2
                    y: (scene.height - height) / 2 + 10
                    z: scene.place === "前面" ? 0 : scene.place === "里面" ? 2 : 1
                    opacity: scene.place === "里面" ? 0.55 : 1
                }
                Emoji {
                    code: prompt.sceneParts.length > 0 ? prompt.sceneParts[0] : ""
                    width: scene.place === "后面" ? scene.small * 0.8 : scene.small
                    height: width
                    z: scene.place === "后面" ? 0 : 1
                    readonly property var spot: ({
                        "上面": [0, -1.05], "下面": [0, 1.05], "左边": [-1.3, 0.2], "右边": [1.3, 0.2],
                        "里面": [0, 0.12], "外面": [2.3, 0.3], "前面": [0.2, 0.45], "后面": [0.25, -0.45]
                    })[scene.place] || [2.3, 0]
                    x: landmark.x + (landmark.width - width) / 2 + spot[0] * scene.big * 0.75
                    y: landmark.y + (landmark.height - height) / 2 + spot[1] * scene.big * 0.75
                }
            }
        }
        NumberAnimation {
            id: popIn
            target: prompt; property: "scale"
            from: 0.7; to: 1; duration: 320; easing.type: Easing.OutBack
        }
    }

    // The choices.
    Row {
        visible: !game.over
        x: (768 - width) / 2; y: 336
        spacing: 18
        Repeater {
            // Cards by count, not by value: a new round relabels the same cards.
            model: game.choices.length
            Pressable {
                id: card
                required property int index
                readonly property string modelData: game.choices[index] || ""
                readonly property bool isRight: game.solved && (game.spelling ? used : modelData === game.current.answer)
                readonly property bool used: game.usedCards.indexOf(index) >= 0
                readonly property bool picture: modelData.indexOf("e:") === 0
                objectName: "choice" + (index + 1)
                text: picture ? modelData.slice(modelData.indexOf("|") + 1) : modelData
                width: Math.min(230, (732 - 18 * (game.choices.length - 1)) / Math.max(1, game.choices.length))
                height: 120
                ringRadius: 26
                // A letter already placed stays in its row, faded.
                opacity: used && !game.solved ? 0.35 : 1
                onClicked: game.choose(index)
                Box {
                    anchors.fill: parent
                    anchors.topMargin: card.pressed ? 3 : 0
                    radius: 26
                    color: card.isRight ? Theme.green : game.wrongPick === card.index ? "#bbbbbb"
                                                                                 : Theme.colorAt(card.index + 2)
                    borderColor: card.isRight ? Theme.orange : Qt.darker(color, 1.25)
                    borderWidth: card.isRight ? 5 : 3
                }
                Emoji {
                    visible: card.picture
                    anchors.centerIn: parent
                    code: card.picture ? card.modelData.slice(2).split("|")[0].trim() : ""
                    width: 96; height: 96
                }
                KidText {
                    visible: !card.picture
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, card.width - 12)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.small
                    text: card.modelData
                    color: "white"
                    font.pixelSize: card.modelData.length > 4 ? 28 : 40
                }
                Emoji {
                    visible: card.isRight || game.wrongPick === card.index
                    code: game.wrongPick === card.index ? "274c" : "2705"
                    width: 40; height: 40
                    x: parent.width - 34; y: -12
                }
            }
        }
    }

    // The end: the stars earned and another go.
    Column {
        visible: game.over
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 20
        spacing: 16
        KidText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: game.words.praise
            font.pixelSize: 56
            color: Theme.orange
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Repeater {
                model: game.rounds
                Emoji {
                    required property int index
                    code: "2b50"
                    width: 64; height: 64
                    opacity: index < Math.max(1, game.firstTries) ? 1 : 0.2
                }
            }
        }
        SpeakButton {
            objectName: "playAgain"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240; height: 70
            label: game.words.again
            color: Theme.green
            onActivated: game.start()
        }
    }

    Celebration {
        id: stars
        x: 384; y: 200
        width: 10; height: 10
    }

    FrameAction {
        frame: 0
        onTriggered: game.start()
    }
}
