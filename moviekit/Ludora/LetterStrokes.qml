import QtQuick

// Latin letters written on the four-line grid, stroke by stroke: the shapes
// of the small letters (with ü) and the capitals, laid out side by side and
// painted up to a number of strokes, the one being written in red.
// x runs across a letter, y down from the top line (1 and 2 are the middle
// lines, 3 the bottom line); each stroke is a polyline in writing order.
QtObject {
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
        case "v": return [[[0.04, 1], [0.32, 2], [0.6, 1]]]
        case "A": return [line(0.4, 0, 0.02, 2), line(0.4, 0, 0.78, 2), line(0.17, 1.3, 0.63, 1.3)]
        case "B": return [line(0.05, 0, 0.05, 2),
                          join([[0.05, 0], [0.32, 0]], arc(0.32, 0.5, 0.26, 0.5, -90, 90), [[0.05, 1]]),
                          join([[0.05, 1], [0.36, 1]], arc(0.36, 1.5, 0.3, 0.5, -90, 90), [[0.05, 2]])]
        case "C": return [arc(0.45, 1, 0.42, 1, -40, -320)]
        case "D": return [line(0.05, 0, 0.05, 2),
                          join([[0.05, 0], [0.3, 0]], arc(0.3, 1, 0.45, 1, -90, 90), [[0.05, 2]])]
        case "E": return [line(0.05, 0, 0.05, 2), line(0.05, 0, 0.6, 0), line(0.05, 1, 0.5, 1),
                          line(0.05, 2, 0.6, 2)]
        case "F": return [line(0.05, 0, 0.05, 2), line(0.05, 0, 0.6, 0), line(0.05, 1, 0.5, 1)]
        case "G": return [arc(0.45, 1, 0.42, 1, -40, -360), line(0.52, 1, 0.87, 1)]
        case "H": return [line(0.05, 0, 0.05, 2), line(0.65, 0, 0.65, 2), line(0.05, 1, 0.65, 1)]
        case "I": return [line(0.3, 0, 0.3, 2), line(0.05, 0, 0.55, 0), line(0.05, 2, 0.55, 2)]
        case "J": return [join(line(0.45, 0, 0.45, 1.6), arc(0.25, 1.6, 0.2, 0.4, 0, 180))]
        case "K": return [line(0.05, 0, 0.05, 2), line(0.6, 0, 0.05, 1.25), line(0.27, 0.95, 0.65, 2)]
        case "L": return [join(line(0.05, 0, 0.05, 2), [[0.55, 2]])]
        case "M": return [line(0.05, 2, 0.05, 0), [[0.05, 0], [0.45, 1.6], [0.85, 0]],
                          line(0.85, 0, 0.85, 2)]
        case "N": return [line(0.05, 2, 0.05, 0), line(0.05, 0, 0.65, 2), line(0.65, 2, 0.65, 0)]
        case "O": return [arc(0.45, 1, 0.42, 1, -90, -450)]
        case "P": return [line(0.05, 0, 0.05, 2),
                          join([[0.05, 0], [0.35, 0]], arc(0.35, 0.5, 0.27, 0.5, -90, 90), [[0.05, 1]])]
        case "Q": return [arc(0.45, 1, 0.42, 1, -90, -450), line(0.52, 1.45, 0.92, 2.1)]
        case "R": return shape("P").concat([line(0.35, 1, 0.68, 2)])
        case "S": return [join(arc(0.36, 0.5, 0.3, 0.5, -30, -270), arc(0.36, 1.5, 0.32, 0.5, -90, 150))]
        case "T": return [line(0, 0, 0.7, 0), line(0.35, 0, 0.35, 2)]
        case "U": return [join(line(0.05, 0, 0.05, 1.45), arc(0.35, 1.45, 0.3, 0.55, 180, 0), [[0.65, 0]])]
        case "V": return [[[0, 0], [0.36, 2], [0.72, 0]]]
        case "W": return [[[0, 0], [0.22, 2], [0.45, 0.4], [0.68, 2], [0.9, 0]]]
        case "X": return [line(0, 0, 0.65, 2), line(0.65, 0, 0, 2)]
        case "Y": return [line(0, 0, 0.35, 1), line(0.7, 0, 0.35, 1), line(0.35, 1, 0.35, 2)]
        case "Z": return [[[0.05, 0], [0.65, 0], [0.05, 2], [0.68, 2]]]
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
