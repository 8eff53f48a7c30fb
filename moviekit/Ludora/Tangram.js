.pragma library
// The tangram's geometry, apart from its drawing so that it can be checked on
// its own. Lengths are in units of a small triangle's leg; the seven pieces
// cover 8 square units. A pose turns a piece in steps of 45 degrees
// (clockwise on the screen, y down) about its first corner, after an
// optional mirror image, and then moves that corner to (x, y).

var SHAPES = {
    L: [[0, 0], [2, 0], [0, 2]],
    M: [[0, 0], [Math.SQRT2, 0], [0, Math.SQRT2]],
    S: [[0, 0], [1, 0], [0, 1]],
    Q: [[0, 0], [1, 0], [1, 1], [0, 1]],
    P: [[0, 0], [1, 0], [2, 1], [1, 1]]
}

// The seven pieces and their colours.
var PIECES = [
    { kind: "L", color: "#e63946", name: "大三角形" },
    { kind: "L", color: "#1d70b8", name: "大三角形" },
    { kind: "M", color: "#2a9d5c", name: "中三角形" },
    { kind: "S", color: "#f4a100", name: "小三角形" },
    { kind: "S", color: "#8e44ad", name: "小三角形" },
    { kind: "Q", color: "#ff7eb6", name: "正方形" },
    { kind: "P", color: "#17becf", name: "平行四边形" }
]

// How near (in units) every corner must come to its place to snap into it.
var TOLERANCE = 0.3

function corners(kind, pose) {
    var a = (pose.rot % 8 + 8) % 8 * Math.PI / 4
    var c = Math.cos(a), s = Math.sin(a)
    return SHAPES[kind].map(function(p) {
        var px = pose.flip ? -p[0] : p[0]
        return [pose.x + px * c - p[1] * s, pose.y + px * s + p[1] * c]
    })
}

// The largest distance from a corner of `a` to the nearest corner of `b`
// (both the same number of corners): small when they cover the same place.
function distance(a, b) {
    if (a.length !== b.length)
        return Infinity
    var worst = 0
    for (var i = 0; i < a.length; ++i) {
        var best = Infinity
        for (var j = 0; j < b.length; ++j)
            best = Math.min(best, Math.hypot(a[i][0] - b[j][0], a[i][1] - b[j][1]))
        worst = Math.max(worst, best)
    }
    return worst
}

// The place of the figure a piece at `pose` fits, or -1. A place holds a
// piece of its own kind (the two large and the two small triangles are
// alike), and one piece at most: `taken[i]` is true while place i is filled.
function snapPlace(figure, kind, pose, taken) {
    var at = corners(kind, pose)
    var found = -1, nearest = TOLERANCE
    for (var i = 0; i < figure.places.length; ++i) {
        var place = figure.places[i]
        if (place.kind !== kind || (taken && taken[i]))
            continue
        var d = distance(at, place.corners)
        if (d <= nearest) {
            nearest = d
            found = i
        }
    }
    return found
}

// The pose that lays the piece exactly into place i (the same turn and
// mirror, moved by the mean error of its corners).
function snappedPose(figure, i, kind, pose) {
    var at = corners(kind, pose)
    var target = figure.places[i].corners
    var dx = 0, dy = 0
    for (var k = 0; k < at.length; ++k) {
        var best = null, bestD = Infinity
        for (var j = 0; j < target.length; ++j) {
            var d = Math.hypot(at[k][0] - target[j][0], at[k][1] - target[j][1])
            if (d < bestD) {
                bestD = d
                best = target[j]
            }
        }
        dx += best[0] - at[k][0]
        dy += best[1] - at[k][1]
    }
    return { x: pose.x + dx / at.length, y: pose.y + dy / at.length, rot: pose.rot, flip: pose.flip }
}

// A pose of the kind that covers the corners exactly, or null: every
// figure's place must be one a piece can really take.
function poseFor(kind, target) {
    for (var f = 0; f < 2; ++f)
        for (var r = 0; r < 8; ++r) {
            var shape = corners(kind, { x: 0, y: 0, rot: r, flip: f === 1 })
            for (var j = 0; j < target.length; ++j) {
                var pose = { x: target[j][0] - shape[0][0], y: target[j][1] - shape[0][1],
                             rot: r, flip: f === 1 }
                if (distance(corners(kind, pose), target) < 1e-6)
                    return pose
            }
        }
    return null
}

