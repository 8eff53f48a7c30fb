import QtQuick

// The end of a little game on a card: praise, the stars earned and a button
// for another go. celebrate() sends a burst of stars from the card; the movie
// shows and hides the card itself and says its own words.
Box {
    id: reward
    property int stars: 3
    property int total: 3
    property string praise: "你真棒！"
    property string againLabel: "再玩一次"
    signal again()

    function celebrate() { burst.start() }

    width: 300
    height: 250
    radius: 26
    color: "white"
    borderColor: Theme.orange
    borderWidth: 4

    Column {
        anchors.centerIn: parent
        spacing: 12
        KidText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: reward.praise
            font.pixelSize: 48
            color: Theme.orange
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Repeater {
                model: reward.total
                Emoji {
                    required property int index
                    code: "2b50"
                    width: Math.min(56, (reward.width - 40) / Math.max(1, reward.total) - 6)
                    height: width
                    opacity: index < Math.max(1, reward.stars) ? 1 : 0.2
                }
            }
        }
        CommandButton {
            objectName: "playAgain"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220; height: 64
            text: reward.againLabel
            emoji: "1f501"
            fontSize: 26
            color: Theme.green
            onClicked: reward.again()
        }
    }

    Celebration {
        id: burst
        anchors.centerIn: parent
        width: 10; height: 10
    }
}
