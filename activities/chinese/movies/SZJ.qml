import QtQuick
import LudoraNative 1.0
import Ludora

// The Three Character Classic as a book: a page of the classic with pinyin
// over every character, read aloud, then what it means told to a child. The
// arrows turn the pages; the movie reads the pages from the list 三字经.
Movie {
    id: book

    readonly property var pages: Native.readEntries(
        Native.programFolder + "Data/XML/三字经.xml",
        ["ChineseName", "text", "textpy", "explain"], ["text", "textpy", "explain"])
    property int page: 0
    readonly property var current: pages.length > 0 ? pages[Math.min(page, pages.length - 1)] : null
    readonly property var lines: current ? current.text.split("\r\n") : []
    readonly property var pinyinLines: current ? current.textpy.split("\r\n") : []
    // "page", "explain" or "" (quiet).
    property string reading: ""

    // A Chinese character (the engine's expressions know no Unicode scripts).
    function isHan(ch) {
        var c = ch.codePointAt(0)
        return (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0x20000 && c <= 0x3134f)
    }
    function cells(line, pinyin) {
        var syllables = pinyin.replace(/[，。！？、；：,.!?;:]/g, " ").trim().split(/\s+/)
        var out = []
        var k = 0
        for (const ch of Array.from(line)) {
            var han = isHan(ch)
            out.push({ ch: ch, py: han && k < syllables.length ? syllables[k++] : "" })
        }
        return out
    }
    function hanCount(text) {
        return Array.from(text).filter(c => isHan(c)).length
    }
    // A little more than the voice takes for the page (read slowly) and for
    // the explanation, so neither is cut off.
    function pageTime() {
        return current ? 1200 + 650 * hanCount(current.text) : 0
    }
    function explainTime() {
        return current ? 800 + 400 * Array.from(current.explain).length : 0
    }
    function read(what, thenExplain) {
        if (!current)
            return
        reading = what
        if (what === "page")
            Native.playSound("szj/" + current.ChineseName)
        else
            Native.playSound("szj/explain/" + current.explain)
        voice.thenExplain = thenExplain
        voice.interval = what === "page" ? pageTime() : explainTime()
        voice.restart()
    }
    function turn(to) {
        if (to < 0 || to >= pages.length || to === page)
            return
        page = to
        read("page", true)
    }

    Timer {
        id: voice
        property bool thenExplain: false
        repeat: false
        onTriggered: {
            if (thenExplain)
                book.read("explain", false)
            else
                book.reading = ""
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#fdf0d5" }
            GradientStop { position: 1; color: "#f6d7a7" }
        }
    }

    Heading {
        x: 28; y: 8
        text: "三字经"
        emoji: "1f4d5"
        color: "#b23a48"
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    // The page of the classic.
    Panel {
        id: sheet
        x: 20; y: 86
        width: 452; height: 308
        color: "#fffdf6"
        borderColor: "#b23a48"
        Column {
            anchors.centerIn: parent
            spacing: 10
            scale: Math.min(1, (sheet.width - 24) / Math.max(1, width), (sheet.height - 24) / Math.max(1, height))
            Repeater {
                model: book.lines.length
                Row {
                    required property int index
                    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                    Accessible.role: Accessible.StaticText
                    Accessible.name: book.lines[index]
                    Repeater {
                        model: book.cells(book.lines[index], book.pinyinLines[index] || "")
                        Column {
                            required property var modelData
                            width: Math.max(py.implicitWidth, ch.implicitWidth) + 6
                            KidText {
                                id: py
                                anchors.horizontalCenter: parent.horizontalCenter
                                // A blank over punctuation keeps it on the line.
                                text: modelData.py !== "" ? modelData.py : " "
                                color: Theme.blue
                                font.pixelSize: 18
                                font.bold: false
                            }
                            KidText {
                                id: ch
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: modelData.ch
                                color: book.reading === "page" ? "#b23a48" : Theme.ink
                                font.pixelSize: 40
                            }
                        }
                    }
                }
            }
        }
        KidText {
            visible: book.pages.length === 0
            anchors.centerIn: parent
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "书页还没有准备好。"
            font.pixelSize: Theme.name
        }
    }

    // What the page means, for a child.
    Panel {
        id: note
        x: 488; y: 92
        width: 260; height: 302
        borderColor: book.reading === "explain" ? Theme.orange : Theme.panelEdge
        Row {
            x: 14; y: 12
            spacing: 8
            Emoji { width: 28; height: 28; code: "1f4a1" }
            KidText { text: "讲一讲"; color: Theme.orange; font.pixelSize: Theme.label }
        }
        KidText {
            x: 14; y: 52
            width: note.width - 28; height: note.height - 64
            wrapMode: Text.WrapAnywhere
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.small
            font.pixelSize: 22
            lineHeight: 1.1
            text: book.current ? book.current.explain : ""
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    ArrowButton {
        objectName: "prevPage"
        text: "上一页"
        direction: "left"
        x: 20; y: 404
        width: 66; height: 66
        enabled: book.page > 0
        opacity: enabled ? 1 : 0.4
        onClicked: book.turn(book.page - 1)
    }
    Counter {
        x: 98; y: 414
        label: "页"
        title: "第几页"
        value: book.pages.length > 0 ? (book.page + 1) + " / " + book.pages.length : "0"
        emoji: "1f4d6"
    }
    ArrowButton {
        objectName: "nextPage"
        text: "下一页"
        direction: "right"
        x: 406; y: 404
        width: 66; height: 66
        enabled: book.page + 1 < book.pages.length
        opacity: enabled ? 1 : 0.4
        onClicked: book.turn(book.page + 1)
    }
    SpeakButton {
        objectName: "readPage"
        label: "读一读"
        x: 488; y: 406
        width: 124; height: 62
        fontSize: Theme.label
        color: "#e9c46a"
        lit: book.reading === "page"
        onActivated: book.read("page", false)
    }
    SpeakButton {
        objectName: "readExplain"
        label: "讲一讲"
        x: 624; y: 406
        width: 124; height: 62
        fontSize: Theme.label
        color: "#f4a261"
        lit: book.reading === "explain"
        onActivated: book.read("explain", false)
    }

    FrameAction {
        frame: 0
        onTriggered: book.read("page", true)
    }
}
