import QtQuick
import Ludora

// The splash: the program's name over a sunny meadow. It stands still and is
// whole from its first frame: the windows are made while it shows, with no
// event loop to run an animation or to deliver a picture loaded in the
// background. It draws no pictures: rasterising a few vector animals cost
// more than a twentieth of the way to the first menu frame.
Movie {
    id: movie

    readonly property var letters: ["L", "u", "d", "o", "r", "a"]
    readonly property var letterColors: ["#ff595e", "#ff9f1c", "#ffca3a", "#8ac926", "#1982c4", "#9b5de5"]

    SkyBackground {}

    Row {
        id: word
        anchors.horizontalCenter: parent.horizontalCenter
        y: 132
        spacing: 2
        Repeater {
            model: movie.letters
            KidText {
                text: modelData
                font.pixelSize: 112
                font.family: "DejaVu Sans"
                color: movie.letterColors[index]
                // Letters this large are filled as outlines on every paint; an
                // outline style would fill each five times.
                rotation: (index % 2 ? 5 : -5)
            }
        }
    }
    Box {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 306
        width: motto.implicitWidth + 48
        height: 44
        radius: 22
        color: "#f7fbff"
        borderColor: "white"
        borderWidth: 2
        KidText {
            id: motto
            anchors.centerIn: parent
            text: "快乐学习 · 快乐成长"
            font.pixelSize: 26
            color: "#1982c4"
        }
    }

}
