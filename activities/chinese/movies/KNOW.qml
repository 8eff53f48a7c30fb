import QtQuick
import Ludora

// The knowledge classroom: the topic's lesson on its board, its title,
// stepping and the catalogue.
Movie {
    id: movie

    property string str_biaoti: ""

    SkyBackground { sun: false }
    LessonBoard { lesson: Qt.rect(73, 84, 456, 342); frameColor: Theme.blue }

    Heading {
        x: 28; y: 14
        text: "知识大课堂"
        emoji: "1f393"
        color: Theme.blue
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    Panel {
        x: 556; y: 80
        width: 196; height: 96
        radius: 22
        KidText {
            anchors.fill: parent
            anchors.margins: 10
            // The window sends the title in brackets; the card is its frame.
            text: movie.str_biaoti.replace(/^\s*【\s*/, "").replace(/\s*】\s*$/, "")
            wrapMode: Text.Wrap
            maximumLineCount: 3
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.small
            font.pixelSize: Theme.label
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.ink
        }
    }
    Column {
        x: 556; y: 192
        spacing: 12
        CommandButton { width: 196; height: 56; command: "btnprev"; text: "上一个"; emoji: "2b05"; color: Theme.orange; fontSize: Theme.label }
        CommandButton { width: 196; height: 56; command: "btnnext"; text: "下一个"; emoji: "27a1"; color: Theme.green; fontSize: Theme.label }
        CommandButton { width: 196; height: 56; command: "btnplay"; text: "再看一遍"; emoji: "1f501"; color: Theme.pink; fontSize: Theme.label }
        CommandButton { width: 196; height: 56; command: "btnmulu"; text: "目录"; emoji: "1f4da"; color: Theme.purple; fontSize: Theme.label }
    }
}
