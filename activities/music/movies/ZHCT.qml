import QtQuick
import Ludora

// The music carousel: the song on its board, the three collections, stepping,
// playing again, continuous play and the catalogue.
Movie {
    id: movie

    property string str_biaoti: ""
    property string str_type: ""

    readonly property var collections: [
        { command: "chkzhong", folder: "CHsong", text: "中文儿歌", emoji: "1f3b5", color: Theme.red },
        { command: "chkying", folder: "essong", text: "英文儿歌", emoji: "1f524", color: Theme.blue },
        { command: "chktong", folder: "TongYao", text: "童谣", emoji: "1f941", color: Theme.purple }
    ]

    SkyBackground { sun: false }
    LessonBoard { lesson: Qt.rect(57, 58, 496, 374); frameColor: Theme.pink }

    Heading {
        x: 28; y: 6
        text: "音乐转转乐"
        emoji: "1f3b6"
        color: Theme.pink
        maxWidth: 230
    }

    Row {
        x: 272; y: 4
        spacing: 8
        Repeater {
            model: movie.collections
            CommandButton {
                required property var modelData
                readonly property bool current: movie.str_type === modelData.folder
                width: 128; height: 48
                command: modelData.command
                text: modelData.text
                emoji: modelData.emoji
                fontSize: 19
                color: current ? modelData.color : "#f6f1ff"
                textColor: current ? "white" : Theme.ink
                raised: current
                Accessible.checkable: true
                Accessible.checked: current
            }
        }
    }

    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    Panel {
        x: 568; y: 102
        width: 186; height: 62
        radius: 22
        KidText {
            anchors.fill: parent
            anchors.margins: 10
            text: movie.str_biaoti !== "" ? movie.str_biaoti : "这里还没有歌"
            wrapMode: Text.Wrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.small
            font.pixelSize: Theme.label
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.ink
        }
    }
    Column {
        x: 568; y: 174
        spacing: 6
        CommandButton { width: 186; height: 52; command: "btnprev"; text: "上一首"; emoji: "2b05"; color: Theme.orange; fontSize: Theme.label }
        CommandButton { width: 186; height: 52; command: "btnnext"; text: "下一首"; emoji: "27a1"; color: Theme.green; fontSize: Theme.label }
        CommandButton { width: 186; height: 52; command: "btnplay"; text: "再听一遍"; emoji: "1f501"; color: Theme.pink; fontSize: Theme.label }
        ToggleButton {
            id: auto
            width: 186; height: 52
            checked: true
            onCommand: "chkAuto"
            offCommand: "chkNotAuto"
            onText: "连续播放"
            offText: "只放这首"
            onEmoji: "1f504"
            offEmoji: "1f502"
            fontSize: Theme.label
        }
        CommandButton { width: 186; height: 52; command: "btnmulu"; text: "目录"; emoji: "1f4da"; color: Theme.purple; fontSize: Theme.label }
    }
}
