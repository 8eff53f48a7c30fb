import QtQuick
import Ludora

// The letter exercises: the keyboard game, the listening game, and back.
// Pointing at an exercise tells what it is about on the status line.
Movie {
    id: movie

    readonly property string restText: "享受快乐的练习，简单而实用！"
    property string status: restText

    SkyBackground {}
    Heading {
        x: 28; y: 14
        text: "开心学字母——练习类型"
        emoji: "270f"
        color: Theme.purple
        maxWidth: 600
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        spacing: 22
        CommandButton {
            width: 380; height: 80
            command: "btn_keyboard"
            text: "键盘练习"
            emoji: "2328"
            color: Theme.green
            fontSize: 30
            onHoveredChanged: movie.status = hovered
                ? "小朋友，在本练习中，直接按键盘上对应的字母就可以进行练习了！" : movie.restText
        }
        CommandButton {
            width: 380; height: 80
            command: "btn_listen"
            text: "听读音选字母"
            emoji: "1f442"
            color: Theme.purple
            fontSize: 30
            onHoveredChanged: movie.status = hovered
                ? "小朋友，在本练习中，根据对应的发音，用鼠标选择相应的字母！" : movie.restText
        }
        CommandButton {
            width: 380; height: 80
            command: "btn_close"
            text: "返　回"
            emoji: "2b05"
            color: Theme.blue
            fontSize: 30
        }
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btn_close"
    }

    Panel {
        x: 24; y: 410; width: 720; height: 54
        KidText {
            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            text: movie.status
            color: Theme.ink
            font.pixelSize: Theme.body
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
