import QtQuick
import LudoraNative 1.0
import Ludora

// Guess the picture: a picture hides under nine tiles. Tap tiles to peek, then
// pick which of three pictures it is. A right guess earns a star and a new
// round; a wrong one opens another tile to help.
Movie {
    id: movie

    readonly property var lists: ["认识动物", "美味食物", "交通工具", "常见蔬菜", "生活用品",
        "认识衣物", "家用电器", "认识乐器", "美丽自然", "文化用品", "认识人物"]
    // Every list's entries that have a picture, read once: [{ name, english, path }].
    property var pool: []
    property var choices: []
    property int answerIndex: -1
    property string lastAnswer: ""
    property int stars: 0
    property bool solved: false
    readonly property bool ready: choices.length >= 2
    readonly property var answer: answerIndex >= 0 && answerIndex < choices.length ? choices[answerIndex] : null

    function picture(name) {
        var base = Native.programFolder + "Data/picture/ktrw/" + name
        if (Native.exists(base + ".png"))
            return base + ".png"
        if (Native.exists(base + ".jpg"))
            return base + ".jpg"
        return ""
    }

    function loadPool() {
        var found = []
        for (var i = 0; i < lists.length; ++i) {
            var entries = Native.readEntries(Native.programFolder + "Data/XML/" + lists[i] + ".xml",
                                             ["ChineseName", "EnglishName"], ["EnglishName"])
            var usable = []
            for (var j = 0; j < entries.length; ++j) {
                var name = String(entries[j].ChineseName).trim()
                var path = name === "" ? "" : picture(name)
                if (path !== "")
                    usable.push({ name: name, english: String(entries[j].EnglishName).trim(), path: path })
            }
            if (usable.length >= 3)
                found.push(usable)
        }
        pool = found
    }

    function shuffled(items) {
        var a = items.slice()
        for (var i = a.length - 1; i > 0; --i) {
            var k = Math.floor(Math.random() * (i + 1))
            var t = a[i]; a[i] = a[k]; a[k] = t
        }
        return a
    }

    function newRound() {
        nextRound.stop()
        solved = false
        if (pool.length === 0) {
            choices = []
            answerIndex = -1
            return
        }
        var list = pool[Math.floor(Math.random() * pool.length)]
        var mixed = shuffled(list)
        // Not the same picture twice in a row.
        if (mixed[0].name === lastAnswer && mixed.length > 3)
            mixed.push(mixed.shift())
        var picked = mixed.slice(0, 3)
        lastAnswer = picked[0].name
        var order = shuffled([0, 1, 2])
        var shown = []
        for (var i = 0; i < order.length; ++i)
            shown.push(picked[order[i]])
        choices = shown
        answerIndex = order.indexOf(0)
        for (var t = 0; t < tiles.count; ++t)
            tiles.itemAt(t).close()
        for (var c = 0; c < guesses.count; ++c)
            guesses.itemAt(c).reset(c * 80)
        firstPeek.restart()
    }

    function openSomeTile() {
        var closed = []
        for (var i = 0; i < tiles.count; ++i)
            if (!tiles.itemAt(i).opened)
                closed.push(i)
        if (closed.length > 1)
            tiles.itemAt(closed[Math.floor(Math.random() * closed.length)]).open(0)
    }

    function guess(index) {
        if (solved || !ready)
            return
        var card = guesses.itemAt(index)
        if (index === answerIndex) {
            solved = true
            stars += 1
            card.mark = "right"
            for (var i = 0; i < tiles.count; ++i)
                tiles.itemAt(i).open(i * 50)
            burst.start()
            command("nextgame", "")
            nextRound.restart()
        } else {
            card.mark = "wrong"
            card.shake()
            openSomeTile()
        }
    }

    Timer { id: firstPeek; interval: 500; onTriggered: movie.openSomeTile() }
    Timer { id: nextRound; interval: 2600; onTriggered: movie.newRound() }

    SkyBackground { sun: false }

    Heading {
        x: 28; y: 14
        text: "猜一猜"
        color: Theme.pink
    }
    Counter {
        objectName: "stars"
        x: 768 - 90 - width; y: 20
        width: 100; height: 42
        emoji: "2b50"
        value: String(movie.stars)
        label: ""
        accent: Theme.orange
        Accessible.name: "星星 " + movie.stars
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    // --- the hidden picture ---
    Item {
        id: mystery
        visible: movie.ready
        x: 36; y: 80
        width: 316; height: 316

        PictureFrame {
            anchors.fill: parent
            radius: 28
            padding: 22
            borderWidth: 5
            borderColor: movie.solved ? Theme.green : "#ffc46b"
            path: movie.answer ? movie.answer.path : ""
        }
        Grid {
            id: tileGrid
            x: 12; y: 12
            columns: 3
            spacing: 0
            Repeater {
                id: tiles
                model: 9
                Pressable {
                    id: tile
                    property bool opened: false
                    objectName: "tile" + index
                    // No gaps: the tiles' white edges part them without showing the picture.
                    width: 292 / 3; height: 292 / 3
                    ringRadius: 12
                    text: "方块" + (index + 1)
                    enabled: !tile.opened && !movie.solved
                    onClicked: tile.open(0)

                    function open(delay) {
                        if (opened)
                            return
                        opened = true
                        flip.delay = delay
                        flip.restart()
                    }
                    function close() {
                        flip.stop()
                        opened = false
                        face.scale = 1
                        face.opacity = 1
                    }

                    Box {
                        id: face
                        anchors.fill: parent
                        radius: 12
                        color: Theme.colorAt(index + 2)
                        borderColor: "white"
                        borderWidth: 3
                        KidText {
                            anchors.centerIn: parent
                            text: "?"
                            font.pixelSize: 44
                            color: "white"
                            style: Text.Raised
                            styleColor: Qt.darker(face.color, 1.5)
                        }
                    }
                    SequentialAnimation {
                        id: flip
                        property int delay: 0
                        PauseAnimation { duration: flip.delay }
                        ParallelAnimation {
                            NumberAnimation { target: face; property: "scale"; to: 0; duration: 260; easing.type: Easing.InBack }
                            NumberAnimation { target: face; property: "opacity"; to: 0; duration: 260 }
                        }
                    }
                }
            }
        }
        Celebration {
            id: burst
            anchors.fill: parent
        }
    }
    KidText {
        visible: movie.ready
        x: mystery.x
        width: mystery.width
        y: 408
        horizontalAlignment: Text.AlignHCenter
        text: movie.solved ? "猜对啦！" : "点点方块，偷偷看一看！"
        font.pixelSize: Theme.body
        color: movie.solved ? "#0a9c6f" : Theme.ink
        style: Text.Outline
        styleColor: "white"
    }

    // --- the three guesses ---
    KidText {
        visible: movie.ready
        x: 386; y: 80
        text: "藏起来的是什么？"
        font.pixelSize: 26
        color: Theme.blue
        style: Text.Outline
        styleColor: "white"
    }
    Column {
        visible: movie.ready
        x: 386; y: 124
        spacing: 12
        Repeater {
            id: guesses
            model: 3
            Pressable {
                id: choice
                readonly property var entry: index < movie.choices.length ? movie.choices[index] : null
                property string mark: ""
                objectName: "choice" + index
                visible: entry !== null
                opacity: mark === "wrong" ? 0.5 : 1
                width: 348; height: 92
                ringRadius: 22
                text: entry ? entry.name : ""
                enabled: !movie.solved && choice.mark === ""
                Accessible.checkable: true
                Accessible.checked: mark !== ""
                Accessible.description: mark === "right" ? "对" : mark === "wrong" ? "错" : ""
                onClicked: movie.guess(index)

                function shake() { wobble.restart() }
                function reset(delay) {
                    mark = ""
                    slide.delay = delay
                    slide.restart()
                }

                Item {
                    id: body
                    width: parent.width; height: parent.height
                    Box {
                        x: 0; y: 5
                        width: parent.width; height: parent.height
                        radius: 22
                        color: Theme.shadow
                    }
                    Box {
                        anchors.fill: parent
                        radius: 22
                        color: choice.mark === "right" ? "#e3fbef" : "white"
                        borderWidth: 4
                        borderColor: choice.mark === "right" ? Theme.green
                                    : choice.mark === "wrong" ? Theme.red
                                    : choice.hovered ? Theme.orange : Theme.panelEdge
                    }
                    PictureFrame {
                        x: 8; y: 8
                        width: 76; height: 76
                        shadow: false
                        borderWidth: 0
                        cardColor: "#fff6e0"
                        radius: 16
                        path: choice.entry ? choice.entry.path : ""
                    }
                    Column {
                        x: 98
                        width: parent.width - x - 56
                        anchors.verticalCenter: parent.verticalCenter
                        KidText {
                            width: parent.width
                            text: choice.entry ? choice.entry.name : ""
                            font.pixelSize: Theme.name
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 20
                        }
                        KidText {
                            width: parent.width
                            visible: text !== ""
                            text: choice.entry ? choice.entry.english : ""
                            font.pixelSize: 18
                            font.bold: false
                            color: Theme.pink
                            elide: Text.ElideRight
                        }
                    }
                    Rectangle {
                        visible: choice.mark !== ""
                        width: 40; height: 40; radius: 20
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        color: choice.mark === "right" ? Theme.green : Theme.red
                        KidText {
                            anchors.centerIn: parent
                            text: choice.mark === "right" ? "✓" : "✗"
                            color: "white"
                            font.pixelSize: 26
                        }
                    }
                }
                SequentialAnimation {
                    id: wobble
                    NumberAnimation { target: body; property: "x"; to: -10; duration: 60 }
                    NumberAnimation { target: body; property: "x"; to: 10; duration: 100 }
                    NumberAnimation { target: body; property: "x"; to: -6; duration: 90 }
                    NumberAnimation { target: body; property: "x"; to: 0; duration: 80 }
                }
                SequentialAnimation {
                    id: slide
                    property int delay: 0
                    ScriptAction { script: { body.opacity = 0; body.x = 60 } }
                    PauseAnimation { duration: slide.delay }
                    ParallelAnimation {
                        NumberAnimation { target: body; property: "x"; to: 0; duration: 300; easing.type: Easing.OutCubic }
                        NumberAnimation { target: body; property: "opacity"; to: 1; duration: 220 }
                    }
                }
            }
        }
    }

    // Nothing to guess from: say so kindly; the close button still works.
    Column {
        visible: !movie.ready
        anchors.centerIn: parent
        spacing: 12
        Emoji { code: "1f914"; width: 110; height: 110; anchors.horizontalCenter: parent.horizontalCenter }
        KidText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "图片还没有准备好哦"
            font.pixelSize: Theme.name
            style: Text.Outline
            styleColor: "white"
        }
    }

    FrameAction {
        frame: 0
        onTriggered: {
            if (movie.pool.length === 0)
                movie.loadPool()
            if (!movie.ready)
                movie.newRound()
        }
    }
}
