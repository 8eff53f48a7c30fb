import QtQuick
import Ludora

// The shape puzzle's scene: two boards (the window lays the pieces and their
// slots over them), the start and preview buttons, the level and the
// countdown. Setting "txt_total" starts a countdown of that many seconds;
// "txtpause" = "true" holds it (while a box is up); at zero it raises "btnlose".
Movie {
    id: movie
    totalFrames: 2
    playing: false

    property string txtgk: "0"
    property string txt_total: ""
    property string txtpause: "false"
    property int remaining: 0
    readonly property bool started: txtgk !== "0" && txtgk !== ""

    onVariableChanged: function(name, value) {
        if (name !== "txt_total")
            return
        preview.checked = false
        var seconds = parseInt(value, 10)
        remaining = isNaN(seconds) ? 0 : Math.max(0, seconds)
        if (remaining > 0)
            countdown.restart()
        else
            countdown.stop()
    }

    Timer {
        id: countdown
        interval: 1000
        repeat: true
        onTriggered: {
            if (movie.txtpause === "true")
                return
            movie.remaining = Math.max(0, movie.remaining - 1)
            if (movie.remaining === 0) {
                stop()
                movie.command("btnlose", "")
            }
        }
    }

    SkyBackground {}

    Heading {
        x: 28; y: 14
        text: "拼图形"
        emoji: "1f9e9"
        color: Theme.orange
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    KidText {
        x: 87; y: 112; width: 260
        horizontalAlignment: Text.AlignHCenter
        text: movie.started ? "拖动拼图块" : "看看这幅图"
        font.pixelSize: Theme.label
        color: Theme.ink
    }
    KidText {
        x: 433; y: 112; width: 260
        horizontalAlignment: Text.AlignHCenter
        text: movie.started ? "放到正确的位置" : "准备好了吗？"
        font.pixelSize: Theme.label
        color: Theme.ink
    }

    // The frames behind the two boards.
    Repeater {
        model: [87, 433]
        Box {
            x: modelData - 10; y: 140
            width: 280; height: 266
            radius: 16
            color: "#fffaf0"
            borderColor: Theme.panelEdge
            borderWidth: 4
        }
    }
    Emoji {
        x: 359; y: 246; width: 50; height: 50
        code: "25b6"
    }

    CommandButton {
        id: begin
        x: 60; y: 416; width: 170; height: 54
        command: "btnbegin"
        text: movie.started ? "重新开始" : "开始游戏"
        emoji: movie.started ? "1f504" : "25b6"
        color: Theme.green
    }
    ToggleButton {
        id: preview
        x: 246; y: 416; width: 160; height: 54
        command: "btnkeyin"
        onArgs: "true"
        offArgs: "false"
        label: "看原图"
        onEmoji: "1f440"
        enabled: movie.started
    }
    Counter {
        objectName: "level"
        x: 440; y: 420; width: 130; height: 46
        label: "关卡"
        value: movie.started ? movie.txtgk : "-"
        emoji: "1f3c6"
        accent: Theme.purple
    }
    Counter {
        id: clock
        objectName: "clock"
        x: 588; y: 420; width: 130; height: 46
        title: "剩余时间"
        emoji: "23f1"
        value: movie.txt_total === "" ? "--:--"
               : Math.floor(movie.remaining / 60) + ":" + ("0" + movie.remaining % 60).slice(-2)
        accent: movie.remaining > 0 && movie.remaining <= 30 ? Theme.red : Theme.blue
    }

    FrameAction {
        frame: 1
        onTriggered: {
            preview.checked = false
            countdown.stop()
            movie.remaining = 0
        }
    }
}
