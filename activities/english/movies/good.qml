import QtQuick
import Ludora

// The reward at the end of a timed keyboard round: a cup, stars and praise.
Movie {
    id: movie

    SkyBackground {}
    Emoji {
        id: cup
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        code: "1f3c6"
        width: 210; height: 210
        SequentialAnimation on scale {
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 1.08; duration: 600; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 1.08; to: 1; duration: 600; easing.type: Easing.InOutQuad }
        }
    }
    KidText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        text: "时间到！你真棒！"
        color: Theme.red
        font.pixelSize: 56
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Celebration {
        id: stars
        anchors.fill: cup
        size: 56
    }
    Timer {
        interval: 1400
        running: true
        repeat: true
        triggeredOnStart: true
        onTriggered: stars.start()
    }
}
