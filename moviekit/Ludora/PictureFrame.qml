import QtQuick
import LudoraNative 1.0

// A picture on a white card. `path` takes every form the windows pass
// ("C|/x/y.png", "/x/y.png", "file:///...", any case); a missing picture
// leaves the card empty, or shows `emptyEmoji` faintly.
Item {
    id: frame
    property string path: ""
    property color cardColor: "white"
    property color borderColor: Theme.panelEdge
    property real borderWidth: 4
    property real radius: Math.min(width, height) * 0.08
    property real padding: Math.min(width, height) * 0.07
    property int fillMode: Image.PreserveAspectFit
    property string emptyEmoji: ""
    property bool shadow: true
    // Pictures are decoded off the UI thread, so a screen opens at once and
    // each picture fills its card as soon as it is ready. Off where the card
    // must not change its look after the first frame.
    property bool background: true
    readonly property bool hasPicture: picture.status === Image.Ready
    readonly property string resolved: Native.resolveUrl(path)

    width: 200
    height: 200

    Box {
        visible: frame.shadow
        x: 0; y: 5
        width: parent.width; height: parent.height
        radius: frame.radius
        color: Theme.shadow
    }
    Box {
        anchors.fill: parent
        radius: frame.radius
        color: frame.cardColor
        borderWidth: frame.borderWidth
        borderColor: frame.borderColor
    }
    Image {
        id: picture
        anchors.fill: parent
        anchors.margins: frame.padding
        source: frame.resolved
        fillMode: frame.fillMode
        clip: frame.fillMode === Image.PreserveAspectCrop
        smooth: true
        mipmap: true
        asynchronous: frame.background
        // Decoded at the size the full-screen stage draws it: a bigger picture
        // would be scaled down again in every frame.
        sourceSize.width: Math.ceil(width * Native.pictureScale)
        sourceSize.height: Math.ceil(height * Native.pictureScale)
    }
    Emoji {
        visible: !frame.hasPicture && frame.emptyEmoji !== ""
        code: frame.emptyEmoji
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.45
        height: width
        opacity: 0.35
    }
}
