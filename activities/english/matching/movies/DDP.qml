import QtQuick
import LudoraNative 1.0
import Ludora

// Pairs: twelve cards lie face down, six English words and their six
// pictures. Turn two: a word with its own picture stays open, any other two
// turn back. Every card says its word when it turns. After the sixth pair,
// stars and the next set. The sets come from ddp.xml in the folder the window
// names in "strxml" (attributes Set, Word and Picture, a picture of
// Data/picture/ktrw/; the words are spoken from Data/Sound/word/).
Movie {
    id: movie

    property string strxml: ""
    readonly property var entries: strxml === "" ? []
        : Native.readEntries(strxml + "ddp.xml", ["Set", "Word", "Picture"], [])
    readonly property var sets: Lists.groupBy(entries, "Set", "Word")
    property int setIndex: 0
    readonly property var pairs: sets.length > 0 ? sets[setIndex % sets.length] : []
    property var cards: []      // {pair, picture}: a word card or its picture card
    property var open: []       // card indices turned up and not yet judged
    property bool judging: false
    property bool missShown: false   // the two open cards are not a pair

    PairRound {
        id: round
        onFinished: finishTimer.restart()
    }

    function deal() {
        var chosen = round.deal(movie.pairs)
        var deck = []
        for (var i = 0; i < chosen.length; ++i)
            deck.push({ pair: chosen[i], picture: false }, { pair: chosen[i], picture: true })
        cards = round.shuffled(deck)
        open = []
        judging = false
        missShown = false
        judgeTimer.stop()
        turnBack.stop()
        finishTimer.stop()
        reward.visible = false
    }
    function nextSet() {
        setIndex = sets.length > 0 ? (setIndex + 1) % sets.length : 0
        deal()
    }
    function isUp(index) {
        return open.indexOf(index) >= 0 || round.isMatched(cards[index].pair)
    }
    function turn(index) {
        if (judging || index < 0 || index >= cards.length || isUp(index))
            return
        if (open.length === 2) {   // a wrong pair still showing: turn it back first
            turnBack.stop()
            open = []
            missShown = false
        }
        open = open.concat([index])
        Native.playSpeech("word", pairs[cards[index].pair].Word)
        if (open.length === 2) {
            judging = true
            judgeTimer.restart()
        }
    }
    function judge() {
        judging = false
        if (open.length !== 2)
            return
        if (round.judge(cards[open[0]].pair, cards[open[1]].pair)) {
            open = []
        } else {
            missShown = true
            turnBack.restart()
        }
    }
    function picturePath(entry) {
        return Native.programFolder + "Data/picture/ktrw/" + entry.Picture + ".png"
    }

    // The second card's word first, then the verdict.
    Timer { id: judgeTimer; interval: 800; onTriggered: movie.judge() }
    Timer {
        id: turnBack
        interval: 1000
        onTriggered: {
            movie.open = []
            movie.missShown = false
        }
    }
    Timer {
        id: finishTimer
        interval: 600
        onTriggered: {
            reward.visible = true
            reward.celebrate()
        }
    }

    SkyBackground {}
    Heading {
        x: 28; y: 14
        text: "对对碰"
        emoji: "1f0cf"
        color: Theme.orange
    }
    Counter {
        x: 220; y: 20
        label: "配对"
        emoji: "2b50"
        value: round.matched.length + "/" + round.perRound
    }
    CommandButton {
        objectName: "newSet"
        x: 768 - 14 - 64 - 16 - 160; y: 10; width: 160; height: 54
        text: "换一组"
        emoji: "1f501"
        color: Theme.green
        fontSize: Theme.label
        enabled: movie.sets.length > 0
        onClicked: movie.nextSet()
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    Grid {
        id: board
        readonly property int cardWidth: 150
        readonly property int cardHeight: 116
        x: (768 - width) / 2
        y: 80
        columns: 4
        spacing: 12
        Repeater {
            model: movie.cards
            Pressable {
                id: card
                required property var modelData
                required property int index
                readonly property var entry: movie.pairs[modelData.pair] || { Word: "", Picture: "" }
                readonly property bool up: movie.open.indexOf(index) >= 0
                                           || round.matched.indexOf(modelData.pair) >= 0
                readonly property bool found: round.matched.indexOf(modelData.pair) >= 0
                objectName: "card" + index
                width: board.cardWidth
                height: board.cardHeight
                text: !up ? "卡片 " + (index + 1)
                          : modelData.picture ? entry.Picture : entry.Word
                enabled: !found
                onClicked: movie.turn(index)

                Box {
                    anchors.fill: parent
                    radius: 16
                    color: !card.up ? Theme.purple : card.found ? "#e9fff6" : "white"
                    borderColor: card.found ? Theme.green
                               : !card.up ? Qt.lighter(Theme.purple, 1.35)
                               : movie.missShown ? Theme.red : Theme.orange
                    borderWidth: card.found ? 5 : 4
                }
                Emoji {
                    visible: !card.up
                    anchors.centerIn: parent
                    width: 56; height: 56
                    code: "2754"
                }
                PictureFrame {
                    visible: card.up && card.modelData.picture
                    anchors.centerIn: parent
                    width: card.height - 14; height: card.height - 14
                    shadow: false
                    borderWidth: 0
                    cardColor: "transparent"
                    path: visible ? movie.picturePath(card.entry) : ""
                    emptyEmoji: "1f5bc"
                }
                KidText {
                    visible: card.up && !card.modelData.picture
                    anchors.centerIn: parent
                    width: parent.width - 12
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 18
                    text: card.entry.Word
                    color: Theme.ink
                    font.pixelSize: 34
                }
            }
        }
    }

    KidText {
        anchors.centerIn: parent
        visible: round.perRound === 0
        text: "还没有可以配对的卡片"
        font.pixelSize: Theme.name
    }
    GameReward {
        id: reward
        objectName: "reward"
        visible: false
        anchors.centerIn: parent
        width: 400
        stars: round.misses <= 3 ? 3 : round.misses <= 7 ? 2 : 1
        praise: "全部配对成功！"
        againLabel: "下一组"
        onAgain: movie.nextSet()
    }

    onPairsChanged: deal()
    FrameAction {
        frame: 0
        // A deal no card has been turned in yet is a fresh game already: dealing
        // again would only make all twelve cards a second time.
        onTriggered: if (movie.open.length > 0 || round.matched.length > 0 || round.misses > 0) movie.deal()
    }
}
