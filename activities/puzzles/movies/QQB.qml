import QtQuick
import Ludora

// The tangram: the kit's TangramBoard, figure after figure from easy to hard;
// after the last, the reward.
Movie {
    id: movie

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#203a5c" }
            GradientStop { position: 1; color: "#12243b" }
        }
    }

    Heading {
        x: 24; y: 12
        text: "七巧板"
        emoji: "1f537"
        color: Theme.purple
    }
    KidText {
        x: 250; y: 18; width: 300; height: 44
        verticalAlignment: Text.AlignVCenter
        text: "第 " + (game.figureIndex + 1) + " / " + game.figureCount + " 个：" + game.figure.name
        font.pixelSize: 26
        color: "white"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    TangramBoard {
        id: game
        objectName: "tangram"
        onSolved: {
            burst.start()
            if (figureIndex === figureCount - 1) {
                finished = true
                reward.visible = true
                reward.celebrate()
            }
        }
    }

    CommandButton {
        objectName: "nextFigure"
        visible: game.figureDone && !game.finished
        x: 500; y: 330; width: 200; height: 60
        text: "下一个"
        emoji: "27a1"
        color: Theme.purple
        fontSize: 24
        onClicked: game.startFigure(game.figureIndex + 1)
    }

    Celebration { id: burst; x: 216; y: 275 }

    GameReward {
        id: reward
        visible: false
        anchors.centerIn: parent
        z: 100
        stars: game.figureCount
        total: game.figureCount
        praise: "全部拼好啦！"
        onAgain: {
            visible = false
            game.finished = false
            game.startFigure(0)
        }
    }

    FrameAction {
        frame: 0
        onTriggered: game.startFigure(0)
    }
}
