// The frame every movie is placed in: the 768 x 480 movie is scaled to fit the
// stage with its proportions kept and centred on the stage colour ("ShowAll").
import QtQuick

Rectangle {
    id: frame
    color: "black"

    Item {
        id: holder
        objectName: "movieHolder"
        width: 768
        height: 480
        transformOrigin: Item.TopLeft
        scale: Math.min(frame.width / 768, frame.height / 480)
        x: Math.round((frame.width - 768 * scale) / 2)
        y: Math.round((frame.height - 480 * scale) / 2)
        clip: true
    }
}
