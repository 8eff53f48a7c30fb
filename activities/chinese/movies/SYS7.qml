import QtQuick
import Ludora

// Learn ancient poems: the poem's lesson on its board, its title, stepping,
// the catalogue and the practice.
Movie {
    id: movie

    property string str_biaoti: ""

    SkyBackground { sun: false }
    LessonBoard { lesson: Qt.rect(49, 72, 518, 389); frameColor: "#b5651d" }

    Heading {
        x: 28; y: 8
        text: movie.str_biaoti.trim() !== "" ? "学古诗 · " + movie.str_biaoti.trim() : "学古诗"
        emoji: "1f4dc"
        color: "#b5651d"
        maxWidth: 540
        fontSize: 24
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    Column {
        x: 588; y: 92
        spacing: 12
        CommandButton { width: 166; height: 62; command: "btnprev"; text: "上一首"; emoji: "2b05"; color: Theme.blue; fontSize: Theme.label }
        CommandButton { width: 166; height: 62; command: "btnnext"; text: "下一首"; emoji: "27a1"; color: Theme.green; fontSize: Theme.label }
        CommandButton { width: 166; height: 62; command: "btnplay"; text: "再听一遍"; emoji: "1f501"; color: Theme.orange; fontSize: Theme.label }
        CommandButton { width: 166; height: 62; command: "btnmulu"; text: "目录"; emoji: "1f4da"; color: Theme.purple; fontSize: Theme.label }
        CommandButton { width: 166; height: 62; command: "btnexcise"; text: "练习"; emoji: "270f"; color: Theme.pink; fontSize: Theme.label }
    }
}
