import QtQuick

// Text in the program's face and ink; bold by default, never wraps unless asked.
Text {
    color: Theme.ink
    font.family: Theme.font
    font.pixelSize: 20
    font.bold: true
    textFormat: Text.PlainText
    renderType: Text.QtRendering
}
