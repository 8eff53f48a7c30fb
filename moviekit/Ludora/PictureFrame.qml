import QtQuick
import LudoraNative 1.0

// A picture on a white card. `path` takes every form the windows pass
// ("C|/x/y.png", "/x/y.png", "file:///...", any case); a missing picture
// leaves the card empty.
Item {
    id: frame
    property string path: ""
    property color cardColor: "white"
    property color borderColor: "#ffd9a0"
    property real radius: Math.min(width, height) * 0.08
    property real padding: Math.min(width, height) * 0.07
    readonly property bool hasPicture: picture.status === Image.Ready
    readonly property string resolved: Native.resolveUrl(path)

    width: 200
    height: 200

    Rectangle {
        x: 0; y: 5
        width: parent.width; height: parent.height
        radius: frame.radius
        color: "#33000000"
    }
    Rectangle {
        anchors.fill: parent
        radius: frame.radius
        color: frame.cardColor
        border.width: 4
        border.color: frame.borderColor
    }
    Image {
        id: picture
        anchors.fill: parent
        anchors.margins: frame.padding
        source: frame.resolved
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        asynchronous: false
        sourceSize.width: Math.round(width * 2.5)
        sourceSize.height: Math.round(height * 2.5)
    }
}
