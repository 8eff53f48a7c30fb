import QtQuick

// A named movie clip with a timeline of its own; FrameActions inside it answer
// TCallFrame(name, frame).
Item {
    id: clip
    readonly property bool isLudoraClip: true
    property string name: objectName
    property int frameRate: 12
    property int totalFrames: 1
    property int currentFrame: 0
    property bool playing: false
    property bool looping: true
    signal frameEntered(int frame)

    function gotoFrame(frame) {
        currentFrame = Math.max(0, Math.min(Number(frame), totalFrames - 1))
        frameEntered(currentFrame)
    }
    function play() { playing = true }
    function stop() { playing = false }

    Timer {
        interval: Math.max(10, Math.round(1000 / Math.max(1, clip.frameRate)))
        repeat: true
        running: clip.playing && clip.totalFrames > 1
        onTriggered: {
            var next = clip.currentFrame + 1
            if (next >= clip.totalFrames) {
                if (!clip.looping) {
                    clip.playing = false
                    return
                }
                next = 0
            }
            clip.currentFrame = next
            clip.frameEntered(next)
        }
    }
}
