import QtQuick
import LudoraNative 1.0
import Ludora

// A short spoken dialogue between two children (or a child and a grown-up):
// the title, then line after line, each said by its speaker's voice
// (Data/Sound/movie/talk/a/ and talk/b/) with the speaker lit, and shown with
// its Chinese meaning. A press on a line says it again; "Listen again" plays
// the whole talk from the start. At the end the stars come, and the child's turn.
Movie {
    id: talk

    readonly property string title: {{ChineseName}}
    readonly property string topic: {{@topic}}
    readonly property var speakers: {{@who}}.split(" ").filter(function (c) { return c !== "" })
    readonly property var lines: [
        { text: {{@l1}}, meaning: {{@z1}} },
        { text: {{@l2}}, meaning: {{@z2}} },
        { text: {{@l3}}, meaning: {{@z3}} },
        { text: {{@l4}}, meaning: {{@z4}} },
        { text: {{@l5}}, meaning: {{@z5}} },
        { text: {{@l6}}, meaning: {{@z6}} }
    ].filter(function (l) { return l.text.trim() !== "" })
    readonly property int count: lines.length
    // -1: the title is read; 0..count-1: a line; count: the end.
    property int line: -1
    property bool reading: false
    // The speaker of the line being read: 0 or 1 (lines alternate, the first speaker first).
    readonly property int speaking: reading && line >= 0 && line < count ? line % 2 : -1

    function voiceOf(n) {
        return n % 2 === 0 ? "talk/a/" : "talk/b/"
    }
    // Roughly how long the voice takes for a line.
    function pauseFor(text) {
        return 700 + 75 * text.length
    }
    function readLine(to) {
        line = Math.max(-1, Math.min(to, count))
        if (line === count) {
            reading = false
            turner.stop()
            stars.start()
            return
        }
        var text = line < 0 ? title : lines[line].text
        reading = true
        Native.playSound((line < 0 ? voiceOf(0) : voiceOf(line)) + text)
        turner.interval = pauseFor(text) + 600
        turner.restart()
    }

    Timer {
        id: turner
        repeat: false
        onTriggered: talk.readLine(talk.line + 1)
    }

    Box {
        anchors.fill: parent
        radius: 24
        color: Theme.paper
        borderColor: Theme.panelEdge
        borderWidth: 4
    }

    // The title with its meaning; at the end, the child's turn.
    SpeakButton {
        objectName: "talkTitle"
        x: 18; y: 12; width: 520; height: 62
        label: talk.line >= talk.count ? "Now you try! 你也来说一说吧！" : talk.title + "  " + talk.topic
        fontSize: 32
        color: talk.line >= talk.count ? Theme.orange : Theme.purple
        lit: talk.line === -1 && talk.reading
        onActivated: talk.readLine(-1)
    }
    SpeakButton {
        objectName: "listenAgain"
        x: 768 - 18 - 200; y: 12; width: 200; height: 62
        label: "Listen again"
        fontSize: 26
        color: Theme.green
        onActivated: talk.readLine(-1)
    }

    // The two speakers at the sides; the one speaking grows and is lit.
    Repeater {
        model: 2
        Item {
            id: speaker
            required property int index
            readonly property bool talking: talk.speaking === index
            x: index === 0 ? 18 : 768 - 18 - 120
            y: 180
            width: 120; height: 160
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 118; height: 118; radius: 59
                color: speaker.talking ? Qt.lighter(Theme.sun, 1.2) : Qt.lighter(Theme.colorAt(speaker.index + 1), 1.7)
                border.color: speaker.talking ? Theme.orange : Theme.colorAt(speaker.index + 1)
                border.width: speaker.talking ? 6 : 3
            }
            Emoji {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 9
                width: 100; height: 100
                code: talk.speakers[speaker.index] || (speaker.index === 0 ? "1f466" : "1f467")
                scale: speaker.talking ? 1.12 : 1
                Behavior on scale { NumberAnimation { duration: 180 } }
            }
            KidText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 126
                text: speaker.index === 0 ? "A" : "B"
                font.pixelSize: Theme.name
                color: Theme.colorAt(speaker.index + 1)
            }
        }
    }

    // The lines as speech bubbles, the first speaker's at the left.
    Column {
        id: bubbles
        x: 150; y: 88; width: 468
        spacing: 6
        readonly property real lineHeight: Math.min(72, (380 - spacing * (talk.count - 1)) / Math.max(1, talk.count))
        Repeater {
            model: talk.count
            SpeakButton {
                id: bubble
                required property int index
                readonly property var entry: talk.lines[index]
                readonly property bool firstSpeaker: index % 2 === 0
                objectName: "line" + (index + 1)
                x: firstSpeaker ? 0 : 40
                width: bubbles.width - 40
                height: bubbles.lineHeight
                label: entry.text
                showLabel: false
                color: firstSpeaker ? "#fff1dc" : "#e1f3fb"
                lit: talk.reading && talk.line === index
                opacity: talk.line >= index || talk.line >= talk.count ? 1 : 0.5
                // Said again, and the talk goes on from there.
                onActivated: talk.readLine(index)
                KidText {
                    x: 14; y: 3
                    width: parent.width - 28; height: parent.height * 0.52
                    horizontalAlignment: bubble.firstSpeaker ? Text.AlignLeft : Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Theme.small
                    font.pixelSize: 26
                    text: bubble.entry.text
                }
                KidText {
                    x: 14; y: parent.height * 0.52
                    width: parent.width - 28; height: parent.height * 0.45
                    horizontalAlignment: bubble.firstSpeaker ? Text.AlignLeft : Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 14
                    font.pixelSize: 20
                    color: "#7a6a58"
                    text: bubble.entry.meaning
                }
            }
        }
    }

    Celebration {
        id: stars
        x: 384; y: 240
        width: 10; height: 10
    }

    FrameAction {
        frame: 0
        onTriggered: talk.readLine(-1)
    }
}
