import QtQuick
import Ludora

// The Chinese corner: doors to pinyin, characters, poems, two picture topics
// and the story lists.
Movie {
    id: movie

    readonly property var doors: [
        { command: "btnxpy", text: "学拼音", subtitle: "a o e", emoji: "1f524" },
        { command: "btnxhz", text: "学汉字", subtitle: "一笔一画", emoji: "1f58c" },
        { command: "btnxgs", text: "学古诗", subtitle: "读读背背", emoji: "1f4dc" },
        { command: "btnxcy", text: "学成语", subtitle: "听成语故事", emoji: "1f4ac" },
        { command: "btnrkl", text: "绕口令", subtitle: "慢慢读，快快说", emoji: "1f445" },
        { command: "btnszj", text: "三字经", subtitle: "人之初", emoji: "1f4d5" },
        { command: "btnddn", text: "动动脑", subtitle: "想一想", emoji: "1f9e0" },
        { command: "btnbkzs", text: "百科知识", subtitle: "看一看", emoji: "1f30d" },
        { command: "btndzg", text: "弟子规", subtitle: "读读想想", emoji: "1f4dc" },
        { command: "btnthgs", text: "童话故事", subtitle: "听故事", emoji: "1f3f0" },
        { command: "btnyygs", text: "寓言故事", subtitle: "小道理", emoji: "1f98a" },
        { command: "btnywyx", text: "语文游戏", subtitle: "玩一玩", emoji: "1f3b2" },
        { command: "btnzhlx", text: "综合练习", subtitle: "考考你", emoji: "1f4dd" }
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

    DoorGrid {
        id: doorGrid
        doors: movie.doors
        colorOffset: 3
    }

    FrameAction {
        frame: 0
        onTriggered: doorGrid.pop()
    }
}
