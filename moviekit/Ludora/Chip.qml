import QtQuick

// A small rounded label with an emoji in front: a fact about the child on the
// home screen (age, hobby). Hidden while it has no text; never wider than
// `maxWidth`, eliding its text to fit.
Box {
    id: chip
    property string emoji: ""
    property string text: ""
    property real maxWidth: 200
    // The emoji is rasterised off the UI thread (see Emoji).
    property bool background: false

    visible: text !== ""
    height: 26
    width: Math.min(words.implicitWidth + 36, maxWidth)
    radius: 13
    color: "#fff1d6"

    Emoji {
        code: chip.emoji
        background: chip.background
        x: 6; y: 4
        width: 18; height: 18
    }
    KidText {
        id: words
        x: 28
        width: parent.width - 34
        anchors.verticalCenter: parent.verticalCenter
        text: chip.text
        font.pixelSize: Theme.small
        elide: Text.ElideRight
    }
}
