import QtQuick

// What every part a child can press shares: the command it raises, a press by
// mouse, by Enter or Space and by assistive tools, a place in the Tab order
// and the focus ring. Parts draw themselves on top of it; a custom clickable
// element of a movie is a Pressable with its own drawing inside.
Item {
    id: pressable
    property string command: ""
    property string args: ""
    property string text: ""
    // Drawn round the part while it has the keyboard focus.
    property real ringRadius: Math.min(width, height) * 0.25
    property alias ringItem: ring
    readonly property bool pressed: mouse.pressed
    readonly property bool hovered: mouse.containsMouse
    signal clicked()

    objectName: command
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: pressable.click()

    function movieRoot() {
        for (var p = pressable.parent; p; p = p.parent)
            if (p.isLudoraMovie)
                return p
        return null
    }

    function click() {
        if (!enabled)
            return
        clicked()
        var m = movieRoot()
        if (m && command !== "")
            m.command(command, args)
    }

    Keys.onPressed: function(event) {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return
        event.accepted = true
        if (!event.isAutoRepeat)
            pressable.click()
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onClicked: pressable.click()
    }
    FocusRing {
        id: ring
        radius: pressable.ringRadius
        visible: pressable.activeFocus
    }
}
