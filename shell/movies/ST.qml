import QtQuick
import Ludora

// The splash: the program's name over a sunny meadow with its animals. It
// stands still and is whole from its first frame: the windows are made while
// it shows, with no event loop to run an animation or to deliver a picture
// loaded in the background.
Movie {
    id: movie

    readonly property var letters: ["L", "u", "d", "o", "r", "a"]
    readonly property var letterColors: ["#ff595e", "#ff9f1c", "#ffca3a", "#8ac926", "#1982c4", "#9b5de5"]
    readonly property var friends: [
        { code: "1f430", x: 64, y: 376, size: 76 },
        { code: "1f43b", x: 160, y: 362, size: 90 },
        { code: "1f425", x: 278, y: 404, size: 58 },
        { code: "1f43c", x: 478, y: 366, size: 84 },
        { code: "1f98a", x: 586, y: 380, size: 74 },
        { code: "1f438", x: 676, y: 404, size: 58 }
    ]

    SkyBackground {}

    Emoji { code: "1f388"; x: 40; y: 60; width: 64; height: 64; rotation: -10 }
    Emoji { code: "1f388"; x: 96; y: 36; width: 50; height: 50; rotation: 8 }
    Emoji { code: "1f33b"; x: 396; y: 420; width: 44; height: 44 }
    Emoji { code: "1f337"; x: 14; y: 428; width: 40; height: 40 }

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

    Repeater {
        model: movie.friends
        Emoji {
            code: modelData.code
            x: modelData.x
            y: modelData.y
            width: modelData.size
            height: width
        }
    }
}
