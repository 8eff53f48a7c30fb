import QtQuick
import Ludora

// The burst where a letter was knocked out: stars flying out from the middle,
// once. The window sends it to frame 0 and plays it; at the last frame it
// stops, and the window then takes it off the screen.
Movie {
    id: movie
    frameRate: 24
    totalFrames: 12
    looping: false
    playing: false

    readonly property real progress: currentFrame / (totalFrames - 1)
    readonly property var codes: ["2b50", "1f31f", "2728", "1f4a5"]

    Emoji {
        anchors.centerIn: parent
        code: "1f4a5"
        width: 300 * (0.6 + movie.progress)
        height: width
        opacity: 1 - movie.progress
    }
    Repeater {
        model: 10
        Emoji {
            readonly property real angle: index * 2 * Math.PI / 10
            code: movie.codes[index % movie.codes.length]
            width: 150; height: 150
            x: 384 - 75 + Math.cos(angle) * 330 * movie.progress
            y: 240 - 75 + Math.sin(angle) * 230 * movie.progress
            opacity: movie.progress < 0.6 ? 1 : (1 - movie.progress) / 0.4
        }
    }
}
