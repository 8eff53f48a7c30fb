import QtQuick
import Ludora

// The creative corner: two big doors (painting and handcraft) and, below them,
// the four craft lists.
Movie {
    id: movie

    readonly property var activities: [
        { command: "xsty", text: "小手涂鸦", subtitle: "画画·填色·印章", emoji: "1f3a8" },
        { command: "yqzsg", text: "一起做手工", subtitle: "一步一步做", emoji: "2702" }
    ]
    readonly property var lists: [
        { command: "kllx", text: "快乐连线", emoji: "270f" },
        { command: "bzyzb", text: "布置与装扮", emoji: "1f380" },
        { command: "qwts", text: "趣味填色", emoji: "1f58d" },
        { command: "gwxzz", text: "跟我学折纸", emoji: "2708" }
    ]

    SkyBackground {}

    Heading {
        x: 28; y: 14
        text: "我是巧巧手"
        emoji: "2702"
        color: Theme.pink
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    Repeater {
        id: doors
        model: movie.activities
        Tile {
            x: 60 + index * 340
            y: 92
            width: 308
            height: 180
            fontSize: 30
            command: modelData.command
            text: modelData.text
            subtitle: modelData.subtitle
            emoji: modelData.emoji
            color: Theme.colorAt(index + 2)
        }
    }

    Repeater {
        id: craftLists
        model: movie.lists
        Tile {
            x: 40 + index * 176
            y: 300
            width: 160
            height: 120
            fontSize: 22
            command: modelData.command
            text: modelData.text
            emoji: modelData.emoji
            color: Theme.colorAt(index + 4)
        }
    }

    FrameAction {
        frame: 0
        onTriggered: {
            for (var i = 0; i < doors.count; ++i)
                doors.itemAt(i).pop(i * 60)
            for (var j = 0; j < craftLists.count; ++j)
                craftLists.itemAt(j).pop((doors.count + j) * 60)
        }
    }
}
