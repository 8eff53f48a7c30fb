import QtQuick
import Ludora

// Word consolidation: the word and its meaning, each to be heard again, and
// the word spelt again from its letters, shuffled on tiles: tap them in order.
Movie {
    id: movie

    property string strkey: ""
    property string strchinese: ""
    property string str_path: ""

    readonly property string word: strkey.trim()
    // The letters to place; a blank or a hyphen is there from the start.
    property var letters: []
    // The tiles' letters stay for the round (the model); `used` follows the
    // presses, so no tile is rebuilt while it is being pressed.
    property var tiles: []
    property var used: []
    property int placed: 0
    property bool done: false
    property int missIndex: -1

    function isLetter(c) { return /[A-Za-z]/.test(c) }

    function newRound() {
        const w = movie.word
        const ls = []
        const ts = []
        for (let i = 0; i < w.length; ++i) {
            ls.push({ ch: w[i], fixed: !isLetter(w[i]) })
            if (isLetter(w[i]))
                ts.push(w[i])
        }
        // A fixed shuffle by the word, so a round looks the same each time.
        let seed = 7
        for (let i = 0; i < w.length; ++i)
            seed = (seed * 31 + w.charCodeAt(i)) % 100003
        for (let i = ts.length - 1; i > 0; --i) {
            seed = (seed * 1103 + 12345) % 100003
            const j = seed % (i + 1)
            const t = ts[i]; ts[i] = ts[j]; ts[j] = t
        }
        letters = ls
        used = ts.map(function() { return false })
        tiles = ts
        placed = 0
        done = ts.length === 0
        skipFixed()
    }
    function skipFixed() {
        while (placed < letters.length && letters[placed].fixed)
            ++placed
        if (placed >= letters.length && tiles.length > 0 && !done) {
            done = true
            burst.start()
            movie.command("btnword", "")
        }
    }
    function pick(index) {
        if (done || used[index])
            return
        if (tiles[index].toLowerCase() === letters[placed].ch.toLowerCase()) {
            const u = used.slice()
            u[index] = true
            used = u
            ++placed
            skipFixed()
        } else {
            missIndex = index
            shake.restart()
        }
    }

    SkyBackground { sun: false }

    Heading { x: 28; y: 14; emoji: "1f9e9"; text: "本词巩固"; color: Theme.green }
    CloseButton { x: 768 - 14 - width; y: 8; command: "btnexit" }

    Panel {
        x: 40; y: 84
        width: 688; height: 128
        radius: 24
        CommandButton {
            x: 14; y: 14
            width: 310; height: 96
            command: "btnword"
            text: movie.word !== "" ? movie.word : "听单词"
            emoji: "1f50a"
            color: Theme.pink
            fontSize: 34
            iconAbove: false
        }
        CommandButton {
            x: 340; y: 14
            width: 320; height: 96
            command: "btnchinese"
            text: movie.strchinese.trim() !== "" ? movie.strchinese.trim() : "听中文"
            emoji: "1f50a"
            color: Theme.orange
            fontSize: 34
            iconAbove: false
        }
    }

    KidText {
        x: 40; y: 222; width: 688
        horizontalAlignment: Text.AlignHCenter
        text: movie.done ? "拼对了，真棒！" : "按顺序点字母，把单词拼出来！"
        font.pixelSize: 24
        color: movie.done ? Theme.green : Theme.ink
        Accessible.role: movie.done ? Accessible.AlertMessage : Accessible.StaticText
        Accessible.name: text
    }

    // The word as it is spelt so far.
    Row {
        id: slots
        anchors.horizontalCenter: parent.horizontalCenter
        y: 262
        spacing: 6
        Repeater {
            model: movie.letters
            Box {
                readonly property real size: Math.min(58, 700 / Math.max(1, movie.letters.length) - 6)
                width: size; height: 64
                radius: 12
                color: modelData.fixed ? "transparent" : (index < movie.placed ? "#d9f7d0" : "white")
                borderColor: modelData.fixed ? "transparent" : (index === movie.placed ? Theme.orange : Theme.panelEdge)
                borderWidth: 3
                KidText {
                    anchors.centerIn: parent
                    text: index < movie.placed || modelData.fixed ? modelData.ch : ""
                    font.pixelSize: 36
                    font.family: "DejaVu Sans"
                    color: Theme.blue
                }
            }
        }
    }

    // The shuffled letters.
    Flow {
        id: tray
        width: Math.min(688, movie.tiles.length * 70)
        x: (768 - width) / 2; y: 338
        spacing: 8
        layoutDirection: Qt.LeftToRight
        Repeater {
            model: movie.tiles
            Pressable {
                id: tile
                objectName: "tile" + index
                width: 62; height: 62
                text: modelData
                enabled: !movie.used[index] && !movie.done
                opacity: movie.used[index] ? 0.25 : 1
                onClicked: movie.pick(index)
                Box {
                    anchors.fill: parent
                    radius: 14
                    color: tile.pressed ? "#ffe0a0" : Theme.colorAt(index)
                    borderColor: "white"
                    borderWidth: 3
                }
                KidText {
                    anchors.centerIn: parent
                    text: modelData
                    font.pixelSize: 36
                    font.family: "DejaVu Sans"
                    color: "white"
                }
                transform: Translate { x: index === movie.missIndex ? shakeX.value : 0 }
            }
        }
    }
    QtObject { id: shakeX; property real value: 0 }
    SequentialAnimation {
        id: shake
        NumberAnimation { target: shakeX; property: "value"; to: -10; duration: 50 }
        NumberAnimation { target: shakeX; property: "value"; to: 10; duration: 80 }
        NumberAnimation { target: shakeX; property: "value"; to: 0; duration: 50 }
    }

    CommandButton {
        x: 768 - 40 - width; y: 420
        width: 150; height: 54
        text: "再拼一次"
        emoji: "1f501"
        color: Theme.blue
        fontSize: Theme.body
        visible: movie.done && movie.tiles.length > 0
        onClicked: movie.newRound()
    }

    Celebration { id: burst; anchors.centerIn: slots }

    onWordChanged: newRound()
    FrameAction { frame: 0; onTriggered: movie.newRound() }
}
