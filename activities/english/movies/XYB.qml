import QtQuick
import Ludora

// Phonetic symbols, the symbol view: the board around the group lesson (the
// window puts the lesson stage in the white frame), the 13 groups to pick
// from, paging, the reading view and the pair game.
Movie {
    id: movie

    property string str_biaoti: ""
    property string strtopic: ""
    property string iListIndex: "0"

    readonly property var topics: ["元音第１组", "元音第２组", "元音第３组", "元音第４组",
        "元音第５组", "元音第６组", "辅音第１组", "辅音第２组", "辅音第３组", "辅音第４组",
        "辅音第５组", "辅音第６组", "辅音第７组"]

    SkyBackground {}
    Heading {
        x: 20; y: 12
        text: "跟我读音标"
        emoji: "1f5e3"
        color: Theme.blue
        maxWidth: 230
    }
    ArrowButton {
        x: 262; y: 22; width: 50
        direction: "left"
        command: "btnprior"
        text: "上一组"
    }
    KidText {
        x: 318; y: 26; width: 150
        horizontalAlignment: Text.AlignHCenter
        text: movie.strtopic
        color: Theme.ink
        font.pixelSize: Theme.label
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    ArrowButton {
        x: 474; y: 22; width: 50
        direction: "right"
        command: "btnnext"
        text: "下一组"
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    // Where the window puts the lesson: 58, 98, 466 x 340.
    Box {
        x: 50; y: 90; width: 482; height: 356
        radius: 18
        color: "white"
        borderColor: Theme.panelEdge
        borderWidth: 4
    }

    Grid {
        x: 546; y: 90
        columns: 2
        spacing: 6
        Repeater {
            model: movie.topics
            Pressable {
                required property int index
                required property string modelData
                readonly property bool current: movie.strtopic === modelData
                width: 100; height: 38
                text: modelData
                onClicked: {
                    movie.setVariable("iListIndex", String(index))
                    movie.command("Listindex")
                }
                Box {
                    anchors.fill: parent
                    radius: 10
                    color: parent.current ? Theme.sun : (index < 6 ? Theme.pink : Theme.blue)
                    borderColor: parent.current ? Theme.orange : "white"
                    borderWidth: parent.current ? 3 : 2
                }
                KidText {
                    anchors.centerIn: parent
                    text: modelData.substring(0, 2) + modelData.charAt(3)
                    color: parent.current ? Theme.ink : "white"
                    font.pixelSize: Theme.small
                    font.bold: true
                }
            }
        }
    }
    CommandButton {
        x: 546; y: 392; width: 100; height: 54
        command: "btndyb"
        text: "读音标"
        color: Theme.green
        fontSize: Theme.label
    }
    CommandButton {
        x: 652; y: 392; width: 100; height: 54
        command: "btnddp"
        text: "对对碰"
        color: Theme.orange
        fontSize: Theme.label
    }
}
