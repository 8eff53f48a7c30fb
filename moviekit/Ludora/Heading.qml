import QtQuick

// A screen's title on a coloured banner, with an optional emoji before it.
Item {
    id: heading
    property string text: ""
    property string emoji: ""
    property color color: Theme.orange
    property int fontSize: Theme.title
    property real maxWidth: 460

    width: Math.min(maxWidth, row.implicitWidth + 48)
    height: 52
    Accessible.role: Accessible.Heading
    Accessible.name: text

    Box {
        x: 0; y: 5
        width: parent.width; height: parent.height
        radius: 18
        color: Qt.darker(heading.color, 1.6)
        opacity: 0.5
    }
    Box {
        anchors.fill: parent
        radius: 18
        color: heading.color
        borderColor: "white"
        borderWidth: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(heading.color, 1.15) }
            GradientStop { position: 1.0; color: heading.color }
        }
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Emoji {
            visible: heading.emoji !== ""
            code: heading.emoji
            width: heading.fontSize * 1.2
            height: width
            anchors.verticalCenter: parent.verticalCenter
        }
        KidText {
            id: title
            width: Math.min(implicitWidth, heading.maxWidth - 48 - (heading.emoji !== "" ? heading.fontSize * 1.2 + 8 : 0))
            anchors.verticalCenter: parent.verticalCenter
            text: heading.text
            color: "white"
            font.pixelSize: heading.fontSize
            elide: Text.ElideRight
            style: Text.Raised
            styleColor: Qt.darker(heading.color, 1.8)
        }
    }
}
