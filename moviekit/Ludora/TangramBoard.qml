import QtQuick
import "Tangram.js" as Tangram

// A tangram board over the whole scene: the figure on the left, the seven
// pieces in the tray on the right, and the buttons that turn, mirror and
// hint. Drag a piece with the mouse (a double click turns it), or pick it
// with Tab and move it with the arrow keys, R to turn and F to flip. A piece
// that comes near a free place of its kind snaps into it; `solved` is raised
// when every place is filled. The geometry is Tangram.js.
Item {
    id: board
    width: 768
    height: 480

    signal solved()

    // The figure of this name, or -1.
    function figureNamed(name) {
        for (var i = 0; i < Tangram.FIGURES.length; ++i)
            if (Tangram.FIGURES[i].name === name)
                return i
        return -1
    }

    readonly property real unit: 50           // pixels of one unit
    readonly property rect boardRect: Qt.rect(24, 78, 384, 394)
    property int figureIndex: 0
    readonly property var figure: Tangram.FIGURES[figureIndex]
    readonly property int figureCount: Tangram.FIGURES.length
    readonly property var extent: Tangram.bounds(figure)
    // Where the figure's (0, 0) lies on the scene, so that it sits centred.
    readonly property real ox: boardRect.x + (boardRect.width - (extent.right - extent.left) * unit) / 2
                               - extent.left * unit
    readonly property real oy: boardRect.y + (boardRect.height - (extent.bottom - extent.top) * unit) / 2
                               - extent.top * unit
    property var taken: [false, false, false, false, false, false, false]
    property int placedCount: 0
    readonly property bool figureDone: placedCount === Tangram.PIECES.length
    // Set by the movie while nothing is to be laid (a reward on show).
    property bool finished: false
    property int selected: -1
    property int hintPlace: -1
    property int topZ: 10

    // The tray: where each piece waits at the start of a figure (scene pixels
    // of its first corner, unturned).
    readonly property var trayAt: [[436, 96], [556, 96], [676, 96], [436, 226], [516, 226],
                                   [596, 226], [656, 226]]

    function pieceItem(i) { return pieces.itemAt(i) }

    function placeOf(i) {
        var p = pieceItem(i)
        return p ? p.place : -1
    }

    // The pose of piece i in the figure's units.
    function poseOf(i) {
        var p = pieceItem(i)
        return { x: p.px, y: p.py, rot: p.rot, flip: p.flip }
    }

    function setPose(i, pose) {
        var p = pieceItem(i)
        p.px = pose.x
        p.py = pose.y
        p.rot = ((pose.rot % 8) + 8) % 8
        p.flip = pose.flip
    }

    function release(i) {
        var p = pieceItem(i)
        if (p.place < 0)
            return
        var t = taken.slice()
        t[p.place] = false
        taken = t
        p.place = -1
        placedCount = placedCount - 1
    }

    // Lays piece i where it is: into a free place of its kind within the
    // tolerance (exactly), or leaves it there. True when it snapped.
    function drop(i) {
        var p = pieceItem(i)
        if (!p || finished)
            return false
        release(i)
        var at = Tangram.snapPlace(figure, p.kind, poseOf(i), taken)
        if (at < 0)
            return false
        setPose(i, Tangram.snappedPose(figure, at, p.kind, poseOf(i)))
        var t = taken.slice()
        t[at] = true
        taken = t
        p.place = at
        placedCount = placedCount + 1
        if (hintPlace === at)
            hintPlace = -1
        if (figureDone)
            board.solved()
        return true
    }

    function moveTo(i, x, y) {
        var pose = poseOf(i)
        pose.x = x
        pose.y = y
        setPose(i, pose)
    }

    // Turns (45 degrees) or mirrors piece i about its middle, so it stays
    // under the finger.
    function reshape(i, turn, mirror) {
        var p = pieceItem(i)
        if (!p || finished)
            return
        release(i)
        var before = middle(p.kind, poseOf(i))
        var pose = poseOf(i)
        pose.rot = pose.rot + turn
        if (mirror)
            pose.flip = !pose.flip
        var after = middle(p.kind, pose)
        pose.x += before[0] - after[0]
        pose.y += before[1] - after[1]
        setPose(i, pose)
        drop(i)
    }
    function turn(i) { reshape(i, 1, false) }
    function mirror(i) { reshape(i, 0, true) }

    function middle(kind, pose) {
        var c = Tangram.corners(kind, pose)
        var x = 0, y = 0
        c.forEach(function(p) { x += p[0]; y += p[1] })
        return [x / c.length, y / c.length]
    }

    function select(i) {
        selected = i
        var p = pieceItem(i)
        if (p)
            p.z = ++topZ
    }

    function startFigure(n) {
        figureIndex = Math.max(0, Math.min(n, Tangram.FIGURES.length - 1))
        taken = [false, false, false, false, false, false, false]
        placedCount = 0
        selected = -1
        hintPlace = -1
        for (var i = 0; i < Tangram.PIECES.length; ++i) {
            pieceItem(i).place = -1
            setPose(i, { x: (trayAt[i][0] - ox) / unit, y: (trayAt[i][1] - oy) / unit,
                         rot: 0, flip: false })
        }
        outline.requestPaint()
    }

    // Shows the place of the chosen piece (or of the first piece not laid
    // yet) for a moment.
    function hint() {
        var i = selected >= 0 && placeOf(selected) < 0 ? selected : -1
        for (var k = 0; i < 0 && k < Tangram.PIECES.length; ++k)
            if (placeOf(k) < 0)
                i = k
        if (i < 0)
            return
        select(i)
        for (var j = 0; j < figure.places.length; ++j)
            if (!taken[j] && figure.places[j].kind === pieceItem(i).kind) {
                hintPlace = j
                hintTimer.restart()
                return
            }
    }

    // A figure's geometry problem ("" when sound), for the checks.
    function figureProblem(n) { return Tangram.problem(Tangram.FIGURES[n]) }
    // Where place j of the current figure is: a pose of a piece of its kind.
    function placePose(j) {
        var p = figure.places[j]
        return Tangram.poseFor(p.kind, p.corners)
    }
    function placeKind(j) { return figure.places[j].kind }
    function pieceKind(i) { return Tangram.PIECES[i].kind }

    // The figure: its outline, and the lines between the places the level
    // still shows.
    Canvas {
        id: outline
        x: 0; y: 0; width: 768; height: 480
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = "rgba(255, 255, 255, 0.08)"
            ctx.beginPath()
            ctx.roundedRect(board.boardRect.x, board.boardRect.y, board.boardRect.width, board.boardRect.height, 24, 24)
            ctx.fill()
            var show = Tangram.guidance(board.figureIndex)
            var places = board.figure.places
            for (var j = 0; j < places.length; ++j) {
                var c = places[j].corners
                ctx.beginPath()
                ctx.moveTo(board.ox + c[0][0] * board.unit, board.oy + c[0][1] * board.unit)
                for (var k = 1; k < c.length; ++k)
                    ctx.lineTo(board.ox + c[k][0] * board.unit, board.oy + c[k][1] * board.unit)
                ctx.closePath()
                ctx.fillStyle = "#0b1626"
                ctx.fill()
                var lined = show === "all" || (show === "large" && places[j].kind === "L")
                if (lined) {
                    ctx.lineWidth = 2
                    ctx.strokeStyle = "rgba(255, 255, 255, 0.45)"
                    ctx.stroke()
                }
            }
        }
    }
    Canvas {
        id: hintMark
        x: 0; y: 0; width: 768; height: 480
        visible: board.hintPlace >= 0
        onVisibleChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            if (board.hintPlace < 0)
                return
            var c = board.figure.places[board.hintPlace].corners
            ctx.beginPath()
            ctx.moveTo(board.ox + c[0][0] * board.unit, board.oy + c[0][1] * board.unit)
            for (var k = 1; k < c.length; ++k)
                ctx.lineTo(board.ox + c[k][0] * board.unit, board.oy + c[k][1] * board.unit)
            ctx.closePath()
            ctx.lineWidth = 5
            ctx.strokeStyle = "#ffd23f"
            ctx.stroke()
        }
    }
    Timer {
        id: hintTimer
        interval: 2500
        onTriggered: board.hintPlace = -1
    }

    // Pressing picks the topmost piece under the pointer; it follows the
    // pointer and is laid down on release.
    MouseArea {
        id: drag
        anchors.fill: parent
        enabled: !board.finished
        property int piece: -1
        property real dx: 0
        property real dy: 0
        function pieceAt(x, y) {
            var best = -1, bestZ = -Infinity
            for (var i = 0; i < Tangram.PIECES.length; ++i) {
                var p = board.pieceItem(i)
                var pt = [(x - board.ox) / board.unit, (y - board.oy) / board.unit]
                if (p.z > bestZ && Tangram.inside(pt, Tangram.corners(p.kind, board.poseOf(i)))) {
                    best = i
                    bestZ = p.z
                }
            }
            return best
        }
        onPressed: function(mouse) {
            piece = pieceAt(mouse.x, mouse.y)
            if (piece < 0) {
                mouse.accepted = false
                return
            }
            board.select(piece)
            board.release(piece)
            var pose = board.poseOf(piece)
            dx = pose.x - (mouse.x - board.ox) / board.unit
            dy = pose.y - (mouse.y - board.oy) / board.unit
        }
        onPositionChanged: function(mouse) {
            if (piece >= 0)
                board.moveTo(piece, (Math.max(0, Math.min(768, mouse.x)) - board.ox) / board.unit + dx,
                             (Math.max(0, Math.min(480, mouse.y)) - board.oy) / board.unit + dy)
        }
        onReleased: {
            if (piece >= 0)
                board.drop(piece)
            piece = -1
        }
        onDoubleClicked: function(mouse) {
            var i = pieceAt(mouse.x, mouse.y)
            if (i >= 0)
                board.turn(i)
        }
    }

    Repeater {
        id: pieces
        model: Tangram.PIECES.length
        Item {
            id: piece
            required property int index
            readonly property string kind: Tangram.PIECES[index].kind
            property real px: 0
            property real py: 0
            property int rot: 0
            property bool flip: false
            property int place: -1
            readonly property var points: Tangram.corners(kind, { x: px, y: py, rot: rot, flip: flip })
                                                .map(function(c) {
                                                    return [board.ox + c[0] * board.unit,
                                                            board.oy + c[1] * board.unit]
                                                })
            readonly property real minX: Math.min.apply(null, points.map(function(c) { return c[0] }))
            readonly property real minY: Math.min.apply(null, points.map(function(c) { return c[1] }))
            x: minX
            y: minY
            width: Math.max.apply(null, points.map(function(c) { return c[0] })) - minX
            height: Math.max.apply(null, points.map(function(c) { return c[1] })) - minY
            z: 1
            objectName: "piece" + index
            activeFocusOnTab: !board.finished
            Accessible.role: Accessible.Button
            Accessible.name: Tangram.PIECES[index].name + (place >= 0 ? "，放好了" : "")
            Accessible.onPressAction: board.select(index)
            onActiveFocusChanged: if (activeFocus) board.select(index)
            onPointsChanged: shape.requestPaint()

            // Arrows move by a quarter unit, R turns, F flips; every step
            // tries the places, as a release does.
            Keys.onPressed: function(event) {
                var step = 0.25
                var pose = board.poseOf(index)
                if (event.key === Qt.Key_Left)
                    pose.x -= step
                else if (event.key === Qt.Key_Right)
                    pose.x += step
                else if (event.key === Qt.Key_Up)
                    pose.y -= step
                else if (event.key === Qt.Key_Down)
                    pose.y += step
                else if (event.key === Qt.Key_R) {
                    board.turn(index)
                    event.accepted = true
                    return
                } else if (event.key === Qt.Key_F) {
                    board.mirror(index)
                    event.accepted = true
                    return
                } else
                    return
                event.accepted = true
                board.release(index)
                board.setPose(index, pose)
                board.drop(index)
            }

            Canvas {
                id: shape
                anchors.fill: parent
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    var pts = piece.points
                    ctx.beginPath()
                    ctx.moveTo(pts[0][0] - piece.minX, pts[0][1] - piece.minY)
                    for (var k = 1; k < pts.length; ++k)
                        ctx.lineTo(pts[k][0] - piece.minX, pts[k][1] - piece.minY)
                    ctx.closePath()
                    ctx.fillStyle = Tangram.PIECES[piece.index].color
                    ctx.fill()
                    ctx.lineWidth = 2
                    ctx.strokeStyle = piece.place >= 0 ? "white" : "#0b1626"
                    ctx.stroke()
                }
            }
            FocusRing {
                radius: 8
                visible: piece.activeFocus
            }
        }
    }

    CommandButton {
        objectName: "turn"
        x: 430; y: 396; width: 100; height: 76
        text: "转一转"
        emoji: "1f504"
        color: Theme.blue
        enabled: board.selected >= 0 && !board.finished
        onClicked: board.turn(board.selected)
    }
    CommandButton {
        objectName: "flip"
        x: 540; y: 396; width: 100; height: 76
        text: "翻一翻"
        emoji: "2194"
        color: Theme.green
        enabled: board.selected >= 0 && !board.finished
        onClicked: board.mirror(board.selected)
    }
    CommandButton {
        objectName: "hint"
        x: 650; y: 396; width: 100; height: 76
        text: "提示"
        emoji: "1f4a1"
        color: Theme.orange
        enabled: !board.finished && !board.figureDone
        onClicked: board.hint()
    }
    onFigureIndexChanged: outline.requestPaint()
    onHintPlaceChanged: hintMark.requestPaint()
}
