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
        "currentFrame", "playing", "looping", "variables", "_actions", "_timelineNames"]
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
        movie._run("_root", movie.currentFrame)
        movie.frameEntered(movie.currentFrame)
    })
}
