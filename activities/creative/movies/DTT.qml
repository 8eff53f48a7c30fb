import QtQuick
import Ludora

// The photo stickers: the child's card on the left (portrait, name, age,
// hobby), the portraits to choose from and the child's own pictures on the
// right, and the save button.
Movie {
    id: movie

    property string strpath: ""
    property string stra: ""
    property string strb: ""
    property string strc: ""
    property string str_selfimg: ""
    property string str_name: ""
    property string str_age: ""
    property string str_love: ""
    property string bNormal: "false"
    property string str_tran: ""

    // The portrait on the card: what was stored until the child picks another.
    property string chosen: ""

    readonly property var portraits: [
        { file: "boy.svg", text: "男孩" }, { file: "girl.svg", text: "女孩" },
        { file: "child.svg", text: "小朋友" }, { file: "baby.svg", text: "小宝宝" },
        { file: "panda.svg", text: "熊猫" }, { file: "rabbit.svg", text: "小兔" },
        { file: "cat.svg", text: "小猫" }, { file: "dog.svg", text: "小狗" },
        { file: "lion.svg", text: "狮子" }, { file: "frog.svg", text: "青蛙" },
        { file: "unicorn.svg", text: "独角兽" }, { file: "chick.svg", text: "小鸡" }
    ]
    readonly property var own: [stra, strb, strc]

    // Characters, not UTF-16 units: an emoji counts once.
    function length(text) { return Array.from(text.trim()).length }
    // The fields travel joined by "$": one typed inside a field would split it.
    function field(text) { return text.trim().replace(/\$/g, "＄").replace(/[\r\n]+/g, " ") }

    function save() {
        if (length(nameField.text) < 2) {
            movie.command("btnsavenamenone", "")
            return
        }
        movie.command("btnsave", field(nameField.text) + "$" + field(ageField.text) + "$"
                                 + field(loveField.text))
    }
    function pick(value, shown) {
        chosen = shown
        movie.command("myself", value)
    }

    SkyBackground {}

    Heading {
        x: 28; y: 14
        text: "大头贴"
        emoji: "1f4f8"
        color: Theme.pink
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    // --- the child's card ---
    Panel {
        id: card
        x: 24; y: 84
        width: 300; height: 380
        color: "#fff4fb"
        borderColor: Theme.pink

        PictureFrame {
            id: portrait
            objectName: "portrait"
            x: (card.width - width) / 2 - 4; y: 10
            width: 150; height: 150
            rotation: -3
            path: movie.chosen
            fillMode: Image.PreserveAspectCrop
            borderColor: Theme.sun
            emptyEmoji: "1f9d2"
        }

        Column {
            x: 14; y: 176
            spacing: 8
            LabelledField { id: nameField; label: "名字"; fieldName: "nameField" }
            LabelledField { id: ageField; label: "年龄"; fieldName: "ageField" }
            LabelledField { id: loveField; label: "爱好"; fieldName: "loveField" }
        }
    }

    // --- portraits ---
    KidText {
        x: 344; y: 80
        text: "选一个头像"
        font.pixelSize: Theme.label
        color: Theme.blue
    }
    Grid {
        x: 344; y: 112
        columns: 6
        spacing: 8
        Repeater {
            model: movie.portraits
            Pressable {
                id: face
                width: 62; height: 62
                text: modelData.text
                objectName: "portrait_" + index
                readonly property string shown: movie.strpath + modelData.file
                Box {
                    anchors.fill: parent
                    radius: 16
                    color: movie.chosen === face.shown ? "#fff0b3" : "white"
                    borderWidth: movie.chosen === face.shown ? 5 : 3
                    borderColor: movie.chosen === face.shown ? Theme.orange : Theme.panelEdge
                }
                Emoji {
                    anchors.centerIn: parent
                    width: 46; height: 46
                    path: face.shown
                }
                onClicked: movie.pick(modelData.file, face.shown)
            }
        }
    }

    // --- the child's own pictures ---
    KidText {
        x: 344; y: 260
        text: "我的照片"
        font.pixelSize: Theme.label
        color: Theme.blue
    }
    Clip {
        id: filmZdy1
        name: "film_zdy1"
        FrameAction {
            frame: 0
            target: "film_zdy1"
            onTriggered: {
                var k = Number(movie.str_tran) - 1
                if (k >= 0 && k < ownSlots.count)
                    ownSlots.itemAt(k).pop()
            }
        }
    }
    Row {
        x: 344; y: 292
        spacing: 14
        Repeater {
            id: ownSlots
            model: 3
            Item {
                id: slot
                width: 96; height: 118
                readonly property string picture: movie.own[index]
                readonly property bool filled: photo.hasPicture
                function pop() { popAnim.restart() }

                Pressable {
                    id: choose
                    width: 96; height: 96
                    objectName: slot.filled ? "own_" + (index + 1) : "btnself" + (index + 1)
                    command: slot.filled ? "" : "btnself" + (index + 1)
                    text: slot.filled ? "用我的照片" + (index + 1) : "添加照片" + (index + 1)
                    onClicked: if (slot.filled) movie.pick(slot.picture, slot.picture)
                    PictureFrame {
                        id: photo
                        anchors.fill: parent
                        path: slot.picture
                        fillMode: Image.PreserveAspectCrop
                        // "+" or the photo: decided in the first frame, no flicker.
                        background: false
                        borderColor: movie.chosen !== "" && movie.chosen === slot.picture ? Theme.orange : Theme.panelEdge
                        borderWidth: movie.chosen !== "" && movie.chosen === slot.picture ? 6 : 4
                    }
                    KidText {
                        visible: !slot.filled
                        anchors.centerIn: parent
                        text: "+"
                        font.pixelSize: 56
                        color: Theme.green
                    }
                    SequentialAnimation {
                        id: popAnim
                        NumberAnimation { target: choose; property: "scale"; to: 1.12; duration: 140 }
                        NumberAnimation { target: choose; property: "scale"; to: 1.0; duration: 180 }
                    }
                }
                Pressable {
                    visible: slot.filled
                    x: 8; y: 100
                    width: 80; height: 30
                    command: "btnself" + (index + 1)
                    text: "换一张" + (index + 1)
                    Box {
                        anchors.fill: parent
                        radius: 12
                        color: Theme.green
                    }
                    KidText {
                        anchors.centerIn: parent
                        text: "换一张"
                        font.pixelSize: Theme.small
                        color: "white"
                    }
                }
            }
        }
    }

    CommandButton {
        objectName: "save"
        x: 768 - 24 - width; y: 392
        width: 150; height: 64
        text: "保存"
        emoji: "2705"
        color: Theme.green
        fontSize: 26
        onClicked: movie.save()
    }

    FrameAction {
        frame: 0
        onTriggered: {
            movie.chosen = movie.str_selfimg
            nameField.text = movie.str_name
            ageField.text = movie.str_age
            loveField.text = movie.str_love
        }
    }
}
