import QtQuick

// A burst of stars from the middle of the item, once, when start() is called.
// Nothing moves before or after.
Item {
    id: burst
    property int count: 12
    property real distance: Math.max(width, height) * 0.6 + 60
    property real size: 40
    property var codes: ["2b50", "1f31f", "2728", "1f389"]
    property real progress: 0

    visible: flight.running
    function start() { flight.restart() }

    Repeater {
        model: burst.count
        Emoji {
            readonly property real angle: index * 2 * Math.PI / burst.count + (index % 2) * 0.25
            readonly property real reach: burst.distance * (index % 2 ? 0.75 : 1)
            code: burst.codes[index % burst.codes.length]
            width: burst.size * (index % 3 === 0 ? 1.2 : 0.9)
            height: width
            x: burst.width / 2 - width / 2 + Math.cos(angle) * reach * burst.progress
            y: burst.height / 2 - height / 2 + Math.sin(angle) * reach * burst.progress
            rotation: burst.progress * (index % 2 ? 160 : -160)
            scale: 0.4 + burst.progress * 0.8
            opacity: burst.progress < 0.7 ? 1 : (1 - burst.progress) / 0.3
        }
    }
    NumberAnimation {
        id: flight
        target: burst
        property: "progress"
        from: 0
        to: 1
        duration: 950
        easing.type: Easing.OutCubic
    }
}
