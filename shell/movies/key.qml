import QtQuick
import Ludora

// Loaded into a window's stage when the window closes: an empty, dark stage
// that costs nothing while the window waits off screen.
Movie {
    playing: false

    Rectangle {
        anchors.fill: parent
        color: "#14142b"
    }
}
