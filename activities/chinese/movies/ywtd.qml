import QtQuick
import Ludora

// The Chinese corner: doors to pinyin, characters, poems and two picture topics.
Movie {
    id: movie

    readonly property var doors: [
        { command: "btnxpy", text: "学拼音", subtitle: "a o e", emoji: "1f524" },
        { command: "btnxhz", text: "学汉字", subtitle: "一笔一画", emoji: "1f58c" },
        { command: "btnxgs", text: "学古诗", subtitle: "读读背背", emoji: "1f4dc" },
        { command: "btnddn", text: "动动脑", subtitle: "想一想", emoji: "1f9e0" },
        { command: "btnbkzs", text: "百科知识", subtitle: "看一看", emoji: "1f30d" }
    ]

    SkyBackground {}

    Heading {
        x: 28; y: 14
        text: "语文天地"
        emoji: "1f4d6"
        color: Theme.red
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnExit"
    }

    // Three doors above, two below, centred.
    Repeater {
        id: tiles
        model: movie.doors
        Tile {
            readonly property int row: index < 3 ? 0 : 1
            readonly property int col: index < 3 ? index : index - 3
            x: (row === 0 ? 57 : 57 + 113) + col * 226
            y: 96 + row * 176
            width: 202
            height: 160
            fontSize: 30
            command: modelData.command
            text: modelData.text
            subtitle: modelData.subtitle
            emoji: modelData.emoji
            color: Theme.colorAt(index + 3)
        }
    }

    FrameAction {
        frame: 0
        onTriggered: {
            for (var i = 0; i < tiles.count; ++i)
                tiles.itemAt(i).pop(i * 40)
        }
    }
}
