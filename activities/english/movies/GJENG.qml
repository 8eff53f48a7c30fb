import QtQuick
import Ludora

// The English corner: doors to the letters, the phonetic symbols, the words
// games, the songs and the story lists.
Movie {
    id: movie

    readonly property var doors: [
        { command: "btnkxxzm", text: "开心学字母", subtitle: "A B C", emoji: "1f524" },
        { command: "btngwdyb", text: "跟我读音标", subtitle: "iː ɪ e æ", emoji: "1f5e3" },
        { command: "btnyweg", text: "英文儿歌", subtitle: "唱一唱", emoji: "1f3b5" },
        { command: "btngsxs", text: "英语故事", subtitle: "听故事", emoji: "1f4d6" },
        { command: "btnqssky", text: "轻松说口语", subtitle: "说一说", emoji: "1f4ac" },
        { command: "btnqwyx", text: "趣味游戏", subtitle: "玩一玩", emoji: "1f3b2" },
        { command: "btnzhlx", text: "综合练习", subtitle: "考考你", emoji: "1f4dd" },
        { command: "btnkljdc", text: "快乐记单词", subtitle: "apple 苹果", emoji: "1f34e" },
        { command: "btnbqdc", text: "补全单词", subtitle: "c _ t", emoji: "1f9e9" },
        { command: "btndhrz", text: "对号入座", subtitle: "词配图", emoji: "1fa91" },
        { command: "btnddp", text: "对对碰", subtitle: "翻一翻", emoji: "1f0cf" }
    ]

    SkyBackground {}

    Heading {
        x: 28; y: 14
        text: "英语广角"
        emoji: "1f30d"
        color: Theme.blue
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnExit"
    }

    DoorGrid {
        id: doorGrid
        doors: movie.doors
        colorOffset: 2
    }

    FrameAction {
        frame: 0
        onTriggered: doorGrid.pop()
    }
}
