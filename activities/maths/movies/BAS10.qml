import QtQuick
import Ludora

// Learn numbers: lesson doors and practice doors on the first screen; the
// window fills the practice screens (counting 23 and 31, compare 27, sequence
// 29) and the listening quiz. The movie judges a click against the key and
// reports right or wrong; number keys 1-6 and letters A-D choose as well.
Movie {
    id: movie
    totalFrames: 32
    playing: false
    focus: true

    property string bmyself: "0"
    property string txt1: ""
    property string txt2: ""
    property string txt3: ""
    property string txt4: ""
    property string txt5: ""
    property string txt6: ""
    property string stra: ""
    property string strb: ""
    property string strc: ""
    property string strd: ""
    property string txt_timu: ""
    property string strkey: ""
    property string str_pic_shuzi: ""
    property string str_number: ""

    // "menu", "listen", or the practice frame as text ("23", "27", "29", "31").
    property string page: "menu"
    property bool solved: false
    property var wrongKeys: []
    readonly property bool counting: page === "23" || page === "31"
    readonly property var letters: ["a", "b", "c", "d"]
    readonly property var lessons: [
        { text: "比多少", emoji: "2696" },
        { text: "认识大小", emoji: "1f418" },
        { text: "比较大小", emoji: "1f4cf" },
        { text: "大小排队", emoji: "1f4ca" }
    ]

    function fresh() {
        solved = false
        wrongKeys = []
    }
    function choose(key) {
        if (solved || page === "menu" || key === "")
            return
        if (key === strkey) {
            solved = true
            burst.start()
            if (page === "23")
                command("btnright")
            else if (page === "listen")
                command("btnright_100")
            else
                command("btn_zonghe_right")
        } else if (wrongKeys.indexOf(key) < 0) {
            var w = wrongKeys.slice()
            w.push(key)
            wrongKeys = w
            command("btn_wrong")
        }
    }
    function markOf(key) {
        if (solved && key === strkey)
            return "right"
        return wrongKeys.indexOf(key) >= 0 ? "wrong" : ""
    }
    function toMenu() {
        page = "menu"
        fresh()
    }

    onVariableChanged: function(name, value) {
        if (name === "strkey")
            fresh()
    }
    onFrameEntered: function(frame) {
        if (frame === 23 || frame === 27 || frame === 29 || frame === 31)
            page = String(frame)
    }
    Keys.onPressed: function(event) {
        var t = event.text.toLowerCase()
        if (event.key === Qt.Key_Escape) {
            toMenu()
        } else if (page === "27" && t >= "1" && t <= "6") {
            choose(t)
        } else if (page !== "menu" && page !== "27" && t >= "a" && t <= "d") {
            choose(t)
        } else if (page !== "menu" && page !== "27" && t >= "1" && t <= "4") {
            choose(letters[Number(t) - 1])
        } else {
            return
        }
        event.accepted = true
    }

    SkyBackground {}

    Heading {
        x: 28; y: 14
        text: "数的学习"
        emoji: "1f522"
        color: Theme.green
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    // --- first screen: lessons and practice doors ---
    Item {
        id: menuPage
        anchors.fill: parent
        visible: movie.page === "menu"

        KidText {
            x: 32; y: 86
            text: "学一学"
            font.pixelSize: Theme.label
            color: Theme.ink
        }
        Repeater {
            model: movie.lessons
            Tile {
                x: 28 + index * 180
                y: 118
                width: 168
                height: 140
                fontSize: 24
                command: "btn_shushu"
                args: modelData.text
                objectName: "lesson_" + modelData.text
                text: modelData.text
                emoji: modelData.emoji
                color: Theme.colorAt(index)
            }
        }
        KidText {
            x: 32; y: 268
            text: "练一练"
            font.pixelSize: Theme.label
            color: Theme.ink
        }
        Tile {
            x: 28; y: 300; width: 228; height: 150
            command: "btn_lian_xueshuzi"
            text: "数一数"
            subtitle: "图里有几个？"
            emoji: "1f34e"
            color: Theme.orange
            fontSize: 28
        }
        Tile {
            x: 270; y: 300; width: 228; height: 150
            command: "btn_lian_100"
            text: "听数选数"
            subtitle: "听一听，选一选"
            emoji: "1f442"
            color: Theme.blue
            fontSize: 28
            onClicked: movie.page = "listen"
        }
        Tile {
            x: 512; y: 300; width: 228; height: 150
            command: "btn_zonghe"
            text: "综合练习"
            subtitle: "比大小·找数字"
            emoji: "1f3c6"
            color: Theme.purple
            fontSize: 28
        }
    }

    // --- every practice screen: the question and the way back ---
    Item {
        anchors.fill: parent
        visible: movie.page !== "menu"

        CommandButton {
            objectName: "btnback"
            x: 24; y: 414; width: 132; height: 54
            text: "目录"
            emoji: "2b05"
            color: Theme.blue
            onClicked: movie.toMenu()
        }
        SpeechBubble {
            x: 60; y: 80; width: 556; height: 64
            tailSide: "left"
            tailAt: 32
            visible: movie.page !== "listen"
            KidText {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.small
                font.pixelSize: 28
                text: movie.txt_timu
                color: Theme.ink
            }
        }
        RoundButton {
            x: 628; y: 76; width: 70; height: 80
            command: "btn_biaoti"
            text: "听题"
            emoji: "1f50a"
            color: Theme.orange
            visible: movie.page !== "listen"
        }
    }

    // --- counting: the picture and four numbers ---
    Item {
        anchors.fill: parent
        visible: movie.counting

        PictureFrame {
            objectName: "countingPicture"
            x: 40; y: 156; width: 340; height: 250
            path: movie.str_pic_shuzi
            emptyEmoji: "1f5bc"
        }
        Repeater {
            model: 4
            NumberChoice {
                x: 420 + (index % 2) * 160
                y: 160 + Math.floor(index / 2) * 124
                width: 144; height: 110
                readonly property string key: movie.letters[index]
                objectName: "choice_" + key
                mark: movie.markOf(key)
                onClicked: movie.choose(key)
                text: [movie.stra, movie.strb, movie.strc, movie.strd][index]
                color: Theme.colorAt(index)
            }
        }
    }

    // --- compare: six numbered choices ---
    Row {
        x: 34; y: 196
        spacing: 14
        visible: movie.page === "27"
        Repeater {
            model: 6
            NumberChoice {
                width: 106; height: 132
                readonly property string key: String(index + 1)
                objectName: "choice_" + key
                mark: movie.markOf(key)
                onClicked: movie.choose(key)
                text: [movie.txt1, movie.txt2, movie.txt3, movie.txt4, movie.txt5, movie.txt6][index]
                color: Theme.colorAt(index)
            }
        }
    }

    // --- sequence: the row with its gap and four lettered choices ---
    Item {
        anchors.fill: parent
        visible: movie.page === "29"

        Row {
            x: 50; y: 170
            spacing: 12
            Repeater {
                model: 6
                Box {
                    readonly property string value: [movie.txt1, movie.txt2, movie.txt3, movie.txt4,
                                                     movie.txt5, movie.txt6][index]
                    width: 102; height: 92
                    radius: 18
                    color: value === "？" ? "#fff3b0" : "white"
                    borderColor: value === "？" ? Theme.orange : Theme.panelEdge
                    borderWidth: 4
                    KidText {
                        anchors.centerIn: parent
                        text: parent.value
                        font.pixelSize: 44
                        color: parent.value === "？" ? Theme.orange : Theme.ink
                    }
                }
            }
        }
        Repeater {
            model: 4
            NumberChoice {
                x: 80 + index * 158
                y: 292
                width: 140; height: 104
                readonly property string key: movie.letters[index]
                objectName: "choice_" + key
                mark: movie.markOf(key)
                onClicked: movie.choose(key)
                letter: ["A", "B", "C", "D"][index]
                text: [movie.stra, movie.strb, movie.strc, movie.strd][index]
                color: Theme.colorAt(index + 1)
            }
        }
    }

    // --- listening: hear a number, pick it ---
    Item {
        anchors.fill: parent
        visible: movie.page === "listen"

        RoundButton {
            x: 304; y: 84; width: 160; height: 150
            command: "speak"
            args: movie.str_number
            text: "再听一次"
            emoji: "1f442"
            color: Theme.blue
            fontSize: Theme.label
        }
        Repeater {
            model: 4
            NumberChoice {
                x: 70 + index * 162
                y: 266
                width: 144; height: 120
                readonly property string key: movie.letters[index]
                objectName: "choice_" + key
                mark: movie.markOf(key)
                onClicked: movie.choose(key)
                text: [movie.txt1, movie.txt2, movie.txt3, movie.txt4][index]
                color: Theme.colorAt(index + 2)
            }
        }
    }

    Celebration {
        id: burst
        anchors.centerIn: parent
    }
}
