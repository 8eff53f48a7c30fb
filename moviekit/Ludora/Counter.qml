import QtQuick

// A labelled number, e.g. "答对 3", with an optional emoji in front.
Item {
    id: counter
    property string label: ""
    property string value: "0"
    property string emoji: ""
    // What the number counts, for assistive tools (the label when it shows one).
    property string title: label
    property color accent: Theme.blue
    property color color: "white"

    width: 110
    height: 40
    Accessible.role: Accessible.StaticText
    Accessible.name: (title !== "" ? title + " " : "") + value

    Box {
        anchors.fill: parent
        radius: height / 2
        color: counter.color
        borderColor: counter.accent
        borderWidth: 3
    }
    Row {
        anchors.centerIn: parent
        spacing: 5
        Emoji {
            visible: counter.emoji !== ""
            code: counter.emoji
            width: counter.height * 0.5
            height: width
            anchors.verticalCenter: parent.verticalCenter
        }
        KidText {
            visible: counter.label !== ""
            text: counter.label
            font.pixelSize: Math.max(Theme.small, counter.height * 0.42)
            color: counter.accent
            anchors.verticalCenter: parent.verticalCenter
        }
        KidText {
            text: counter.value
            font.pixelSize: counter.height * 0.55
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
