import QtQuick
import LudoraNative 1.0
import Ludora

// One pinyin lesson: the letters written stroke by stroke on the four-line
// grid, the four tones (or the initial's own sound), a picture with its rhyme
// and three example words. Everything is spoken when pressed.
Movie {
    id: lesson

    readonly property string title: {{ChineseName}}
    readonly property string letter: {{@letter}}
    readonly property var toneTexts: splitWords({{@tones}})
    readonly property var toneSounds: [{{@s1}}, {{@s2}}, {{@s3}}, {{@s4}}].filter(s => s !== "")
    readonly property string word: {{@word}}
    readonly property string rhyme: {{@rhyme}}
    readonly property var examples: [
        { hanzi: {{@e1}}, pinyin: {{@e1py}} },
        { hanzi: {{@e2}}, pinyin: {{@e2py}} },
        { hanzi: {{@e3}}, pinyin: {{@e3py}} }
    ]
    // An initial has no tones: its one button shows the letter and says its name.
    readonly property var sayTexts: toneTexts.length > 0 ? toneTexts : [letter]

    function splitWords(text) {
        var t = text.trim()
        return t === "" ? [] : t.split(/\s+/)
    }
    function say(name) {
        if (name !== "")
            Native.playSound("xpy/" + name)
    }

    Box {
        anchors.fill: parent
        radius: 24
        color: Theme.paper
        borderColor: Theme.panelEdge
        borderWidth: 4
    }

    // The four-line grid with the letters.
    Box {
        id: gridCard
        x: 18; y: 18; width: 470; height: 262
        radius: 18
        color: "white"
        borderColor: Theme.panelEdge
        borderWidth: 3

        Canvas {
            id: grid
            anchors.fill: parent
            anchors.margins: 14
            property real progress: 0 // strokes written, fractional while one is drawn
            readonly property var glyphs: letters.layout(lesson.letter)
            readonly property real unit: Math.min((height - 16) / 3,
                                                  (width - 24) / Math.max(1, glyphs.width))
            readonly property real originX: (width - glyphs.width * unit) / 2
            readonly property real originY: (height - 3 * unit) / 2
            onProgressChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPaint: letters.paint(getContext("2d"), glyphs, originX, originY, unit, width, progress)

            NumberAnimation {
                id: writing
                target: grid
                property: "progress"
                from: 0
                to: grid.glyphs.strokes.length
                duration: 650 * grid.glyphs.strokes.length
            }
        }

    }

    SpeakButton {
        objectName: "writeAgain"
        label: "再写一遍"
        x: 506; y: 296; width: 244; height: 74
        fontSize: 26
        color: Theme.green
        onActivated: writing.restart()
    }

    // The picture and its rhyme.
    PictureFrame {
        id: picture
        x: 506; y: 18; width: 244; height: 178
        path: Native.programFolder + "Data/picture/xpy/" + lesson.word + ".png"
        emptyEmoji: "1f4d6"
    }
    KidText {
        x: 506; y: 200; width: 244
        horizontalAlignment: Text.AlignHCenter
        text: lesson.word
        font.pixelSize: Theme.name
    }
    KidText {
        x: 506; y: 240; width: 244
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: lesson.rhyme
        color: Theme.purple
        font.pixelSize: Theme.label
    }

    // Tones (or the initial's sound).
    Row {
        x: 18; y: 296
        spacing: 14
        Repeater {
            model: lesson.sayTexts
            SpeakButton {
                required property int index
                required property string modelData
                objectName: "tone" + (index + 1)
                label: modelData
                width: 104; height: 74
                fontSize: 40
                color: Theme.colorAt(index)
                onActivated: lesson.say(lesson.toneSounds[index] || "")
            }
        }
    }

    // Example words with their pinyin.
    Row {
        x: 18; y: 384
        spacing: 14
        Repeater {
            model: lesson.examples
            SpeakButton {
                required property int index
                required property var modelData
                objectName: "word" + (index + 1)
                label: modelData.hanzi
                width: 232; height: 80
                color: "white"
                showLabel: false
                onActivated: lesson.say(modelData.hanzi)
                PinyinText {
                    anchors.centerIn: parent
                    hanzi: modelData.hanzi
                    pinyin: modelData.pinyin
                    hanziSize: 34
                    pinyinSize: 20
                    maxWidth: 216
                }
            }
        }
    }

    LetterStrokes { id: letters }

    FrameAction {
        frame: 0
        onTriggered: {
            writing.restart()
            lesson.say(lesson.toneSounds.length > 0 ? lesson.toneSounds[0] : "")
        }
    }
}
