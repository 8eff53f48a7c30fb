import QtQuick
import LudoraNative 1.0
import Ludora

// One tongue twister: its lines with pinyin over every character, read slowly
// first (the tortoise) and then fast (the hare). The two buttons read it again
// at that pace.
Movie {
    id: twister

    readonly property string title: {{ChineseName}}
    readonly property var lines: {{@text}}.split("\r\n")
    readonly property var pinyinLines: {{@textpy}}.split("\r\n")
    // "slow", "fast" or "" (quiet).
    property string pace: ""

    // The characters of a line, each with its syllable (punctuation has none).
    // A Chinese character (the engine's expressions know no Unicode scripts).
    function isHan(ch) {
        var c = ch.codePointAt(0)
        return (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0x20000 && c <= 0x3134f)
    }
    function cells(line, pinyin) {
        var syllables = pinyin.replace(/[，。！？、；：,.!?;:]/g, " ").trim().split(/\s+/)
        var out = []
        var k = 0
        for (const ch of Array.from(line)) {
            var han = isHan(ch)
            out.push({ ch: ch, py: han && k < syllables.length ? syllables[k++] : "" })
        }
        return out
    }
    function syllableCount() {
        var n = 0
        for (const line of lines)
            n += Array.from(line).filter(c => isHan(c)).length
        return n
    }
    // A little more than the slow voice takes, so the fast reading never cuts it off.
    function slowTime() {
        return 1500 + 700 * syllableCount()
    }
    function fastTime() {
        return 1000 + 300 * syllableCount()
    }
    function read(which, thenFast) {
        pace = which
        Native.playSound("rkl/" + which + "/" + title)
        reading.thenFast = thenFast
        reading.interval = which === "slow" ? slowTime() : fastTime()
        reading.restart()
    }

    Timer {
        id: reading
        property bool thenFast: false
        repeat: false
        onTriggered: {
            if (thenFast)
                twister.read("fast", false)
            else
                twister.pace = ""
        }
    }

    Box {
        anchors.fill: parent
        radius: 24
        color: Theme.paper
        borderColor: Theme.panelEdge
        borderWidth: 4
    }

    // The lines, shrunk together when a twister is long.
    Item {
        id: page
        x: 20; y: 16
        width: 728; height: 372
        Column {
            id: text
            spacing: 6
            anchors.horizontalCenter: parent.horizontalCenter
            scale: Math.min(1, page.width / Math.max(1, width), page.height / Math.max(1, height))
            transformOrigin: Item.Top
            Repeater {
                model: twister.lines.length
                Row {
                    required property int index
                    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                    Accessible.role: Accessible.StaticText
                    Accessible.name: twister.lines[index]
                    Repeater {
                        model: twister.cells(twister.lines[index], twister.pinyinLines[index] || "")
                        Column {
                            required property var modelData
                            width: Math.max(py.implicitWidth, ch.implicitWidth) + 4
                            KidText {
                                id: py
                                anchors.horizontalCenter: parent.horizontalCenter
                                // A blank over punctuation keeps it on the line.
                                text: modelData.py !== "" ? modelData.py : " "
                                color: Theme.blue
                                font.pixelSize: 20
                                font.bold: false
                            }
                            KidText {
                                id: ch
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: modelData.ch
                                color: twister.pace === "fast" ? "#c0392b"
                                     : twister.pace === "slow" ? "#1d6f66" : Theme.ink
                                font.pixelSize: 40
                            }
                        }
                    }
                }
            }
        }
    }

    Row {
        x: (768 - width) / 2; y: 398
        spacing: 24
        SpeakButton {
            objectName: "slow"
            label: "慢慢读"
            width: 200; height: 66
            color: "#8ecae6"
            fontSize: Theme.label
            lit: twister.pace === "slow"
            onActivated: twister.read("slow", false)
            Emoji { x: 10; anchors.verticalCenter: parent.verticalCenter; width: 36; height: 36; code: "1f422" }
        }
        SpeakButton {
            objectName: "fast"
            label: "快快说"
            width: 200; height: 66
            color: "#ffb4a2"
            fontSize: Theme.label
            lit: twister.pace === "fast"
            onActivated: twister.read("fast", false)
            Emoji { x: 10; anchors.verticalCenter: parent.verticalCenter; width: 36; height: 36; code: "1f407" }
        }
    }

    FrameAction {
        frame: 0
        onTriggered: twister.read("slow", true)
    }
}
