import QtQuick
import LudoraNative 1.0
import Ludora

// The handcraft steps: the step's picture on a big card, its instruction in a
// speech bubble, a dot for every step, and the buttons to go back, forward,
// start again and open the catalogue of crafts.
Movie {
    id: movie

    property string txtbiaoti: ""
    property string str_pic: ""
    property string txtneirong: ""
    property string str_step: "0"
    property string str_steps: "0"
    property string str_missing: "false"
    property string strxml: ""
    property string strpath: ""
    property string iListIndex: ""

    readonly property int step: Number(str_step) || 0
    readonly property int steps: Number(str_steps) || 0
    readonly property bool nothing: str_missing === "true"
    property bool catalogueOpen: false
    property var crafts: []

    function openCatalogue() {
        var names = []
        for (var n = 1; n <= 12; ++n)
            names.push("buzhou" + n + "_pic")
        var entries = Native.readEntries(strxml, ["ChineseName"].concat(names), names)
        var list = []
        for (var i = 0; i < entries.length; ++i) {
            var cover = ""
            for (var k = 12; k >= 1 && cover === ""; --k)
                cover = String(entries[i]["buzhou" + k + "_pic"] || "").trim()
            list.push({ name: entries[i].ChineseName, cover: cover === "" ? "" : strpath + cover + ".jpg" })
        }
        crafts = list
        catalogueOpen = true
    }

    SkyBackground {}

    Heading {
        x: 28; y: 14
        text: movie.nothing ? "一起做手工" : movie.txtbiaoti
        emoji: "2702"
        color: Theme.orange
        maxWidth: 560
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    // The side list waits behind the left edge.
    Box {
        x: -14; y: 150
        width: 28; height: 140
        radius: 12
        color: "#525252"
        opacity: 0.8
    }

    PictureFrame {
        id: picture
        objectName: "stepPicture"
        x: 36; y: 84
        width: 330; height: 330
        path: movie.str_pic
        emptyEmoji: "2702"
        visible: !movie.nothing
    }

    SpeechBubble {
        id: bubble
        visible: !movie.nothing
        x: 392; y: 104
        width: 340; height: 230
        tailSide: "left"
        tailAt: 80
        KidText {
            objectName: "stepText"
            anchors.fill: parent
            anchors.margins: 18
            text: movie.txtneirong
            wrapMode: Text.WordWrap
            font.pixelSize: 28
            lineHeight: 1.15
            verticalAlignment: Text.AlignVCenter
            color: Theme.ink
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    Rectangle {
        visible: !movie.nothing && movie.steps > 0
        x: 392; y: 84 - 4
        width: stepLabel.width + 24; height: 34
        radius: 17
        color: Theme.orange
        KidText {
            id: stepLabel
            anchors.centerIn: parent
            text: "第 " + movie.step + " 步 / 共 " + movie.steps + " 步"
            font.pixelSize: Theme.small
            color: "white"
        }
    }
    Row {
        visible: !movie.nothing
        x: 392 + (340 - width) / 2; y: 350
        spacing: 8
        Repeater {
            model: movie.steps
            Rectangle {
                width: index + 1 === movie.step ? 22 : 14
                height: width
                radius: width / 2
                anchors.verticalCenter: parent.verticalCenter
                color: index + 1 <= movie.step ? Theme.orange : "white"
                border.color: Theme.orange
                border.width: 2
            }
        }
    }

    Panel {
        visible: movie.nothing
        x: 134; y: 150
        width: 500; height: 180
        KidText {
            objectName: "nothingText"
            anchors.fill: parent
            anchors.margins: 24
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: "这里还没有可以做的手工，过一会儿再来看看吧！"
            font.pixelSize: Theme.name
            color: Theme.ink
        }
    }

    Row {
        visible: !movie.nothing
        x: 392; y: 396
        spacing: 14
        ArrowButton { direction: "left"; command: "btnprev"; width: 64; height: 64 }
        CommandButton {
            command: "btnplay"
            width: 110; height: 64
            text: "从头做"; emoji: "1f501"
            color: Theme.green; fontSize: 20
        }
        CommandButton {
            command: "btnmulu"
            width: 92; height: 64
            text: "目录"; emoji: "1f4d6"
            color: Theme.blue; fontSize: 20
        }
        ArrowButton { direction: "right"; command: "btnnext"; width: 64; height: 64 }
    }

    // --- the catalogue of crafts ---
    Item {
        id: catalogue
        visible: movie.catalogueOpen
        anchors.fill: parent
        // Over everything, the close button too: the catalogue has its own.
        z: 200
        Rectangle {
            anchors.fill: parent
            color: "#66000000"
            // A press beside the panel reaches nothing under it.
            MouseArea { anchors.fill: parent }
        }
        Panel {
            x: 24; y: 20
            width: 720; height: 440
            KidText {
                x: 24; y: 14
                text: "选一个手工"
                font.pixelSize: Theme.title
                color: Theme.orange
            }
            CommandButton {
                command: "muluclose"
                x: 720 - 24 - width; y: 10
                width: 100; height: 48
                text: "关闭"
                color: Theme.red; fontSize: 20
                onClicked: movie.catalogueOpen = false
            }
            // Room round the crafts for the keyboard focus ring, which the
            // clipping list would otherwise cut.
            Flickable {
                x: 10; y: 62
                width: 700; height: 370
                clip: true
                contentHeight: grid.height + 24
                Grid {
                    id: grid
                    x: 16; y: 12
                    columns: 4
                    spacing: 12
                    Repeater {
                        model: movie.crafts
                        Pressable {
                            id: craft
                            width: 158; height: 108
                            objectName: "craft_" + index
                            text: modelData.name
                            onClicked: {
                                movie.catalogueOpen = false
                                movie.iListIndex = String(index)
                                movie.command("Listindex", "")
                            }
                            Box {
                                anchors.fill: parent
                                radius: 16
                                color: "white"
                                borderWidth: 3
                                borderColor: craft.hovered ? Theme.orange : Theme.panelEdge
                            }
                            Emoji {
                                x: 10; y: 10
                                width: 60; height: 60
                                path: modelData.cover
                            }
                            KidText {
                                x: 8; y: 72
                                width: parent.width - 16
                                horizontalAlignment: Text.AlignHCenter
                                text: modelData.name
                                font.pixelSize: Theme.body
                                elide: Text.ElideRight
                                color: Theme.ink
                            }
                        }
                    }
                }
            }
        }
    }

    FrameAction {
        frame: 3
        onTriggered: movie.openCatalogue()
    }
}
