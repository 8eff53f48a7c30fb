import QtQuick
import LudoraNative 1.0

// One illustrated story: the title, then page after page of pictures and a
// few lines of text, each page read aloud (Data/Sound/movie/story/<text>.mp3)
// and turned on its own once read. The arrows turn pages by hand; a page's
// text reads itself again when pressed; at the end the stars come and the
// story can start again. The words round the story follow `language`.
Movie {
    id: story

    property string title: ""
    // { pictures: "<Twemoji codes>", text: "..." }; pages without text are left out.
    property var pageList: []
    // "zh" or "en": the words of the book itself and the pace of the voice.
    property string language: "zh"
    readonly property var pages: pageList.filter(function (p) { return p.text.trim() !== "" })
    readonly property int count: pages.length
    // -1: the title is read; 0..count-1: a page; count: the end.
    property int page: -1
    property bool reading: false
    readonly property var shown: pages[Math.max(0, Math.min(page, count - 1))] || { pictures: "", text: "" }

    function say(text) {
        if (text !== "")
            Native.playSound("story/" + text)
    }
    readonly property bool english: language === "en"
    readonly property var words: english
        ? { listen: "Story time!\n", end: "The End!", again: "The End!\nTap here to hear it again",
            before: "The story is about to begin", after: "What a lovely story!",
            prior: "Back", next: "Next" }
        : { listen: "听故事\n", end: "讲完啦！", again: "讲完啦！\n点这里再听一遍",
            before: "故事马上开始", after: "真好听！", prior: "上一页", next: "下一页" }
    function pageLine(n, total) {
        return english ? "Page " + n + " of " + total : "第 " + n + " 页，共 " + total + " 页"
    }
    // Roughly how long the voice takes for a text: a Chinese character is a
    // syllable, an English letter a small part of one.
    function pauseFor(text) {
        return english ? 600 + 75 * text.length : 700 + 330 * Array.from(text).length
    }
    function readPage(to) {
        page = Math.max(-1, Math.min(to, count))
        if (page === count) {
            reading = false
            turner.stop()
            stars.start()
            return
        }
        var text = page < 0 ? title : pages[page].text
        reading = true
        say(text)
        turner.interval = pauseFor(text) + (page < 0 ? 300 : 1200)
        turner.restart()
        popIn.restart()
    }

    Timer {
        id: turner
        repeat: false
        onTriggered: story.readPage(story.page + 1)
    }

    Box {
        anchors.fill: parent
        radius: 24
        color: Theme.paper
        borderColor: Theme.panelEdge
        borderWidth: 4
    }

    SpeakButton {
        objectName: "storyTitle"
        x: 18; y: 12; width: 560; height: 62
        label: story.title
        fontSize: 34
        color: Theme.purple
        lit: story.page === -1 && story.reading
        onActivated: story.readPage(-1)
    }
    Row {
        x: 592; y: 30
        spacing: 8
        Repeater {
            model: story.count
            Rectangle {
                required property int index
                width: 22; height: 22; radius: 11
                color: index <= story.page ? Theme.colorAt(index) : "#e8e0d0"
                border.color: "white"; border.width: 2
            }
        }
    }

    // The scene: the page's pictures on a soft card of the page's colour.
    Box {
        id: scene
        x: 18; y: 86; width: 372; height: 306
        radius: 22
        color: Qt.lighter(Theme.colorAt(Math.max(0, story.page)), 1.75)
        borderColor: Theme.colorAt(Math.max(0, story.page))
        borderWidth: 4
        Row {
            id: pictures
            anchors.centerIn: parent
            spacing: 8
            readonly property var codes: story.page < 0 ? [] : story.shown.pictures.split(" ").filter(function (c) { return c !== "" })
            readonly property real size: codes.length > 2 ? 110 : codes.length > 1 ? 160 : 220
            Repeater {
                model: pictures.codes
                Emoji {
                    required property string modelData
                    code: modelData
                    width: pictures.size; height: pictures.size
                }
            }
        }
        PictureFrame {
            visible: story.page < 0
            anchors.centerIn: parent
            width: 250; height: 250
            path: Native.programFolder + "Data/picture/story/" + story.title + ".png"
            emptyEmoji: "1f4d6"
        }
        NumberAnimation {
            id: popIn
            target: pictures; property: "scale"
            from: 0.6; to: 1; duration: 350; easing.type: Easing.OutBack
        }
    }

    SpeakButton {
        objectName: "pageText"
        x: 404; y: 86; width: 346; height: 306
        label: story.page < 0 ? story.title : story.page >= story.count ? story.words.end : story.shown.text
        color: "white"
        showLabel: false
        lit: story.reading && story.page >= 0
        onActivated: story.readPage(story.page >= story.count ? -1 : story.page)
        KidText {
            x: 18; y: 14
            width: parent.width - 36; height: parent.height - 28
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: story.page < 0 || story.page >= story.count ? Text.AlignHCenter : Text.AlignLeft
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.body
            font.pixelSize: story.page < 0 || story.page >= story.count ? 40 : 30
            lineHeight: 1.25
            text: story.page < 0 ? story.words.listen + story.title
                : story.page >= story.count ? story.words.again
                : story.shown.text
        }
    }

    ArrowButton {
        objectName: "pagePrior"
        text: story.words.prior
        direction: "left"
        x: 18; y: 404; width: 64; height: 64
        enabled: story.page > 0
        onClicked: story.readPage(story.page - 1)
    }
    KidText {
        x: 96; y: 404; width: 576; height: 64
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.label
        color: Theme.purple
        text: story.page < 0 ? story.words.before : story.page >= story.count ? story.words.after
            : story.pageLine(story.page + 1, story.count)
    }
    ArrowButton {
        objectName: "pageNext"
        text: story.words.next
        direction: "right"
        x: 768 - 18 - 64; y: 404; width: 64; height: 64
        enabled: story.page < story.count
        onClicked: story.readPage(story.page + 1)
    }

    Celebration {
        id: stars
        anchors.centerIn: scene
        width: 10; height: 10
    }

    FrameAction {
        frame: 0
        onTriggered: story.readPage(-1)
    }
}
