import QtQuick
import Ludora

// Learn characters: the group of five along the top, the stroke movie of the
// character in its writing grid (a stage of its own at 129,169 152 x 152), its
// word with a picture and pinyin, a sentence, and the ways to move on.
Movie {
    id: movie

    property string strsndpath: ""
    property string chkRem: "1"
    property string ichoise: "1"
    property string str_hanzi: ""
    property string txt_zuci: ""
    property string txt_pinyin: ""
    property string txt_juzi: ""
    property string txt_zu: ""
    property string txt_zu1: ""
    property string txt_zu2: ""
    property string txt_zu3: ""
    property string txt_zu4: ""
    property string txt_zu5: ""

    readonly property var group: [txt_zu1, txt_zu2, txt_zu3, txt_zu4, txt_zu5]

    SkyBackground { sun: false }

    Heading {
        x: 28; y: 14
        text: "学汉字"
        emoji: "1f58c"
        color: Theme.green
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    // The group: five characters to jump between.
    Row {
        x: 206; y: 14
        spacing: 8
        Counter {
            objectName: "group"
            width: 112; height: 56
            label: "第" + movie.txt_zu + "组"
            value: ""
            accent: Theme.green
        }
        Repeater {
            model: 5
            Item {
                readonly property string character: movie.group[index].trim()
                objectName: "btnzu" + (index + 1)
                width: 56; height: 56
                enabled: character !== ""
                Accessible.role: Accessible.Button
                Accessible.name: character !== "" ? character : "空"
                Accessible.onPressAction: movie.command("btnzu" + (index + 1), "")
                Box {
                    anchors.fill: parent
                    radius: 14
                    color: zuMouse.containsMouse ? "#fff1d6" : "white"
                    borderColor: Theme.colorAt(index)
                    borderWidth: 3
                    opacity: parent.enabled ? 1 : 0.4
                }
                KidText {
                    anchors.centerIn: parent
                    text: parent.character
                    font.pixelSize: 34
                    color: Theme.ink
                }
                MouseArea {
                    id: zuMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: movie.command("btnzu" + (index + 1), "")
                }
            }
        }
    }

    // The writing grid around the character stage.
    Panel {
        x: 40; y: 84
        width: 330; height: 310
        radius: 26
        KidText {
            x: 0; y: 10
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: movie.txt_pinyin.trim()
            font.family: "DejaVu Sans"
            font.pixelSize: 40
            color: Theme.blue
        }
        Box {
            x: 129 - 40 - 10; y: 169 - 84 - 10
            width: 172; height: 172
            radius: 10
            color: "#fff6f6"
            borderColor: Theme.red
            borderWidth: 4
        }
        KidText {
            x: 0; y: 262
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "点一点，再写一遍"
            font.pixelSize: Theme.small
            color: "#8a6d4b"
        }
    }

    // The word and its picture, the sentence.
    Panel {
        x: 386; y: 84
        width: 342; height: 310
        radius: 26
        PictureFrame {
            objectName: "picture"
            x: 14; y: 14
            width: 150; height: 150
            radius: 18
            path: movie.str_hanzi
            emptyEmoji: "1f5bc"
        }
        KidText {
            x: 174; y: 40
            width: parent.width - 186
            height: 100
            text: movie.txt_zuci.trim()
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.label
            font.pixelSize: 52
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.pink
        }
        Box {
            x: 14; y: 178
            width: parent.width - 28; height: 118
            radius: 16
            color: "#eaf7e4"
            KidText {
                anchors.fill: parent
                anchors.margins: 10
                text: movie.txt_juzi.trim()
                wrapMode: Text.Wrap
                maximumLineCount: 3
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.small
                font.pixelSize: 26
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.ink
            }
        }
    }

    // The ways on, along the bottom.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 410
        spacing: 8
        CommandButton { width: 116; height: 56; command: "btnprior"; text: "上一个"; emoji: "2b05"; color: Theme.blue; fontSize: Theme.body }
        CommandButton { width: 116; height: 56; command: "btnnext"; text: "下一个"; emoji: "27a1"; color: Theme.green; fontSize: Theme.body }
        CommandButton { width: 116; height: 56; command: "btnpriorzu"; text: "上一组"; color: Theme.orange; fontSize: Theme.body }
        CommandButton { width: 116; height: 56; command: "btnnextzu"; text: "下一组"; color: Theme.orange; fontSize: Theme.body }
        CommandButton { width: 116; height: 56; command: "btnexcise"; text: "练习"; emoji: "270f"; color: Theme.pink; fontSize: Theme.body }
        ToggleButton {
            width: 116; height: 56
            onCommand: "chkRem"
            offCommand: "chkNotRem"
            checked: movie.chkRem === "1"
            label: "记住"
            onEmoji: "1f4cc"
            offEmoji: "1f4cc"
            fontSize: Theme.body
        }
    }
}
