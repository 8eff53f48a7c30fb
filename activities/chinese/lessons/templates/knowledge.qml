import QtQuick
import LudoraNative 1.0
import Ludora

// One knowledge topic: a big picture, the question, and three short steps
// that are read aloud one after another, the step being read lit. A step
// reads itself again when pressed; the question reads everything again.
Movie {
    id: topic

    readonly property string title: {{ChineseName}}
    readonly property var steps: [{{@s1}}, {{@s2}}, {{@s3}}]
    // -1: the question; 0..2: a step; 3: done.
    property int reading: 3

    function say(name) {
        if (name !== "")
            Native.playSound("baike/" + name)
    }
    // Roughly how long the voice takes for a text, to light the next step
    // once this one has been read.
    function pauseFor(text) {
        return 600 + 420 * Array.from(text).length
    }
    function readFrom(from) {
        reading = from
        step()
    }
    function step() {
        if (reading > 2) {
            narration.stop()
            return
        }
        var text = reading < 0 ? title : steps[reading]
        say(text)
        narration.interval = pauseFor(text)
        narration.restart()
    }

    Timer {
        id: narration
        repeat: false
        onTriggered: {
            topic.reading += 1
            topic.step()
        }
    }

    Box {
        anchors.fill: parent
        radius: 24
        color: Theme.paper
        borderColor: Theme.panelEdge
        borderWidth: 4
    }

    SpeakButton {
        objectName: "question"
        x: 18; y: 14; width: 732; height: 64
        label: topic.title + "？"
        fontSize: 34
        color: Theme.blue
        lit: topic.reading === -1
        onActivated: topic.readFrom(-1)
    }

    PictureFrame {
        x: 18; y: 94; width: 250; height: 250
        path: Native.programFolder + "Data/picture/baike/" + topic.title + ".png"
        emptyEmoji: "1f4a1"
    }

    Column {
        x: 284; y: 94
        spacing: 12
        Repeater {
            model: topic.steps
            SpeakButton {
                required property int index
                required property string modelData
                objectName: "step" + (index + 1)
                label: modelData
                width: 466; height: 114
                color: "white"
                showLabel: false
                lit: topic.reading === index
                onActivated: {
                    narration.stop()
                    topic.reading = index
                    topic.say(modelData)
                    narration.interval = topic.pauseFor(modelData)
                    narration.restart()
                }
                Rectangle {
                    x: 12; y: 12
                    width: 40; height: 40
                    radius: 20
                    color: Theme.colorAt(index)
                    KidText {
                        anchors.centerIn: parent
                        text: String(index + 1)
                        color: "white"
                        font.pixelSize: Theme.label
                    }
                }
                KidText {
                    x: 64; y: 8
                    width: parent.width - 76; height: parent.height - 16
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    text: modelData
                    font.pixelSize: 24
                    lineHeight: 1.1
                }
            }
        }
    }

    KidText {
        x: 18; y: 356; width: 250
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "点一点，再听一遍"
        color: Theme.purple
        font.pixelSize: Theme.body
    }

    FrameAction {
        frame: 0
        onTriggered: topic.readFrom(-1)
    }
}
