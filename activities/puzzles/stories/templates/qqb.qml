import QtQuick
import LudoraNative 1.0
import Ludora

// One tangram figure of the list 七巧板: its name read aloud, the kit's
// TangramBoard, and the reward when the figure is laid. Raises no command:
// the story list window hosts it.
Movie {
    id: lesson

    readonly property string title: {{ChineseName}}
    readonly property string figureName: {{@figure}}

    function start() {
        reward.visible = false
        game.finished = false
        game.startFigure(Math.max(0, game.figureNamed(figureName)))
        Native.playSound("cr/" + title)
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#203a5c" }
            GradientStop { position: 1; color: "#12243b" }
        }
    }
    Heading {
        x: 24; y: 12
        text: lesson.title
        emoji: "1f537"
        color: Theme.purple
    }

    TangramBoard {
        id: game
        objectName: "tangram"
        onSolved: {
            finished = true
            reward.visible = true
            reward.celebrate()
        }
    }

    GameReward {
        id: reward
        visible: false
        anchors.centerIn: parent
        z: 100
        stars: 3
        total: 3
        praise: "拼好啦！"
        onAgain: lesson.start()
    }

    FrameAction {
        frame: 0
        onTriggered: lesson.start()
    }
}
