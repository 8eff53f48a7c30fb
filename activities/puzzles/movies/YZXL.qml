import QtQuick
import Ludora

// The puzzle camp: one big door per game. A door is listed here only once its
// game exists, so every door leads somewhere.
Movie {
    id: movie

    readonly property var games: [
        { command: "btnptx", text: "拼图形", subtitle: "拼一拼", emoji: "1f9e9" },
        { command: "btnjyl", text: "记忆力", subtitle: "翻一翻", emoji: "1f9e0" },
        { command: "btnzbt", text: "找不同", subtitle: "找一找", emoji: "1f50d" },
        { command: "btnjzw", text: "急转弯", subtitle: "动动脑", emoji: "1f914" },
        { command: "btncmy", text: "猜谜语", subtitle: "猜一猜", emoji: "2753" },
        { command: "btncyc", text: "猜一猜", subtitle: "看图猜", emoji: "1f5bc" },
        { command: "btnqqb", text: "七巧板", subtitle: "拼一拼", emoji: "1f537" },
        { command: "btnqqbxx", text: "学七巧板", subtitle: "跟着拼", emoji: "1f4d6" }
    ]
    // Doors in rows of at most four, centred; five or six go three and three.
    readonly property int perRow: games.length === 5 || games.length === 6 ? 3 : 4
    readonly property int doorWidth: 150
    readonly property int doorHeight: 160
    readonly property int gap: 24

    SkyBackground {}

    Heading {
        x: 28; y: 14
        text: "益智训练营"
        emoji: "1f3d5"
        color: Theme.purple
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    Repeater {
        id: doors
        model: movie.games
        Tile {
            readonly property int row: Math.floor(index / movie.perRow)
            readonly property int inRow: Math.min(movie.perRow, movie.games.length - row * movie.perRow)
            readonly property int rows: Math.ceil(movie.games.length / movie.perRow)
            x: (768 - inRow * movie.doorWidth - (inRow - 1) * movie.gap) / 2
               + (index % movie.perRow) * (movie.doorWidth + movie.gap)
            y: (rows > 1 ? 96 : 150) + row * (movie.doorHeight + 22)
            width: movie.doorWidth
            height: movie.doorHeight
            fontSize: 26
            command: modelData.command
            text: modelData.text
            subtitle: modelData.subtitle
            emoji: modelData.emoji
            color: Theme.colorAt(index + 4)
        }
    }

    FrameAction {
        frame: 0
        onTriggered: {
            for (var i = 0; i < doors.count; ++i)
                doors.itemAt(i).pop(i * 40)
        }
    }
}
