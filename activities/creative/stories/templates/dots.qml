import QtQuick
import LudoraNative 1.0
import Ludora

// Connect the dots: numbered dots, pressed in order, are joined by a line;
// the last one closes the outline, the picture colours in and shows what it
// is. A dot pressed out of turn shakes and the one to press next glows.
//
// The dots are "x,y x,y ..." on a 100 x 100 grid, in the order to connect.
Movie {
    id: game

    readonly property string title: {{ChineseName}}
    readonly property string ask: {{@ask}}
    readonly property string done: {{@done}}
    readonly property string picture: {{@emoji}}
    readonly property string colourText: {{@color}}
    readonly property color fill: /^#[0-9a-fA-F]{6}$/.test(colourText) ? colourText : Theme.orange
    readonly property string dotsText: {{@dots}}
    readonly property var dots: dotsText.trim().split(/\s+/).map(function (pair) {
        var xy = pair.split(",")
        return { x: Math.max(0, Math.min(100, parseFloat(xy[0]))), y: Math.max(0, Math.min(100, parseFloat(xy[1]))) }
    }).filter(function (p) { return !isNaN(p.x) && !isNaN(p.y) })
    readonly property int count: dots.length
    // How many dots are joined so far; all of them: the picture is finished.
    property int joined: 0
    property int misses: 0
    readonly property bool over: count > 0 && joined >= count
    property real colouring: 0

    readonly property real side: 376
    function px(p) { return 24 + p.x / 100 * side }
    function py(p) { return 84 + p.y / 100 * side }

    function start() {
        joined = 0
        misses = 0
        colouring = 0
        reward.visible = false
        Native.playSound("cr/" + ask)
        lines.requestPaint()
    }
    function press(i) {
        if (over)
            return
        if (i !== joined) {
            misses += 1
            dotRepeater.itemAt(i).shake()
            Native.playSpeech("bguse", "wrong_" + Math.floor(Math.random() * 3))
            return
        }
        joined += 1
        lines.requestPaint()
        if (over) {
            colourIn.restart()
            Native.playSound("cr/" + done)
        } else {
            Native.playSpeech("bguse", "ding")
        }
    }

    GameFrame {
        words: game.over ? game.done : game.ask
        onWordsPressed: Native.playSound("cr/" + words)
    }

    Canvas {
        id: lines
        x: 0; y: 0; width: 768; height: 480
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            if (game.joined < 1)
                return
            ctx.beginPath()
            ctx.moveTo(game.px(game.dots[0]), game.py(game.dots[0]))
            for (var i = 1; i < game.joined; ++i)
                ctx.lineTo(game.px(game.dots[i]), game.py(game.dots[i]))
            if (game.over) {
                ctx.closePath()
                ctx.globalAlpha = game.colouring
                ctx.fillStyle = game.fill
                ctx.fill()
                ctx.globalAlpha = 1
            }
            ctx.lineWidth = 6
            ctx.lineJoin = "round"
            ctx.lineCap = "round"
            ctx.strokeStyle = "#3b2a1a"
            ctx.stroke()
        }
    }
    NumberAnimation {
        id: colourIn
        target: game; property: "colouring"
        from: 0; to: 1; duration: 900
        onFinished: {
            reward.visible = true
            reward.celebrate()
        }
    }
    onColouringChanged: lines.requestPaint()

    Repeater {
        id: dotRepeater
        model: game.count
        Pressable {
            id: dot
            required property int index
            readonly property bool joinedAlready: index < game.joined
            readonly property bool nextOne: index === game.joined && !game.over
            objectName: "dot" + (index + 1)
            text: String(index + 1)
            width: 54; height: 54
            ringRadius: 27
            x: game.px(game.dots[index]) - width / 2 + shift
            y: game.py(game.dots[index]) - height / 2
            property real shift: 0
            function shake() { wobble.restart() }
            onClicked: game.press(index)
            visible: !game.over || game.colouring < 1
            opacity: game.over ? 1 - game.colouring : 1

            Rectangle {
                anchors.centerIn: parent
                width: dot.nextOne ? 46 : 38
                height: width
                radius: width / 2
                color: dot.joinedAlready ? Theme.green : dot.nextOne ? Theme.sun : Theme.colorAt(2)
                border.color: dot.nextOne ? Theme.orange : "white"
                border.width: dot.nextOne ? 4 : 3
                Behavior on width { NumberAnimation { duration: 150 } }
            }
            KidText {
                anchors.centerIn: parent
                text: dot.text
                font.pixelSize: 22
                color: dot.nextOne ? Theme.ink : "white"
            }
            SequentialAnimation {
                id: wobble
                NumberAnimation { target: dot; property: "shift"; to: -8; duration: 60 }
                NumberAnimation { target: dot; property: "shift"; to: 8; duration: 90 }
                NumberAnimation { target: dot; property: "shift"; to: 0; duration: 60 }
            }
        }
    }

    // Beside the board: the number to press next, then what the picture is.
    Column {
        visible: !game.over
        x: 430; y: 110; width: 320
        spacing: 10
        KidText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: game.joined === 0 ? "从 1 开始" : "下一个"
            font.pixelSize: Theme.name
            color: Theme.purple
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150; height: 150; radius: 75
            color: Theme.sun
            border.color: Theme.orange; border.width: 6
            KidText {
                anchors.centerIn: parent
                text: String(Math.min(game.joined + 1, game.count))
                font.pixelSize: 80
                color: Theme.ink
                Accessible.role: Accessible.StaticText
                Accessible.name: "下一个 " + text
            }
        }
        KidText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "连好 " + game.joined + " 个，共 " + game.count + " 个"
            font.pixelSize: Theme.label
            color: Theme.ink
        }
    }

    Emoji {
        id: revealed
        visible: game.over
        code: game.picture
        readonly property var middle: game.dots.reduce(function (m, p) {
            return { x: m.x + p.x / game.count, y: m.y + p.y / game.count }
        }, { x: 0, y: 0 })
        x: game.px(middle) - width / 2; y: game.py(middle) - height / 2
        width: 120 * game.colouring; height: width
        opacity: 0.95
    }

    GameReward {
        id: reward
        visible: false
        x: 436; y: 110
        width: 310; height: 300
        stars: game.misses === 0 ? 3 : game.misses < 3 ? 2 : 1
        total: 3
        againLabel: "再连一次"
        onAgain: game.start()
    }

    FrameAction {
        frame: 0
        onTriggered: game.start()
    }
}
