import QtQuick

// The root of every movie: a 768 x 480 stage with a timeline, frame actions,
// stage variables and the command signal the window answers.
//
// Stage variables are the movie's own properties: declare
// `property string str_name: ""` and bind to it; the window's SetVariable sets
// it (also before the movie reads it) and GetVariable reads what the movie set.
// Names the movie does not declare are kept in `variables` and announced by
// variableChanged(name, value).
Item {
    id: movie
    width: 768
    height: 480

    readonly property bool isLudoraMovie: true
    // Set by the stage once the movie's first frame is on the screen: parts the
    // first frame can do without are made then, and that frame comes sooner.
    property bool firstFramePainted: false

    // Timeline: frames are 0-based. A movie of one frame never ticks.
    property int frameRate: 12
    property int totalFrames: 1
    property int currentFrame: 0
    property bool playing: true
    property bool looping: true

    property var variables: ({})
    property var _actions: []

    signal fsCommand(string command, string args)
    signal variableChanged(string name, string value)
    signal frameEntered(int frame)

    // Raise a stage command (what a button does).
    function command(word, args) {
        fsCommand(String(word), args === undefined || args === null ? "" : String(args))
    }

    // A stage variable is a property the movie declared. The names every Item
    // and the timeline already have ("width", "parent", "playing", ...) are
    // kept apart, so that no window can move or break the stage by naming one.
    readonly property var _timelineNames: ["isLudoraMovie", "frameRate", "totalFrames",
        "currentFrame", "playing", "looping", "variables", "_actions", "_timelineNames",
        "firstFramePainted"]
    function _declared(name) {
        return name in movie && typeof movie[name] !== "function" && !(name in plainItem)
                && _timelineNames.indexOf(name) < 0
    }

    function setVariable(name, value) {
        var text = value === undefined || value === null ? "" : String(value)
        var kept = false
        if (_declared(name)) {
            try {
                movie[name] = text
                kept = true
            } catch (e) {
                // read-only, or not text (a movie's own state): kept apart below
            }
        }
        if (!kept) {
            var copy = variables
            copy[name] = text
            variables = copy
        }
        variableChanged(name, text)
    }

    function variable(name) {
        if (Object.prototype.hasOwnProperty.call(variables, name))
            return variables[name]
        if (_declared(name))
            return movie[name] === undefined || movie[name] === null ? "" : String(movie[name])
        return ""
    }

    // --- called by the host (the window's stage) ---
    function hostSetVariable(name, value) { setVariable(String(name), value) }
    function hostGetVariable(name) { return variable(String(name)) }

    function callFrame(target, frame) { _run(String(target), Number(frame)) }

    function gotoFrame(frame) {
        var f = Math.max(0, Math.min(Number(frame), totalFrames - 1))
        currentFrame = f
        _run("_root", f)
        frameEntered(f)
    }

    function play() { playing = true }
    function stop() { playing = false }

    // --- keyboard ---
    // Tab and Shift+Tab walk the parts in the order they are declared (the
    // stage calls tabFocus); the arrow keys go to the nearest part that way;
    // Enter and Space press (each part does that); Escape is the way back.
    focus: true
    Keys.onPressed: function(event) {
        var moves = {}
        moves[Qt.Key_Left] = [-1, 0]
        moves[Qt.Key_Right] = [1, 0]
        moves[Qt.Key_Up] = [0, -1]
        moves[Qt.Key_Down] = [0, 1]
        if (event.key === Qt.Key_Escape)
            event.accepted = back()
        else if (moves[event.key] !== undefined)
            event.accepted = moveFocus(moves[event.key][0], moves[event.key][1])
    }

    function _walk(item, visit) {
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (!child.visible)
                continue
            visit(child)
            _walk(child, visit)
        }
    }

    // The parts that take the focus, in the order they are declared.
    function _parts() {
        var parts = []
        _walk(movie, function(item) {
            if (item.activeFocusOnTab && item.enabled)
                parts.push(item)
        })
        return parts
    }

    function _focused(parts) {
        for (var i = 0; i < parts.length; ++i)
            if (parts[i].activeFocus)
                return i
        return -1
    }

    // Tab (forward) and Shift+Tab: the next part, round the end.
    function tabFocus(forward) {
        var ahead = forward !== false
        var parts = _parts()
        if (parts.length === 0)
            return false
        var at = _focused(parts)
        var next = at < 0 ? (ahead ? 0 : parts.length - 1)
                          : (at + (ahead ? 1 : parts.length - 1)) % parts.length
        parts[next].forceActiveFocus(ahead ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        return true
    }

    // Presses the visible way back (a CloseButton); false when there is none.
    function back() {
        var found = null
        _walk(movie, function(item) {
            if (!found && item.isBackButton === true && item.enabled)
                found = item
        })
        if (!found)
            return false
        found.click()
        return true
    }

    // Moves the focus to the nearest part whose middle lies in direction
    // (dx, dy) of the focused one; from nowhere, to the first part.
    function moveFocus(dx, dy) {
        var parts = _parts()
        var at = _focused(parts)
        if (at < 0)
            return tabFocus(true)
        var current = parts[at]
        var from = current.mapToItem(movie, current.width / 2, current.height / 2)
        var best = null
        var bestCost = 0
        for (var i = 0; i < parts.length; ++i) {
            var p = parts[i].mapToItem(movie, parts[i].width / 2, parts[i].height / 2)
            var along = (p.x - from.x) * dx + (p.y - from.y) * dy
            var across = Math.abs((p.x - from.x) * dy) + Math.abs((p.y - from.y) * dx)
            // Only what lies that way, not what is mostly beside it.
            if (i === at || along <= 1 || across > 2 * along)
                continue
            var cost = along + 2 * across
            if (!best || cost < bestCost) {
                best = parts[i]
                bestCost = cost
            }
        }
        if (best)
            best.forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    // --- frame actions ---
    function _register(action) {
        var list = _actions
        list.push(action)
        _actions = list
    }

    function _run(target, frame) {
        for (var i = 0; i < _actions.length; ++i) {
            var a = _actions[i]
            if (a && a.frame === frame && a.effectiveTarget() === target)
                a.triggered()
        }
    }

    function _advance() {
        var next = currentFrame + 1
        if (next >= totalFrames) {
            if (!looping) {
                playing = false
                return
            }
            next = 0
        }
        currentFrame = next
        _run("_root", next)
        frameEntered(next)
    }

    Item {
        id: plainItem
        visible: false
    }

    Timer {
        interval: Math.max(10, Math.round(1000 / Math.max(1, movie.frameRate)))
        repeat: true
        running: movie.playing && movie.totalFrames > 1
        onTriggered: movie._advance()
    }

    // The first frame's actions run after the window's own set-up (which sets
    // variables right after loading), as a player renders its first frame later.
    Component.onCompleted: Qt.callLater(function() {
        if (!movie)
            return // freed within the turn it was made in
        movie._run("_root", movie.currentFrame)
        movie.frameEntered(movie.currentFrame)
    })
}
