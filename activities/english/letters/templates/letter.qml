import QtQuick
import LudoraNative 1.0
import Ludora

// One letter lesson: the capital and the small letter written stroke by
// stroke on the four-line grid, the letter's name, and a word that starts with
// it, with its picture and meaning. Everything speaks when pressed; the name
// is said when the lesson starts. The lesson is shown at about two thirds of
// its size, so its type is large.
Movie {
    id: lesson

    readonly property string capital: {{Capital}}
    readonly property string small: {{Small}}
    readonly property string word: {{Word}}
    readonly property string meaning: {{Meaning}}

    function sayName() { Native.playSpeech("word", lesson.small) }
    function sayWord() { Native.playSpeech("zm", lesson.word) }

    Box {
        anchors.fill: parent
        radius: 24
        color: Theme.paper
        borderColor: Theme.panelEdge
        borderWidth: 4
    }

    Box {
        x: 18; y: 18; width: 470; height: 300
        radius: 18
        color: "white"
        borderColor: Theme.panelEdge
        borderWidth: 3

        Canvas {
            id: grid
            anchors.fill: parent
            anchors.margins: 14
            property real progress: 0 // strokes written, fractional while one is drawn
            readonly property var glyphs: letters.layout(lesson.capital + lesson.small)
            readonly property real unit: Math.min((height - 16) / 3,
                                                  (width - 40) / Math.max(1, glyphs.width))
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
                duration: 700 * grid.glyphs.strokes.length
            }
        }
    }

    SpeakButton {
        objectName: "writeAgain"
        label: "再写一遍"
        x: 18; y: 336; width: 226; height: 124
        fontSize: 38
        color: Theme.green
        onActivated: writing.restart()
    }
    SpeakButton {
        objectName: "sayLetter"
        label: lesson.capital + " " + lesson.small
        x: 262; y: 336; width: 226; height: 124
        fontSize: 64
        color: Theme.sun
        onActivated: lesson.sayName()
    }

    PictureFrame {
        x: 506; y: 18; width: 244; height: 230
        path: Native.programFolder + "Data/picture/zm/" + lesson.word + ".png"
        emptyEmoji: "1f524"
    }
    // The word with the letter it starts with in red.
    Row {
        anchors.horizontalCenter: wordCard.horizontalCenter
        y: 252
        KidText { text: lesson.word.charAt(0); color: Theme.red; font.pixelSize: 48 }
        KidText { text: lesson.word.substring(1); font.pixelSize: 48 }
    }
    KidText {
        x: 506; y: 312; width: 244
        horizontalAlignment: Text.AlignHCenter
        text: lesson.meaning
        color: Theme.purple
        font.pixelSize: 36
    }
    SpeakButton {
        id: wordCard
        objectName: "sayWord"
        label: "听单词"
        x: 506; y: 366; width: 244; height: 94
        fontSize: 38
        color: Theme.orange
        onActivated: lesson.sayWord()
    }

    LetterStrokes { id: letters }

    FrameAction {
        frame: 0
        onTriggered: {
            writing.restart()
            lesson.sayName()
        }
    }
}
