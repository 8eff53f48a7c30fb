import QtQuick
import LudoraNative 1.0

// A Twemoji picture by its code ("1f418"), from Data/picture/ui/<code>.svg,
// drawn sharp at any stage size; or any picture file by `path`. A missing
// file draws nothing.
Image {
    property string code: ""
    property string path: ""

    source: path !== "" ? Native.resolveUrl(path)
          : code !== "" ? Native.resolveUrl(Native.programFolder + "Data/picture/ui/" + code + ".svg")
          : ""
    sourceSize.width: Math.max(16, Math.round(width * 2.5))
    sourceSize.height: Math.max(16, Math.round(height * 2.5))
    fillMode: Image.PreserveAspectFit
    smooth: true
    asynchronous: false
}