function complete(figure, taken) {
    for (var i = 0; i < figure.places.length; ++i)
        if (!taken[i])
            return false
    return true
}

function inside(point, polygon) {
    var x = point[0], y = point[1], hit = false
    for (var i = 0, j = polygon.length - 1; i < polygon.length; j = i++) {
        var a = polygon[i], b = polygon[j]
        if ((a[1] > y) !== (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0])
            hit = !hit
    }
    return hit
}

// The figure's extent: {left, top, right, bottom}.
function bounds(figure) {
    var b = { left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity }
    figure.places.forEach(function(p) {
        p.corners.forEach(function(c) {
            b.left = Math.min(b.left, c[0]); b.right = Math.max(b.right, c[0])
            b.top = Math.min(b.top, c[1]); b.bottom = Math.max(b.bottom, c[1])
        })
    })
    return b
}

// What is wrong with a figure ("" when nothing): seven places, one for each
// piece, each a place a piece can take, none over another. Points are
// sampled on a fine grid, off the grid lines the pieces' corners lie on.
function problem(figure) {
    var kinds = figure.places.map(function(p) { return p.kind }).sort().join("")
    var want = PIECES.map(function(p) { return p.kind }).sort().join("")
    if (kinds !== want)
        return figure.name + ": the places are " + kinds + ", not " + want
    for (var i = 0; i < figure.places.length; ++i)
        if (!poseFor(figure.places[i].kind, figure.places[i].corners))
            return figure.name + ": no piece fits place " + i
    var b = bounds(figure)
    var step = 0.0937
    for (var y = b.top + step / 3; y < b.bottom; y += step)
        for (var x = b.left + step / 7; x < b.right; x += step) {
            var n = 0
            for (var k = 0; k < figure.places.length; ++k)
                if (inside([x, y], figure.places[k].corners))
                    ++n
            if (n > 1)
                return figure.name + ": places overlap at " + x.toFixed(2) + "," + y.toFixed(2)
        }
    return ""
}

function place(kind, points) {
    return { kind: kind, corners: points }
}

// A figure written on a grid: `unit` is the grid's step in units (1, or half
// a diagonal, so that pieces lying at 45 degrees have whole corners too).
function figure(name, unit, places) {
    return {
        name: name,
        places: places.map(function(p) {
            return place(p[0], p.slice(1).map(function(c) { return [c[0] * unit, c[1] * unit] }))
        })
    }
}

var H = Math.SQRT1_2

