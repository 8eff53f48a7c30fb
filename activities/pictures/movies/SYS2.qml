import QtQuick
import Ludora

// Learning one picture at a time: the picture, its Chinese name with pinyin,
// the English name and a sentence about it. Tapping a name says it again.
Movie {
    id: movie

    property string strbiaoti: ""
    property string strpath: ""
    property string str: ""
    property string txthanyu: ""
    property string txtpingyin: ""
    property string txtyingyu: ""
    property string str_jianjie: ""
    // "false" when the window ended auto-browse by itself (at the last entry).
    property string str_autobrow: "false"
    onVariableChanged: function(name, value) {
        if (name === "str_autobrow")
            autoBrowse.checked = value === "true"
    }

    function showEntry() {
        entryIn.restart()
    }

    SkyBackground { sun: false }

    Heading {
        x: 28; y: 14
        text: movie.strbiaoti.trim() !== "" ? movie.strbiaoti.trim() : "看图认物"
        color: Theme.blue
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    ArrowButton {
        x: 8; y: 196
        width: 62
        direction: "left"
        command: "btnPrior"
        text: "上一个"
        showLabel: true
    }
    ArrowButton {
        x: 768 - 8 - width; y: 196
        width: 62
        direction: "right"
        command: "btnnext"
        text: "下一个"
        showLabel: true
    }

    PictureFrame {
        id: picture
        objectName: "picture"
        x: 82; y: 80
        width: 300; height: 300
        radius: 26
        path: movie.str
        emptyEmoji: "1f5bc"
        borderColor: "#ffc46b"
        borderWidth: 5
    }

    Panel {
        id: info
        x: 398; y: 80
        width: 290; height: 300
        radius: 26

        // The Chinese name: tap to hear it.
        Pressable {
            id: chinese
            command: "btnchinese"
            x: 10; y: 8
            width: parent.width - 20
            height: 124
            ringRadius: 18
            text: movie.txthanyu.trim() !== "" ? movie.txthanyu.trim() : "读中文"

            Box {
                anchors.fill: parent
                radius: 18
                color: chinese.hovered ? "#fff1d6" : "transparent"
            }
            PinyinText {
                id: name
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: -18
                hanzi: movie.txthanyu
                pinyin: movie.txtpingyin
                hanziSize: 62
                pinyinSize: 24
                maxWidth: parent.width - 76
            }
            Emoji {
                code: "1f50a"
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 14
                width: 30; height: 30
            }
        }

        // The English name: tap to hear it.
        Pressable {
            id: english
            command: "btnenglish"
            x: 10; y: chinese.y + chinese.height + 2
            width: parent.width - 20
            height: 52
            ringRadius: 16
            text: movie.txtyingyu.trim() !== "" ? movie.txtyingyu.trim() : "读英文"

            Box {
                anchors.fill: parent
                radius: 16
                color: english.hovered ? "#e3f4ff" : "transparent"
            }
            KidText {
                x: 10
                width: parent.width - 56
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                text: movie.txtyingyu.trim()
                font.pixelSize: 34
                font.family: "DejaVu Sans"
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
                color: Theme.pink
            }
            Emoji {
                code: "1f50a"
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                width: 26; height: 26
            }
        }

        Box {
            id: sentenceBox
            x: 14; y: english.y + english.height + 8
            width: parent.width - 28
            height: parent.height - y - 14
            radius: 16
            color: "#eaf7e4"
            visible: sentence.text !== ""
            KidText {
                id: sentence
                anchors.fill: parent
                anchors.margins: 10
                text: movie.str_jianjie.trim()
                font.pixelSize: Theme.body
                font.bold: false
                wrapMode: Text.Wrap
                maximumLineCount: 4
                elide: Text.ElideRight
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.small
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.1
            }
        }
    }

    // --- the tools along the bottom ---
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 402
        spacing: 8
        ToggleButton {
            width: 138; height: 54
            command: "str_read"
            label: "读中文"
            onEmoji: "1f50a"
            offEmoji: "1f507"
            checked: true
            fontSize: Theme.body
        }
        ToggleButton {
            width: 138; height: 54
            command: "str_engread"
            label: "读英文"
            onEmoji: "1f50a"
            offEmoji: "1f507"
            checked: true
            fontSize: Theme.body
        }
        ToggleButton {
            id: autoBrowse
            width: 138; height: 54
            onCommand: "True_autobrow"
            offCommand: "False_autobrow"
            label: "自动播放"
            onEmoji: "23f8"
            offEmoji: "25b6"
            onColor: Theme.purple
            offColor: "#9aa5b1"
            fontSize: Theme.body
        }
        CommandButton {
            width: 138; height: 54
            command: "btnmulu"
            text: "目录"
            emoji: "1f4da"
            color: Theme.blue
            fontSize: Theme.body
        }
        CommandButton {
            width: 138; height: 54
            command: "btnpractice"
            text: "练习"
            emoji: "270f"
            color: Theme.orange
            fontSize: Theme.body
        }
    }

    // A new entry: the picture pops in, the words rise into place.
    ParallelAnimation {
        id: entryIn
        NumberAnimation { target: picture; property: "scale"; from: 0.75; to: 1; duration: 380; easing.type: Easing.OutBack }
        NumberAnimation { target: picture; property: "opacity"; from: 0.2; to: 1; duration: 220 }
        NumberAnimation { target: info; property: "opacity"; from: 0.3; to: 1; duration: 300 }
        NumberAnimation { target: name; property: "anchors.verticalCenterOffset"; from: 16; to: 0; duration: 300; easing.type: Easing.OutCubic }
    }

    FrameAction { frame: 0; onTriggered: movie.showEntry() }
    FrameAction { frame: 1; onTriggered: movie.showEntry() }
}
