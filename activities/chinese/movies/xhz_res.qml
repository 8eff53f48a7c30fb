import QtQuick
import LudoraNative 1.0
import Ludora

// The character practice: see the pinyin and choose the character, or see the
// character and choose its pinyin; the score runs along the top.
Movie {
    id: movie

    property string strsndpath: ""
    property string strread: ""
    property string txttopic: ""
    property string strkey: ""
    property string txta: ""
    property string txtb: ""
    property string txtc: ""
    property string txtd: ""
    property string txttotal: "0"
    property string txtright: "0"
    property string zhlx: ""

    property int chosen: -1
    property bool choosePinyin: false
    readonly property var choices: [txta, txtb, txtc, txtd]
    readonly property int rightSlot: "abcd".indexOf(strkey.trim())

    function say() {
        if (strread.trim() !== "")
            Native.playSpeech("pinyin", strread.trim())
    }
    function answer(slot) {
        if (chosen >= 0 || choices[slot].trim() === "")
            return
        chosen = slot
        if (slot === rightSlot)
            stars.start()
        command("btn_click", slot === rightSlot ? "1" : "0")
    }

    SkyBackground { sun: false }

    Heading {
        x: 28; y: 14
        text: "汉字练习"
        emoji: "270f"
        color: Theme.green
    }
    Row {
        x: 330; y: 18
        spacing: 8
        Counter { objectName: "total"; width: 96; height: 44; emoji: "1f4dd"; label: ""; value: movie.txttotal; accent: Theme.blue }
        Counter { objectName: "right"; width: 96; height: 44; emoji: "2705"; label: ""; value: movie.txtright; accent: Theme.green }
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    // What is asked, and a tap to hear it.
    Panel {
        x: 40; y: 84
        width: 250; height: 300
        radius: 26
        KidText {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -20
            width: parent.width - 20
            horizontalAlignment: Text.AlignHCenter
            text: movie.txttopic.trim()
            font.family: movie.choosePinyin ? Theme.font : "DejaVu Sans"
            font.pixelSize: movie.choosePinyin ? 130 : 64
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 28
            color: Theme.red
        }
        CommandButton {
            objectName: "btnsay"
            x: (parent.width - width) / 2; y: parent.height - 72
            width: 150; height: 56
            text: "听一听"
            emoji: "1f50a"
            color: Theme.blue
            fontSize: Theme.label
            onClicked: movie.say()
        }
    }

    Grid {
        x: 310; y: 84
        columns: 2
        spacing: 14
        Repeater {
            model: 4
            Item {
                readonly property bool marked: movie.chosen === index
                readonly property bool isRight: index === movie.rightSlot
                objectName: "choice" + "abcd"[index]
                width: 202; height: 143
                Accessible.role: Accessible.Button
                Accessible.name: movie.choices[index]
                Accessible.onPressAction: movie.answer(index)
                Box {
                    anchors.fill: parent
                    radius: 22
                    color: parent.marked ? (parent.isRight ? "#d8f7e8" : "#ffe0e6")
                           : cardMouse.containsMouse ? "#fff1d6" : "white"
                    borderColor: parent.marked ? (parent.isRight ? Theme.green : Theme.red) : Theme.colorAt(index)
                    borderWidth: 5
                }
                KidText {
                    anchors.centerIn: parent
                    width: parent.width - 20
                    horizontalAlignment: Text.AlignHCenter
                    text: movie.choices[index].trim()
                    font.family: movie.choosePinyin ? "DejaVu Sans" : Theme.font
                    font.pixelSize: movie.choosePinyin ? 44 : 84
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 24
                    color: Theme.ink
                }
                Emoji {
                    visible: parent.marked
                    code: parent.isRight ? "2705" : "274c"
                    width: 36; height: 36
                    x: parent.width - 44; y: 8
                }
                MouseArea {
                    id: cardMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: movie.answer(index)
                }
            }
        }
    }

    Row {
        x: 310; y: 404
        spacing: 14
        CommandButton {
            width: 202; height: 56
            command: "chkyin"
            text: "看拼音选字"
            color: movie.choosePinyin ? "#9aa5b1" : Theme.orange
            fontSize: Theme.body
            onClicked: movie.choosePinyin = false
        }
        CommandButton {
            width: 202; height: 56
            command: "chkzi"
            text: "看字选拼音"
            color: movie.choosePinyin ? Theme.orange : "#9aa5b1"
            fontSize: Theme.body
            onClicked: movie.choosePinyin = true
        }
    }

    Celebration { id: stars; anchors.centerIn: parent }

    FrameAction {
        frame: 0
        onTriggered: {
            movie.chosen = -1
            movie.say()
        }
    }
}
