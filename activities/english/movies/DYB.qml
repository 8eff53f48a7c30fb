import QtQuick
import LudoraNative 1.0
import Ludora

// Phonetic symbols, the reading view: all 48 symbols in one chart, vowels
// then consonants. A press says the symbol and shows its first example word.
Movie {
    id: movie

    readonly property var symbols: Native.readEntries(
        Native.programFolder + "Data/XML/音标.xml", ["Group", "Symbol", "Word1", "Mark1"], [])
    property int current: -1
    readonly property var chosen: current >= 0 && current < symbols.length ? symbols[current] : null

    SkyBackground {}
    Heading {
        x: 20; y: 12
        text: "读音标"
        emoji: "1f50a"
        color: Theme.green
    }
    CommandButton {
        x: 768 - 14 - 64 - 16 - 150; y: 10; width: 150; height: 54
        command: "btnxyb"
        text: "学音标"
        emoji: "1f4d6"
        color: Theme.blue
        fontSize: Theme.label
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    Grid {
        x: 24; y: 78
        columns: 8
        spacing: 8
        Repeater {
            model: movie.symbols
            Pressable {
                required property int index
                required property var modelData
                width: 83; height: 46
                text: "/" + modelData.Symbol + "/"
                onClicked: {
                    movie.current = index
                    Native.playSpeech("yb/fy", modelData.Symbol)
                }
                Box {
                    anchors.fill: parent
                    radius: 10
                    color: index === movie.current ? Theme.sun
                         : Number(modelData.Group) <= 6 ? Theme.pink : Theme.blue
                    borderColor: "white"
                    borderWidth: 2
                }
                KidText {
                    anchors.centerIn: parent
                    text: parent.text
                    color: index === movie.current ? Theme.ink : "white"
                    font.pixelSize: 24
                }
            }
        }
    }
    KidText {
        anchors.centerIn: parent
        visible: movie.symbols.length === 0
        text: "音标还没有准备好"
        font.pixelSize: Theme.name
    }

    Panel {
        x: 24; y: 416; width: 720; height: 52
        KidText {
            anchors.centerIn: parent
            text: movie.chosen ? "/" + movie.chosen.Symbol + "/    " + movie.chosen.Word1
                               : "点一个音标，听听它怎么读"
            font.pixelSize: Theme.label
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
