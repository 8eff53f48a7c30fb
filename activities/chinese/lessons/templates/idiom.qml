import QtQuick
import LudoraNative 1.0
import Ludora

// One idiom: the idiom with its pinyin, a picture, and the story behind it in
// three sentences. On start the idiom is read, then what it means and the
// example (shown beside the lesson by the window's board), then the story,
// the sentence being read lit. The idiom reads everything again; a sentence
// reads itself.
Movie {
    id: idiom

    readonly property string title: {{ChineseName}}
    readonly property string pinyin: {{PingYin}}
    readonly property var narration: [{{ChineseName}}, {{jieshi}}, {{liju}}, {{@s1}}, {{@s2}}, {{@s3}}]
    readonly property int storyStart: 3
    // Index into narration of what is being read; narration.length: done.
    property int reading: narration.length

    function say(text) {
        if (text !== "")
            Native.playSound("cy/" + text)
    }
    // A little more than the voice takes for a text, so the next part never
    // cuts it off (the reading time of the idiom list is the sum of these).
    function pauseFor(text) {
        return 900 + 360 * Array.from(text).length
    }
    function readFrom(from) {
        reading = from
        step()
    }
    function step() {
        if (reading >= narration.length) {
            voice.stop()
            return
        }
        var text = narration[reading]
        say(text)
        voice.interval = pauseFor(text)
        voice.restart()
    }

    Timer {
        id: voice
        repeat: false
        onTriggered: {
            idiom.reading += 1
            idiom.step()
        }
    }

    Box {
        anchors.fill: parent
        radius: 24
        color: Theme.paper
        borderColor: Theme.panelEdge
        borderWidth: 4
    }

    Pressable {
        id: head
        objectName: "idiom"
        text: idiom.title
        x: 18; y: 14; width: 732; height: 128
        onClicked: idiom.readFrom(0)
        Box {
            anchors.fill: parent
            radius: 22
            color: idiom.reading === 0 ? Qt.lighter(Theme.sun, 1.15) : "#e9f7f5"
            borderColor: idiom.reading === 0 ? Theme.orange : "#2a9d8f"
            borderWidth: idiom.reading === 0 ? 5 : 3
        }
        PinyinText {
            anchors.centerIn: parent
            hanzi: idiom.title
            pinyin: idiom.pinyin
            hanziSize: 66
            pinyinSize: 26
            color: "#1d6f66"
            maxWidth: 700
        }
    }

    PictureFrame {
        x: 18; y: 158; width: 250; height: 250
        path: Native.programFolder + "Data/picture/cy/" + idiom.title + ".png"
        emptyEmoji: "1f4ac"
    }
    KidText {
        x: 18; y: 418; width: 250
        horizontalAlignment: Text.AlignHCenter
        text: idiom.reading === 1 ? "听：成语的意思"
            : idiom.reading === 2 ? "听：怎么用" : "点一点，再听一遍"
        color: Theme.purple
        font.pixelSize: Theme.body
    }

    Column {
        x: 284; y: 158
        spacing: 10
        Repeater {
            model: idiom.narration.slice(idiom.storyStart)
            SpeakButton {
                required property int index
                required property string modelData
                objectName: "story" + (index + 1)
                label: modelData
                width: 466; height: 98
                color: "white"
                showLabel: false
                lit: idiom.reading === idiom.storyStart + index
                onActivated: {
                    voice.stop()
                    idiom.reading = idiom.storyStart + index
                    idiom.say(modelData)
                    voice.interval = idiom.pauseFor(modelData)
                    voice.restart()
                }
                Rectangle {
                    x: 10; y: 10
                    width: 36; height: 36
                    radius: 18
                    color: Theme.colorAt(index + 1)
                    KidText {
                        anchors.centerIn: parent
                        text: String(index + 1)
                        color: "white"
                        font.pixelSize: Theme.body
                    }
                }
                KidText {
                    x: 56; y: 6
                    width: parent.width - 66; height: parent.height - 12
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WrapAnywhere
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Theme.small
                    text: modelData
                    font.pixelSize: 24
                    lineHeight: 1.05
                }
            }
        }
    }

    FrameAction {
        frame: 0
        onTriggered: idiom.readFrom(0)
    }
}
