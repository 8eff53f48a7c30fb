import QtQuick
import Ludora

// One row of a game table as a five-round game (WordGame).
WordGame {
    title: {{ChineseName}}
    ask: {{@ask}}
    poolText: {{@pool}}
    fixedText: {{@choices}}
}
