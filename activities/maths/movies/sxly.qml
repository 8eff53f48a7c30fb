import QtQuick
import Ludora

// The mathematics park: five big doors to the number activities, and below
// them the story lists and the mixed exercise.
Movie {
    id: movie

    readonly property var activities: [
        { command: "btnsdxx", text: "数的学习", subtitle: "数数·比大小", emoji: "1f522" },
        { command: "btnsdys", text: "数的运算", subtitle: "加减乘除", emoji: "2795" },
        { command: "btnzzgl", text: "找规律", subtitle: "缺了哪个数", emoji: "1f9e9" },
        { command: "btnldgz", text: "量的感知", subtitle: "多少·长短", emoji: "2696" },
        { command: "btngcyxx", text: "观察与想象", subtitle: "看图想一想", emoji: "1f50d" }
    ]
    readonly property var more: [
        { command: "btnsxjt", text: "数学讲堂", emoji: "1f4d6" },
        { command: "btntxtd", text: "图形天地", emoji: "1f4d0" },
        { command: "btnkjyfw", text: "空间与方位", emoji: "1f9ed" },
        { command: "btnsxyx", text: "数学游戏", emoji: "1f3b2" },
        { command: "btnzhlx", text: "综合练习", emoji: "1f4dd" }
    ]

    SkyBackground {}

    Heading {
        x: 28; y: 14
        text: "数学乐园"
        emoji: "1f522"
        color: Theme.green
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    Repeater {
        id: doors
        model: movie.activities
        Tile {
            x: 24 + index * 146
            y: 96
            width: 134
            height: 176
            fontSize: 24
            command: modelData.command
            text: modelData.text
            subtitle: modelData.subtitle
            emoji: modelData.emoji
            color: Theme.colorAt(index)
        }
    }

    Repeater {
        id: lists
        model: movie.more
        Tile {
            x: 24 + index * 146
            y: 300
            width: 134
            height: 112
            fontSize: 20
            command: modelData.command
            text: modelData.text
            emoji: modelData.emoji
            color: Theme.colorAt(index + 5)
        }
    }

    FrameAction {
        frame: 0
        onTriggered: {
            for (var i = 0; i < doors.count; ++i)
                doors.itemAt(i).pop(i * 40)
            for (var j = 0; j < lists.count; ++j)
                lists.itemAt(j).pop((doors.count + j) * 40)
        }
    }
}
