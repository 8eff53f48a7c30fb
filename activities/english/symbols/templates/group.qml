import QtQuick
import LudoraNative 1.0
import Ludora

// One group of phonetic symbols: the group's symbols as tabs, the chosen one
// large, and three example words with the letters that make its sound in
// red. The symbols come from Data/XML/音标.xml; everything speaks when pressed
// and the first symbol is said when the lesson starts. The window shows the
// lesson at about three fifths of its size, so its type is large.
Movie {
    id: lesson

    readonly property string group: {{@group}}
    readonly property string topic: {{@topic}}
    readonly property var symbols: Native.readEntries(
        Native.programFolder + "Data/XML/音标.xml",
        ["Group", "Symbol", "Word1", "Mark1", "Word2", "Mark2", "Word3", "Mark3"], [])
        .filter(function(s) { return s.Group === lesson.group })
    property int current: 0
    readonly property var symbol: symbols.length > 0 ? symbols[Math.min(current, symbols.length - 1)]
                                                     : null
    readonly property var words: symbol ? [[symbol.Word1, symbol.Mark1], [symbol.Word2, symbol.Mark2],
                                           [symbol.Word3, symbol.Mark3]] : []

    function saySymbol() {
        if (symbol)
            Native.playSpeech("yb/fy", symbol.Symbol)
    }
    function choose(i) {
        current = i
        saySymbol()
    }
    // "s[ee]" -> ["s", "ee", ""]
    function parts(mark) {
        var open = mark.indexOf("["), close = mark.indexOf("]")
        if (open < 0 || close < open)
            return [mark, "", ""]
        return [mark.substring(0, open), mark.substring(open + 1, close), mark.substring(close + 1)]
    }

    Box {
        anchors.fill: parent
        radius: 24
        color: Theme.paper
        borderColor: Theme.panelEdge
        borderWidth: 4
    }

    Row {
        x: 24; y: 20
        spacing: 14
        Repeater {
            model: lesson.symbols
            SpeakButton {
                required property int index
                required property var modelData
                objectName: "symbol" + (index + 1)
                label: "/" + modelData.Symbol + "/"
                width: 130; height: 96
                fontSize: 48
                color: index === lesson.current ? Theme.sun : Theme.colorAt(index + 2)
                lit: index === lesson.current
                onActivated: lesson.choose(index)
            }
        }
    }

    SpeakButton {
        objectName: "saySymbol"
        label: lesson.symbol ? "/" + lesson.symbol.Symbol + "/" : lesson.topic
        x: 24; y: 136; width: 300; height: 224
        fontSize: 110
        color: "white"
        onActivated: lesson.saySymbol()
    }
    KidText {
        x: 24; y: 372; width: 300
        horizontalAlignment: Text.AlignHCenter
        text: "点一点，听一听"
        color: Theme.purple
        font.pixelSize: 32
    }

    Column {
        x: 346; y: 136
        spacing: 14
        Repeater {
            model: lesson.words
            SpeakButton {
                required property int index
                required property var modelData
                readonly property var piece: lesson.parts(modelData[1])
                objectName: "word" + (index + 1)
                label: modelData[0]
                width: 398; height: 96
                color: "white"
                showLabel: false
                onActivated: Native.playSpeech("yb", modelData[0])
                Row {
                    anchors.centerIn: parent
                    KidText { text: piece[0]; font.pixelSize: 56 }
                    KidText { text: piece[1]; font.pixelSize: 56; color: Theme.red; font.underline: true }
                    KidText { text: piece[2]; font.pixelSize: 56 }
                }
            }
        }
    }

    FrameAction {
        frame: 0
        onTriggered: lesson.saySymbol()
    }
}
