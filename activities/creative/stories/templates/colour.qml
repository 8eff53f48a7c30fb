import QtQuick
import LudoraNative 1.0
import Ludora

// Colouring: a line drawing made of regions; pick a colour from the palette,
// press a region and it takes that colour. When every region has a colour the
// picture is finished. A region can be coloured again at any time.
//
// Regions are "name=e cx,cy,rx,ry" (an ellipse) or "name=p x,y x,y ..." (a
// polygon) on a 100 x 100 grid, separated by ";"; later regions lie on top.
Movie {
    id: game

    readonly property string title: {{ChineseName}}
    readonly property string ask: {{@ask}}
    readonly property string done: {{@done}}
    readonly property string regionsText: {{@regions}}
    readonly property var regions: regionsText.split(";").map(function (item) {
        var at = item.indexOf("=")
        if (at < 0)
            return null
        var shape = item.slice(at + 1).trim()
        var kind = shape.charAt(0)
        var numbers = shape.slice(1).trim().split(/[ ,]+/).map(parseFloat)
        if (numbers.some(isNaN) || (kind === "e" && numbers.length !== 4)
                || (kind === "p" && (numbers.length < 6 || numbers.length % 2 !== 0))
                || (kind !== "e" && kind !== "p"))
            return null
        var xs = [], ys = []
        if (kind === "e") {
            xs = [numbers[0] - numbers[2], numbers[0] + numbers[2]]
            ys = [numbers[1] - numbers[3], numbers[1] + numbers[3]]
        } else {
            for (var i = 0; i < numbers.length; i += 2) { xs.push(numbers[i]); ys.push(numbers[i + 1]) }
        }
        return { name: item.slice(0, at).trim(), kind: kind, n: numbers,
                 left: Math.min.apply(null, xs), right: Math.max.apply(null, xs),
                 top: Math.min.apply(null, ys), bottom: Math.max.apply(null, ys) }
    }).filter(function (r) { return r !== null })
    readonly property int count: regions.length
    readonly property var palette: ["#ef476f", "#ff9f1c", "#ffd23f", "#06d6a0",
        "#3a86ff", "#9b5de5", "#f15bb5", "#8d5524"]
    readonly property var paletteNames: ["红色", "橙色", "黄色", "绿色", "蓝色", "紫色", "粉色", "棕色"]
    property int colour: 0
    property var painted: []        // per region: a palette index or -1
    readonly property int paintedCount: painted.filter(function (c) { return c >= 0 }).length
    readonly property bool over: count > 0 && paintedCount >= count

    readonly property real side: 376
    function px(x) { return 24 + x / 100 * side }
    function py(y) { return 84 + y / 100 * side }

    function start() {
        var empty = []
        for (var i = 0; i < count; ++i)
            empty.push(-1)
        painted = empty
        colour = 0
        reward.visible = false
        Native.playSound("cr/" + ask)
        drawing.requestPaint()
    }
    function paint(i) {
        if (i < 0 || i >= count)
            return
        var wasOver = over
        var next = painted.slice()
        next[i] = colour
        painted = next
        drawing.requestPaint()
        if (over && !wasOver) {
            reward.visible = true
            reward.celebrate()
            Native.playSound("cr/" + done)
        } else {
            Native.playSpeech("bguse", "ding")
        }
    }
    function inside(r, x, y) {
        if (r.kind === "e") {
            var dx = (x - r.n[0]) / r.n[2], dy = (y - r.n[1]) / r.n[3]
            return dx * dx + dy * dy <= 1
        }
        var hit = false
        for (var i = 0, j = r.n.length - 2; i < r.n.length; j = i, i += 2) {
            var xi = r.n[i], yi = r.n[i + 1], xj = r.n[j], yj = r.n[j + 1]
            if ((yi > y) !== (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
                hit = !hit
        }
        return hit
    }
    // The top-most region under a point of the grid, or -1.
    function regionAt(x, y) {
        for (var i = count - 1; i >= 0; --i)
            if (inside(regions[i], x, y))
                return i
        return -1
    }

    GameFrame {
        words: game.over ? game.done : game.ask
        onWordsPressed: Native.playSound("cr/" + words)
    }

    Canvas {
        id: drawing
        x: 0; y: 0; width: 768; height: 480
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = 4
            ctx.lineJoin = "round"
            ctx.strokeStyle = "#3b2a1a"
            for (var i = 0; i < game.count; ++i) {
                var r = game.regions[i]
                ctx.beginPath()
                if (r.kind === "e") {
                    ctx.ellipse(game.px(r.n[0] - r.n[2]), game.py(r.n[1] - r.n[3]),
                                r.n[2] * 2 * game.side / 100, r.n[3] * 2 * game.side / 100)
                } else {
                    ctx.moveTo(game.px(r.n[0]), game.py(r.n[1]))
                    for (var k = 2; k < r.n.length; k += 2)
                        ctx.lineTo(game.px(r.n[k]), game.py(r.n[k + 1]))
                    ctx.closePath()
                }
                var c = game.painted[i]
                ctx.fillStyle = c >= 0 ? game.palette[c] : "white"
                ctx.fill()
                ctx.stroke()
            }
        }
    }

    // For the keyboard and assistive tools: one part per region, over its
    // bounds; the mouse goes to the board below, which finds the region
    // really under the pointer.
    Repeater {
        model: game.count
        Pressable {
            required property int index
            readonly property var region: game.regions[index]
            objectName: "region" + (index + 1)
            text: region.name
            x: game.px(region.left); y: game.py(region.top)
            width: Math.max(20, (region.right - region.left) * game.side / 100)
            height: Math.max(20, (region.bottom - region.top) * game.side / 100)
            onClicked: game.paint(index)
        }
    }
    MouseArea {
        x: 24; y: 84; width: game.side; height: game.side
        cursorShape: Qt.PointingHandCursor
        onClicked: function (mouse) {
            game.paint(game.regionAt(mouse.x / game.side * 100, mouse.y / game.side * 100))
        }
    }

    // The palette, and how much is coloured.
    Item {
        visible: !game.over
        x: 426; y: 84; width: 328; height: 384
        KidText {
            x: 0; y: 0; width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "选一种颜色"
            font.pixelSize: Theme.name
            color: Theme.purple
        }
        Grid {
            x: (parent.width - width) / 2; y: 50
            columns: 4
            spacing: 14
            Repeater {
                model: game.palette.length
                Pressable {
                    id: swatch
                    required property int index
                    objectName: "colour" + (index + 1)
                    text: game.paletteNames[index]
                    width: 66; height: 66
                    ringRadius: 33
                    onClicked: game.colour = index
                    Rectangle {
                        anchors.centerIn: parent
                        width: game.colour === swatch.index ? 64 : 54
                        height: width
                        radius: width / 2
                        color: game.palette[swatch.index]
                        border.color: game.colour === swatch.index ? Theme.ink : "white"
                        border.width: game.colour === swatch.index ? 5 : 3
                    }
                    Emoji {
                        visible: game.colour === swatch.index
                        anchors.centerIn: parent
                        code: "1f58c"
                        width: 34; height: 34
                    }
                }
            }
        }
        Box {
            x: (parent.width - 200) / 2; y: 230
            width: 200; height: 90; radius: 20
            color: game.palette[game.colour]
            borderColor: "white"; borderWidth: 4
            KidText {
                anchors.centerIn: parent
                text: game.paletteNames[game.colour]
                font.pixelSize: 36
                color: "white"
                style: Text.Raised
                styleColor: Qt.darker(parent.color, 1.5)
            }
        }
        KidText {
            x: 0; y: 336; width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "涂好 " + game.paintedCount + " 块，共 " + game.count + " 块"
            font.pixelSize: Theme.label
            color: Theme.ink
        }
    }

    GameReward {
        id: reward
        visible: false
        x: 436; y: 110
        width: 310; height: 300
        stars: 3
        total: 3
        againLabel: "再涂一次"
        onAgain: game.start()
    }

    FrameAction {
        frame: 0
        onTriggered: game.start()
    }
}
