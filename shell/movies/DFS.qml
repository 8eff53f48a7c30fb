import QtQuick
import Ludora

// The home screen: the child's card, a big door to every learning area, and the
// grown-ups' tools along the top right. It is on the way to the program's
// first frame: its icons are rasterised off the UI thread (`background`) and
// come a frame or two later, like the doors, which pop in anyway.
Movie {
    id: movie

    property string str_selfimg: ""
    property string bFullScreen: "true"
    property string str_name: ""
    property string str_age: ""
    property string str_love: ""
    property string strbq: ""

    // Shown as the switch to the other mode; flipped on click.
    property bool fullScreen: true
    property bool musicOn: true
    onBFullScreenChanged: fullScreen = bFullScreen !== "false"

    readonly property var areas: [
        { command: "btnKTRW", text: "看图认物", emoji: "1f5bc" },
        { command: "btnYWTD", text: "语文天地", emoji: "1f4d6" },
        { command: "btnYYGJ", text: "英语广角", emoji: "1f524" },
        { command: "btnSXLY", text: "数学乐园", emoji: "1f522" },
        { command: "btnYZXLY", text: "益智训练营", emoji: "1f9e9" },
        { command: "btnWSQQS", text: "我是巧巧手", emoji: "2702" },
        { command: "btnDTT", text: "大头贴", emoji: "1f4f8" },
        { command: "btnzhlx", text: "综合练习", emoji: "1f4dd" },
        { command: "btnZSDKT", text: "知识大课堂", emoji: "1f393" },
        { command: "btnMusic", text: "音乐转转乐", emoji: "1f3b5" }
    ]

    // "5" reads better as "5岁"; anything else is shown as written.
    function ageText(age) {
        var a = age.trim()
        return /^[0-9]+$/.test(a) ? a + "岁" : a
    }

    SkyBackground {}

    // --- the child's card ---
    Panel {
        id: card
        x: 16; y: 12
        width: 330; height: 108
        radius: 24

        Item {
            id: portrait
            x: 14; y: 12
            width: 84; height: 84
            rotation: -4
            PictureFrame {
                id: photo
                objectName: "portrait"
                anchors.fill: parent
                path: movie.str_selfimg
                fillMode: Image.PreserveAspectCrop
                // The portrait and the stand-in must not swap after start-up.
                background: false
                padding: 5
                radius: 10
                borderColor: "white"
                visible: hasPicture
            }
            Rectangle {
                objectName: "defaultPortrait"
                visible: !photo.hasPicture
                anchors.fill: parent
                radius: width / 2
                color: "#ffe8b8"
                border.color: "white"
                border.width: 4
                Emoji {
                    code: "1f9d2"
                    background: true
                    anchors.centerIn: parent
                    width: parent.width * 0.72
                    height: width
                }
            }
        }
        Column {
            x: 112; y: 10
            width: card.width - x - 14
            spacing: 2
            KidText {
                text: "你好呀，"
                font.pixelSize: Theme.small
                color: Theme.blue
            }
            KidText {
                objectName: "childName"
                width: parent.width
                text: movie.str_name.trim() !== "" ? movie.str_name.trim() : "小朋友"
                font.pixelSize: Theme.name
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 28
                elide: Text.ElideRight
            }
            Row {
                id: chips
                spacing: 8
                Chip {
                    id: ageChip
                    background: true
                    emoji: "1f382"
                    text: movie.ageText(movie.str_age)
                    maxWidth: 110
                }
                Chip {
                    background: true
                    emoji: "2764"
                    text: movie.str_love.trim()
                    maxWidth: card.width - 112 - 14 - (ageChip.visible ? ageChip.width + chips.spacing : 0)
                }
            }
        }
    }

    // --- the grown-ups' tools ---
    // The place of every other screen's way back (top right) stays empty here,
    // and the way out of the program is at the far end, behind a question: a
    // quick second click on "返回" lands on nothing.
    Row {
        x: 768 - 14 - 58 - 12 - width
        y: 12
        spacing: 6

        ExitButton { command: "btnExit"; width: 58; background: true }

        Item {
            width: 58; height: fullButton.height
            RoundButton {
                id: fullButton
                visible: !movie.fullScreen
                command: "btnFull"
                text: "全屏"
                width: 58
                color: Theme.purple
                onClicked: movie.fullScreen = true
                ScreenIcon { expand: true }
            }
            RoundButton {
                visible: movie.fullScreen
                command: "btnNotFull"
                text: "窗口"
                width: 58
                color: Theme.purple
                onClicked: movie.fullScreen = false
                ScreenIcon { expand: false }
            }
        }
        Item {
            width: 58; height: fullButton.height
            RoundButton {
                visible: movie.musicOn
                command: "btnCloseMusic"
                text: "关音乐"
                emoji: "1f50a"
                background: true
                width: 58
                color: Theme.green
                onClicked: movie.musicOn = false
            }
            RoundButton {
                visible: !movie.musicOn
                command: "btnOpenMusic"
                text: "开音乐"
                emoji: "1f507"
                background: true
                width: 58
                color: "#9aa5b1"
                onClicked: movie.musicOn = true
            }
        }
        RoundButton { command: "btnset"; text: "设置"; emoji: "2699"; width: 58; color: Theme.blue; background: true }
        RoundButton { command: "btnWeb"; text: "家长"; emoji: "1f46a"; width: 58; color: Theme.orange; background: true }
    }

    // --- the doors ---
    Grid {
        id: doors
        x: 25; y: 138
        columns: 5
        columnSpacing: 12
        rowSpacing: 16
        Repeater {
            id: doorTiles
            // The doors pop in from nothing, one after another: they are made
            // once the first frame is on the screen, which then comes sooner.
            model: movie.firstFramePainted ? movie.areas : []
            Tile {
                width: 134
                height: 122
                background: true
                Component.onCompleted: pop(index * 45)
                command: modelData.command
                text: modelData.text
                emoji: modelData.emoji
                color: Theme.colorAt(index)
            }
        }
    }

    // --- the notice line ---
    Box {
        visible: movie.strbq.trim() !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: 418
        width: Math.min(notice.implicitWidth + 64, 700)
        height: 40
        radius: 20
        color: "#f8fcf6"
        borderColor: "white"
        borderWidth: 2
        Emoji { code: "1f31f"; x: 12; y: 9; width: 22; height: 22; background: true }
        KidText {
            id: notice
            x: 42
            width: parent.width - 54
            anchors.verticalCenter: parent.verticalCenter
            text: movie.strbq.trim()
            font.pixelSize: 18
            color: Theme.ink
            elide: Text.ElideRight
        }
    }

    // Frame 1 lets the doors in again.
    FrameAction {
        frame: 1
        onTriggered: {
            for (var i = 0; i < doorTiles.count; ++i)
                doorTiles.itemAt(i).pop(i * 45)
        }
    }
}
