import QtQuick
import LudoraNative 1.0
import Ludora

// One pinyin lesson: the letters written stroke by stroke on the four-line
// grid, the four tones (or the initial's own sound), a picture with its rhyme
// and three example words. Everything is spoken when pressed.
Movie {
    id: lesson

    readonly property string title: {{ChineseName}}
    readonly property string letter: {{@letter}}
    readonly property var toneTexts: splitWords({{@tones}})
    readonly property var toneSounds: [{{@s1}}, {{@s2}}, {{@s3}}, {{@s4}}].filter(s => s !== "")
    readonly property string word: {{@word}}
    readonly property string rhyme: {{@rhyme}}
    readonly property var examples: [
        { hanzi: {{@e1}}, pinyin: {{@e1py}} },
        { hanzi: {{@e2}}, pinyin: {{@e2py}} },
        { hanzi: {{@e3}}, pinyin: {{@e3py}} }
    ]
    // An initial has no tones: its one button shows the letter and says its name.
    readonly property var sayTexts: toneTexts.length > 0 ? toneTexts : [letter]

    function splitWords(text) {
        var t = text.trim()
        return t === "" ? [] : t.split(/\s+/)
    }
    function say(name) {
        if (name !== "")
            Native.playSound("xpy/" + name)
    }

    Box {
        anchors.fill: parent
        radius: 24
        color: Theme.paper
        borderColor: Theme.panelEdge
        borderWidth: 4
    }

    // The four-line grid with the letters.
    Box {
        id: gridCard
        x: 18; y: 18; width: 470; height: 262
        radius: 18
        color: "white"
        borderColor: Theme.panelEdge
        borderWidth: 3

        Canvas {
            id: grid
            anchors.fill: parent
            anchors.margins: 14
            property real progress: 0 // strokes written, fractional while one is drawn
            readonly property var glyphs: letters.layout(lesson.letter)
            readonly property real unit: Math.min((height - 16) / 3,
                                                  (width - 24) / Math.max(1, glyphs.width))
            readonly property real originX: (width - glyphs.width * unit) / 2
            readonly property real originY: (height - 3 * unit) / 2
            onProgressChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPaint: letters.paint(getContext("2d"), glyphs, originX, originY, unit, width, progress)

            NumberAnimation {
                id: writing
                target: grid
                property: "progress"
                from: 0
                to: grid.glyphs.strokes.length
                duration: 650 * grid.glyphs.strokes.length
            }
        }

    }

    SpeakButton {
        objectName: "writeAgain"
        label: "再写一遍"
        x: 506; y: 296; width: 244; height: 74
        fontSize: 26
        color: Theme.green
        onActivated: writing.restart()
    }

    // The picture and its rhyme.
    PictureFrame {
        id: picture
        x: 506; y: 18; width: 244; height: 178
        path: Native.programFolder + "Data/picture/xpy/" + lesson.word + ".png"
        emptyEmoji: "1f4d6"
    }
    KidText {
        x: 506; y: 200; width: 244
        horizontalAlignment: Text.AlignHCenter
        text: lesson.word
        font.pixelSize: Theme.name
    }
    KidText {
        x: 506; y: 240; width: 244
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: lesson.rhyme
        color: Theme.purple
        font.pixelSize: Theme.label
    }

    // Tones (or the initial's sound).
    Row {
        x: 18; y: 296
        spacing: 14
        Repeater {
            model: lesson.sayTexts
            SpeakButton {
                required property int index
                required property string modelData
                objectName: "tone" + (index + 1)
                label: modelData
                width: 104; height: 74
                fontSize: 40
                color: Theme.colorAt(index)
                onActivated: lesson.say(lesson.toneSounds[index] || "")
            }
        }
    }

    // Example words with their pinyin.
    Row {
        x: 18; y: 384
        spacing: 14
        Repeater {
            model: lesson.examples
            SpeakButton {
                required property int index
                required property var modelData
                objectName: "word" + (index + 1)
                label: modelData.hanzi
                width: 232; height: 80
                color: "white"
                showLabel: false
                onActivated: lesson.say(modelData.hanzi)
                PinyinText {
                    anchors.centerIn: parent
                    hanzi: modelData.hanzi
                    pinyin: modelData.pinyin
                    hanziSize: 34
                    pinyinSize: 20
                    maxWidth: 216
                }
            }
        }
    }

    // Letter shapes on the grid: x across a letter, y down from the top line
    // (1 and 2 are the middle lines, 3 the bottom line). Each stroke is a
    // polyline in writing order.
    QtObject {
        id: letters
        function arc(cx, cy, rx, ry, from, to) {
            var points = []
            var steps = Math.max(6, Math.round(Math.abs(to - from) / 12))
            for (var i = 0; i <= steps; ++i) {
                var a = (from + (to - from) * i / steps) * Math.PI / 180
                points.push([cx + rx * Math.cos(a), cy + ry * Math.sin(a)])
            }
            return points
        }
        function line(x1, y1, x2, y2) { return [[x1, y1], [x2, y2]] }
        function dot(x, y) { return [[x, y - 0.05], [x, y + 0.05]] }
        function join() {
            var all = []
            for (var i = 0; i < arguments.length; ++i)
                all = all.concat(arguments[i])
            return all
        }
        function bowlLeft() { return arc(0.34, 1.5, 0.31, 0.48, -25, -335) }
        function bowlRight() { return join([[0.05, 1.42]], arc(0.36, 1.5, 0.31, 0.48, 195, 525)) }
        function hump(x0, x1) {
            var r = (x1 - x0) / 2
            return join(arc(x0 + r, 1.42, r, 0.4, 180, 360), [[x1, 2]])
        }
        function shape(c) {
            switch (c) {
            case "a": return [bowlLeft(), line(0.66, 1, 0.66, 2)]
            case "o": return [arc(0.36, 1.5, 0.33, 0.48, -90, -450)]
            case "e": return [join([[0.04, 1.5]], arc(0.36, 1.5, 0.32, 0.48, 0, -320))]
            case "i": return [line(0.12, 1, 0.12, 2), dot(0.12, 0.62)]
            case "u": return [join([[0.05, 1]], arc(0.33, 1.55, 0.28, 0.45, 180, 0), [[0.61, 1]]),
                              line(0.61, 1, 0.61, 2)]
            case "ü": return shape("u").concat([dot(0.18, 0.62), dot(0.48, 0.62)])
            case "b": return [line(0.05, 0, 0.05, 2), bowlRight()]
            case "p": return [line(0.05, 1, 0.05, 3), bowlRight()]
            case "d": return [bowlLeft(), line(0.66, 0, 0.66, 2)]
            case "q": return [bowlLeft(), line(0.66, 1, 0.66, 3)]
            case "g": return [bowlLeft(), join(line(0.66, 1, 0.66, 2.6), arc(0.38, 2.6, 0.28, 0.3, 0, 160))]
            case "m": return [line(0.05, 1, 0.05, 2), join([[0.05, 1.42]], hump(0.05, 0.42)),
                              join([[0.42, 1.42]], hump(0.42, 0.79))]
            case "n": return [line(0.05, 1, 0.05, 2), join([[0.05, 1.42]], hump(0.05, 0.6))]
            case "h": return [line(0.05, 0, 0.05, 2), join([[0.05, 1.42]], hump(0.05, 0.6))]
            case "r": return [line(0.05, 1, 0.05, 2), arc(0.33, 1.5, 0.28, 0.42, 180, 305)]
            case "l": return [line(0.1, 0, 0.1, 2)]
            case "f": return [join(arc(0.45, 0.45, 0.2, 0.35, -10, -180), [[0.25, 2]]),
                              line(0.02, 1, 0.52, 1)]
            case "t": return [join([[0.22, 0.3]], arc(0.42, 1.75, 0.2, 0.25, 180, 80)),
                              line(0.02, 1, 0.52, 1)]
            case "k": return [line(0.05, 0, 0.05, 2), line(0.55, 1, 0.05, 1.6), line(0.25, 1.42, 0.6, 2)]
            case "j": return [join(line(0.34, 1, 0.34, 2.6), arc(0.14, 2.6, 0.2, 0.3, 0, 160)),
                              dot(0.34, 0.62)]
            case "x": return [line(0.04, 1, 0.6, 2), line(0.6, 1, 0.04, 2)]
            case "z": return [[[0.05, 1], [0.6, 1], [0.05, 2], [0.62, 2]]]
            case "c": return [arc(0.36, 1.5, 0.32, 0.48, -40, -320)]
            case "s": return [join(arc(0.32, 1.25, 0.26, 0.24, -30, -270),
                                   arc(0.32, 1.74, 0.27, 0.25, -90, 150))]
            case "y": return [line(0.04, 1, 0.34, 1.95), line(0.64, 1, 0.18, 3)]
            case "w": return [[[0, 1], [0.2, 2], [0.4, 1], [0.6, 2], [0.8, 1]]]
            }
            return []
        }
        // Every stroke of a word placed side by side, with the word's width.
        function layout(text) {
            var strokes = []
            var x = 0
            var chars = Array.from(text)
            for (var i = 0; i < chars.length; ++i) {
                var s = shape(chars[i])
                var right = 0.3
                for (var k = 0; k < s.length; ++k) {
                    var moved = []
                    for (var p = 0; p < s[k].length; ++p) {
                        moved.push([s[k][p][0] + x, s[k][p][1]])
                        right = Math.max(right, s[k][p][0])
                    }
                    strokes.push(moved)
                }
                x += right + 0.28
            }
            return { strokes: strokes, width: Math.max(1, x - 0.28) }
        }
        function strokeLength(points) {
            var total = 0
            for (var i = 1; i < points.length; ++i)
                total += Math.hypot(points[i][0] - points[i - 1][0], points[i][1] - points[i - 1][1])
            return total
        }
        // The stroke up to a share of its length.
        function partOf(points, share) {
            var want = strokeLength(points) * share
            var out = [points[0]]
            for (var i = 1; i < points.length && want > 0; ++i) {
                var a = points[i - 1], b = points[i]
                var d = Math.hypot(b[0] - a[0], b[1] - a[1])
                if (d <= want) {
                    out.push(b)
                    want -= d
                } else {
                    var t = want / d
                    out.push([a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t])
                    want = 0
                }
            }
            return out
        }
        function polyline(ctx, points, ox, oy, unit) {
            ctx.beginPath()
            ctx.moveTo(ox + points[0][0] * unit, oy + points[0][1] * unit)
            for (var i = 1; i < points.length; ++i)
                ctx.lineTo(ox + points[i][0] * unit, oy + points[i][1] * unit)
            ctx.stroke()
        }
        function paint(ctx, glyphs, ox, oy, unit, width, progress) {
            ctx.reset()
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            for (var g = 0; g < 4; ++g) {
                ctx.strokeStyle = g === 0 || g === 3 ? "#7fb7d9" : "#c4dff0"
                ctx.lineWidth = g === 2 ? 2.5 : 2
                ctx.beginPath()
                ctx.moveTo(0, oy + g * unit)
                ctx.lineTo(width, oy + g * unit)
                ctx.stroke()
            }
            ctx.lineWidth = Math.max(4, unit * 0.13)
            for (var i = 0; i < glyphs.strokes.length; ++i) {
                var s = glyphs.strokes[i]
                if (progress >= i + 1) {
                    ctx.strokeStyle = "#3b2a1a"
                    polyline(ctx, s, ox, oy, unit)
                } else {
                    ctx.strokeStyle = "#eadfcf"
                    polyline(ctx, s, ox, oy, unit)
                    if (progress > i) {
                        ctx.strokeStyle = "#ef476f"
                        polyline(ctx, partOf(s, progress - i), ox, oy, unit)
                    }
                }
            }
        }
    }

    FrameAction {
        frame: 0
        onTriggered: {
            writing.restart()
            lesson.say(lesson.toneSounds.length > 0 ? lesson.toneSounds[0] : "")
        }
    }
}
