import QtQuick
import Ludora

// One character of the book, written stroke by stroke in a square practice
// grid. The window shows this movie small, so the character fills it; a
// press writes it again. Stroke outlines and median lines come from
// hanzi-writer-data (1024 units, y up from a baseline at 900).
Movie {
    id: character

    readonly property string hanzi: {{HanZi}}
    readonly property var strokeData: parse({{strokes:HanZi}})
    property real progress: 0 // strokes written, fractional while one is drawn

    function parse(text) {
        try {
            var d = JSON.parse(text)
            return { strokes: d.strokes || [], medians: d.medians || [] }
        } catch (e) {
            return { strokes: [], medians: [] }
        }
    }
    function write() {
        writing.restart()
    }

    Rectangle {
        anchors.fill: parent
        color: "#fffaf0"
    }

    Canvas {
        id: canvas
        width: 464; height: 464
        anchors.centerIn: parent
        Connections {
            target: character
            function onProgressChanged() { canvas.requestPaint() }
        }

        // An SVG path of M, L, Q, C and Z commands, as the data set writes them.
        function trace(ctx, svg) {
            var t = svg.trim().split(/[\s,]+/)
            var i = 0
            var n = function() { return parseFloat(t[i++]) }
            ctx.beginPath()
            while (i < t.length) {
                var op = t[i++]
                if (op === "M")
                    ctx.moveTo(n(), n())
                else if (op === "L")
                    ctx.lineTo(n(), n())
                else if (op === "Q")
                    ctx.quadraticCurveTo(n(), n(), n(), n())
                else if (op === "C")
                    ctx.bezierCurveTo(n(), n(), n(), n(), n(), n())
                else if (op === "Z")
                    ctx.closePath()
            }
        }
        function medianPart(points, share) {
            var total = 0
            for (var i = 1; i < points.length; ++i)
                total += Math.hypot(points[i][0] - points[i - 1][0], points[i][1] - points[i - 1][1])
            var want = total * share
            var out = [points[0]]
            for (var k = 1; k < points.length && want > 0; ++k) {
                var a = points[k - 1], b = points[k]
                var d = Math.hypot(b[0] - a[0], b[1] - a[1])
                var t = d <= want ? 1 : want / d
                out.push([a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t])
                want -= d
            }
            return out
        }

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            // the practice grid: a frame, a cross and dashed diagonals
            ctx.strokeStyle = "#ef476f"
            ctx.lineWidth = 5
            ctx.strokeRect(2.5, 2.5, width - 5, height - 5)
            ctx.lineWidth = 2
            ctx.globalAlpha = 0.45
            ctx.beginPath()
            ctx.moveTo(width / 2, 0); ctx.lineTo(width / 2, height)
            ctx.moveTo(0, height / 2); ctx.lineTo(width, height / 2)
            ctx.stroke()
            ctx.globalAlpha = 1

            var strokes = character.strokeData.strokes
            var medians = character.strokeData.medians
            ctx.save()
            ctx.scale(width / 1024, height / 1024)
            ctx.translate(0, 900)
            ctx.scale(1, -1)
            for (var s = 0; s < strokes.length; ++s) {
                trace(ctx, strokes[s])
                if (character.progress >= s + 1) {
                    ctx.fillStyle = "#3b2a1a"
                    ctx.fill()
                    continue
                }
                ctx.fillStyle = "#e8ddd0"
                ctx.fill()
                if (character.progress > s && medians[s] && medians[s].length > 0) {
                    ctx.save()
                    ctx.clip()
                    var part = medianPart(medians[s], character.progress - s)
                    ctx.strokeStyle = "#ef476f"
                    ctx.lineWidth = 150
                    ctx.lineCap = "round"
                    ctx.lineJoin = "round"
                    ctx.beginPath()
                    ctx.moveTo(part[0][0], part[0][1])
                    for (var p = 1; p < part.length; ++p)
                        ctx.lineTo(part[p][0], part[p][1])
                    ctx.stroke()
                    ctx.restore()
                }
            }
            ctx.restore()
        }
    }

    NumberAnimation {
        id: writing
        target: character
        property: "progress"
        from: 0
        to: character.strokeData.strokes.length
        duration: 700 * character.strokeData.strokes.length
    }

    MouseArea {
        objectName: "writeAgain"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        Accessible.role: Accessible.Button
        Accessible.name: character.hanzi
        Accessible.onPressAction: character.write()
        onClicked: character.write()
    }

    FrameAction {
        frame: 0
        onTriggered: character.write()
    }
}
