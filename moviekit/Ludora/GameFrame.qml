import QtQuick

// The frame a little game lies in: the paper, the words at the top (an
// instruction or a title; pressed, the movie reads them again) and the board
// on the left where the game is played. Declared first, so that its button
// comes first in the Tab order.
Item {
    id: frame
    property string words: ""
    property string wordsName: "question"
    property color wordsColor: Theme.blue
    property int wordsSize: 24
    property real wordsWidth: 560
    property color boardColor: "white"
    property bool boardShown: true
    signal wordsPressed()

    anchors.fill: parent

    Box {
        anchors.fill: parent
        radius: 24
        color: Theme.paper
        borderColor: Theme.panelEdge
        borderWidth: 4
    }
    CommandButton {
        objectName: frame.wordsName
        x: 18; y: 12; width: frame.wordsWidth; height: 60
        text: frame.words
        emoji: "1f50a"
        fontSize: frame.wordsSize
        color: frame.wordsColor
        onClicked: frame.wordsPressed()
    }
    Box {
        visible: frame.boardShown
        x: 14; y: 80; width: 396; height: 386
        radius: 22
        color: frame.boardColor
        borderColor: Theme.panelEdge
        borderWidth: 3
    }
}
