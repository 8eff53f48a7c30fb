import QtQuick
import Ludora

// Picture riddles: the riddle on a card with its listen button, the big
// picture of its kind beside it, and four pictures to choose from. A wrong
// picture shakes and may be tried again; the right one is marked and the
// window brings the next riddle.
Movie {
    id: movie

    // The window's "Topic" (a name a property cannot have): the riddle.
    property string topic: ""
    property string strkey: ""
    property string strbig: ""
    property string stra: ""
    property string strb: ""
    property string strc: ""
    property string strd: ""

    readonly property var slots: [stra, strb, strc, strd]
    readonly property int keyIndex: "ABCD".indexOf(strkey.trim().toUpperCase().charAt(0))
    property bool solved: false
    property var marks: ["", "", "", ""]

    // A new riddle arrives with its sentence: fresh cards.
    onVariableChanged: function(name, value) {
        if (name === "Topic") {
            movie.topic = value
            movie.solved = false
            movie.marks = ["", "", "", ""]
        }
    }

    function choose(i) {
        if (solved || keyIndex < 0 || slots[i].trim() === "")
            return
        var m = marks.slice()
        if (i === keyIndex) {
            solved = true
            m[i] = "right"
            marks = m
            burst.start()
            movie.command("btnright", "")
        } else {
            m[i] = "wrong"
            marks = m
            cards.itemAt(i).shake()
            movie.command("btn_wrong", "")
        }
    }

    Keys.onDigit1Pressed: choose(0)
    Keys.onDigit2Pressed: choose(1)
    Keys.onDigit3Pressed: choose(2)
    Keys.onDigit4Pressed: choose(3)

    SkyBackground {}

    Heading {
        x: 28; y: 14
        text: "猜一猜"
        emoji: "1f914"
        color: Theme.pink
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    PictureFrame {
        id: big
        visible: movie.strbig.trim() !== ""
        x: 40; y: 84; width: 150; height: 150
        path: movie.strbig
        radius: 22
    }
    Panel {
        x: big.visible ? 206 : 40; y: 84
        width: 728 - x; height: 150
        KidText {
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 96
            anchors.topMargin: 10
            anchors.bottomMargin: 10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.body
            font.pixelSize: 30
            lineHeight: 1.1
            text: movie.topic
            color: Theme.ink
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        RoundButton {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            command: "btnspeek"
            text: "听一听"
            emoji: "1f50a"
            color: Theme.green
        }
    }

    Repeater {
        id: cards
        model: 4
        ChoiceCard {
            id: card
            index: model.index
            x: 40 + model.index * 176; y: 258
            width: 160; height: 160
            radius: 22
            label: "第" + ["一", "二", "三", "四"][model.index] + "张"
            path: movie.slots[model.index]
            enabled: movie.slots[model.index].trim() !== "" && !movie.solved
            mark: movie.marks[model.index]
            onChosen: function(i) { movie.choose(i) }

            function shake() { wobble.restart() }
            SequentialAnimation {
                id: wobble
                NumberAnimation { target: card; property: "rotation"; to: -6; duration: 60 }
                NumberAnimation { target: card; property: "rotation"; to: 6; duration: 90 }
                NumberAnimation { target: card; property: "rotation"; to: 0; duration: 60 }
            }
        }
    }

    CommandButton {
        x: 592; y: 420; width: 136; height: 52
        command: "btntype"
        text: "重新开始"
        emoji: "1f504"
        color: Theme.blue
        fontSize: 20
    }

    Celebration { id: burst }
}
