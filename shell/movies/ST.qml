import QtQuick
import Ludora

// The splash: the program's name over a sunny meadow. The letters drop in and
// the animals pop up once (about a second and a half), then nothing moves
// while the windows are made.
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
    property bool introStarted: false

    function startIntro() {
        if (introStarted)
            return
        introStarted = true
        for (var i = 0; i < title.count; ++i)
            title.itemAt(i).drop(i * 90)
        for (var j = 0; j < animals.count; ++j)
            animals.itemAt(j).pop(650 + j * 90)
        rainbowIn.start()
    }

    SkyBackground {}

    // A rainbow behind the name.
    Item {
        id: rainbow
        x: 144; y: 58
        width: 480; height: 240
        clip: true
        opacity: 0
        // Six large rings are drawn only once they begin to show, not for the
        // splash's first frame.
        visible: opacity > 0
        Repeater {
            model: ["#ff595e", "#ff9f1c", "#ffca3a", "#8ac926", "#1982c4", "#9b5de5"]
            Rectangle {
                readonly property real band: 20
                x: index * band
                y: index * band
                width: rainbow.width - 2 * index * band
                height: width
                radius: width / 2
                color: "transparent"
                border.color: modelData
                border.width: band + 1
            }
        }
        NumberAnimation on opacity { id: rainbowIn; running: false; to: 0.75; duration: 700 }
    }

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
            id: title
            model: movie.letters
            KidText {
                id: letter
                text: modelData
                font.pixelSize: 112
                font.family: "DejaVu Sans"
                color: movie.letterColors[index]
                style: Text.Outline
                styleColor: "white"
                rotation: (index % 2 ? 5 : -5)

                function drop(delay) {
                    fall.delay = delay
                    fall.start()
                }
                SequentialAnimation {
                    id: fall
                    property int delay: 0
                    ScriptAction { script: { letter.opacity = 0; letter.y = -260 } }
                    PauseAnimation { duration: fall.delay }
                    ScriptAction { script: letter.opacity = 1 }
                    NumberAnimation { target: letter; property: "y"; to: 0; duration: 560; easing.type: Easing.OutBounce }
                }
            }
        }
    }
    Box {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 306
        width: motto.implicitWidth + 48
        height: 44
        radius: 22
        color: "#e6ffffff"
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
        id: animals
        model: movie.friends
        Emoji {
            id: animal
            code: modelData.code
            x: modelData.x
            y: modelData.y
            width: modelData.size
            height: width
            // Hidden until they pop up: their pictures load beside the first frame.
            asynchronous: true
            transformOrigin: Item.Bottom
            function pop(delay) {
                rise.delay = delay
                rise.start()
            }
            SequentialAnimation {
                id: rise
                property int delay: 0
                ScriptAction { script: animal.scale = 0 }
                PauseAnimation { duration: rise.delay }
                NumberAnimation { target: animal; property: "scale"; to: 1; duration: 380; easing.type: Easing.OutBack }
            }
        }
    }

    FrameAction {
        frame: 0
        onTriggered: movie.startIntro()
    }
}
