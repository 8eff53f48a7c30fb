import QtQuick
import Ludora

// Sense of quantity: a start door ("btn_type"), then picture questions. The
// window sets "Topic", "Pic", "strkey", the answers "stra".."strd", the
// counters and "bautoread", and goes to frame 3 for each question.
Movie {
    id: movie
    totalFrames: 4
    playing: false
    looping: false
    focus: true

    // "Topic" and "Pic" cannot be property names (QML names start in lower
    // case): the window's variables are kept in `variables`.
    readonly property string topic: variables.Topic !== undefined ? variables.Topic : ""
    readonly property string pic: variables.Pic !== undefined ? variables.Pic : ""
    property string strkey: ""
    property string stra: ""
    property string strb: ""
    property string strc: ""
    property string strd: ""
    property string bautoread: "1"
    property string txt_total: "0"
    property string txt_right: "0"
    property string txt_wrong: "0"
    property bool started: false

    Keys.onPressed: function(event) { if (started) quiz.keyPressed(event) }

    SkyBackground {}
    Heading {
        x: 28; y: 14
        text: "量的感知"
        emoji: "2696"
        color: Theme.purple
        maxWidth: 214
        fontSize: 24
    }
    CloseButton {
        x: 768 - 14 - width; y: 8
        command: "btnexit"
    }

    Tile {
        visible: !movie.started
        anchors.centerIn: parent
        width: 320; height: 220
        command: "btn_type"
        text: "开始"
        subtitle: "比一比，选一选"
        emoji: "25b6"
        color: Theme.green
        fontSize: 34
        onClicked: movie.started = true
    }

    PictureQuiz {
        id: quiz
        visible: movie.started
        question: movie.topic
        picture: movie.pic
        key: movie.strkey
        answers: [movie.stra, movie.strb, movie.strc, movie.strd]
        totalCount: movie.txt_total
        rightCount: movie.txt_right
        wrongCount: movie.txt_wrong
        autoread: movie.bautoread
    }

    FrameAction {
        frame: 3
        onTriggered: {
            movie.started = true
            quiz.newQuestion()
        }
    }
}
