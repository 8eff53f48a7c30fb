import QtQuick

// The way out of the whole program. Leaving is meant to be a decision, not a
// stray click: the button only asks, on a card over the whole screen, and the
// card's "离开" raises `command`. The card's buttons sit in the middle, away
// from every screen's way back, and "接着玩" takes the focus, so a double click
// or a pressed Enter stays in the program. Never put it where the CloseButton
// of the other screens is.
RoundButton {
    id: exit
    property string question: "要离开了吗？"
    readonly property alias asking: confirm.visible

    color: Theme.exit
    text: "退出"
    emoji: "1f44b"
    objectName: command + "Ask"

    function click() {
        if (!enabled)
            return
        clicked()
        confirm.open()
    }

    Component.onCompleted: {
        var m = movieRoot()
        if (m)
            confirm.parent = m
    }

    FocusScope {
        id: confirm
        objectName: exit.command + "Confirm"
        visible: false
        x: 0; y: 0
        width: 768; height: 480
        z: 2000

        function open() {
            // Made at the first question: the home screen is on the way to the
            // program's first frame and seldom asks.
            question.active = true
            visible = true
            question.item.stay.forceActiveFocus(Qt.OtherFocusReason)
        }
        function close() {
            visible = false
            exit.forceActiveFocus(Qt.OtherFocusReason)
        }
        // The card is the whole screen while it is up: focus that leaves it
        // (Tab past the last button) closes it, like "接着玩".
        onActiveFocusChanged: if (visible && !activeFocus) visible = false
        Keys.onEscapePressed: close()

        Loader {
            id: question
            anchors.fill: parent
            active: false
            sourceComponent: Item {
                property alias stay: stay

                Rectangle {
                    anchors.fill: parent
                    color: "#99000000"
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.AllButtons
                        hoverEnabled: true
                    }
                }
                Panel {
                    id: card
                    x: (768 - width) / 2
                    y: 120
                    width: 440
                    height: 250
                    radius: 30
                    Accessible.role: Accessible.Dialog
                    Accessible.name: exit.question

                    Emoji { code: "1f44b"; x: 30; y: 28; width: 64; height: 64 }
                    KidText {
                        x: 108; y: 34
                        width: card.width - x - 24
                        text: exit.question
                        font.pixelSize: Theme.title + 4
                        color: Theme.ink
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    CommandButton {
                        id: stay
                        objectName: "stay"
                        x: 34; y: 140
                        width: 190; height: 70
                        text: "接着玩"
                        emoji: "1f603"
                        color: Theme.green
                        fontSize: Theme.label
                        onClicked: confirm.close()
                    }
                    CommandButton {
                        x: card.width - 34 - width; y: 140
                        width: 150; height: 70
                        command: exit.command
                        text: "离开"
                        color: Theme.exit
                        fontSize: Theme.label
                    }
                }
            }
        }
    }
}
