import QtQuick
import LudoraNative 1.0
import Ludora

// Dress a figure or furnish a room: things wait on the shelf at the side and
// each has a place in the scene, shown faintly. Drag a thing to its place
// (or press it) and it stays there; dropped elsewhere it goes back to the
// shelf. When every thing is in place the scene is finished.
//
// The scene is "room", "garden", "snow", "sea" or "plain"; the base is an
// optional big picture "code@x,y,size"; the things are
// "name=code@x,y,size;..." with the middle of their place and their size on a
// 100 x 100 grid of the scene.
Movie {
    id: game

    readonly property string title: {{ChineseName}}
    readonly property string ask: {{@ask}}
    readonly property string done: {{@done}}
    readonly property string scene: {{@scene}}
    function parsePlace(text) {
        var at = text.indexOf("@")
        if (at < 0)
            return null
        var n = text.slice(at + 1).split(",").map(parseFloat)
        if (n.length !== 3 || n.some(isNaN))
            return null
        return { code: text.slice(0, at).trim(), x: n[0], y: n[1], size: Math.max(4, Math.min(60, n[2])) }
    }
    readonly property string baseText: {{@base}}
    readonly property var base: parsePlace(baseText)
    readonly property string itemsText: {{@items}}
    readonly property var things: itemsText.split(";").map(function (item) {
        var at = item.indexOf("=")
        var place = at < 0 ? null : parsePlace(item.slice(at + 1))
        if (place)
            place.name = item.slice(0, at).trim()
        return place
    }).filter(function (p) { return p !== null && p.code !== "" })
    readonly property int count: things.length
    property var placed: []
    readonly property int placedCount: placed.filter(function (p) { return p }).length
    readonly property bool over: count > 0 && placedCount >= count

    // The scene's grid in the movie.
    readonly property real sceneLeft: 24
    readonly property real sceneTop: 84
    readonly property real wide: 436
    readonly property real high: 376
    function sx(x) { return sceneLeft + x / 100 * wide }
    function sy(y) { return sceneTop + y / 100 * high }
    function ssize(s) { return s / 100 * high }

    function start() {
        var none = []
        for (var i = 0; i < count; ++i)
            none.push(false)
        placed = none
        reward.visible = false
        for (var k = 0; k < thingRepeater.count; ++k)
            thingRepeater.itemAt(k).goHome()
        Native.playSound("cr/" + ask)
    }
    function put(i) {
        if (i < 0 || i >= count || placed[i])
            return
        var next = placed.slice()
        next[i] = true
        placed = next
        thingRepeater.itemAt(i).goPlace()
        if (over) {
            reward.visible = true
            reward.celebrate()
            Native.playSound("cr/" + done)
        } else {
            Native.playSpeech("bguse", "ding")
        }
    }

    GameFrame {
        words: game.over ? game.done : game.ask
        boardShown: false
        onWordsPressed: Native.playSound("cr/" + words)
    }

    // The scene, drawn by code.
    Item {
        id: sceneArea
        x: game.sceneLeft; y: game.sceneTop; width: game.wide; height: game.high
        clip: true
        readonly property var colours: ({
            "room": ["#ffe9c7", "#ffd9a0", "#c98b4f", 0.72],
            "garden": ["#bfe8ff", "#e6f7ff", "#8ed16f", 0.62],
            "snow": ["#cfe3ff", "#eef5ff", "#ffffff", 0.66],
            "sea": ["#1982c4", "#8fd3ff", "#f4d58d", 0.84],
            "plain": ["#fff3d6", "#fffaf0", "#ffe2a8", 0.85]
        })[game.scene] || ["#fff3d6", "#fffaf0", "#ffe2a8", 0.85]
        Rectangle {
            width: parent.width; height: parent.height * sceneArea.colours[3]
            gradient: Gradient {
                GradientStop { position: 0; color: sceneArea.colours[1] }
                GradientStop { position: 1; color: sceneArea.colours[0] }
            }
        }
        Rectangle {
            y: parent.height * sceneArea.colours[3]
            width: parent.width; height: parent.height - y
            color: sceneArea.colours[2]
        }
        Rectangle {
            visible: game.scene === "room"
            y: parent.height * sceneArea.colours[3] - 6
            width: parent.width; height: 10
            color: "#a8713a"
        }
    }
    Box {
        x: 14; y: 80; width: 456; height: 386
        radius: 22
        color: "transparent"
        borderColor: Theme.panelEdge
        borderWidth: 6
    }
    // A plain snowman, drawn here: the Twemoji one already wears a hat and a scarf.
    Item {
        visible: game.base !== null && game.base.code === "snowman"
        width: game.base ? game.ssize(game.base.size) : 0; height: width
        x: game.base ? game.sx(game.base.x) - width / 2 : 0
        y: game.base ? game.sy(game.base.y) - height / 2 : 0
        Rectangle {
            x: parent.width * 0.2; y: parent.height * 0.42
            width: parent.width * 0.6; height: width; radius: width / 2
            color: "white"; border.color: "#b8c7dc"; border.width: 3
        }
        Rectangle {
            x: parent.width * 0.3; y: parent.height * 0.02
            width: parent.width * 0.4; height: width; radius: width / 2
            color: "white"; border.color: "#b8c7dc"; border.width: 3
        }
        Repeater {
            model: [[0.42, 0.16], [0.58, 0.16], [0.5, 0.56], [0.5, 0.68], [0.5, 0.8]]
            Rectangle {
                required property var modelData
                width: parent.width * 0.045; height: width; radius: width / 2
                x: parent.width * modelData[0] - width / 2; y: parent.height * modelData[1] - height / 2
                color: Theme.ink
            }
        }
        Rectangle {
            x: parent.width * 0.5; y: parent.height * 0.22
            width: parent.width * 0.12; height: parent.width * 0.035; radius: height / 2
            color: Theme.orange
        }
    }
    Emoji {
        visible: game.base !== null && game.base.code !== "snowman"
        code: game.base ? game.base.code : ""
        width: game.base ? game.ssize(game.base.size) : 0; height: width
        x: game.base ? game.sx(game.base.x) - width / 2 : 0
        y: game.base ? game.sy(game.base.y) - height / 2 : 0
    }
    // Where each thing goes, faintly, until it is there.
    Repeater {
        model: game.count
        Item {
            required property int index
            readonly property var thing: game.things[index]
            visible: !game.placed[index]
            width: game.ssize(thing.size); height: width
            x: game.sx(thing.x) - width / 2; y: game.sy(thing.y) - height / 2
            Rectangle {
                anchors.centerIn: parent
                width: parent.width + 12; height: width; radius: width / 2
                color: "#55ffffff"
                border.color: "#99ffffff"; border.width: 3
            }
            Emoji {
                anchors.fill: parent
                code: parent.thing.code
                opacity: 0.28
            }
        }
    }

    // The shelf.
    Box {
        x: 484; y: 80; width: 270; height: 386
        radius: 22
        color: "#fff3d6"
        borderColor: Theme.panelEdge
        borderWidth: 3
        visible: !game.over
        KidText {
            x: 0; y: 10; width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "放好 " + game.placedCount + " 个，共 " + game.count + " 个"
            font.pixelSize: Theme.label
            color: Theme.purple
        }
    }

    Repeater {
        id: thingRepeater
        model: game.count
        Pressable {
            id: thing
            required property int index
            readonly property var spot: game.things[index]
            readonly property bool there: game.placed[index] === true
            readonly property real homeX: 500 + (index % 3) * 82
            readonly property real homeY: 130 + Math.floor(index / 3) * 86
            readonly property real placeSize: game.ssize(spot.size)
            objectName: "thing" + (index + 1)
            text: spot.name
            z: mover.drag.active ? 10 : there ? 1 : 2
            width: there ? placeSize : 74
            height: width
            ringRadius: width / 2
            // Things start on the shelf without flying in from the corner.
            property bool settled: false
            Behavior on x { enabled: thing.settled && !mover.drag.active; NumberAnimation { duration: 320; easing.type: Easing.OutBack } }
            Behavior on y { enabled: thing.settled && !mover.drag.active; NumberAnimation { duration: 320; easing.type: Easing.OutBack } }
            Behavior on width { enabled: thing.settled; NumberAnimation { duration: 320 } }

            function goHome() { x = homeX; y = homeY }
            function goPlace() { x = game.sx(spot.x) - placeSize / 2; y = game.sy(spot.y) - placeSize / 2 }
            // A drop counts when the thing's middle is near the middle of its place.
            function dropped() {
                var dx = x + width / 2 - game.sx(spot.x)
                var dy = y + height / 2 - game.sy(spot.y)
                if (Math.sqrt(dx * dx + dy * dy) <= Math.max(40, placeSize * 0.6))
                    game.put(index)
                else
                    goHome()
            }
            Component.onCompleted: {
                goHome()
                settled = true
            }
            onClicked: game.put(index)

            Rectangle {
                visible: !thing.there
                anchors.fill: parent
                radius: width / 2
                color: "white"
                border.color: Theme.colorAt(thing.index)
                border.width: 4
            }
            Emoji {
                anchors.fill: parent
                anchors.margins: thing.there ? 0 : 10
                code: thing.spot.code
            }
            MouseArea {
                id: mover
                property bool moved: false
                anchors.fill: parent
                enabled: !thing.there
                cursorShape: Qt.OpenHandCursor
                drag.target: thing
                drag.threshold: 6
                onPressed: moved = false
                onPositionChanged: if (drag.active) moved = true
                onReleased: if (moved) thing.dropped()
                onClicked: if (!moved) thing.click()
            }
        }
    }

    GameReward {
        id: reward
        visible: false
        x: 484; y: 110
        width: 270; height: 300
        stars: 3
        total: 3
        againLabel: "再玩一次"
        onAgain: game.start()
    }

    FrameAction {
        frame: 0
        onTriggered: game.start()
    }
}
