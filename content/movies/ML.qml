import QtQuick
import LudoraNative 1.0
import Ludora

// The catalogue: every entry of a content list as a picture with its name,
// ten to a page. One tap picks an entry for the window behind.
Movie {
    id: movie

    property string strxml: ""
    property string strpath: ""
    property string iListIndex: ""

    readonly property int perPage: 10
    readonly property var entries: strxml.trim() === "" ? [] : Native.readEntries(strxml, ["ChineseName"], [])
    readonly property int pageCount: Math.ceil(entries.length / perPage)
    // The list's name is the file's: ".../Data/XML/认识动物.xml" -> "认识动物".
    readonly property string listName: {
        var s = strxml.replace(/\\/g, "/")
        s = s.substring(s.lastIndexOf("/") + 1)
        return s.replace(/\.xml$/i, "")
    }

    function picture(name) {
        var png = strpath + name + ".png"
        return Native.exists(png) ? png : strpath + name + ".jpg"
    }

    function pick(index) {
        iListIndex = String(index)
        command("Listindex", "")
    }

    Panel {
        id: panel
        x: 6; y: 6
        width: 756; height: 468
        radius: 30
        borderWidth: 6
        borderColor: "#ffb347"
        color: "#fff8e8"
        shadow: false
    }

    Heading {
        x: 30; y: 20
        text: movie.listName !== "" ? "目录 · " + movie.listName : "目录"
        color: Theme.purple
        fontSize: 26
    }
    Box {
        visible: movie.entries.length > 0
        x: 768 - 96 - width; y: 28
        width: countText.implicitWidth + 28
        height: 34
        radius: 17
        color: "white"
        borderColor: "#ffd9a0"
        borderWidth: 2
        KidText {
            id: countText
            anchors.centerIn: parent
            text: "共 " + movie.entries.length + " 个"
            font.pixelSize: Theme.small + 2
            color: Theme.ink
        }
    }
    CloseButton {
        x: 768 - 22 - width; y: 16
        width: 58
        command: "btnexit"
        text: "关闭"
    }

    ArrowButton {
        objectName: "priorPage"
        visible: movie.pageCount > 1
        enabled: pages.currentIndex > 0
        x: 18; y: 210
        width: 56
        direction: "left"
        text: "上一页"
        onClicked: pages.decrementCurrentIndex()
    }
    ArrowButton {
        objectName: "nextPage"
        visible: movie.pageCount > 1
        enabled: pages.currentIndex < movie.pageCount - 1
        x: 768 - 18 - width; y: 210
        width: 56
        direction: "right"
        text: "下一页"
        onClicked: pages.incrementCurrentIndex()
    }

    // The pages leave room round the entries for what is drawn outside them:
    // the keyboard focus ring and a lifted picture.
    ListView {
        id: pages
        x: 74; y: 80
        width: 620; height: 342
        orientation: ListView.Horizontal
        clip: true
        model: movie.pageCount
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: width
        highlightMoveDuration: 320
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        // A view fills up to and including its end, so the next page, which
        // starts exactly there, would be made with the first for nothing.
        displayMarginEnd: -1

        delegate: Item {
            id: page
            readonly property int first: index * movie.perPage
            width: pages.width
            height: pages.height

            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 12
                columns: 5
                columnSpacing: 12
                rowSpacing: 14
                Repeater {
                    model: movie.entries.slice(page.first, page.first + movie.perPage)
                    Pressable {
                        id: cell
                        readonly property int entry: page.first + index
                        readonly property string name: String(modelData.ChineseName)
                        objectName: "entry" + entry
                        width: 110; height: 152
                        ringRadius: 18
                        text: name
                        onClicked: movie.pick(cell.entry)

                        PictureFrame {
                            width: 110; height: 110
                            y: cell.hovered ? -3 : 0
                            radius: 18
                            path: movie.picture(cell.name)
                            emptyEmoji: "1f5bc"
                            borderColor: cell.hovered ? Theme.orange : Theme.panelEdge
                        }
                        KidText {
                            y: 116
                            width: parent.width
                            text: cell.name
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: Theme.body
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.small
                        }
                    }
                }
            }
        }
    }

    // Which page: dots for a few pages, numbers for many.
    Row {
        visible: movie.pageCount > 1 && movie.pageCount <= 12
        anchors.horizontalCenter: parent.horizontalCenter
        y: 428
        spacing: 10
        Repeater {
            model: movie.pageCount
            Box {
                width: index === pages.currentIndex ? 30 : 16
                height: 16
                radius: 8
                color: index === pages.currentIndex ? Theme.orange : "#ffd9a0"
                Behavior on width { NumberAnimation { duration: 150 } }
            }
        }
    }
    KidText {
        visible: movie.pageCount > 12
        anchors.horizontalCenter: parent.horizontalCenter
        y: 422
        text: (pages.currentIndex + 1) + " / " + movie.pageCount
        font.pixelSize: Theme.body
    }

    Column {
        visible: movie.entries.length === 0
        anchors.centerIn: parent
        spacing: 10
        Emoji { code: "1f4ed"; width: 96; height: 96; anchors.horizontalCenter: parent.horizontalCenter }
        KidText {
            text: "这里还没有内容哦"
            font.pixelSize: Theme.name
            color: Theme.ink
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    FrameAction {
        frame: 0
        onTriggered: pages.positionViewAtBeginning()
    }
}
