import QtQuick
import LudoraNative 1.0
import Ludora

// Happy letters: one letter lesson at a time (Data/RES/zm/<n>.dat), the 26
// letters to pick from, paging arrows and the way to the exercises. Frame 0
// is the lesson view; frame 30 is where the window sends the movie when an
// exercise opens, and it silences the lesson.
Movie {
    id: movie
    totalFrames: 31
    playing: false

    readonly property string alphabet: "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    property int current: 0

    function show(i) {
        current = Math.max(0, Math.min(alphabet.length - 1, i))
    }

    SkyBackground {}
    Heading {
        x: 20; y: 10
        text: "开心学字母"
        emoji: "1f524"
        color: Theme.purple
    }
    CommandButton {
        x: 768 - 14 - 64 - 16 - 176; y: 10; width: 176; height: 54
        command: "btnexcise"
        text: "练一练"
        emoji: "270f"
        color: Theme.pink
        fontSize: Theme.label
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    ArrowButton {
        x: 34; y: 200; width: 72
        direction: "left"
        text: "上一个字母"
        enabled: movie.current > 0
        opacity: enabled ? 1 : 0.35
        onClicked: movie.show(movie.current - 1)
    }
    Item {
        id: stageArea
        x: 118; y: 74; width: 532; height: 332
        Loader {
            id: lessonLoader
            // The lesson is a whole movie of its own, shown scaled into place.
            source: Native.resolveUrl(Native.programFolder + "Data/RES/zm/" + (movie.current + 1) + ".dat")
            scale: Math.min(stageArea.width / 768, stageArea.height / 480)
            transformOrigin: Item.TopLeft
            x: (stageArea.width - 768 * scale) / 2
        }
        KidText {
            anchors.centerIn: parent
            visible: lessonLoader.status !== Loader.Ready
            text: movie.alphabet.charAt(movie.current) + " " + movie.alphabet.charAt(movie.current).toLowerCase()
            font.pixelSize: 120
        }
    }
    ArrowButton {
        x: 768 - 34 - 72; y: 200; width: 72
        direction: "right"
        text: "下一个字母"
        enabled: movie.current < movie.alphabet.length - 1
        opacity: enabled ? 1 : 0.35
        onClicked: movie.show(movie.current + 1)
    }

    // The alphabet: two rows of thirteen.
    Grid {
        x: 15; y: 414
        columns: 13
        spacing: 3
        Repeater {
            model: movie.alphabet.length
            Pressable {
                required property int index
                width: 54; height: 30
                text: movie.alphabet.charAt(index)
                onClicked: movie.show(index)
                Box {
                    anchors.fill: parent
                    radius: 8
                    color: index === movie.current ? Theme.sun : Theme.colorAt(index)
                    borderColor: index === movie.current ? Theme.orange : "white"
                    borderWidth: index === movie.current ? 3 : 2
                }
                KidText {
                    anchors.centerIn: parent
                    text: parent.text + parent.text.toLowerCase()
                    color: index === movie.current ? Theme.ink : "white"
                    font.pixelSize: 20
                    font.bold: true
                }
            }
        }
    }

    FrameAction {
        frame: 30
        onTriggered: Native.stopSound()
    }
}
