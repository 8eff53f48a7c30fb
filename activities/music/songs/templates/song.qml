import QtQuick
import LudoraNative 1.0
import Ludora

// One song of the music carousel: its picture and title, then the song with
// its words, the line being sung lit in the middle, the lines around it
// quieter. When the song is over the movie tells its window ("return"), which
// then goes on to the next song.
Movie {
    id: song

    readonly property string title: {{ChineseName}}
    readonly property string emoji: {{@emoji}}
    readonly property string accent: {{@color}}
    readonly property string sound: {{@song}}
    readonly property var times: JSON.parse({{song:@song}})
    readonly property var lines: times.lines
    readonly property real seconds: times.seconds

    // Set by the window: "1" sings aloud; "0" shows the words without sound.
    property string strlud: "1"

    // When the sound started (ms since the epoch); 0 before it has.
    property real startedAt: 0
    property real elapsed: 0
    property bool singing: false
    property bool finished: false
    // The line being sung, -1 before the first.
    readonly property int current: {
        var at = -1
        for (var i = 0; i < lines.length; ++i)
            if (elapsed + 0.15 >= lines[i].start)
                at = i
        return at
    }

    function start() {
        if (strlud !== "0")
            Native.playSound(sound)
        startedAt = Date.now()
        elapsed = 0
        finished = false
        singing = true
    }
    function tick() {
        elapsed = (Date.now() - startedAt) / 1000
        if (elapsed >= seconds) {
            singing = false
            finished = true
            ending.restart()
        }
    }

    // The title first, then the music.
    Timer {
        id: intro
        interval: 700
        onTriggered: song.start()
    }
    Timer {
        interval: 50
        repeat: true
        running: song.singing
        onTriggered: song.tick()
    }
    // A breath after the last note before the next song.
    Timer {
        id: ending
        interval: 1200
        onTriggered: song.command("return", "")
    }
    Component.onDestruction: {
        if (singing)
            Native.stopSound()
    }

    Box {
        anchors.fill: parent
        radius: 24
        color: Theme.paper
        borderColor: song.accent
        borderWidth: 6
    }
    // Notes strewn on the paper.
    Repeater {
        model: [[36, 380, 0.5], [700, 60, 0.4], [660, 410, 0.45], [110, 150, 0.3]]
        KidText {
            required property var modelData
            x: modelData[0]; y: modelData[1]
            text: "♪"
            color: song.accent
            opacity: modelData[2]
            font.pixelSize: 56
        }
    }

    Emoji {
        id: picture
        x: 36; y: 18; width: 104; height: 104
        code: song.emoji
        scale: song.current >= 0 && song.current % 2 === 1 ? 1.08 : 1
        Behavior on scale { NumberAnimation { duration: 180 } }
    }
    KidText {
        objectName: "songTitle"
        x: 160; y: 22; width: 572; height: 96
        text: song.title
        color: song.accent
        font.pixelSize: 52
        fontSizeMode: Text.Fit
        minimumPixelSize: 28
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // Three lines: the one before (quiet), the one being sung (lit), the next.
    Column {
        x: 24; y: 138; width: 720
        spacing: 8
        Repeater {
            model: 3
            Item {
                required property int index
                readonly property int line: Math.max(0, song.current) + index - 1
                readonly property bool lit: index === 1 && song.current >= 0 && !song.finished
                readonly property bool shown: line >= 0 && line < song.lines.length
                objectName: "line" + index
                width: 720
                height: index === 1 ? 130 : 64
                Box {
                    anchors.fill: parent
                    visible: parent.lit
                    radius: 30
                    color: song.accent
                    borderColor: Qt.darker(song.accent, 1.2)
                    borderWidth: 3
                }
                KidText {
                    visible: parent.shown && parent.index === 1 && song.lines[parent.line].pinyin !== ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 6
                    text: parent.shown ? song.lines[parent.line].pinyin : ""
                    color: parent.lit ? "white" : Theme.blue
                    font.pixelSize: 22
                    font.bold: false
                }
                KidText {
                    objectName: "lineText" + parent.index
                    anchors.fill: parent
                    anchors.leftMargin: 16; anchors.rightMargin: 16
                    anchors.topMargin: parent.index === 1 && parent.shown && song.lines[parent.line].pinyin !== "" ? 30 : 0
                    text: parent.shown ? song.lines[parent.line].text : ""
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 22
                    font.pixelSize: parent.index === 1 ? 48 : 30
                    color: parent.lit ? "white" : "#8a7a6a"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }

    // How far the song has got.
    Box {
        x: 60; y: 438; width: 648; height: 18
        radius: 9
        color: "#f1e4cf"
        borderColor: "#f1e4cf"
        Rectangle {
            x: 3; y: 3; height: 12; radius: 6
            width: (parent.width - 6) * Math.min(1, song.elapsed / Math.max(1, song.seconds))
            color: song.accent
        }
    }

    FrameAction {
        frame: 0
        onTriggered: {
            if (!song.singing && !song.finished)
                intro.restart()
        }
    }
}
