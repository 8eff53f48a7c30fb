import QtQuick
import Ludora

// Observation and imagination: a picture puzzle whose four choices are drawn
// in the picture; the child answers with the letters. The window sets
// "str_pic_guancha", "str_timu", "strkey", "txta".."txtd", the counters and
// "bautoread", and calls frame 1 for each question.
Movie {
    id: movie
    totalFrames: 2
    playing: false
    looping: false
    focus: true

    property string str_pic_guancha: ""
    property string str_timu: ""
    property string strkey: ""
    property string txta: "A"
    property string txtb: "B"
    property string txtc: "C"
    property string txtd: "D"
    property string bautoread: "1"
    property string txt_total: "0"
    property string txt_right: "0"
    property string txt_wrong: "0"

    Keys.onPressed: function(event) { quiz.keyPressed(event) }

    SkyBackground {}
    Heading {
        x: 28; y: 14
        text: "观察与想象"
        emoji: "1f50d"
        color: Theme.blue
        maxWidth: 214
        fontSize: 24
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    PictureQuiz {
        id: quiz
        question: movie.str_timu
        picture: movie.str_pic_guancha
        key: movie.strkey
        // The letters are the choices: their texts live in the picture.
        answers: ["", "", "", ""]
        totalCount: movie.txt_total
        rightCount: movie.txt_right
        wrongCount: movie.txt_wrong
        autoread: movie.bautoread
    }

    FrameAction {
        frame: 1
        onTriggered: quiz.newQuestion()
    }
}
