import QtQuick
import Ludora

// Brain teasers and riddles: one question on a big card, the answer under a
// cover until the child asks for it, and the way to the previous and next
// question. The window places its list of question numbers at the top.
Movie {
    id: movie

    property string timutype: "急转弯"
    property string txttopic: ""
    property string lblkey: ""
    property bool revealed: false

    onVariableChanged: function(name, value) {
        if (name === "txttopic")
            movie.revealed = false
    }

    SkyBackground {}

    Heading {
        x: 28; y: 14
        text: movie.timutype
        emoji: movie.timutype === "猜谜语" ? "2753" : "1f914"
        color: movie.timutype === "猜谜语" ? Theme.pink : Theme.blue
    }
    KidText {
        x: 470; y: 16; width: 84; height: 44
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: "第几题"
        font.pixelSize: Theme.body
        color: Theme.ink
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    Panel {
        x: 40; y: 84; width: 688; height: 196
        KidText {
            anchors.fill: parent
            anchors.margins: 22
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.body
            font.pixelSize: 34
            lineHeight: 1.15
            text: movie.txttopic.trim() === "" ? "（这一题还空着）" : movie.txttopic.trim()
            color: Theme.ink
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // The answer, behind a cover the child lifts.
    CommandButton {
        id: reveal
        objectName: "btnanswer"
        visible: !movie.revealed
        x: 264; y: 296; width: 240; height: 64
        text: "看答案"
        emoji: "1f4a1"
        color: Theme.orange
        fontSize: 26
        onClicked: movie.revealed = true
    }
    Box {
        visible: movie.revealed
        x: 164; y: 292; width: 440; height: 72
        radius: 20
        color: "#fff3c4"
        borderColor: Theme.orange
        borderWidth: 4
        KidText {
            anchors.fill: parent
            anchors.margins: 8
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.body
            font.pixelSize: 34
            text: movie.lblkey
            color: "#b04a00"
            Accessible.role: Accessible.AlertMessage
            Accessible.name: "答案 " + text
        }
    }

    CommandButton {
        x: 40; y: 396; width: 180; height: 60
        command: "btnprio"
        text: "上一题"
        color: Theme.blue
    }
    CommandButton {
        x: 294; y: 396; width: 180; height: 60
        command: "btnspeek"
        text: "读一读"
        emoji: "1f50a"
        color: Theme.green
    }
    CommandButton {
        x: 548; y: 396; width: 180; height: 60
        command: "btnnext"
        text: "下一题"
        color: Theme.blue
    }
}
