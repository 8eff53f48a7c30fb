import QtQuick

// A Chinese word with its pinyin written above it, one syllable over each
// character ("dà xiàng" over 大象). When the syllables do not match the
// characters one to one, the pinyin stands above the whole word. The word
// shrinks to `maxWidth` rather than run off its place.
Item {
    id: word
    property string hanzi: ""
    property string pinyin: ""
    property int hanziSize: 64
    property int pinyinSize: 24
    property color color: Theme.ink
    property color pinyinColor: Theme.blue
    property real maxWidth: 400

    readonly property var characters: Array.from(hanzi.trim())
    readonly property var syllables: {
        var s = pinyin.trim()
        return s === "" ? [] : s.split(/\s+/)
    }
    readonly property bool paired: characters.length > 0 && syllables.length === characters.length
    readonly property real fit: Math.min(1, maxWidth / Math.max(1, content.implicitWidth))

    implicitWidth: content.implicitWidth * fit
    implicitHeight: content.implicitHeight * fit
    width: implicitWidth
    height: implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: hanzi

    Item {
        id: content
        implicitWidth: word.paired ? pairs.implicitWidth : Math.max(line.implicitWidth, whole.implicitWidth)
        implicitHeight: word.paired ? pairs.implicitHeight : line.implicitHeight + whole.implicitHeight
        width: implicitWidth
        height: implicitHeight
        scale: word.fit
        transformOrigin: Item.TopLeft

        Row {
            id: pairs
            visible: word.paired
            spacing: word.hanziSize * 0.08
            Repeater {
                model: word.paired ? word.characters.length : 0
                Column {
                    KidText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: word.syllables[index]
                        font.pixelSize: word.pinyinSize
                        font.bold: false
                        color: word.pinyinColor
                    }
                    KidText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: word.characters[index]
                        font.pixelSize: word.hanziSize
                        color: word.color
                    }
                }
            }
        }
        KidText {
            id: line
            visible: !word.paired
            anchors.horizontalCenter: parent.horizontalCenter
            text: word.pinyin.trim()
            font.pixelSize: word.pinyinSize
            font.bold: false
            color: word.pinyinColor
        }
        KidText {
            id: whole
            visible: !word.paired
            anchors.horizontalCenter: parent.horizontalCenter
            y: line.implicitHeight
            text: word.hanzi.trim()
            font.pixelSize: word.hanziSize
            color: word.color
        }
    }
}
