import QtQuick
import LudoraNative 1.0
import Ludora

// Learn pinyin: the lesson on its board, the sound being learnt in big letters,
// stepping, and a chart of all 63 sounds to jump to any of them.
Movie {
    id: movie

    property string str_biaoti: ""
    property string strtopic: ""
    property string iListIndex: ""

    readonly property var titles: Native.readList(Native.programFolder + "Data/XML/学拼音.xml",
                                                  "ChineseName", false)

    function pick(index) {
        chart.visible = false
        iListIndex = String(index)
        command("Listindex", "")
    }

    SkyBackground { sun: false }
    LessonBoard { lesson: Qt.rect(58, 98, 466, 340); frameColor: Theme.orange }

    Heading {
        x: 28; y: 14
        text: "学拼音"
        emoji: "1f524"
        color: Theme.orange
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    // The sound on show.
    Panel {
        id: topicCard
        x: 556; y: 86
        width: 196; height: 132
        radius: 26
        KidText {
            id: topicText
            anchors.centerIn: parent
            width: parent.width - 20
            horizontalAlignment: Text.AlignHCenter
            text: movie.strtopic.trim()
            font.family: "DejaVu Sans"
            font.pixelSize: 76
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 30
            color: Theme.red
        }
    }

    Column {
        x: 556; y: 234
        spacing: 8
        CommandButton {
            width: 196; height: 50
            command: "btnprior"
            text: "上一个"
            emoji: "2b05"
            color: Theme.blue
            fontSize: Theme.label
        }
        CommandButton {
            width: 196; height: 50
            command: "btnnext"
            text: "下一个"
            emoji: "27a1"
            color: Theme.green
            fontSize: Theme.label
        }
        CommandButton {
            width: 196; height: 50
            objectName: "btnchart"
            text: "拼音表"
            emoji: "1f4da"
            color: Theme.purple
            fontSize: Theme.label
            onClicked: chart.visible = true
        }
        CommandButton {
            width: 196; height: 50
            command: "btnddp"
            text: "对对碰"
            emoji: "1f0cf"
            color: Theme.orange
            fontSize: Theme.label
        }
    }

    // The chart: every sound as a big key; a tap opens its lesson.
    Rectangle {
        id: chart
        objectName: "chart"
        visible: false
        anchors.fill: parent
        color: "#99000000"
        MouseArea { anchors.fill: parent }

        Panel {
            x: 14; y: 14
            width: 740; height: 452
            radius: 28
            Heading {
                x: 16; y: 8
                text: "拼音表"
                emoji: "1f4da"
                color: Theme.purple
            }
            CommandButton {
                objectName: "closeChart"
                x: parent.width - width - 14; y: 12
                width: 110; height: 54
                text: "关闭"
                color: Theme.exit
                fontSize: Theme.label
                onClicked: chart.visible = false
            }
            Grid {
                x: 18; y: 76
                columns: 9
                spacing: 6
                Repeater {
                    model: movie.titles.length
                    Item {
                        // The list's title is the category and the sound ("声母zh").
                        readonly property string title: movie.titles[index]
                        readonly property string sound: title.replace(/^[\u4e00-\u9fff]+/, "")
                        readonly property string label: sound !== "" ? sound : title
                        objectName: "lesson" + index
                        width: 74; height: 48
                        Accessible.role: Accessible.Button
                        Accessible.name: label
                        Accessible.onPressAction: movie.pick(index)
                        Box {
                            anchors.fill: parent
                            radius: 12
                            color: keyMouse.containsMouse ? Qt.lighter(Theme.colorAt(index), 1.2) : "white"
                            borderColor: Theme.colorAt(index)
                            borderWidth: 3
                        }
                        KidText {
                            anchors.centerIn: parent
                            width: parent.width - 6
                            horizontalAlignment: Text.AlignHCenter
                            text: parent.label
                            font.family: "DejaVu Sans"
                            font.pixelSize: 24
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.small
                            color: Theme.ink
                        }
                        MouseArea {
                            id: keyMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: movie.pick(index)
                        }
                    }
                }
            }
        }
    }

    NumberAnimation {
        id: topicIn
        target: topicText; property: "scale"; from: 0.6; to: 1
        duration: 320; easing.type: Easing.OutBack
    }
    onStrtopicChanged: topicIn.restart()
}
