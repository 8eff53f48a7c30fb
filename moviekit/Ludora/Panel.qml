import QtQuick

// A rounded card that holds a screen's content, with a soft shadow.
Item {
    id: panel
    property color color: Theme.panel
    property color borderColor: Theme.panelEdge
    property real borderWidth: 4
    property real radius: 22
    property bool shadow: true
    default property alias content: inner.data

    Box {
        visible: panel.shadow
        x: 0; y: 6
        width: parent.width; height: parent.height
        radius: panel.radius
        color: Theme.shadow
    }
    Box {
        anchors.fill: parent
        radius: panel.radius
        color: panel.color
        borderColor: panel.borderColor
        borderWidth: panel.borderWidth
    }
    Item {
        id: inner
        anchors.fill: parent
    }
}
