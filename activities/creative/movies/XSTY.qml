import QtQuick
import LudoraNative 1.0
import Ludora

// The doodle: a paper in the middle, the tools on the left, the colours and
// brush sizes (or the stamps) below, and undo, redo, a new paper, colouring
// pages and saving on the right.
Movie {
    id: movie

    property string str_saved: ""

    readonly property var tools: [
        { tool: "brush", text: "画笔", emoji: "1f58c" },
        { tool: "eraser", text: "橡皮", emoji: "1f9fd" },
        { tool: "fill", text: "填色", emoji: "1f4a7" },
        { tool: "stamp", text: "印章", emoji: "2b50" },
        { tool: "line", text: "直线", emoji: "" },
        { tool: "rectangle", text: "方框", emoji: "" },
        { tool: "ellipse", text: "圆圈", emoji: "" }
    ]
    readonly property var colours: [
        { color: "#ef476f", text: "红色" }, { color: "#ff9f1c", text: "橙色" },
        { color: "#ffd23f", text: "黄色" }, { color: "#06d6a0", text: "绿色" },
        { color: "#118ab2", text: "蓝色" }, { color: "#9b5de5", text: "紫色" },
        { color: "#f15bb5", text: "粉色" }, { color: "#8d5524", text: "棕色" },
        { color: "#3b2a1a", text: "黑色" }, { color: "#ffffff", text: "白色" }
    ]
    readonly property var sizes: [
        { size: 6, text: "细" }, { size: 14, text: "中" }, { size: 28, text: "粗" }
    ]
    readonly property var stamps: [
        { code: "2b50", text: "星星" }, { code: "2764", text: "爱心" },
        { code: "1f338", text: "花朵" }, { code: "1f98b", text: "蝴蝶" },
        { code: "1f431", text: "小猫" }, { code: "1f436", text: "小狗" },
        { code: "1f308", text: "彩虹" }, { code: "2600", text: "太阳" },
        { code: "1f697", text: "汽车" }, { code: "1f41f", text: "小鱼" }
    ]
    readonly property var pages: [
        { code: "1f418", text: "大象" }, { code: "1f98b", text: "蝴蝶" },
        { code: "1f3e0", text: "房子" }, { code: "1f41f", text: "小鱼" },
        { code: "1f33b", text: "向日葵" }, { code: "1f680", text: "火箭" },
        { code: "1f697", text: "汽车" }, { code: "1f984", text: "独角兽" }
    ]
    property string stampCode: "2b50"

    function emojiPath(code) { return Native.programFolder + "Data/picture/ui/" + code + ".svg" }

    SkyBackground {}

    Heading {
        x: 28; y: 14
        text: "小手涂鸦"
        emoji: "1f3a8"
        color: Theme.purple
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    // --- the paper ---
    Box {
        x: canvas.x - 6; y: canvas.y - 6
        width: canvas.width + 12; height: canvas.height + 12
        radius: 12
        color: "white"
        borderWidth: 4
        borderColor: Theme.panelEdge
    }
    PaintCanvas {
        id: canvas
        objectName: "canvas"
        x: 130; y: 78
        width: 512; height: 330
        stamp: movie.emojiPath(movie.stampCode)
        Accessible.role: Accessible.Canvas
        Accessible.name: "画纸"
    }

    // --- tools ---
    Grid {
        x: 12; y: 74
        columns: 2
        columnSpacing: 8
        rowSpacing: 6
        Repeater {
            model: movie.tools
            Pressable {
                id: toolButton
                width: 50; height: 72
                objectName: "tool_" + modelData.tool
                text: modelData.text
                readonly property bool active: canvas.tool === modelData.tool
                onClicked: canvas.tool = modelData.tool
                Box {
                    width: 50; height: 50
                    radius: 14
                    color: toolButton.active ? Theme.sun : "white"
                    borderWidth: toolButton.active ? 4 : 3
                    borderColor: toolButton.active ? Theme.orange : Theme.panelEdge
                    Emoji {
                        visible: modelData.emoji !== ""
                        anchors.centerIn: parent
                        width: 32; height: 32
                        code: modelData.emoji
                    }
                    // The shapes draw themselves.
                    Rectangle {
                        visible: modelData.tool === "line"
                        anchors.centerIn: parent
                        width: 34; height: 5; radius: 2
                        rotation: -35
                        color: Theme.blue
                    }
                    Rectangle {
                        visible: modelData.tool === "rectangle" || modelData.tool === "ellipse"
                        anchors.centerIn: parent
                        width: 32; height: 26
                        radius: modelData.tool === "ellipse" ? 13 : 3
                        color: "transparent"
                        border.color: Theme.blue
                        border.width: 4
                    }
                }
                KidText {
                    y: 52
                    width: 50
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData.text
                    font.pixelSize: Theme.small
                    color: Theme.ink
                }
            }
        }
    }

    // --- colours and sizes, or the stamps ---
    Row {
        id: paletteRow
        visible: canvas.tool !== "stamp"
        x: 130; y: 420
        spacing: 6
        Repeater {
            model: movie.colours
            Pressable {
                id: swatch
                width: 40; height: 40
                objectName: "colour_" + index
                text: modelData.text
                readonly property bool active: Qt.colorEqual(canvas.color, modelData.color)
                onClicked: {
                    canvas.color = modelData.color
                    if (canvas.tool === "eraser")
                        canvas.tool = "brush"
                }
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: modelData.color
                    border.color: swatch.active ? Theme.ink : "#d8c8b0"
                    border.width: swatch.active ? 4 : 2
                    scale: swatch.active ? 1.12 : 1.0
                }
            }
        }
    }
    Row {
        visible: canvas.tool !== "stamp"
        x: 130 + 10 * 46 + 10; y: 420
        spacing: 4
        Repeater {
            model: movie.sizes
            Pressable {
                id: sizeButton
                width: 40; height: 40
                objectName: "size_" + index
                text: modelData.text
                readonly property bool active: canvas.brushSize === modelData.size
                onClicked: canvas.brushSize = modelData.size
                Box {
                    anchors.fill: parent
                    radius: 12
                    color: sizeButton.active ? Theme.sun : "white"
                    borderWidth: 3
                    borderColor: sizeButton.active ? Theme.orange : Theme.panelEdge
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 6 + index * 9; height: width
                    radius: width / 2
                    color: canvas.color
                    border.color: "#c0b090"
                    border.width: 1
                }
            }
        }
    }
    Row {
        visible: canvas.tool === "stamp"
        x: 130; y: 418
        spacing: 8
        Repeater {
            model: movie.stamps
            Pressable {
                id: stampButton
                width: 44; height: 44
                objectName: "stamp_" + index
                text: modelData.text
                readonly property bool active: movie.stampCode === modelData.code
                onClicked: movie.stampCode = modelData.code
                Box {
                    anchors.fill: parent
                    radius: 12
                    color: stampButton.active ? Theme.sun : "white"
                    borderWidth: 3
                    borderColor: stampButton.active ? Theme.orange : Theme.panelEdge
                }
                Emoji {
                    anchors.centerIn: parent
                    width: 32; height: 32
                    code: modelData.code
                }
            }
        }
    }

    // --- the page and the picture ---
    Column {
        x: 768 - 12 - 104; y: 74
        spacing: 10
        CommandButton {
            objectName: "undo"
            width: 104; height: 56
            text: "撤销"; emoji: "21a9"
            color: Theme.blue; fontSize: 20
            enabled: canvas.canUndo
            onClicked: canvas.undo()
        }
        CommandButton {
            objectName: "redo"
            width: 104; height: 56
            text: "重做"; emoji: "21aa"
            color: Theme.blue; fontSize: 20
            enabled: canvas.canRedo
            onClicked: canvas.redo()
        }
        CommandButton {
            objectName: "blank"
            width: 104; height: 56
            text: "新画纸"; emoji: "1f4c4"
            color: Theme.orange; fontSize: 20
            onClicked: canvas.clear()
        }
        CommandButton {
            objectName: "pages"
            width: 104; height: 56
            text: "填色画"; emoji: "1f58d"
            color: Theme.pink; fontSize: 20
            onClicked: pageChooser.visible = true
        }
        CommandButton {
            objectName: "btnsave"
            width: 104; height: 56
            text: "保存"; emoji: "1f4be"
            color: Theme.green; fontSize: 20
            onClicked: movie.command("btnsave", canvas.pngBase64())
        }
    }

    // --- colouring pages to choose from ---
    Item {
        id: pageChooser
        visible: false
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#66000000" }
        MouseArea { anchors.fill: parent; onClicked: pageChooser.visible = false }
        Panel {
            x: 134; y: 86
            width: 500; height: 330
            KidText {
                x: 24; y: 14
                text: "选一幅填色画"
                font.pixelSize: Theme.title
                color: Theme.pink
            }
            Grid {
                x: 24; y: 62
                columns: 4
                spacing: 12
                Repeater {
                    model: movie.pages
                    Pressable {
                        id: pageButton
                        width: 104; height: 112
                        objectName: "page_" + index
                        text: modelData.text
                        onClicked: {
                            if (canvas.colouringPage(movie.emojiPath(modelData.code)))
                                canvas.tool = "fill"
                            pageChooser.visible = false
                        }
                        Box {
                            width: 104; height: 84
                            radius: 14
                            color: "white"
                            borderWidth: 3
                            borderColor: Theme.panelEdge
                            Emoji {
                                anchors.centerIn: parent
                                width: 60; height: 60
                                code: modelData.code
                            }
                        }
                        KidText {
                            y: 86
                            width: 104
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData.text
                            font.pixelSize: Theme.small
                            color: Theme.ink
                        }
                    }
                }
            }
            CommandButton {
                objectName: "pagesClose"
                x: 500 - 24 - width; y: 12
                width: 96; height: 44
                text: "不选了"
                color: Theme.red; fontSize: 18
                onClicked: pageChooser.visible = false
            }
        }
    }
}
