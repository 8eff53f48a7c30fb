import QtQuick
import LudoraNative 1.0
import Ludora

// Fold along: a paper figure folded step by step. Each step is drawn, the
// paper moving from the last step's shape into the new one, and read aloud;
// the child folds a real sheet alongside and goes on with the arrow. After the
// last step the finished figure is praised.
//
// A step's drawing is parts separated by "/", on a 100 x 100 grid:
// "x,y x,y ..." a layer of paper (the first the sheet, the others flaps),
// "~x,y x,y" the fold to make next (dashed), "*x,y,r" a dot drawn on.
Movie {
    id: game

    readonly property string title: {{ChineseName}}
    readonly property string done: {{@done}}
    readonly property string picture: {{@emoji}}
    readonly property string colourText: {{@color}}
    readonly property color paper: /^#[0-9a-fA-F]{6}$/.test(colourText) ? colourText : Theme.orange
    readonly property var steps: [
        { text: {{@s1}}, drawing: {{@g1}} },
        { text: {{@s2}}, drawing: {{@g2}} },
        { text: {{@s3}}, drawing: {{@g3}} },
        { text: {{@s4}}, drawing: {{@g4}} },
        { text: {{@s5}}, drawing: {{@g5}} },
        { text: {{@s6}}, drawing: {{@g6}} }
    ].filter(function (s) { return s.text.trim() !== "" }).map(function (s) {
        return { text: s.text, parts: parse(s.drawing) }
    })
    readonly property int count: steps.length
    // 0..count-1: a step; count: the figure is finished.
    property int step: 0
    property int shownFrom: 0
    property real morph: 1
    readonly property bool over: count > 0 && step >= count
    readonly property var current: steps[Math.max(0, Math.min(step, count - 1))] || { text: "", parts: emptyParts() }

    function emptyParts() { return { layers: [], folds: [], dots: [] } }
    function points(text) {
        var out = []
        text.trim().split(/\s+/).forEach(function (pair) {
            var xy = pair.split(",").map(parseFloat)
            if (xy.length === 2 && !isNaN(xy[0]) && !isNaN(xy[1]))
                out.push({ x: xy[0], y: xy[1] })
        })
        return out
    }
    function parse(text) {
        var parts = emptyParts()
        text.split("/").forEach(function (part) {
            part = part.trim()
            if (part.charAt(0) === "~") {
                var line = points(part.slice(1))
                if (line.length === 2)
                    parts.folds.push(line)
            } else if (part.charAt(0) === "*") {
                var n = part.slice(1).split(",").map(parseFloat)
                if (n.length === 3 && !n.some(isNaN))
                    parts.dots.push({ x: n[0], y: n[1], r: n[2] })
            } else if (part !== "") {
                var layer = points(part)
                if (layer.length >= 3)
                    parts.layers.push(layer)
            }
        })
        return parts
    }

    function say(text) {
        if (text !== "")
            Native.playSound("cr/" + text)
    }
    function show(to) {
        to = Math.max(0, Math.min(to, count))
        shownFrom = Math.max(0, Math.min(step, count - 1))
        step = to
        if (over) {
            reward.visible = true
            reward.celebrate()
            say(done)
        } else {
            reward.visible = false
            say(current.text)
            fold.restart()
        }
        paperCanvas.requestPaint()
    }
    function start() {
        step = 0
        shownFrom = 0
        show(0)
    }

    readonly property real side: 376
    function px(x) { return 24 + x / 100 * side }
    function py(y) { return 84 + y / 100 * side }

    NumberAnimation {
        id: fold
        target: game; property: "morph"
        from: 0; to: 1; duration: 1100; easing.type: Easing.InOutQuad
    }
    onMorphChanged: paperCanvas.requestPaint()

    GameFrame {
        words: game.title
        wordsName: "figureTitle"
        wordsWidth: 420
        wordsSize: 28
        wordsColor: Theme.purple
        boardColor: "#eef7ff"
        onWordsPressed: game.say(game.title)
    }
    Row {
        x: 456; y: 32
        spacing: 8
        Repeater {
            model: game.count
            Rectangle {
                required property int index
                width: 22; height: 22; radius: 11
                color: index <= game.step ? Theme.colorAt(index) : "#e8e0d0"
                border.color: "white"; border.width: 2
            }
        }
    }

    // The paper: each layer of the step before moves into its place in this
    // step; a layer the step before did not have unfolds from nothing.
    Canvas {
        id: paperCanvas
        x: 0; y: 0; width: 768; height: 480
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var to = game.current.parts
            var from = game.steps.length > 0 ? game.steps[game.shownFrom].parts : game.emptyParts()
            var t = game.over ? 1 : game.morph
            ctx.lineJoin = "round"
            ctx.strokeStyle = "#3b2a1a"
            ctx.lineWidth = 3
            for (var i = 0; i < to.layers.length; ++i) {
                var b = to.layers[i]
                var a = i < from.layers.length ? from.layers[i] : null
                var n = Math.max(b.length, a ? a.length : 0)
                ctx.beginPath()
                for (var k = 0; k < n; ++k) {
                    var q = b[Math.min(k, b.length - 1)]
                    var p = a ? a[Math.min(k, a.length - 1)] : q
                    var x = game.px(p.x + (q.x - p.x) * t), y = game.py(p.y + (q.y - p.y) * t)
                    if (k === 0)
                        ctx.moveTo(x, y)
                    else
                        ctx.lineTo(x, y)
                }
                ctx.closePath()
                ctx.globalAlpha = a ? 1 : t
                ctx.fillStyle = i === 0 ? game.paper : Qt.darker(game.paper, 1.12 + 0.08 * (i % 3))
                ctx.fill()
                ctx.stroke()
            }
            ctx.globalAlpha = t
            ctx.fillStyle = "#3b2a1a"
            to.dots.forEach(function (d) {
                ctx.beginPath()
                ctx.arc(game.px(d.x), game.py(d.y), d.r / 100 * game.side, 0, 2 * Math.PI)
                ctx.fill()
            })
            if (!game.over) {
                ctx.strokeStyle = "#ef476f"
                ctx.lineWidth = 4
                to.folds.forEach(function (line) {
                    var x0 = game.px(line[0].x), y0 = game.py(line[0].y)
                    var x1 = game.px(line[1].x), y1 = game.py(line[1].y)
                    var len = Math.sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0))
                    for (var s = 0; s < len; s += 18) {
                        var e = Math.min(len, s + 10)
                        ctx.beginPath()
                        ctx.moveTo(x0 + (x1 - x0) * s / len, y0 + (y1 - y0) * s / len)
                        ctx.lineTo(x0 + (x1 - x0) * e / len, y0 + (y1 - y0) * e / len)
                        ctx.stroke()
                    }
                })
            }
            ctx.globalAlpha = 1
        }
    }
    Emoji {
        visible: game.over
        code: game.picture
        x: 410 - width - 16; y: 466 - height - 16
        width: 96; height: 96
    }

    // The step's words: pressed, they are read again.
    Pressable {
        id: words
        objectName: "stepText"
        visible: !game.over
        x: 428; y: 84; width: 326; height: 300
        text: game.current.text
        ringRadius: 22
        onClicked: game.say(game.current.text)
        Box {
            anchors.fill: parent
            anchors.topMargin: words.pressed ? 3 : 0
            radius: 22
            color: "white"
            borderColor: Theme.colorAt(game.step)
            borderWidth: 4
        }
        KidText {
            x: 16; y: 10; width: parent.width - 32; height: 40
            text: "第 " + (game.step + 1) + " 步"
            font.pixelSize: Theme.name
            color: Theme.colorAt(game.step)
        }
        KidText {
            x: 18; y: 56; width: parent.width - 36; height: parent.height - 100
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.body
            font.pixelSize: 30
            lineHeight: 1.2
            verticalAlignment: Text.AlignVCenter
            text: game.current.text
        }
        Emoji {
            x: parent.width - 44; y: parent.height - 44
            width: 32; height: 32
            code: "1f50a"
        }
    }

    ArrowButton {
        objectName: "stepPrior"
        visible: !game.over
        text: "上一步"
        direction: "left"
        x: 440; y: 398; width: 64; height: 64
        enabled: game.step > 0
        onClicked: game.show(game.step - 1)
    }
    KidText {
        visible: !game.over
        x: 510; y: 398; width: 166; height: 64
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.label
        color: Theme.purple
        text: "共 " + game.count + " 步"
    }
    ArrowButton {
        objectName: "stepNext"
        visible: !game.over
        text: "下一步"
        direction: "right"
        x: 768 - 28 - 64; y: 398; width: 64; height: 64
        enabled: game.step < game.count
        onClicked: game.show(game.step + 1)
    }

    GameReward {
        id: reward
        visible: false
        x: 436; y: 110
        width: 310; height: 300
        praise: "折好啦！"
        stars: 3
        total: 3
        againLabel: "再折一次"
        onAgain: game.start()
    }

    FrameAction {
        frame: 0
        onTriggered: game.start()
    }
}
