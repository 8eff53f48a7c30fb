import QtQuick
import Ludora

// Learn idioms: the idiom's lesson on its board; beside it what the idiom
// means and how it is used, stepping, the catalogue and continuous reading.
Movie {
    id: movie

    property string str_biaoti: ""
    property string str_jieshi: ""
    property string str_liju: ""

    SkyBackground { sun: false }
    LessonBoard { lesson: Qt.rect(11, 78, 520, 390); frameColor: "#2a9d8f" }

    Heading {
        x: 28; y: 8
        text: movie.str_biaoti.trim() !== "" ? "学成语 · " + movie.str_biaoti.trim() : "学成语"
        emoji: "1f4ac"
        color: "#2a9d8f"
        maxWidth: 560
        fontSize: 24
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    // What the idiom means, then a sentence that uses it.
    Repeater {
        model: [
            { heading: "意思", text: movie.str_jieshi, emoji: "1f4a1", color: Theme.orange },
            { heading: "例句", text: movie.str_liju, emoji: "270d", color: Theme.blue }
        ]
        Panel {
            x: 546; y: 86 + index * 106
            width: 212; height: 100
            radius: 16
            borderWidth: 3
            borderColor: modelData.color
            Row {
                x: 10; y: 6
                spacing: 6
                Emoji { width: 20; height: 20; code: modelData.emoji }
                KidText { text: modelData.heading; color: modelData.color; font.pixelSize: Theme.small }
            }
            KidText {
                x: 10; y: 27
                width: 192; height: 70
                text: modelData.text.trim()
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 3
                elide: Text.ElideRight
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.small
                font.pixelSize: 17
                lineHeight: 1.0
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.heading + "：" + text
            }
        }
    }

    Grid {
        x: 546; y: 300
        columns: 2
        spacing: 8
        CommandButton { width: 102; height: 50; command: "btnprev"; text: "上一个"; emoji: "2b05"; color: Theme.blue; fontSize: Theme.small }
        CommandButton { width: 102; height: 50; command: "btnnext"; text: "下一个"; emoji: "27a1"; color: Theme.green; fontSize: Theme.small }
        CommandButton { width: 102; height: 50; command: "btnplay"; text: "再听"; emoji: "1f501"; color: Theme.orange; fontSize: Theme.small }
        CommandButton { width: 102; height: 50; command: "btnmulu"; text: "目录"; emoji: "1f4da"; color: Theme.purple; fontSize: Theme.small }
    }
    ToggleButton {
        x: 546; y: 416
        width: 212; height: 50
        onCommand: "chkAuto"
        offCommand: "chkNotAuto"
        label: "连续读"
        onText: "连续读：开"
        offText: "连续读：关"
        onEmoji: "23ef"
        fontSize: Theme.small
    }
}
