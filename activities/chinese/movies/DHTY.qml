import QtQuick
import Ludora

// The story list board: whichever list the window plays (stories, the
// classic, games, lessons), its name and picture from the folder code, the
// lesson's title, stepping and the catalogue. Where the window has nothing
// to show, the board says so under the empty lesson place.
Movie {
    id: movie

    property string str_biaoti: ""
    property string str_type: ""
    property string str_missing: "false"

    readonly property var kinds: ({
        dzg: { name: "弟子规", emoji: "1f4dc", color: Theme.red },
        ywyx: { name: "语文游戏", emoji: "1f524", color: Theme.orange },
        tonghua: { name: "童话故事", emoji: "1f3f0", color: Theme.pink },
        cstory: { name: "寓言故事", emoji: "1f98a", color: Theme.green },
        estory: { name: "英语故事", emoji: "1f4d6", color: Theme.blue },
        kllx: { name: "快乐连线", emoji: "270f", color: Theme.orange },
        bzyzb: { name: "布置与装扮", emoji: "1f457", color: Theme.pink },
        qwts: { name: "趣味填色", emoji: "1f58d", color: Theme.purple },
        gwxzz: { name: "跟我学折纸", emoji: "1f4c4", color: Theme.blue },
        qssky: { name: "轻松说口语", emoji: "1f4ac", color: Theme.green },
        qwyx: { name: "趣味游戏", emoji: "1f3b2", color: Theme.orange },
        sxyx: { name: "数学游戏", emoji: "1f3b2", color: Theme.green },
        sxjt: { name: "数学讲堂", emoji: "1f4d6", color: Theme.blue },
        txtd: { name: "图形天地", emoji: "1f4d0", color: Theme.purple },
        qqb: { name: "七巧板", emoji: "1f9e9", color: Theme.orange },
        kjyfw: { name: "空间与方位", emoji: "1f9ed", color: Theme.red }
    })
    readonly property var kind: kinds[str_type] || { name: "故事和游戏", emoji: "1f4da", color: Theme.blue }
    readonly property bool nothing: str_biaoti.trim() === "" || str_missing === "true"

    SkyBackground { sun: false }
    LessonBoard { lesson: Qt.rect(49, 72, 518, 389); frameColor: movie.kind.color }

    Column {
        x: 49 + 30; y: 72 + 110
        width: 518 - 60
        spacing: 14
        visible: movie.nothing
        Emoji { code: "1f431"; width: 110; height: 110; anchors.horizontalCenter: parent.horizontalCenter }
        KidText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: Theme.name
            color: Theme.ink
            text: movie.str_biaoti.trim() === "" ? "这里还没有可以看的内容" : "这一课还没有准备好"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        KidText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: Theme.body
            color: Theme.purple
            text: "点“返回”去看看别的吧"
        }
    }

    Heading {
        x: 28; y: 14
        text: movie.kind.name
        emoji: movie.kind.emoji
        color: movie.kind.color
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    Panel {
        x: 584; y: 80
        width: 170; height: 96
        radius: 22
        KidText {
            anchors.fill: parent
            anchors.margins: 10
            text: movie.str_biaoti
            wrapMode: Text.Wrap
            maximumLineCount: 3
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.small
            font.pixelSize: Theme.name
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.ink
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    Column {
        x: 584; y: 192
        spacing: 12
        CommandButton { width: 170; height: 56; command: "btnprev"; text: "上一个"; emoji: "2b05"; color: Theme.orange; fontSize: Theme.label; enabled: movie.str_biaoti.trim() !== "" }
        CommandButton { width: 170; height: 56; command: "btnnext"; text: "下一个"; emoji: "27a1"; color: Theme.green; fontSize: Theme.label; enabled: movie.str_biaoti.trim() !== "" }
        CommandButton { width: 170; height: 56; command: "btnplay"; text: "再来一遍"; emoji: "1f501"; color: Theme.pink; fontSize: Theme.label; enabled: !movie.nothing }
        CommandButton { width: 170; height: 56; command: "btnmulu"; text: "目录"; emoji: "1f4da"; color: Theme.purple; fontSize: Theme.label; enabled: movie.str_biaoti.trim() !== "" }
    }
}
