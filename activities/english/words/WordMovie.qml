import QtQuick
import LudoraNative 1.0
import Ludora

// The movie of one word of the word book: its picture bounces in and the
// word is written under it, letter by letter. Made from the table's rows.
Movie {
    id: movie

    readonly property string word: {{EnglishName}}
    readonly property string meaning: {{ChineseName}}
    readonly property string picturePath: Native.programFolder + "Data/" + {{Picture}}
    property int shown: 0

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#fff6d8" }
            GradientStop { position: 1; color: "#ffe2b8" }
        }
    }
    Rectangle {
        id: shadow
        x: 384 - width / 2; y: 318
        width: 220 * picture.scale; height: 26
        radius: 13
        color: "#33000000"
    }
    PictureFrame {
        id: picture
        x: 384 - width / 2; y: 20
        width: 300; height: 300
        path: movie.picturePath
        emptyEmoji: "1f4d6"
        borderColor: "#ffc46b"
        borderWidth: 6
        Accessible.role: Accessible.Graphic
        Accessible.name: movie.word
    }
    KidText {
        id: writing
        x: 20; y: 340
        width: 728; height: 120
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: movie.word.substring(0, movie.shown)
        font.pixelSize: 96
        font.family: "DejaVu Sans"
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 40
        color: Theme.pink
        Accessible.role: Accessible.StaticText
        Accessible.name: movie.word + " " + movie.meaning
    }

    SequentialAnimation {
        id: play
        ScriptAction { script: { movie.shown = 0; picture.y = -320 } }
        NumberAnimation { target: picture; property: "y"; to: 20; duration: 700; easing.type: Easing.OutBounce }
        NumberAnimation { target: movie; property: "shown"; from: 0; to: movie.word.length; duration: Math.max(300, movie.word.length * 110) }
        NumberAnimation { target: writing; property: "scale"; from: 1; to: 1.12; duration: 160 }
        NumberAnimation { target: writing; property: "scale"; to: 1; duration: 160 }
    }
    FrameAction { frame: 0; onTriggered: play.restart() }
}
