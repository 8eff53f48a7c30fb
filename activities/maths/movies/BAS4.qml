import QtQuick
import Ludora

// Find the pattern: the window sets the row ("txt1".."txt8", "？" for the gap,
// "-100" for a place outside the row), the choices "txta".."txtd", the key
// letter and the counters, and goes to a frame (2 to 8, two looks per length
// of row). The movie judges the click once and reports right or wrong.
Movie {
    id: movie
    totalFrames: 9
    playing: false
    focus: true

    property string txt1: ""
    property string txt2: ""
    property string txt3: ""
    property string txt4: ""
    property string txt5: ""
    property string txt6: ""
    property string txt7: "-100"
    property string txt8: "-100"
    property string txta: ""
    property string txtb: ""
    property string txtc: ""
    property string txtd: ""
    property string strkey: ""
    property string txt_total: "0"
    property string txt_right: "0"
    property string txt_wrong: "0"

    property bool started: false
    property bool judged: false
    property string chosen: ""
    property int level: 1
    readonly property var row: [txt1, txt2, txt3, txt4, txt5, txt6, txt7, txt8]
        .filter(function(v) { return v !== "-100" && v !== "" })
    readonly property bool secondLook: currentFrame === 6 || currentFrame === 8 || currentFrame === 3

    function choose(key) {
        if (!started || judged || strkey === "")
            return
        judged = true
        chosen = key
        if (key === strkey) {
            burst.start()
            command("btnright")
        } else {
            command("btn_wrong")
        }
    }

    onVariableChanged: function(name, value) {
        if (name === "strkey") {
            judged = false
            chosen = ""
        }
    }
    Keys.onPressed: function(event) {
        var t = event.text.toLowerCase()
        if (t.length === 1 && t >= "a" && t <= "d")
            choose(t)
        else if (t.length === 1 && t >= "1" && t <= "4")
            choose(["a", "b", "c", "d"][Number(t) - 1])
        else
            return
        event.accepted = true
    }

    SkyBackground {}
    Heading {
        x: 28; y: 14
        text: "找规律"
        emoji: "1f9e9"
        color: Theme.blue
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    // --- difficulty, always at hand ---
    Row {
        x: 250; y: 20
        spacing: 10
        visible: !movie.started
        CommandButton {
            objectName: "level1"
            width: 150; height: 56
            text: "简单"
            emoji: movie.level === 1 ? "2705" : ""
            color: movie.level === 1 ? Theme.green : "#9aa5b1"
            command: "btn_nandu"
            args: "1"
            onClicked: movie.level = 1
        }
        CommandButton {
            objectName: "level2"
            width: 150; height: 56
            text: "难一点"
            emoji: movie.level === 2 ? "2705" : ""
            color: movie.level === 2 ? Theme.green : "#9aa5b1"
            command: "btn_nandu"
            args: "2"
            onClicked: movie.level = 2
        }
    }

    Tile {
        visible: !movie.started
        anchors.centerIn: parent
        width: 300; height: 200
        command: "btn_yunsuan"
        text: "开始"
        subtitle: "空格里该填几？"
        emoji: "25b6"
        color: Theme.green
        fontSize: 34
        onClicked: movie.started = true
    }

    Item {
        anchors.fill: parent
        visible: movie.started

        Row {
            x: 250; y: 22
            spacing: 10
            Counter { label: "总题数"; value: movie.txt_total; emoji: "1f4dd"; accent: Theme.blue }
            Counter { label: "答对"; value: movie.txt_right; emoji: "2705"; accent: Theme.green }
            Counter { label: "答错"; value: movie.txt_wrong; emoji: "274c"; accent: Theme.red }
        }
        RoundButton {
            x: 24; y: 100; width: 70; height: 80
            command: "btntopic"
            text: "听题"
            emoji: "1f50a"
            color: Theme.orange
        }
        Row {
            x: 110; y: 104
            spacing: 10
            Repeater {
                model: movie.row
                Box {
                    width: Math.min(98, (620 - 10 * (movie.row.length - 1)) / movie.row.length)
                    height: 96
                    radius: 20
                    readonly property bool gap: modelData === "？"
                    color: gap ? "#fff3b0" : (movie.secondLook ? "#eef9ff" : "white")
                    borderColor: gap ? Theme.orange : Theme.panelEdge
                    borderWidth: 4
                    KidText {
                        anchors.centerIn: parent
                        text: modelData
                        font.pixelSize: 46
                        color: parent.gap ? Theme.orange : Theme.ink
                    }
                }
            }
        }
        Repeater {
            model: 4
            Item {
                id: choice
                readonly property string key: ["a", "b", "c", "d"][index]
                readonly property string value: [movie.txta, movie.txtb, movie.txtc, movie.txtd][index]
                readonly property string mark: movie.judged && key === movie.strkey ? "right"
                                             : (movie.chosen === key ? "wrong" : "")
                x: 80 + index * 158; y: 250
                width: 140; height: 120
                objectName: "choice_" + key
                Accessible.role: Accessible.Button
                Accessible.name: ["A", "B", "C", "D"][index] + " " + value
                Accessible.onPressAction: movie.choose(key)

                Box {
                    width: parent.width; height: parent.height
                    y: area.pressed ? 3 : 0
                    radius: 22
                    color: choice.mark === "wrong" ? "#d9d9d9" : Theme.colorAt(index + 1)
                    borderColor: choice.mark === "right" ? Theme.green : "white"
                    borderWidth: choice.mark === "right" ? 8 : 4
                }
                KidText {
                    x: 12; y: 6
                    text: ["A", "B", "C", "D"][index]
                    font.pixelSize: Theme.label
                    color: "white"
                }
                KidText {
                    anchors.centerIn: parent
                    text: choice.value
                    font.pixelSize: 54
                    color: "white"
                }
                Emoji {
                    visible: choice.mark !== ""
                    code: choice.mark === "right" ? "2705" : "274c"
                    width: 40; height: 40
                    x: choice.width - 30; y: -10
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    onClicked: movie.choose(choice.key)
                }
            }
        }
    }

    Celebration {
        id: burst
        anchors.centerIn: parent
    }
}
