import QtQuick
import Ludora

// Arithmetic: the window sets a sum ("txt_timu", ending in "＝(     )") and its
// result ("strkey") and goes to the frame that suits the sum's length (5 to
// 12, shorter sums in bigger type). The child types the result on the keypad
// or the keyboard; the movie judges it and reports right or wrong.
Movie {
    id: movie
    totalFrames: 15
    playing: false
    focus: true

    property string txt_timu: ""
    property string strkey: ""
    property string str_input: ""
    property string txt_total: "0"
    property string txt_right: "0"
    property string txt_wrong: "0"

    property bool started: false
    property bool judged: false
    readonly property string blanks: "(     )"
    readonly property string shown: txt_timu.indexOf(blanks) >= 0
        ? txt_timu.replace(blanks, "(" + (str_input === "" ? "  ?  " : " " + str_input + " ") + ")")
        : txt_timu
    readonly property int sumSize: currentFrame >= 5 ? Math.max(44, 80 - (currentFrame - 5) * 5) : 72

    function type(digit) {
        if (!started || judged || str_input.length >= 3)
            return
        str_input = str_input + digit
    }
    function erase() {
        if (!judged)
            str_input = str_input.slice(0, -1)
    }
    function check() {
        if (!started || judged || str_input === "")
            return
        judged = true
        if (str_input === strkey) {
            burst.start()
            command("btnright")
        } else {
            command("btn_wrong")
        }
    }

    onVariableChanged: function(name, value) {
        if (name === "strkey")
            judged = false
    }
    Keys.onPressed: function(event) {
        if (event.text >= "0" && event.text <= "9" && event.text.length === 1)
            type(event.text)
        else if (event.key === Qt.Key_Backspace)
            erase()
        else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
            check()
        else
            return
        event.accepted = true
    }

    SkyBackground {}
    Heading {
        x: 28; y: 14
        text: "数的运算"
        emoji: "2795"
        color: Theme.blue
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    // --- before the start ---
    Tile {
        visible: !movie.started
        anchors.centerIn: parent
        width: 300; height: 200
        command: "btn_yunsuan"
        text: "开始练习"
        subtitle: "加减乘除，算一算"
        emoji: "25b6"
        color: Theme.green
        fontSize: 34
        onClicked: movie.started = true
    }

    // --- the sum and the keypad ---
    Item {
        anchors.fill: parent
        visible: movie.started

        Row {
            x: 300; y: 22
            spacing: 10
            Counter { label: "总题数"; value: movie.txt_total; emoji: "1f4dd"; accent: Theme.blue }
            Counter { label: "答对"; value: movie.txt_right; emoji: "2705"; accent: Theme.green }
            Counter { label: "答错"; value: movie.txt_wrong; emoji: "274c"; accent: Theme.red }
        }
        Panel {
            x: 24; y: 96; width: 720; height: 130
            KidText {
                objectName: "sum"
                anchors.fill: parent
                anchors.margins: 12
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: 28
                font.pixelSize: movie.sumSize
                text: movie.shown
                color: Theme.ink
            }
        }
        Grid {
            x: 70; y: 244
            columns: 6
            spacing: 10
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"]
                CommandButton {
                    objectName: "key_" + modelData
                    width: 92; height: 66
                    text: modelData
                    fontSize: 34
                    color: Theme.colorAt(index)
                    onClicked: movie.type(modelData)
                }
            }
            CommandButton {
                objectName: "key_erase"
                width: 92; height: 66
                text: "删除"
                emoji: "2b05"
                fontSize: Theme.body
                color: Theme.purple
                onClicked: movie.erase()
            }
        }
        CommandButton {
            objectName: "btn_ok"
            x: 190; y: 408; width: 190; height: 62
            text: "确定"
            emoji: "2705"
            fontSize: 28
            color: Theme.green
            onClicked: movie.check()
        }
        CommandButton {
            x: 400; y: 408; width: 190; height: 62
            command: "btn_next"
            text: "下一题"
            emoji: "27a1"
            fontSize: 28
            color: Theme.orange
        }
    }

    Celebration {
        id: burst
        anchors.centerIn: parent
    }
}
