import QtQuick

// The keyboard focus: a thick dark ring with a white one inside, seen on any
// colour, a little outside the part so it never hides the part's own edge.
// Every part a child can press has one and only the focused part shows it, so
// the drawing is made when the ring shows and let go when it hides.
Item {
    id: ring
    property real radius: 12
    property real gap: 5
    anchors.fill: parent
    anchors.margins: -gap - 5
    z: 1000

    Repeater {
        model: ring.visible ? 1 : 0
        Item {
            width: ring.width
            height: ring.height
            Box {
                anchors.fill: parent
                radius: ring.radius + ring.gap + 5
                color: "transparent"
                borderColor: "#1d3557"
                borderWidth: 5
            }
            Box {
                anchors.fill: parent
                anchors.margins: 5
                radius: ring.radius + ring.gap
                color: "transparent"
                borderColor: "white"
                borderWidth: 3
            }
        }
    }
}
