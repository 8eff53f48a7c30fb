import QtQuick
import Ludora

// One row of an English word game table as a five-round game (WordGame);
// the question is English, its Chinese meaning beside it.
WordGame {
    language: "en"
    title: {{ChineseName}}
    ask: {{@ask}}
    hint: {{@hint}}
    poolText: {{@pool}}
    fixedText: {{@choices}}
    spelling: {{@mode}} === "spell"
}
