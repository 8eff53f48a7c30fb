import QtQuick
import LudoraNative 1.0
import Ludora

// One classic poem: its scene, title, dynasty and poet, the four lines with
// their pinyin, recited line by line with the line being read lit, and a
// sentence that tells a child what it is about. The title recites it all
// again; a line reads that line.
Movie {
    id: poem

    readonly property string title: {{ChineseName}}
    readonly property string dynasty: {{@dynasty}}
    readonly property string poet: {{@poet}}
    readonly property string word: {{@word}}
    readonly property string explanation: {{@explain}}
    readonly property var lines: [
        { text: {{@l1}}, pinyin: {{@p1}} },
        { text: {{@l2}}, pinyin: {{@p2}} },
        { text: {{@l3}}, pinyin: {{@p3}} },
        { text: {{@l4}}, pinyin: {{@p4}} }
    ]
    // -1: the title; 0..3: a line; 4: done.
    property int reciting: 4

    function say(name) {
        if (name !== "")
            Native.playSound("gushi/" + name)
    }
    // Roughly how long the voice takes for a text, to light the next line
    // once this one has been read.
    function pauseFor(text) {
        return 900 + 380 * Array.from(text).length
    }
    function recite(from) {
        reciting = from
        step()
    }
    function step() {
        if (reciting > 3) {
            recitation.stop()
            return
        }
        var text = reciting < 0 ? title : lines[reciting].text
        say(text)
        recitation.interval = pauseFor(text)
        recitation.restart()
    }

    Timer {
        id: recitation
        repeat: false
        onTriggered: {
            poem.reciting += 1
            poem.step()
        }
    }

    Box {
        anchors.fill: parent
        radius: 24
        color: Theme.paper
        borderColor: Theme.panelEdge
        borderWidth: 4
    }

    PictureFrame {
        x: 18; y: 18; width: 236; height: 212
        path: Native.programFolder + "Data/picture/gushi/" + poem.word + ".png"
        emptyEmoji: "1f4dc"
    }
    Panel {
        x: 18; y: 242; width: 236; height: 220
        KidText {
            anchors.fill: parent
            anchors.margins: 14
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            text: poem.explanation
            font.pixelSize: Theme.label
            font.bold: false
            lineHeight: 1.15
        }
    }

    SpeakButton {
        objectName: "title"
        x: 270; y: 14; width: 480; height: 58
        label: poem.title
        fontSize: 34
        color: Theme.blue
        lit: poem.reciting === -1
        onActivated: poem.recite(-1)
    }
    KidText {
        x: 270; y: 78; width: 480
        horizontalAlignment: Text.AlignHCenter
        text: "〔" + poem.dynasty + "〕" + poem.poet
        color: Theme.purple
        font.pixelSize: Theme.label
    }

    Column {
        x: 270; y: 112
        spacing: 6
        Repeater {
            model: poem.lines
            SpeakButton {
                required property int index
                required property var modelData
                objectName: "line" + (index + 1)
                label: modelData.text
                width: 480; height: 82
                color: "white"
                showLabel: false
                lit: poem.reciting === index
                onActivated: {
                    recitation.stop()
                    poem.reciting = index
                    poem.say(modelData.text)
                    recitation.interval = poem.pauseFor(modelData.text)
                    recitation.restart()
                }
                Row {
                    anchors.centerIn: parent
                    PinyinText {
                        id: verse
                        hanzi: modelData.text
                        pinyin: modelData.pinyin
                        hanziSize: 40
                        pinyinSize: 16
                        maxWidth: 420
                    }
                    KidText {
                        anchors.bottom: verse.bottom
                        text: index % 2 === 0 ? "，" : "。"
                        font.pixelSize: 40 * verse.fit
                    }
                }
            }
        }
    }

    FrameAction {
        frame: 0
        onTriggered: poem.recite(-1)
    }
}
