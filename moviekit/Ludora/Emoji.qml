import QtQuick
import LudoraNative 1.0

// A Twemoji picture by its code ("1f418"), from Data/picture/ui/<code>.svg,
// drawn sharp at any stage size; or any picture file by `path`. A missing
// file draws nothing. Drawn at the scale of the largest stage of the screen:
// rasterising more pixels than that costs start-up time and memory.
Image {
    property string code: ""
    property string path: ""
    // Rasterised off the UI thread and shown once ready, a frame or two after
    // the screen: for icons the first frame can do without (the home screen's
    // tools, which are on the way to the program's first frame).
    property bool background: false

    source: path !== "" ? Native.resolveUrl(path)
          : code !== "" ? Native.resolveUrl(Native.programFolder + "Data/picture/ui/" + code + ".svg")
          : ""
    sourceSize.width: Math.max(16, Math.ceil(width * Native.pictureScale))
    sourceSize.height: Math.max(16, Math.ceil(height * Native.pictureScale))
    fillMode: Image.PreserveAspectFit
    smooth: true
    asynchronous: background
}
