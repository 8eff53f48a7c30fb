import QtQuick
import Ludora

// Picture recognition: thirteen picture categories and the guessing game.
Movie {
    id: movie

    readonly property var categories: [
        { command: "btnYSXZ", text: "颜色形状", emoji: "1f3a8" },
        { command: "btnRW", text: "认识人物", emoji: "1f9d1-200d-1f91d-200d-1f9d1" },
        { command: "btnYW", text: "认识衣物", emoji: "1f457" },
        { command: "btnSHYP", text: "生活用品", emoji: "1faa5" },
        { command: "btnWHYP", text: "文化用品", emoji: "270f" },
        { command: "btnJTGJ", text: "交通工具", emoji: "1f68c" },
        { command: "btnMLZR", text: "美丽自然", emoji: "1f308" },
        { command: "btnCJSC", text: "常见蔬菜", emoji: "1f955" },
        { command: "btnMWSW", text: "美味食物", emoji: "1f354" },
        { command: "btnJYDQ", text: "家用电器", emoji: "1f4fa" },
        { command: "btnDW", text: "认识动物", emoji: "1f43c" },
        { command: "btnMusic", text: "认识乐器", emoji: "1f3b8" },
        { command: "btnQT", text: "认识其它", emoji: "1f381" }
    ]

    SkyBackground {}

    Heading {
        x: 28; y: 14
        text: "看图认物"
        emoji: "1f440"
        color: Theme.blue
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnExit"
    }

    // Five to a row; the guessing game takes the last two places.
    Repeater {
        id: tiles
        model: movie.categories
        Tile {
            x: 30 + (index % 5) * 144
            y: 92 + Math.floor(index / 5) * 120
            width: 132
            height: 108
            fontSize: 20
            command: modelData.command
            text: modelData.text
            emoji: modelData.emoji
            color: Theme.colorAt(index)
        }
    }
    Tile {
        id: guess
        x: 30 + 3 * 144
        y: 92 + 2 * 120
        width: 132 * 2 + 12
        height: 108
        command: "btncyc"
        text: "猜一猜"
        fontSize: 30
        subtitle: "藏起来的是什么？"
        emoji: "1f914"
        color: Theme.pink
    }

    FrameAction {
        frame: 0
        onTriggered: {
            for (var i = 0; i < tiles.count; ++i)
                tiles.itemAt(i).pop(i * 30)
            guess.pop(tiles.count * 30)
        }
    }
}
