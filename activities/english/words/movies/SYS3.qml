import QtQuick
import LudoraNative 1.0
import Ludora

// Word memorization: the word, its meaning and an example sentence in both
// languages; the word's own movie plays in the framed box on the left (a
// stage the window lays over it). The catalogue view lists the whole book.
Movie {
    id: movie

    property string strsndpath: ""
    property string ichoise: ""
    property string txt_English: ""
    property string txt_Chinese: ""
    property string txt_English_juzi: ""
    property string txt_Chinese_juzi: ""
    property string str_cur: ""
    property string str_biaoti: ""
    property bool catalogue: false

    function clean(text) { return text.trim() }

    SkyBackground { sun: false }

    Heading {
        x: 28; y: 14
        emoji: "1f4d6"
        text: "快乐记单词"
        color: Theme.blue
    }
    // Which word of how many.
    Box {
        x: 372; y: 18
        width: 250; height: 48
        radius: 24
        color: "white"
        borderColor: Theme.purple
        borderWidth: 3
        visible: cur.text !== ""
        KidText {
            id: cur
            anchors.fill: parent
            anchors.margins: 6
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: movie.clean(movie.str_cur)
            font.pixelSize: 24
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            color: Theme.purple
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
        visible: !movie.catalogue
    }

    // The word's movie lies here (design 18, 155, 315 x 227).
    Box {
        x: 10; y: 147
        width: 331; height: 243
        radius: 22
        color: "#fffdf6"
        borderColor: "#ffc46b"
        borderWidth: 6
    }
    KidText {
        x: 18; y: 96
        width: 315; height: 44
        text: movie.clean(movie.str_biaoti)
        visible: text !== ""
        font.pixelSize: 26
        color: Theme.blue
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Panel {
        id: info
        visible: !movie.catalogue
        x: 356; y: 80
        width: 398; height: 310
        radius: 24

        // The word: tap to hear it.
        Pressable {
            id: word
            x: 10; y: 8
            width: parent.width - 20; height: 78
            ringRadius: 18
            text: movie.clean(movie.txt_English) !== "" ? movie.clean(movie.txt_English) : "听单词"
            onClicked: Native.playSpeech("word", movie.clean(movie.txt_English))
            Box {
                anchors.fill: parent
                radius: 18
                color: word.hovered ? "#e3f4ff" : "transparent"
            }
            KidText {
                id: english
                x: 8; width: parent.width - 56
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                text: movie.clean(movie.txt_English)
                font.pixelSize: 54
                font.family: "DejaVu Sans"
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
                color: Theme.pink
            }
            Emoji { code: "1f50a"; width: 32; height: 32; anchors.right: parent.right; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter }
        }

        // The meaning: tap to hear it.
        Pressable {
            id: meaning
            x: 10; y: word.y + word.height + 2
            width: parent.width - 20; height: 56
            ringRadius: 16
            text: movie.clean(movie.txt_Chinese) !== "" ? movie.clean(movie.txt_Chinese) : "听中文"
            onClicked: Native.playSpeech("word", movie.clean(movie.txt_Chinese))
            Box {
                anchors.fill: parent
                radius: 16
                color: meaning.hovered ? "#fff1d6" : "transparent"
            }
            KidText {
                x: 8; width: parent.width - 56
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                text: movie.clean(movie.txt_Chinese)
                font.pixelSize: 38
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
                color: Theme.ink
            }
            Emoji { code: "1f50a"; width: 28; height: 28; anchors.right: parent.right; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter }
        }

        // The example sentence in both languages; the button plays it.
        Box {
            x: 12; y: meaning.y + meaning.height + 8
            width: parent.width - 24
            height: parent.height - y - 12
            radius: 18
            color: "#eaf7e4"
            Column {
                x: 12; y: 8
                width: parent.width - 96
                spacing: 4
                KidText {
                    width: parent.width
                    text: movie.clean(movie.txt_English_juzi)
                    font.pixelSize: 22
                    font.family: "DejaVu Sans"
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: "#1f6f3a"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                KidText {
                    width: parent.width
                    text: movie.clean(movie.txt_Chinese_juzi)
                    font.pixelSize: 20
                    font.bold: false
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: Theme.ink
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            RoundButton {
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 70; height: 70
                command: "btnjuzi"
                text: "听句子"
                emoji: "1f5e3"
                color: Theme.green
            }
        }
    }

    // --- the tools along the bottom ---
    Row {
        visible: !movie.catalogue
        anchors.horizontalCenter: parent.horizontalCenter
        y: 398
        spacing: 6
        CommandButton { width: 102; height: 74; iconAbove: true; command: "btnprev"; text: "上一个"; emoji: "2b05"; color: Theme.blue; fontSize: Theme.small }
        CommandButton { width: 102; height: 74; iconAbove: true; command: "btnnext"; text: "下一个"; emoji: "27a1"; color: Theme.blue; fontSize: Theme.small }
        ToggleButton {
            id: auto
            width: 102; height: 74
            command: "btnauto"
            label: "自动"
            onEmoji: "23f8"
            offEmoji: "25b6"
            onColor: Theme.purple
            fontSize: Theme.small
        }
        CommandButton { width: 102; height: 74; iconAbove: true; command: "btndcsj"; text: "单词速记"; emoji: "23f1"; color: Theme.orange; fontSize: Theme.small }
        CommandButton { width: 102; height: 74; iconAbove: true; command: "btnbcgg"; text: "本词巩固"; emoji: "1f9e9"; color: Theme.green; fontSize: Theme.small }
        CommandButton { width: 102; height: 74; iconAbove: true; command: "btnkllx"; text: "单词练习"; emoji: "270f"; color: Theme.pink; fontSize: Theme.small }
        CommandButton {
            width: 102; height: 74; iconAbove: true
            command: "btnmulu"; text: "目录"; emoji: "1f4da"; color: "#6d4c41"; fontSize: Theme.small
            onClicked: { auto.checked = false; movie.catalogue = true }
        }
    }

    // The catalogue: every word of the book with its meaning.
    Rectangle {
        id: book
        anchors.fill: parent
        visible: movie.catalogue
        color: "#fffaf0"
        property var entries: movie.catalogue
            ? Native.readEntries(Native.programFolder + "Data/XML/EngLish_Word_1.xml",
                                 ["EnglishName", "ChineseName"], ["EnglishName", "ChineseName"])
            : []
        Heading { x: 28; y: 14; emoji: "1f4da"; text: "单词目录"; color: "#6d4c41" }
        CloseButton {
            x: 768 - 14 - width; y: 8
            command: "choicebook"
            text: "返回学习"
            onClicked: movie.catalogue = false
        }
        GridView {
            id: grid
            x: 24; y: 84
            width: 720; height: 380
            clip: true
            cellWidth: 180; cellHeight: 54
            model: book.entries
            delegate: Box {
                width: 172; height: 48
                radius: 12
                color: index % 2 ? "#fff1d6" : "#e3f4ff"
                KidText {
                    anchors.fill: parent
                    anchors.margins: 4
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: modelData.EnglishName + "  " + modelData.ChineseName
                    font.pixelSize: 18
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                }
            }
        }
        ArrowButton {
            x: 768 - 8 - width; y: 180
            width: 54
            direction: "left"
            rotation: 90
            text: "上一页"
            onClicked: grid.contentY = Math.max(0, grid.contentY - grid.height)
        }
        ArrowButton {
            x: 768 - 8 - width; y: 300
            width: 54
            direction: "right"
            rotation: 90
            text: "下一页"
            onClicked: grid.contentY = Math.min(Math.max(0, grid.contentHeight - grid.height), grid.contentY + grid.height)
        }
    }

    ParallelAnimation {
        id: wordIn
        NumberAnimation { target: info; property: "opacity"; from: 0.3; to: 1; duration: 300 }
        NumberAnimation { target: english; property: "scale"; from: 0.8; to: 1; duration: 340; easing.type: Easing.OutBack }
    }
    FrameAction { frame: 0; onTriggered: wordIn.restart() }
}
