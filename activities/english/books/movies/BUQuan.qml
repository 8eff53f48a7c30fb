import QtQuick
import LudoraNative 1.0
import Ludora

// Complete the word: the word with its gap, the Chinese meaning and the
// picture, four letter cards, and the book picker. The movie judges the card
// against str_key; on the right letter it fills the gap, speaks the word and
// raises "btnright" (the window brings the next word). The picker raises
// "cmblist" with the index of the book wanted.
Movie {
    id: movie

    property string str_read: ""
    property string str_word: ""
    property string str_cur: ""
    property string stra: ""
    property string strb: ""
    property string strc: ""
    property string strd: ""
    property string str_key: ""
    property string allword: ""
    property string showchinese: ""
    property string str_chinese: ""
    property string str_english: ""
    property string str_pic: ""
    property string str_books: ""
    property string str_book: "0"

    property bool judged: false
    property var wrongPicks: []
    readonly property var letters: [stra, strb, strc, strd]
    readonly property int keyIndex: "abcd".indexOf(str_key.trim().toLowerCase())
    readonly property bool hasWord: keyIndex >= 0 && allword !== ""
    readonly property var books: str_books === "" ? [] : str_books.split("|")
    readonly property int bookIndex: Math.max(0, parseInt(str_book) || 0)
    readonly property string bookTitle: books.length > bookIndex ? books[bookIndex].replace(/ +/g, " ") : ""

    // The file name of a spoken word from its address (the folder is fixed).
    function speak(address) {
        var name = address.replace(/\\/g, "/").split("/").pop().replace(/\.mp3$/i, "")
        if (name !== "")
            Native.playSpeech("word", name)
    }

    function reset() {
        judged = false
        wrongPicks = []
        pop.restart()
        speak(str_english)
    }

    function choose(i) {
        if (judged || !hasWord || wrongPicks.indexOf(i) >= 0)
            return
        if (i === keyIndex) {
            judged = true
            burst.start()
            speak(str_english)
            movie.command("btnright", "")
        } else {
            wrongPicks = wrongPicks.concat([i])
            Native.playSound("wrong")
            shake.restart()
        }
    }

    function pickBook(step) {
        if (books.length === 0)
            return
        var next = (bookIndex + step + books.length) % books.length
        movie.command("cmblist", String(next))
    }

    // Typing a letter chooses the card that shows it, as a click would.
    Keys.onPressed: function(event) {
        if (!movie.hasWord || movie.judged || event.text.length !== 1)
            return
        var i = movie.letters.indexOf(event.text)
        if (i < 0 && event.text >= "1" && event.text <= "4")
            i = Number(event.text) - 1
        if (i < 0)
            return
        event.accepted = true
        movie.choose(i)
    }

    SkyBackground {}
    Heading {
        x: 28; y: 14
        text: "补全单词"
        emoji: "1f9e9"
        color: Theme.green
        maxWidth: 210
    }

    ArrowButton {
        objectName: "cmblistPrior"
        x: 262; y: 14
        width: 54; height: 54
        direction: "left"
        text: "上一本单词书"
        onClicked: movie.pickBook(-1)
    }
    Panel {
        objectName: "cmblist"
        x: 324; y: 14
        width: 240; height: 54
        Accessible.role: Accessible.StaticText
        Accessible.name: "单词书 " + movie.bookTitle
        Row {
            anchors.centerIn: parent
            spacing: 8
            Emoji { code: "1f4da"; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
            KidText {
                text: movie.bookTitle
                color: Theme.red
                font.pixelSize: 26
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    ArrowButton {
        objectName: "cmblistNext"
        x: 572; y: 14
        width: 54; height: 54
        direction: "right"
        text: "下一本单词书"
        onClicked: movie.pickBook(1)
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    Panel {
        id: wordPanel
        x: 24; y: 82
        width: 720; height: 224
        PictureFrame {
            id: picture
            objectName: "picture"
            x: 16; y: 16
            width: 192; height: 192
            path: movie.str_pic
            emptyEmoji: "1f524"
            shadow: false
        }
        KidText {
            id: word
            objectName: "word"
            x: 228; y: 10
            width: parent.width - x - 20
            height: 110
            text: movie.judged ? movie.allword : movie.str_word
            color: movie.judged ? Theme.green : Theme.ink
            font.pixelSize: 84
            font.letterSpacing: 4
            fontSizeMode: Text.Fit
            minimumPixelSize: 28
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text.replace("__", " 空 ")
            transformOrigin: Item.Center
            NumberAnimation on scale { id: pop; from: 0.8; to: 1.0; duration: 280; easing.type: Easing.OutBack }
            SequentialAnimation on x {
                id: shake
                running: false
                NumberAnimation { to: 240; duration: 50 }
                NumberAnimation { to: 216; duration: 80 }
                NumberAnimation { to: 228; duration: 50 }
            }
        }
        KidText {
            objectName: "empty"
            visible: !movie.hasWord
            x: 228; y: 10
            width: parent.width - x - 20
            height: 140
            text: "这本书里还没有单词，\n点箭头换一本试试吧！"
            font.pixelSize: 34
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.small
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.purple
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        KidText {
            objectName: "meaning"
            x: 228; y: 118
            width: parent.width - x - 20
            height: 40
            text: movie.showchinese
            font.pixelSize: 34
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.small
            horizontalAlignment: Text.AlignHCenter
            color: Theme.purple
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Row {
            x: 228 + (parent.width - 228 - 20 - width) / 2; y: 164
            spacing: 12
            CommandButton {
                objectName: "speakEnglish"
                width: 150; height: 48
                text: "听英文"
                emoji: "1f50a"
                color: Theme.orange
                enabled: movie.str_english !== ""
                onClicked: movie.speak(movie.str_english)
            }
            CommandButton {
                objectName: "speakChinese"
                width: 150; height: 48
                text: "听中文"
                emoji: "1f50a"
                color: Theme.blue
                enabled: movie.str_chinese !== ""
                onClicked: movie.speak(movie.str_chinese)
            }
            Counter {
                objectName: "progress"
                visible: movie.str_cur !== ""
                width: 120; height: 48
                title: "进度"
                emoji: "1f4dd"
                value: movie.str_cur
                accent: Theme.green
            }
        }
    }

    Row {
        x: (768 - width) / 2; y: 326
        spacing: 24
        Repeater {
            model: 4
            Pressable {
                id: card
                readonly property string letter: movie.letters[model.index]
                readonly property string mark: movie.judged && model.index === movie.keyIndex ? "right"
                      : movie.wrongPicks.indexOf(model.index) >= 0 ? "wrong" : ""
                objectName: "str" + "abcd"[model.index]
                text: letter === " " ? "空格" : letter === "-" ? "短横线" : letter
                width: 156; height: 120
                ringRadius: 24
                enabled: movie.hasWord
                opacity: enabled ? 1 : 0.4
                Accessible.description: mark === "right" ? "对" : mark === "wrong" ? "错" : ""
                onClicked: movie.choose(model.index)

                Box {
                    anchors.fill: parent
                    y: card.pressed ? 3 : 0
                    radius: 24
                    color: card.mark === "right" ? "#d8f7e8" : card.mark === "wrong" ? "#ffe0e6"
                           : card.hovered ? "#fff1d6" : "white"
                    borderColor: card.mark === "right" ? Theme.green : card.mark === "wrong" ? Theme.red
                                 : Theme.colorAt(model.index)
                    borderWidth: card.mark === "right" ? 7 : 5
                }
                KidText {
                    anchors.centerIn: parent
                    text: card.letter === " " ? "␣" : card.letter
                    font.pixelSize: 76
                    color: card.mark === "wrong" ? "#b0b8c0" : Theme.ink
                }
                Emoji {
                    visible: card.mark !== ""
                    code: card.mark === "right" ? "2705" : "274c"
                    width: 34; height: 34
                    x: parent.width - 42; y: 8
                }
            }
        }
    }

    KidText {
        y: 456
        anchors.horizontalCenter: parent.horizontalCenter
        visible: movie.hasWord
        text: "选出空格里少了的字母"
        font.pixelSize: Theme.small
        color: "#5a6470"
    }

    Celebration { id: burst; anchors.fill: parent }

    FrameAction { frame: 1; onTriggered: movie.reset() }
}