// The figures from easy to hard. The first show where every piece goes, the
// middle ones where the two large triangles go, the last only the outline.
var FIGURES = [
    figure("长方形", 1, [
        ["L", [0, 0], [2, 0], [0, 2]], ["L", [2, 0], [2, 2], [0, 2]],
        ["M", [2, 0], [4, 0], [3, 1]], ["S", [4, 0], [4, 1], [3, 1]],
        ["Q", [3, 1], [4, 1], [4, 2], [3, 2]], ["P", [2, 0], [3, 1], [3, 2], [2, 1]],
        ["S", [2, 1], [3, 2], [2, 2]]]),
    figure("小房子", 1, [
        ["L", [-1, 0], [1, 0], [1, -2]], ["L", [1, 0], [3, 0], [1, -2]],
        ["M", [0, 0], [2, 0], [1, 1]], ["S", [2, 0], [2, 1], [1, 1]],
        ["Q", [1, 1], [2, 1], [2, 2], [1, 2]], ["P", [0, 0], [1, 1], [1, 2], [0, 1]],
        ["S", [0, 1], [1, 2], [0, 2]]]),
    figure("箭头", 1, [
        ["L", [2, 0], [2, -2], [4, 0]], ["L", [2, 0], [2, 2], [4, 0]],
        ["M", [0, -1], [2, -1], [1, 0]], ["S", [2, -1], [2, 0], [1, 0]],
        ["Q", [1, 0], [2, 0], [2, 1], [1, 1]], ["P", [0, -1], [1, 0], [1, 1], [0, 0]],
        ["S", [0, 0], [1, 1], [0, 1]]]),
    figure("梯形", 1, [
        ["L", [0, 2], [0, 0], [-2, 2]], ["L", [2, 2], [2, 0], [4, 2]],
        ["M", [0, 0], [2, 0], [1, 1]], ["S", [2, 0], [2, 1], [1, 1]],
        ["Q", [1, 1], [2, 1], [2, 2], [1, 2]], ["P", [0, 0], [1, 1], [1, 2], [0, 1]],
        ["S", [0, 1], [1, 2], [0, 2]]]),
    figure("台阶", 1, [
        ["L", [0, 0], [2, 0], [0, 2]], ["L", [2, 0], [2, 2], [0, 2]],
        ["M", [2, 1], [4, 1], [3, 2]], ["S", [4, 1], [4, 2], [3, 2]],
        ["Q", [3, 2], [4, 2], [4, 3], [3, 3]], ["P", [2, 1], [3, 2], [3, 3], [2, 2]],
        ["S", [2, 2], [3, 3], [2, 3]]]),
    figure("小船", 1, [
        ["L", [1, 0], [1, -2], [3, 0]], ["L", [1, 0], [1, -2], [-1, 0]],
        ["Q", [1, -3], [2, -3], [2, -2], [1, -2]], ["S", [2, -3], [2, -2], [3, -2]],
        ["S", [1, -3], [2, -3], [1, -4]],
        ["M", [1, 0], [3, 0], [2, 1]], ["P", [0, 0], [1, 0], [2, 1], [1, 1]]]),
    figure("蝴蝶", H, [
        ["L", [0, 0], [0, 4], [2, 2]], ["L", [4, 0], [4, 4], [2, 2]],
        ["M", [2, 2], [4, 4], [2, 4]], ["S", [4, 4], [3, 5], [2, 4]],
        ["Q", [2, 4], [3, 5], [2, 6], [1, 5]], ["P", [2, 2], [2, 4], [1, 5], [1, 3]],
        ["S", [1, 3], [1, 5], [0, 4]]]),
    figure("大门", 1, [
        ["L", [0, 2], [2, 2], [0, 4]], ["L", [2, 2], [2, 4], [0, 4]],
        ["M", [0, 0], [2, 0], [1, 1]], ["S", [2, 0], [2, 1], [1, 1]],
        ["Q", [1, 1], [2, 1], [2, 2], [1, 2]], ["P", [0, 0], [1, 1], [1, 2], [0, 1]],
        ["S", [0, 1], [1, 2], [0, 2]]]),
    figure("大三角形", H, [
        ["L", [0, 0], [4, 0], [2, 2]], ["L", [4, 0], [8, 0], [6, 2]],
        ["M", [4, 0], [6, 2], [4, 2]], ["S", [6, 2], [5, 3], [4, 2]],
        ["Q", [4, 2], [5, 3], [4, 4], [3, 3]], ["P", [4, 0], [4, 2], [3, 3], [3, 1]],
        ["S", [3, 1], [3, 3], [2, 2]]]),
    figure("正方形", H, [
        ["L", [0, 0], [4, 0], [2, 2]], ["L", [0, 0], [0, 4], [2, 2]],
        ["M", [4, 4], [4, 2], [2, 4]], ["P", [4, 0], [4, 2], [3, 3], [3, 1]],
        ["S", [2, 2], [3, 1], [3, 3]], ["Q", [2, 2], [3, 3], [2, 4], [1, 3]],
        ["S", [0, 4], [1, 3], [2, 4]]]),
    figure("平行四边形", H, [
        ["L", [0, 0], [4, 0], [2, 2]], ["L", [4, 4], [8, 4], [6, 2]],
        ["M", [4, 0], [6, 2], [4, 2]], ["S", [6, 2], [5, 3], [4, 2]],
        ["Q", [4, 2], [5, 3], [4, 4], [3, 3]], ["P", [4, 0], [4, 2], [3, 3], [3, 1]],
        ["S", [3, 1], [3, 3], [2, 2]]]),
    figure("小鱼", 1, [
        ["L", [0, 2], [0, 0], [2, 2]], ["L", [0, 2], [0, 4], [2, 2]],
        ["M", [0, 2], [-1, 1], [-1, 3]], ["S", [-1, 1], [-1, 2], [-2, 2]],
        ["S", [-1, 2], [-1, 3], [-2, 2]],
        ["Q", [0, -1], [1, -1], [1, 0], [0, 0]], ["P", [0, 4], [1, 4], [2, 5], [1, 5]]])
]

// How much of a figure's inside is drawn: every place, the large triangles'
// places, or the outline alone.
function guidance(index) {
    return index < 4 ? "all" : index < 8 ? "large" : "outline"
}
