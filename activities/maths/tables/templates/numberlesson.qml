import QtQuick
import LudoraNative 1.0
import Ludora

// One number lesson: a few steps, each a picture that builds itself (things
// popping in one by one, lines joining pairs, a sign appearing, numbers
// moving into line) while its sentence is read aloud. The steps follow one
// another on their own; a step's button shows and reads it again, "从头听"
// plays the lesson from the start. Raises no stage command.
//
// A step's picture ("scene") is a kind and its values, separated by blanks:
//   rows A a B b [match] [extra]  a things A above b things B; match joins
//                                 them one to one, extra rings the ones left
//   pair E a b [mark]             a things E and b things E with their numbers
//   line a b                      a and b on the number line from 0 to 10
//   signs                         the signs >, < and = with their names
//   compare a op b E              a and b with their things, then the sign op
//   queue n1,n2,... none|up|down [ends]  numbers on balloons, moving into order
Movie {
    id: lesson

    readonly property string title: {{Name}}
    readonly property string icon: {{@emoji}}
    readonly property var allSteps: [{{@s1}}, {{@s2}}, {{@s3}}, {{@s4}}, {{@s5}}]
    readonly property var allScenes: [{{@v1}}, {{@v2}}, {{@v3}}, {{@v4}}, {{@v5}}]
    // The steps that have a sentence, each with its picture.
    readonly property var steps: allSteps.map(function(text, i) {
        return { text: text, scene: allScenes[i] }
    }).filter(function(step) { return step.text !== "" })

    property int current: -1
    property bool following: false // go on to the next step once this one is read
    property int revealed: 0       // things of the current picture shown so far
    property bool settled: false   // the picture's last move has been made
    readonly property var scene: parse(current >= 0 ? steps[current].scene : "")
    readonly property int things: thingCount(scene)

    function parse(text) {
        var t = String(text).split(" ").filter(function(s) { return s !== "" })
        return { kind: t.length > 0 ? t[0] : "", args: t.slice(1) }
    }
    function has(flag) { return scene.args.indexOf(flag) >= 0 }
    function num(i) { return Number(scene.args[i]) || 0 }
    function queueNumbers() {
        return scene.kind === "queue" ? String(scene.args[0]).split(",").map(Number) : []
    }
    function thingCount(s) {
        switch (s.kind) {
        case "rows": return (Number(s.args[1]) || 0) + (Number(s.args[3]) || 0)
        case "pair": return (Number(s.args[1]) || 0) + (Number(s.args[2]) || 0)
        case "line": return 2
        case "signs": return 3
        case "compare": return (Number(s.args[0]) || 0) + (Number(s.args[2]) || 0)
        case "queue": return String(s.args[0]).split(",").length
        }
        return 0
    }
    // Roughly how long the voice takes for a sentence.
    function pauseFor(text) {
        return 900 + 330 * Array.from(text).length
    }
    function show(index, follow) {
        if (index < 0 || index >= steps.length)
            return
        current = index
        following = follow
        revealed = 0
        settled = false
        Native.playSound("shuxue/" + steps[index].text)
        reveal.restart()
        next.interval = Math.max(pauseFor(steps[index].text), 160 * things + 1600)
        next.restart()
    }

    // Things pop in one after another; then the picture's last move.
    Timer {
        id: reveal
        interval: 160
        repeat: true
        onTriggered: {
            if (lesson.revealed < lesson.things) {
                lesson.revealed += 1
            } else {
                stop()
                settle.restart()
            }
        }
    }
    Timer {
        id: settle
        interval: 450
        onTriggered: lesson.settled = true
    }
    Timer {
        id: next
        onTriggered: {
            if (lesson.following && lesson.current + 1 < lesson.steps.length)
                lesson.show(lesson.current + 1, true)
            else
                lesson.following = false
        }
    }

    SkyBackground {}

    Heading {
        x: 28; y: 14
        text: lesson.title
        emoji: lesson.icon
        color: Theme.purple
    }

    Panel {
        id: board
        x: 24; y: 76; width: 720; height: 268

        // --- rows: one to one ---
        Item {
            anchors.fill: parent
            visible: lesson.scene.kind === "rows"
            readonly property int upperCount: lesson.num(1)
            readonly property int lowerCount: lesson.num(3)
            readonly property int paired: Math.min(upperCount, lowerCount)

            Repeater {
                model: parent.visible ? parent.paired : 0
                Rectangle {
                    x: 60 + index * 90 + 32; y: 104
                    width: 6; height: 50
                    radius: 3
                    color: Theme.orange
                    opacity: lesson.settled && lesson.has("match") ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 300 } }
                }
            }
            Repeater {
                model: parent.visible ? parent.upperCount + parent.lowerCount : 0
                CountingThing {
                    readonly property bool upper: index < parent.upperCount
                    readonly property int place: upper ? index : index - parent.upperCount
                    x: 60 + place * 90; y: upper ? 28 : 158
                    size: 70
                    code: lesson.scene.args[upper ? 0 : 2] || ""
                    shown: index < lesson.revealed
                    ringed: lesson.settled && lesson.has("extra") && place >= parent.paired
                }
            }
        }

        // --- pair: two groups and their numbers ---
        Item {
            anchors.fill: parent
            visible: lesson.scene.kind === "pair"
            readonly property int a: lesson.num(1)
            readonly property int b: lesson.num(2)

            Repeater {
                model: parent.visible ? parent.a + parent.b : 0
                CountingThing {
                    readonly property bool onLeft: index < parent.a
                    readonly property int place: onLeft ? index : index - parent.a
                    // Each group stands over its number, five to a row.
                    readonly property int count: onLeft ? parent.a : parent.b
                    x: (onLeft ? 180 : 540) - Math.min(count, 5) * 31 + 2 + (place % 5) * 62
                    y: 18 + Math.floor(place / 5) * 66
                    size: 58
                    code: lesson.scene.args[0] || ""
                    shown: index < lesson.revealed
                }
            }
            Repeater {
                model: 2
                Item {
                    readonly property int value: index === 0 ? parent.a : parent.b
                    readonly property int other: index === 0 ? parent.b : parent.a
                    x: index === 0 ? 40 : 400; y: 150
                    width: 280; height: 100
                    KidText {
                        anchors.centerIn: parent
                        text: String(parent.value)
                        font.pixelSize: 72
                        color: Theme.colorAt(index + 2)
                    }
                    RoundBadge {
                        x: 190; y: 18
                        visible: lesson.settled && lesson.has("mark") && parent.value !== parent.other
                        text: parent.value > parent.other ? "大" : "小"
                        color: parent.value > parent.other ? Theme.red : Theme.blue
                    }
                }
            }
        }

        // --- the number line ---
        Item {
            anchors.fill: parent
            visible: lesson.scene.kind === "line"
            readonly property int a: lesson.num(0)
            readonly property int b: lesson.num(1)

            Rectangle { x: 40; y: 156; width: 650; height: 8; radius: 4; color: Theme.ink }
            KidText {
                x: 676; y: 134
                text: "▶"
                font.pixelSize: 40
                color: Theme.ink
            }
            Repeater {
                model: 11
                Item {
                    x: 48 + index * 62; y: 146
                    Rectangle { x: -3; width: 6; height: 28; radius: 3; color: Theme.ink }
                    KidText {
                        x: -width / 2; y: 34
                        text: String(index)
                        font.pixelSize: 28
                        color: Theme.ink
                    }
                }
            }
            Repeater {
                model: 2
                Item {
                    readonly property int value: index === 0 ? parent.a : parent.b
                    readonly property int other: index === 0 ? parent.b : parent.a
                    x: 48 + value * 62 - 30; y: 56
                    width: 60; height: 60
                    scale: index < lesson.revealed ? 1 : 0
                    Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutBack } }
                    Rectangle {
                        anchors.fill: parent
                        radius: 30
                        color: Theme.colorAt(index + 2)
                        border.color: "white"
                        border.width: 4
                    }
                    KidText {
                        anchors.centerIn: parent
                        text: String(parent.value)
                        font.pixelSize: 34
                        color: "white"
                    }
                    Rectangle { x: 28; y: 60; width: 4; height: 30; color: Theme.colorAt(index + 2) }
                    RoundBadge {
                        x: 34; y: -34
                        visible: lesson.settled && parent.value !== parent.other
                        text: parent.value > parent.other ? "大" : "小"
                        color: parent.value > parent.other ? Theme.red : Theme.blue
                    }
                }
            }
            KidText {
                x: 440; y: 222
                text: "越往右，数越大"
                font.pixelSize: Theme.label
                color: Theme.purple
                opacity: lesson.settled ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 300 } }
            }
        }

        // --- the three signs ---
        Row {
            x: 60; y: 28
            spacing: 30
            visible: lesson.scene.kind === "signs"
            Repeater {
                model: [{ sign: ">", name: "大于号" }, { sign: "<", name: "小于号" },
                        { sign: "=", name: "等于号" }]
                Item {
                    width: 180; height: 212
                    scale: index < lesson.revealed ? 1 : 0
                    Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutBack } }
                    Box {
                        anchors.fill: parent
                        radius: 26
                        color: Theme.colorAt(index + 1)
                        borderColor: "white"
                        borderWidth: 4
                    }
                    KidText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 6
                        text: modelData.sign
                        font.pixelSize: 120
                        color: "white"
                    }
                    KidText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 156
                        text: modelData.name
                        font.pixelSize: Theme.name
                        color: "white"
                    }
                }
            }
        }

        // --- compare two numbers, then the sign ---
        Item {
            anchors.fill: parent
            visible: lesson.scene.kind === "compare"
            readonly property int a: lesson.num(0)
            readonly property int b: lesson.num(2)

            Repeater {
                model: 2
                Item {
                    readonly property int value: !parent.visible ? 0 : index === 0 ? parent.a : parent.b
                    readonly property int before: index === 0 ? 0 : parent.a // shown first
                    x: index === 0 ? 70 : 450; y: 14
                    width: 200; height: 240
                    Box {
                        width: parent.width; height: 112
                        radius: 24
                        color: Theme.colorAt(index + 2)
                        borderColor: "white"
                        borderWidth: 4
                    }
                    KidText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        text: String(parent.value)
                        font.pixelSize: 84
                        color: "white"
                    }
                    Repeater {
                        model: parent.value
                        CountingThing {
                            x: (index % 5) * 40; y: 124 + Math.floor(index / 5) * 44
                            size: 36
                            code: lesson.scene.args[3] || ""
                            shown: parent.before + index < lesson.revealed
                        }
                    }
                }
            }
            KidText {
                x: 270; y: 0
                width: 180
                horizontalAlignment: Text.AlignHCenter
                text: lesson.scene.kind === "compare" ? lesson.scene.args[1] : ""
                font.pixelSize: 130
                color: Theme.red
                scale: lesson.settled ? 1 : 0
                Behavior on scale { NumberAnimation { duration: 320; easing.type: Easing.OutBack } }
            }
        }

        // --- numbers queueing up ---
        Item {
            id: queue
            anchors.fill: parent
            visible: lesson.scene.kind === "queue"
            readonly property var numbers: lesson.queueNumbers()
            readonly property string order: lesson.scene.kind === "queue" ? lesson.scene.args[1] : ""
            readonly property var sorted: numbers.slice().sort(function(p, q) {
                return order === "down" ? q - p : p - q
            })
            readonly property real step: numbers.length > 0 ? 640 / numbers.length : 0

            Repeater {
                model: queue.visible ? queue.numbers.length : 0
                Item {
                    readonly property int value: queue.numbers[index]
                    readonly property int place: lesson.settled && queue.order !== "none"
                                                 ? queue.sorted.indexOf(value) : index
                    x: 40 + place * queue.step + (queue.step - 100) / 2; y: 18
                    width: 100; height: 170
                    scale: index < lesson.revealed ? 1 : 0
                    Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutBack } }
                    Behavior on x { NumberAnimation { duration: 900; easing.type: Easing.InOutQuad } }
                    // A balloon on its string, the number on it.
                    Rectangle {
                        x: 49; y: 100; width: 3; height: 64
                        color: Theme.ink
                        opacity: 0.6
                    }
                    Rectangle {
                        width: 100; height: 100
                        radius: 50
                        color: Theme.colorAt(parent.value)
                        border.color: "white"
                        border.width: 4
                        KidText {
                            anchors.centerIn: parent
                            text: String(parent.parent.value)
                            font.pixelSize: 56
                            color: "white"
                        }
                    }
                }
            }
            Repeater {
                model: 2
                KidText {
                    readonly property int slot: index === 0 ? 0 : queue.numbers.length - 1
                    readonly property bool smallest: (index === 0) === (queue.order !== "down")
                    x: 40 + slot * queue.step + queue.step / 2 - width / 2; y: 206
                    visible: lesson.settled && lesson.has("ends")
                    text: smallest ? "最小" : "最大"
                    font.pixelSize: Theme.name
                    color: smallest ? Theme.blue : Theme.red
                }
            }
            KidText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 212
                visible: lesson.settled && !lesson.has("ends") && queue.order !== "none"
                text: queue.order === "down" ? "从大到小 →" : "从小到大 →"
                font.pixelSize: Theme.name
                color: Theme.purple
            }
        }
    }

    // The sentence being read.
    Box {
        x: 24; y: 352; width: 720; height: 60
        radius: 20
        color: "white"
        borderColor: Theme.panelEdge
        borderWidth: 4
        KidText {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.body
            font.pixelSize: 28
            text: lesson.current >= 0 ? lesson.steps[lesson.current].text : ""
            color: Theme.ink
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Row {
        x: 24; y: 420
        spacing: 12
        Repeater {
            model: lesson.steps.length
            CommandButton {
                objectName: "step" + (index + 1)
                width: 70; height: 54
                text: String(index + 1)
                fontSize: 26
                color: index === lesson.current ? Theme.orange : Theme.blue
                onClicked: lesson.show(index, false)
            }
        }
    }
    CommandButton {
        objectName: "again"
        x: 744 - width; y: 420; width: 170; height: 54
        text: "从头听"
        emoji: "1f50a"
        color: Theme.green
        onClicked: lesson.show(0, true)
    }

    FrameAction {
        frame: 0
        onTriggered: lesson.show(0, true)
    }
}
