import QtQuick
import LudoraNative 1.0
import Ludora

// The pair game: six pairs a round, their two halves in two columns, shuffled.
// Press a card on one side, then its partner on the other: a pair that
// belongs together stays lit; every card says its sound when pressed. After
// the sixth pair, stars and another round. The pairs come from the file the
// window names in "strxml" (attributes Left, Right and the folder and name of
// each half's sound).
Movie {
    id: movie

    property string strxml: ""
    readonly property bool pinyin: strxml.indexOf("PinYin") >= 0
    readonly property var pairs: strxml === "" ? []
        : Native.readEntries(strxml, ["Left", "Right", "LeftFolder", "LeftName", "RightFolder",
                                      "RightName"], [])
    PairRound {
        id: round
        onFinished: stars.start()
        onMissed: function(first, second) {
            movie.wrongLeft = first
            movie.wrongRight = second
            wrongTimer.restart()
        }
    }
    readonly property alias matched: round.matched
    readonly property alias perRound: round.perRound
    property var leftCards: []
    property var rightCards: []
    property int pickedLeft: -1
    property int pickedRight: -1
    property int wrongLeft: -1
    property int wrongRight: -1
    readonly property bool done: round.done

    function newRound() {
        var chosen = round.deal(movie.pairs)
        leftCards = round.shuffled(chosen)
        rightCards = round.shuffled(chosen)
        pickedLeft = pickedRight = wrongLeft = wrongRight = -1
    }
    function isMatched(pair) { return round.isMatched(pair) }
    function judge() {
        if (pickedLeft < 0 || pickedRight < 0)
            return
        round.judge(pickedLeft, pickedRight)
        pickedLeft = pickedRight = -1
    }
    function press(side, pair) {
        if (isMatched(pair))
            return
        var p = pairs[pair]
        if (side === 0) {
            pickedLeft = pair
            Native.playSpeech(p.LeftFolder, p.LeftName)
        } else {
            pickedRight = pair
            Native.playSpeech(p.RightFolder, p.RightName)
        }
        judgeTimer.restart()
    }
    // The card's own sound first, then the verdict.
    Timer { id: judgeTimer; interval: 700; onTriggered: movie.judge() }
    Timer { id: wrongTimer; interval: 700; onTriggered: { movie.wrongLeft = -1; movie.wrongRight = -1 } }

    SkyBackground {}
    Heading {
        x: 20; y: 12
        text: movie.pinyin ? "拼音对对碰" : "音标对对碰"
        emoji: "1f0cf"
        color: Theme.orange
    }
    Counter {
        x: 330; y: 16
        label: "配对"
        emoji: "2b50"
        value: movie.matched.length + "/" + movie.perRound
    }
    CommandButton {
        objectName: "newRound"
        x: 768 - 14 - 64 - 16 - 160; y: 10; width: 160; height: 54
        text: "换一组"
        emoji: "1f501"
        color: Theme.green
        fontSize: Theme.label
        onClicked: movie.newRound()
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    Repeater {
        model: 2
        Column {
            id: side
            required property int index
            readonly property var cards: index === 0 ? movie.leftCards : movie.rightCards
            x: index === 0 ? 84 : 444
            y: 82
            spacing: 10
            Repeater {
                model: side.cards
                Pressable {
                    required property var modelData
                    readonly property var pair: movie.pairs[modelData]
                    readonly property bool done: movie.isMatched(modelData)
                    readonly property bool picked: (side.index === 0 ? movie.pickedLeft : movie.pickedRight) === modelData
                    readonly property bool wrong: (side.index === 0 ? movie.wrongLeft : movie.wrongRight) === modelData
                    required property int index
                    objectName: (side.index === 0 ? "left" : "right") + index
                    width: 240; height: 54
                    text: side.index === 0 ? pair.Left : pair.Right
                    enabled: !done
                    onClicked: movie.press(side.index, modelData)
                    Box {
                        anchors.fill: parent
                        radius: 14
                        color: parent.done ? Theme.green : parent.wrong ? Theme.red
                             : parent.picked ? Theme.sun : "white"
                        borderColor: parent.picked ? Theme.orange : Theme.panelEdge
                        borderWidth: parent.picked ? 5 : 3
                    }
                    KidText {
                        anchors.centerIn: parent
                        text: side.index === 0 && !movie.pinyin ? "/" + parent.text + "/" : parent.text
                        color: parent.done || parent.wrong ? "white" : Theme.ink
                        font.pixelSize: 34
                    }
                }
            }
        }
    }

    KidText {
        anchors.centerIn: parent
        visible: movie.perRound === 0
        text: "还没有可以配对的卡片"
        font.pixelSize: Theme.name
    }
    Panel {
        x: 204; y: 150; width: 360; height: 190
        visible: movie.done
        KidText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            text: "全部配对成功！"
            color: Theme.red
            font.pixelSize: Theme.name
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        CommandButton {
            objectName: "playAgain"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 92; width: 220; height: 60
            text: "再玩一次"
            emoji: "1f389"
            color: Theme.pink
            fontSize: Theme.label
            onClicked: movie.newRound()
        }
    }

    Celebration {
        id: stars
        anchors.centerIn: parent
        width: 200; height: 200
        size: 56
    }
    onPairsChanged: newRound()
    FrameAction {
        frame: 0
        onTriggered: movie.newRound()
    }
}
