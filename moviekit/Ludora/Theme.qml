pragma Singleton
import QtQuick

// Colours and type shared by every movie, so that all screens look like one program.
QtObject {
    readonly property string font: "Noto Sans CJK SC"
    readonly property color ink: "#3b2a1a"
    readonly property color paper: "#fffaf0"
    readonly property color sky: "#8fd3ff"
    readonly property color skyHigh: "#d6f0ff"
    readonly property color grass: "#8ed16f"
    readonly property color sun: "#ffd23f"
    readonly property color orange: "#ff9f1c"
    readonly property color red: "#ef476f"
    readonly property color green: "#06d6a0"
    readonly property color blue: "#118ab2"
    readonly property color purple: "#9b5de5"
    readonly property color pink: "#f15bb5"
    readonly property color exit: "#ef476f"
    readonly property color panel: "#fffdf6"
    readonly property color panelEdge: "#ffd9a0"
    readonly property color shadow: "#33000000"

    // Type sizes in design pixels (768 x 480). Nothing a child reads is smaller
    // than `small`; names are at least `name`.
    readonly property int small: 16
    readonly property int body: 20
    readonly property int label: 22
    readonly property int name: 30
    readonly property int title: 28
    // A gentle palette for rows of buttons; pick by index.
    readonly property var palette: ["#ff9f1c", "#06d6a0", "#118ab2", "#ef476f", "#9b5de5",
        "#f15bb5", "#ffbe0b", "#3a86ff", "#fb5607", "#8ac926", "#ff595e", "#1982c4", "#6a4c93"]
    function colorAt(i) { return palette[((i % palette.length) + palette.length) % palette.length] }
}
