import QtQuick
import LudoraNative 1.0
import Ludora

// A lesson of a classic text: up to four verses of three-character phrases,
// each phrase with its pinyin over it, read aloud one verse after another
// with the verse being read lit, then a plain explanation for a child. A
// verse, the title or the explanation reads itself again when pressed.
Movie {
    id: lesson

    readonly property string title: {{ChineseName}}
    readonly property string poet: {{@poet}}
    readonly property string explanation: {{@explain}}
    readonly property var verses: [
        { text: {{@l1}}, pinyin: {{@p1}} },
        { text: {{@l2}}, pinyin: {{@p2}} },
        { text: {{@l3}}, pinyin: {{@p3}} },
        { text: {{@l4}}, pinyin: {{@p4}} }
    ].filter(function (v) { return v.text.trim() !== "" })
    readonly property int count: verses.length
    // -1: the title; 0..count-1: a verse; count: the explanation; count + 1: done.
    property int reading: count + 1

    function say(text) {
        if (text !== "")
            Native.playSound("dzg/" + text)
    }
    function textOf(at) {
        return at < 0 ? title : at < count ? verses[at].text : explanation
    }
    function pauseFor(text) {
        return 900 + 360 * Array.from(text.replace(/\s/g, "")).length
    }
    function readFrom(at, onward) {
        reading = at
        continuing = onward
        if (at > count) {
            narration.stop()
            return
        }
        say(textOf(at))
        narration.interval = pauseFor(textOf(at))
        narration.restart()
    }
    property bool continuing: true

    Timer {
        id: narration
        repeat: false
        onTriggered: lesson.continuing ? lesson.readFrom(lesson.reading + 1, true)
                                       : lesson.readFrom(lesson.count + 1, false)
    }

    Box {
        anchors.fill: parent
        radius: 24
        color: Theme.paper
        borderColor: Theme.panelEdge
        borderWidth: 4
    }

    SpeakButton {
        objectName: "lessonTitle"
        x: 18; y: 12; width: 470; height: 60
        label: lesson.title
        fontSize: 32
        color: Theme.red
        lit: lesson.reading === -1
        onActivated: lesson.readFrom(-1, true)
    }
    KidText {
        x: 500; y: 12; width: 250; height: 60
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: "弟子规 · 清 · " + lesson.poet
        color: Theme.purple
        font.pixelSize: Theme.body
    }

    Column {
        x: 18; y: 82
        spacing: 8
        Repeater {
            model: lesson.verses
            SpeakButton {
                id: verse
                required property int index
                required property var modelData
                readonly property var phrases: modelData.text.trim().split(/\s+/)
                readonly property var syllables: modelData.pinyin.trim().split(/\s+/)
                objectName: "verse" + (index + 1)
                width: 732; height: 64
                label: modelData.text
                color: "white"
                showLabel: false
                lit: lesson.reading === index
                onActivated: lesson.readFrom(index, false)
                Row {
                    anchors.centerIn: parent
                    spacing: 34
                    Repeater {
                        model: verse.phrases
                        PinyinText {
                            required property int index
                            required property string modelData
                            readonly property int first: verse.phrases.slice(0, index).join("").length
                            hanzi: modelData
                            pinyin: verse.syllables.length === verse.phrases.join("").length
                                    ? verse.syllables.slice(first, first + Array.from(modelData).length).join(" ")
                                    : ""
                            hanziSize: 32
                            pinyinSize: 16
                            maxWidth: 160
                        }
                    }
                }
            }
        }
    }

    // The explanation, with the lesson's picture.
    SpeakButton {
        objectName: "explanation"
        x: 18; y: 82 + 4 * 72 + 6; width: 732; height: 480 - 14 - (82 + 4 * 72 + 6)
        label: lesson.explanation
        color: Qt.lighter(Theme.sun, 1.35)
        showLabel: false
        lit: lesson.reading === lesson.count
        onActivated: lesson.readFrom(lesson.count, false)
        PictureFrame {
            x: 10; y: 8
            width: parent.height - 16; height: parent.height - 16
            path: Native.programFolder + "Data/picture/dzg/" + lesson.title + ".png"
            emptyEmoji: "1f4dc"
        }
        KidText {
            x: parent.height + 4; y: 6
            width: parent.width - parent.height - 16; height: parent.height - 12
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.small
            font.pixelSize: Theme.body
            lineHeight: 1.1
            text: "意思：" + lesson.explanation
        }
    }

    FrameAction {
        frame: 0
        onTriggered: lesson.readFrom(-1, true)
    }
}
