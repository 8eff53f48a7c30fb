/*
 * Runs the observation and imagination drill. PatternQuestions makes each picture puzzle, the
 * window copies it to the stage, and QuestionPacing turns the stage's btnright and btn_wrong
 * reports into counts, a two-second wait and the next question. awaiting_ is set whenever a
 * question is put and is cleared by that question's one verdict. answered_ holds the judged key,
 * which the pacing shows upper-cased after a wrong answer.
 */
#include "activities/maths/UGuanCha.h"

#include "activities/maths/Cheer.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/USound.h"

namespace ludora {
namespace {
const QString kTitles = QStringLiteral("biaoti");
}

TfrmGuanCha::TfrmGuanCha(Program& program_, StageForm* park)
    : ParkActivity(program_, QStringLiteral("观察与想象"), QSize(772, 358), park,
                   QStringLiteral("Data/DLL/GuanCha.dll")),
      Puzzle(program_.random(), program_.ProgramFolderURL),
      Pacing(
          program_, 2000, [this] { return answered_.toUpper(); },
          [this] {
              // Runs after each wait: it refreshes the counters, puts the next puzzle and reads it
              // aloud unless the child has switched reading off.
              Pacing.ShowCounters(*Flashbg);
              PutQuestion();
              if (ReadAloud == QLatin1String("1"))
                  program.sounds().PlayEffect(Puzzle.ObservationText, kTitles);
          }) {}

void TfrmGuanCha::FormShow() {
    Puzzle.MakeObservationQuestion();
    SetQuestionVariables();
    Pacing.ShowCounters(*Flashbg);
    // Reading aloud is switched back on each time the window is shown, and the stage is told of
    // it.
    ReadAloud = QStringLiteral("1");
    Flashbg->SetVariable(QStringLiteral("bautoread"), ReadAloud);
    program.sounds().PlayEffect(Puzzle.ObservationText, kTitles);
    Flashbg->GotoFrame(1);
    Flashbg->TCallFrame(QStringLiteral("_root"), 1);
    awaiting_ = true;
    ParkActivity::FormShow();
}

void TfrmGuanCha::Stopping() {
    Pacing.tim_chuti.stop();
    program.sounds().StopEffect();
}

void TfrmGuanCha::FlashbgFSCommand(const QString& command, const QString& args) {
    if (command == QLatin1String("btnright")) {
        Verdict(true);
    } else if (command == QLatin1String("btn_wrong")) {
        Verdict(false);
    } else if (command == QLatin1String("btnautoread")) {
        // Any argument other than 0 switches reading on.
        ReadAloud = args == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1");
    } else if (command == QLatin1String("btntopic")) {
        program.sounds().PlayEffect(Puzzle.ObservationText, kTitles);
    } else if (command == QLatin1String("btnexit")) {
        Close();
    }
}

void TfrmGuanCha::PutQuestion() {
    Puzzle.MakeObservationQuestion();
    SetQuestionVariables();
    Flashbg->GotoFrame(1);
    Flashbg->TCallFrame(QStringLiteral("_root"), 1);
    awaiting_ = true;
}

void TfrmGuanCha::SetQuestionVariables() {
    Flashbg->SetVariable(QStringLiteral("strkey"), Puzzle.ObservationKey);
    Flashbg->SetVariable(QStringLiteral("str_timu"), Puzzle.ObservationText);
    for (int i = 0; i < 4; ++i)
        Flashbg->SetVariable(QStringLiteral("txt") + QChar(u'a' + i), QString(QChar(u'A' + i)));
    Flashbg->SetVariable(QStringLiteral("str_pic_guancha"), Puzzle.ObservationPicture);
}

void TfrmGuanCha::Verdict(bool right) {
    // One verdict per question: a second report would count an answer nobody
    // gave and start a second wait for the same next question.
    if (!awaiting_)
        return;
    awaiting_ = false;
    answered_ = Puzzle.ObservationKey;
    if (right) {
        PlayPraise(program);
        Pacing.CountRight();
    } else {
        PlayConsolation(program);
        Pacing.CountWrong();
    }
}

} // namespace ludora
