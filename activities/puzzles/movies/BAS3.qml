import QtQuick
import Ludora

// Spot the difference: two pictures side by side that differ in five places.
// Frames 1, 3, 5, 7 and 9 each show one pair. A tap on a difference (in either
// picture) circles it in both; a tap elsewhere raises "btnwrong". When all
// five are found, "下一组" raises "btngood".
Movie {
    id: movie
    totalFrames: 10
    playing: false

    property string bmyself: "0"
    property int scene: 0
    property var found: [false, false, false, false, false]
    readonly property int foundCount: found.filter(function(f) { return f }).length
    readonly property int pictureWidth: 350
    readonly property int pictureHeight: 300

    // Every scene: its sky and ground, the things in it (Twemoji, centre and
    // size in picture units), and its five differences: on the right picture
    // a thing is missing ("hide"), another ("swap"), or moved ("move").
    readonly property var scenes: [
        { name: "公园", sky: "#bfe8ff", ground: "#8ed16f",
          items: [{ e: "2600", x: 300, y: 50, s: 60 }, { e: "1f333", x: 70, y: 150, s: 110 },
                  { e: "1f3e0", x: 210, y: 150, s: 100 }, { e: "1f415", x: 120, y: 245, s: 56 },
                  { e: "1f33c", x: 300, y: 250, s: 44 }, { e: "1f426", x: 150, y: 60, s: 40 },
                  { e: "2601", x: 230, y: 45, s: 60 }, { e: "1f697", x: 230, y: 255, s: 60 }],
          diffs: [{ i: 5, kind: "hide" }, { i: 4, kind: "swap", to: "1f337" },
                  { i: 7, kind: "swap", to: "1f695" }, { i: 0, kind: "move", dx: -50, dy: 10 },
                  { i: 3, kind: "swap", to: "1f408" }] },
        { name: "大海", sky: "#9fdcff", ground: "#1f8fd0",
          items: [{ e: "26f5", x: 90, y: 85, s: 80 }, { e: "2600", x: 290, y: 45, s: 56 },
                  { e: "1f41f", x: 70, y: 200, s: 50 }, { e: "1f420", x: 260, y: 170, s: 50 },
                  { e: "1f419", x: 170, y: 240, s: 60 }, { e: "1f41a", x: 300, y: 265, s: 40 },
                  { e: "1f980", x: 60, y: 268, s: 40 }, { e: "1f433", x: 215, y: 110, s: 60 }],
          diffs: [{ i: 6, kind: "hide" }, { i: 2, kind: "swap", to: "1f421" },
                  { i: 0, kind: "move", dx: 50, dy: 0 }, { i: 5, kind: "hide" },
                  { i: 7, kind: "swap", to: "1f42c" }] },
        { name: "农场", sky: "#d8f3ff", ground: "#a8dc6f",
          items: [{ e: "1f3e1", x: 80, y: 110, s: 100 }, { e: "1f404", x: 240, y: 150, s: 80 },
                  { e: "1f416", x: 90, y: 240, s: 56 }, { e: "1f414", x: 180, y: 250, s: 48 },
                  { e: "1f69c", x: 290, y: 245, s: 60 }, { e: "1f33b", x: 300, y: 80, s: 50 },
                  { e: "1f955", x: 20, y: 270, s: 34 }, { e: "2601", x: 190, y: 40, s: 56 }],
          diffs: [{ i: 2, kind: "hide" }, { i: 3, kind: "swap", to: "1f424" },
                  { i: 4, kind: "move", dx: -40, dy: -20 }, { i: 5, kind: "swap", to: "1f337" },
                  { i: 6, kind: "hide" }] },
        { name: "太空", sky: "#1d2a5c", ground: "#2b3a78",
          items: [{ e: "1f680", x: 90, y: 160, s: 90 }, { e: "1f319", x: 290, y: 60, s: 60 },
                  { e: "2b50", x: 60, y: 50, s: 34 }, { e: "1fa90", x: 240, y: 190, s: 80 },
                  { e: "1f47d", x: 170, y: 255, s: 44 }, { e: "1f6f0", x: 180, y: 70, s: 50 },
                  { e: "2604", x: 320, y: 260, s: 40 }, { e: "1f6f8", x: 40, y: 260, s: 46 }],
          diffs: [{ i: 4, kind: "hide" }, { i: 1, kind: "swap", to: "1f315" },
                  { i: 2, kind: "hide" }, { i: 0, kind: "move", dx: 0, dy: -50 },
                  { i: 7, kind: "hide" }] },
        { name: "生日会", sky: "#ffe5ec", ground: "#f6c28b",
          items: [{ e: "1f382", x: 175, y: 200, s: 100 }, { e: "1f388", x: 60, y: 70, s: 64 },
                  { e: "1f381", x: 290, y: 230, s: 60 }, { e: "1f36c", x: 60, y: 250, s: 40 },
                  { e: "1f36d", x: 110, y: 270, s: 40 }, { e: "1f366", x: 290, y: 110, s: 56 },
                  { e: "1f9f8", x: 40, y: 170, s: 56 }, { e: "1f389", x: 200, y: 60, s: 56 }],
          diffs: [{ i: 2, kind: "hide" }, { i: 3, kind: "swap", to: "1f36d" },
                  { i: 6, kind: "move", dx: 0, dy: -60 }, { i: 5, kind: "swap", to: "1f369" },
                  { i: 7, kind: "hide" }] }
    ]
    readonly property var current: scenes[scene]

    function show(frame) {
        scene = Math.max(0, Math.min(scenes.length - 1, (frame - 1) / 2))
        found = [false, false, false, false, false]
    }
    function find(k) {
        if (found[k])
            return
        var now = found.slice()
        now[k] = true
        found = now
        if (foundCount === 5)
            burst.start()
    }
    // Where a difference is in the left (false) or right (true) picture.
    function spot(k, right) {
        var d = current.diffs[k]
        var it = current.items[d.i]
        var moved = right && d.kind === "move"
        return { x: it.x + (moved ? d.dx : 0), y: it.y + (moved ? d.dy : 0),
                 r: Math.max(32, it.s * 0.6) }
    }

    FrameAction { frame: 1; onTriggered: movie.show(1) }
    FrameAction { frame: 3; onTriggered: movie.show(3) }
    FrameAction { frame: 5; onTriggered: movie.show(5) }
    FrameAction { frame: 7; onTriggered: movie.show(7) }
    FrameAction { frame: 9; onTriggered: movie.show(9) }

    SkyBackground {}

    Heading {
        x: 28; y: 14
        text: "找不同"
        emoji: "1f50d"
        color: Theme.blue
    }
    Counter {
        objectName: "found"
        x: 330; y: 20; width: 150; height: 46
        label: "找到"
        value: movie.foundCount + "/5"
        emoji: "1f3af"
        accent: movie.foundCount === 5 ? Theme.green : Theme.orange
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    Repeater {
        model: 2
        Item {
            id: picture
            readonly property bool isRight: index === 1
            x: isRight ? 396 : 22
            y: 96
            width: movie.pictureWidth
            height: movie.pictureHeight
            clip: true

            Rectangle { anchors.fill: parent; color: movie.current.sky }
            Rectangle {
                y: parent.height * 0.62
                width: parent.width; height: parent.height * 0.38
                color: movie.current.ground
            }
            // A tap that finds nothing.
            Pressable {
                anchors.fill: parent
                command: "btnwrong"
                text: picture.isRight ? "右边的图" : "左边的图"
                activeFocusOnTab: false
            }
            Repeater {
                model: movie.current.items
                Emoji {
                    readonly property var change: {
                        var ds = movie.current.diffs
                        for (var k = 0; k < ds.length; ++k)
                            if (ds[k].i === index)
                                return ds[k]
                        return null
                    }
                    readonly property bool changed: picture.isRight && change !== null
                    visible: !(changed && change.kind === "hide")
                    code: changed && change.kind === "swap" ? change.to : modelData.e
                    width: modelData.s
                    height: modelData.s
                    x: modelData.x - width / 2 + (changed && change.kind === "move" ? change.dx : 0)
                    y: modelData.y - height / 2 + (changed && change.kind === "move" ? change.dy : 0)
                }
            }
            // The five places that differ: a tap there finds it in both.
            Repeater {
                model: 5
                Pressable {
                    readonly property var at: movie.spot(index, picture.isRight)
                    objectName: "diff_" + index + (picture.isRight ? "_right" : "_left")
                    text: "不同之处" + (index + 1)
                    x: at.x - at.r
                    y: at.y - at.r
                    width: at.r * 2
                    height: at.r * 2
                    ringRadius: at.r
                    onClicked: movie.find(index)
                    Rectangle {
                        visible: movie.found[index] === true
                        anchors.fill: parent
                        radius: width / 2
                        color: "transparent"
                        border.color: Theme.red
                        border.width: 5
                    }
                }
            }
            Box {
                anchors.fill: parent
                color: "transparent"
                borderColor: "white"
                borderWidth: 5
                radius: 14
            }
        }
    }

    KidText {
        visible: movie.foundCount < 5
        x: 22; y: 410; width: 724
        horizontalAlignment: Text.AlignHCenter
        text: "两幅图有五个地方不一样，找到了就点一下！"
        font.pixelSize: Theme.label
        color: Theme.ink
    }
    Row {
        visible: movie.foundCount === 5
        x: (768 - width) / 2; y: 404
        spacing: 24
        KidText {
            anchors.verticalCenter: parent.verticalCenter
            text: "全部找到啦，真棒！"
            font.pixelSize: Theme.name
            color: Theme.orange
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        CommandButton {
            width: 190; height: 60
            command: "btngood"
            text: "下一组"
            emoji: "27a1"
            color: Theme.green
        }
    }
    Celebration {
        id: burst
        x: 284; y: 150; width: 200; height: 200
    }
}
