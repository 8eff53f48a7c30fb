import QtQuick

// The doors of a corner: tiles in rows of up to four (three while there are
// few, five when there are many), each row centred below the heading, so a new door is one more entry
// in `doors` ({ command, text, subtitle, emoji }).
Item {
    id: grid
    property var doors: []
    property int colorOffset: 0
    property real firstRowY: 96

    anchors.fill: parent

    readonly property int columns: doors.length <= 6 ? 3 : doors.length <= 12 ? 4 : 5
    readonly property int rows: Math.ceil(doors.length / columns)
    readonly property real gap: 24
    readonly property real tileWidth: Math.min(202, (width - 56 - (columns - 1) * gap) / columns)
    readonly property real tileHeight: Math.min(160, (height - firstRowY - 20 - (rows - 1) * 16) / rows)

    // The entrance: the tiles pop up one after another.
    function pop() {
        for (var i = 0; i < tiles.count; ++i)
            tiles.itemAt(i).pop(i * 40)
    }

    Repeater {
        id: tiles
        model: grid.doors
        Tile {
            readonly property int row: Math.floor(index / grid.columns)
            readonly property int col: index % grid.columns
            readonly property int inRow: Math.min(grid.columns, grid.doors.length - row * grid.columns)
            x: (grid.width - inRow * width - (inRow - 1) * grid.gap) / 2 + col * (width + grid.gap)
            y: grid.firstRowY + row * (height + 16)
            width: grid.tileWidth
            height: grid.tileHeight
            fontSize: grid.rows > 2 ? 26 : 30
            command: modelData.command
            text: modelData.text
            subtitle: modelData.subtitle
            emoji: modelData.emoji
            color: Theme.colorAt(index + grid.colorOffset)
        }
    }
}
