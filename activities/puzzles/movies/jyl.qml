import QtQuick
import Ludora

// The memory game: cards lie face down; the child turns two at a time. A pair
// stays open, two different cards turn back. Four levels of growing size, a
// cheer after each, and a trophy at the end. Raises "btnbegin" when a level
// starts, "btnwrong" for a pair that does not match, "btn_success" for a level
// done, "btnshuming" to hear the instructions again.
Movie {
    id: movie

    readonly property var levels: [
        { columns: 3, rows: 2 }, { columns: 4, rows: 3 },
        { columns: 4, rows: 4 }, { columns: 5, rows: 4 }
    ]
    readonly property var pictures: ["1f34e", "1f34c", "1f347", "1f353", "1f349", "1f43c",
        "1f431", "1f436", "1f430", "1f438", "1f981", "1f418", "1f427", "1f98b"]
    // "intro", "play", "passed" (a level done) or "finished" (all done)
    property string screen: "intro"
    property int level: 0
    property var faces: []      // the picture of each card
    property var open: []       // cards turned up and not yet judged
    property var matched: []    // true for cards of a found pair
    property int pairsLeft: 0
    readonly property int columns: levels[level].columns
    readonly property int rows: levels[level].rows
    readonly property int cell: Math.min(Math.floor((700 - (columns - 1) * 12) / columns),
                                         Math.floor((372 - (rows - 1) * 12) / rows))

    function deal(n) {
        level = n
        var count = levels[n].columns * levels[n].rows
        var pool = pictures.slice()
        var deck = []
        for (var i = 0; i < count / 2; ++i) {
            var pick = pool.splice(Math.floor(Math.random() * pool.length), 1)[0]
            deck.push(pick, pick)
        }
        for (var j = deck.length - 1; j > 0; --j) {
            var k = Math.floor(Math.random() * (j + 1))
            var t = deck[j]; deck[j] = deck[k]; deck[k] = t
        }
        var none = []
        for (var m = 0; m < count; ++m)
            none.push(false)
        turnBack.stop()
        faces = deck
        matched = none
        open = []
        pairsLeft = count / 2
        screen = "play"
        command("btnbegin", "")
    }

    function turn(index) {
        if (screen !== "play" || matched[index] || open.indexOf(index) >= 0)
            return
        if (open.length === 2) {   // a wrong pair still showing: turn it back first
            turnBack.stop()
            open = []
        }
        var now = open.concat([index])
        open = now
        if (now.length < 2)
            return
        if (faces[now[0]] === faces[now[1]]) {
            var done = matched.slice()
            done[now[0]] = true
            done[now[1]] = true
            matched = done
            open = []
            pairsLeft -= 1
            if (pairsLeft === 0) {
                screen = level + 1 < levels.length ? "passed" : "finished"
                if (screen === "finished")
                    burst.start()
                command("btn_success", "")
            }
        } else {
            turnBack.restart()
            command("btnwrong", "")
        }
    }

    Timer {
        id: turnBack
        interval: 900
        onTriggered: movie.open = []
    }

    SkyBackground {}

    Heading {
        x: 28; y: 14
        text: "记忆力"
        emoji: "1f9e0"
        color: Theme.pink
    }
    Counter {
        visible: movie.screen !== "intro"
        x: 300; y: 20; width: 120; height: 44
        objectName: "level"
        label: "关卡"
        value: String(movie.level + 1)
        emoji: "1f3c6"
        accent: Theme.purple
    }
    Counter {
        visible: movie.screen === "play"
        x: 432; y: 20; width: 150; height: 44
        objectName: "pairs"
        label: "还剩"
        title: "还剩几对"
        value: movie.pairsLeft + "对"
        accent: Theme.pink
    }
    RoundButton {
        x: 600; y: 6; width: 70; height: 70
        command: "btnshuming"
        text: "说明"
        emoji: "1f50a"
        color: Theme.green
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    // The cards, row by row.
    Item {
        id: board
        visible: movie.screen === "play" || movie.screen === "passed"
        width: movie.columns * movie.cell + (movie.columns - 1) * 12
        height: movie.rows * movie.cell + (movie.rows - 1) * 12
        x: (768 - width) / 2
        y: 92 + (372 - height) / 2

        Repeater {
            model: movie.faces.length
            Pressable {
                id: card
                readonly property bool up: movie.matched[index] === true || movie.open.indexOf(index) >= 0
                readonly property string face: movie.faces[index] || ""
                x: (index % movie.columns) * (movie.cell + 12)
                y: Math.floor(index / movie.columns) * (movie.cell + 12)
                width: movie.cell
                height: movie.cell
                objectName: "card_" + index
                text: up ? "卡片" + (index + 1) + " 已翻开" : "卡片" + (index + 1)
                enabled: movie.screen === "play" && !up
                onClicked: movie.turn(index)

                Box {
                    anchors.fill: parent
                    radius: width * 0.16
                    color: card.up ? "#ffffff" : Theme.colorAt(movie.level + 2)
                    borderColor: card.up ? (movie.matched[index] ? Theme.green : Theme.orange)
                                         : Qt.lighter(Theme.colorAt(movie.level + 2), 1.4)
                    borderWidth: 4
                }
                KidText {
                    visible: !card.up
                    anchors.centerIn: parent
                    text: "?"
                    color: "white"
                    font.pixelSize: card.height * 0.5
                }
                Emoji {
                    visible: card.up
                    anchors.centerIn: parent
                    width: card.width * 0.7
                    height: width
                    code: card.face
                }
            }
        }
    }

    // Before the first level.
    Panel {
        visible: movie.screen === "intro"
        x: 134; y: 110; width: 500; height: 300
        Column {
            anchors.centerIn: parent
            spacing: 18
            Emoji { anchors.horizontalCenter: parent.horizontalCenter; width: 90; height: 90; code: "1f9e0" }
            KidText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "翻开两张卡片，找出一样的一对！"
                font.pixelSize: Theme.label
                color: Theme.ink
            }
            CommandButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200; height: 64
                objectName: "btnbegin"
                text: "开始"
                emoji: "25b6"
                color: Theme.green
                fontSize: 26
                onClicked: movie.deal(0)
            }
        }
    }

    // A level done: the next is bigger.
    Panel {
        visible: movie.screen === "passed"
        x: 204; y: 170; width: 360; height: 180
        Column {
            anchors.centerIn: parent
            spacing: 16
            KidText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "过关啦！"
                font.pixelSize: Theme.name
                color: Theme.orange
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            CommandButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200; height: 60
                objectName: "btnnextlevel"
                text: "下一关"
                emoji: "27a1"
                color: Theme.blue
                onClicked: movie.deal(movie.level + 1)
            }
        }
    }

    // The reward at the end.
    Panel {
        visible: movie.screen === "finished"
        x: 164; y: 110; width: 440; height: 300
        Column {
            anchors.centerIn: parent
            spacing: 16
            Emoji { anchors.horizontalCenter: parent.horizontalCenter; width: 110; height: 110; code: "1f3c6" }
            KidText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "全部通关，你的记性真棒！"
                font.pixelSize: Theme.label
                color: Theme.ink
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            CommandButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220; height: 60
                objectName: "btnagain"
                text: "再玩一次"
                emoji: "1f504"
                color: Theme.green
                onClicked: movie.deal(0)
            }
        }
    }
    Celebration {
        id: burst
        x: 284; y: 140; width: 200; height: 200
    }
}
