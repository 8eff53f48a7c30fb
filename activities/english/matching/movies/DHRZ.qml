import QtQuick
import LudoraNative 1.0
import Ludora

// Matching seats: five pictures wait with empty name plates, their five words
// lie below. Pick a word (it is spoken), then the picture it names, or drag
// the word onto it: the word takes its seat; a wrong seat sends it back, and
// the window is told the word ("strListCuoCi") for its wrong-word book
// ("btncuoci"). A round done brings stars and the next round; the game starts
// afresh after the last ("ZeroListCuoCi"). The rounds come from dhrz.xml in
// "strxmlpath" (attributes Round, Word and Picture, a picture of
// Data/picture/ktrw/); the words are spoken from the folder "strpath" names.
Movie {
    id: movie

    property string strpath: ""
    property string strxmlpath: ""
    readonly property string soundFolder: {
        var parts = strpath.split(/[\\/]/).filter(function (p) { return p !== "" })
        return parts.length > 0 ? parts[parts.length - 1] : "dhrz"
    }
    readonly property var entries: strxmlpath === "" ? []
        : Native.readEntries(strxmlpath + "dhrz.xml", ["Round", "Word", "Picture"], [])
    readonly property var rounds: Lists.groupBy(entries, "Round", "Word", 6)
    property int roundIndex: 0
    property var words: []       // this round's entries
    property var seatOrder: []   // the words' indices in the order of the pictures
    property var cardOrder: []   // and in the order of the word cards
    property var seated: []      // indices of words in their seats
    property int picked: -1
    property int wrongSeat: -1
    property int misses: 0
    readonly property bool roundDone: words.length > 0 && seated.length === words.length

    function startRound(n) {
        roundIndex = Math.max(0, Math.min(n, rounds.length - 1))
        words = rounds.length > 0 ? rounds[roundIndex] : []
        var all = []
        for (var i = 0; i < words.length; ++i)
            all.push(i)
        seatOrder = Lists.shuffled(all)
        cardOrder = Lists.shuffled(all)
        seated = []
        picked = -1
        wrongSeat = -1
        misses = 0
        reward.visible = false
        finishTimer.stop()
    }
    function startGame() {
        command("ZeroListCuoCi", "")
        startRound(0)
    }
    function pick(word) {
        if (word < 0 || word >= words.length || seated.indexOf(word) >= 0)
            return
        picked = word
        Native.playSpeech(soundFolder, words[word].Word)
    }
    // The picked word put on the seat of word `seat`.
    function place(seat) {
        if (picked < 0 || seated.indexOf(seat) >= 0)
            return
        if (picked === seat) {
            seated = seated.concat([seat])
            picked = -1
            Native.playSpeech("bguse", "ding")
            if (roundDone)
                finishTimer.restart()
            return
        }
        ++misses
        wrongSeat = seat
        wrongTimer.restart()
        command("strListCuoCi", words[picked].Word)
        Native.playSpeech("bguse", "wrong")
        picked = -1
    }
    function picturePath(entry) {
        return Native.programFolder + "Data/picture/ktrw/" + entry.Picture + ".png"
    }

    Timer { id: wrongTimer; interval: 700; onTriggered: movie.wrongSeat = -1 }
    Timer {
        id: finishTimer
        interval: 500
        onTriggered: {
            reward.visible = true
            reward.celebrate()
        }
    }

    SkyBackground {}
    Heading {
        x: 28; y: 14
        text: "对号入座"
        emoji: "1fa91"
        color: Theme.purple
    }
    Counter {
        x: 248; y: 20
        width: 130
        label: "关卡"
        emoji: "2b50"
        value: (movie.rounds.length > 0 ? movie.roundIndex + 1 : 0) + "/" + movie.rounds.length
    }
    CommandButton {
        x: 768 - 14 - 64 - 16 - 150; y: 10; width: 150; height: 54
        command: "btncuoci"
        text: "错词本"
        emoji: "1f4d2"
        color: Theme.blue
        fontSize: Theme.label
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnExit"
    }

    KidText {
        x: 28; y: 76
        text: movie.picked >= 0 ? "“" + movie.words[movie.picked].Word + "” 是哪一张图？"
                                : "点一个单词，再点它的图片（也可以拖过去）"
        color: Theme.ink
        font.pixelSize: Theme.label
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // The seats: a picture and its name plate.
    Row {
        id: seats
        readonly property int seatWidth: Math.min(132, (720 - (movie.words.length - 1) * 14) / Math.max(1, movie.words.length))
        anchors.horizontalCenter: parent.horizontalCenter
        y: 114
        spacing: 14
        Repeater {
            model: movie.seatOrder
            Pressable {
                id: seat
                required property var modelData
                required property int index
                readonly property var entry: movie.words[modelData] || { Word: "", Picture: "" }
                readonly property bool filled: movie.seated.indexOf(modelData) >= 0
                readonly property bool wrong: movie.wrongSeat === modelData
                readonly property int seatWord: modelData
                objectName: "seat" + index
                width: seats.seatWidth
                height: seats.seatWidth + 62
                text: filled ? entry.Picture + " " + entry.Word : entry.Picture
                onClicked: movie.place(modelData)

                PictureFrame {
                    width: parent.width; height: parent.width
                    path: movie.picturePath(seat.entry)
                    emptyEmoji: "1f5bc"
                    borderColor: seat.wrong ? Theme.red : movie.picked >= 0 && !seat.filled
                                 ? Theme.orange : Theme.panelEdge
                }
                Box {
                    y: parent.width + 10
                    width: parent.width; height: 50
                    radius: 12
                    color: seat.filled ? Theme.green : seat.wrong ? Theme.red : "#fffdf6"
                    borderColor: seat.filled ? Qt.darker(Theme.green, 1.2) : "#c9b79c"
                    borderWidth: 3
                    KidText {
                        anchors.centerIn: parent
                        width: parent.width - 10
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 16
                        text: seat.filled ? seat.entry.Word : "?"
                        color: seat.filled || seat.wrong ? "white" : "#c9b79c"
                        font.pixelSize: 28
                    }
                }
            }
        }
    }

    // The word cards still to seat.
    Row {
        id: cards
        anchors.horizontalCenter: parent.horizontalCenter
        y: 360
        spacing: 14
        Repeater {
            model: movie.cardOrder
            Pressable {
                id: card
                required property var modelData
                required property int index
                readonly property var entry: movie.words[modelData] || { Word: "" }
                readonly property bool used: movie.seated.indexOf(modelData) >= 0
                readonly property bool isPicked: movie.picked === modelData
                objectName: "word" + index
                width: seats.seatWidth
                height: 66
                text: entry.Word
                enabled: !used
                opacity: used ? 0.25 : 1
                onClicked: movie.pick(modelData)

                // Drawn above the press area, so it takes the pointer itself:
                // a drag takes the card along, a tap presses it.
                Item {
                    id: face
                    width: parent.width
                    height: parent.height
                    Box {
                        anchors.fill: parent
                        anchors.topMargin: card.isPicked && !drag.active ? -8 : 0
                        anchors.bottomMargin: card.isPicked && !drag.active ? 8 : 0
                        radius: 16
                        color: card.isPicked ? Theme.sun : "white"
                        borderColor: card.isPicked ? Theme.orange : Theme.blue
                        borderWidth: card.isPicked ? 5 : 3
                    }
                    KidText {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: card.isPicked && !drag.active ? -8 : 0
                        width: parent.width - 10
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 16
                        text: card.entry.Word
                        color: Theme.ink
                        font.pixelSize: 30
                    }
                    TapHandler {
                        enabled: !card.used
                        onTapped: card.click()
                    }
                    DragHandler {
                        id: drag
                        enabled: !card.used
                        cursorShape: Qt.PointingHandCursor
                        onActiveChanged: {
                            if (active) {
                                card.z = 1
                                movie.pick(card.modelData)
                                return
                            }
                            card.z = 0
                            var at = face.mapToItem(seats, face.width / 2, face.height / 2)
                            var seat = seats.childAt(at.x, at.y)
                            face.x = 0
                            face.y = 0
                            if (seat && seat.seatWord !== undefined)
                                movie.place(seat.seatWord)
                        }
                    }
                }
            }
        }
    }

    KidText {
        anchors.centerIn: parent
        visible: movie.rounds.length === 0
        text: "还没有可以玩的单词"
        font.pixelSize: Theme.name
    }
    GameReward {
        id: reward
        objectName: "reward"
        visible: false
        anchors.centerIn: parent
        readonly property bool last: movie.roundIndex + 1 >= movie.rounds.length
        stars: movie.misses === 0 ? 3 : movie.misses <= 2 ? 2 : 1
        praise: last ? "全部完成！" : "你真棒！"
        againLabel: last ? "再玩一次" : "下一关"
        onAgain: last ? movie.startGame() : movie.startRound(movie.roundIndex + 1)
    }

    onRoundsChanged: startRound(0)
    FrameAction {
        frame: 0
        // A round nothing has been done in yet is fresh already: starting it
        // again would only make every seat and card a second time.
        onTriggered: if (movie.seated.length > 0 || movie.misses > 0 || movie.picked >= 0) movie.startRound(movie.roundIndex)
    }
}
