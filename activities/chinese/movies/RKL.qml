import QtQuick
import Ludora

// Tongue twisters: the twister's lesson on its board, its title, stepping and
// the catalogue.
Movie {
    id: movie

    property string str_biaoti: ""

    SkyBackground { sun: false }
    LessonBoard { lesson: Qt.rect(73, 84, 456, 342); frameColor: "#e76f51" }

    Heading {
        x: 28; y: 8
        text: movie.str_biaoti.trim() !== "" ? "绕口令 · " + movie.str_biaoti.trim() : "绕口令"
        emoji: "1f445"
        color: "#e76f51"
        maxWidth: 560
        fontSize: 24
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    Column {
        x: 572; y: 96
        spacing: 14
        CommandButton { width: 176; height: 66; command: "btnprev"; text: "上一个"; emoji: "2b05"; color: Theme.blue; fontSize: Theme.label }
        CommandButton { width: 176; height: 66; command: "btnnext"; text: "下一个"; emoji: "27a1"; color: Theme.green; fontSize: Theme.label }
        CommandButton { width: 176; height: 66; command: "btnplay"; text: "再听一遍"; emoji: "1f501"; color: Theme.orange; fontSize: Theme.label }
        CommandButton { width: 176; height: 66; command: "btnmulu"; text: "目录"; emoji: "1f4da"; color: Theme.purple; fontSize: Theme.label }
    }
}
