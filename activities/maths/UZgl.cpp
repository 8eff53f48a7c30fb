/*
 * Runs the find-the-pattern activity. The start command sets the range to 20, resets the counts,
 * and starts the title timer and the pacing timer. The pacing object calls NextQuestion, which
 * draws a row from the table chosen by Difficulty. It writes the numbers, the four choices, the
 * key and the counts to the stage, then jumps to one of six frames. Right and wrong commands play
 * praise or consolation before counting.
 */
#include "activities/maths/UZgl.h"

#include "activities/maths/Cheer.h"
#include "platform/Random.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/USound.h"

namespace ludora {
namespace {
const QString kTitle = QStringLiteral("zgl_wz");
const QString kTitles = QStringLiteral("biaoti");
} // namespace

Tfrmzgl::Tfrmzgl(Program& program_, StageForm* park)
    : ParkActivity(program_, QStringLiteral("找规律"), QSize(539, 361), park,
                   QStringLiteral("Data/DLL/BAS4.dll")),
      Pattern(program_.random(), program_.ProgramFolderURL),
      Pacing(
          program_, 500,
          [this] { return asked_ ? QString::number(Pattern.KeyedChoice()) : QString(); },
          [this] { NextQuestion(); }) {
    Timer1.setInterval(800);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void Tfrmzgl::Stopping() {
    Pacing.tim_chuti.stop();
    Timer1.stop();
    program.sounds().StopEffect();
}

void Tfrmzgl::FlashbgFSCommand(const QString& command, const QString& args) {
    if (command == QLatin1String("btn_yunsuan")) {
        ModeText = QStringLiteral("20以内");
        Range = 20;
        Pacing.ResetCounters();
        Timer1.start();
        Pacing.tim_chuti.start();
    } else if (command == QLatin1String("btn_nandu")) {
        // Only the two tables exist; anything else keeps the difficulty.
        bool number = false;
        // For example, an argument of " 2 " parses to 2 and selects the harder table, while "3" or
        // "x" leaves Difficulty unchanged.
        const int difficulty = args.trimmed().toInt(&number);
        if (number && (difficulty == 1 || difficulty == 2))
            Difficulty = difficulty;
    } else if (command == QLatin1String("btntopic")) {
        program.sounds().PlayEffect(kTitle, kTitles);
    } else if (command == QLatin1String("btnright")) {
        PlayPraise(program);
        Pacing.CountRight();
    } else if (command == QLatin1String("btn_wrong")) {
        PlayConsolation(program);
        Pacing.CountWrong();
    } else if (command == QLatin1String("btnexit")) {
        Close();
    }
}

void Tfrmzgl::NextQuestion() {
    // Nothing is drawn, and asked_ stays false, until the start command sets ModeText.
    if (ModeText.isEmpty())
        return;
    Pattern.MakePatternQuestion(Difficulty, Range);
    asked_ = true;
    const auto& row = Pattern.PatternSlots;
    for (size_t i = 0; i < row.size(); ++i)
        Flashbg->SetVariable(QStringLiteral("txt%1").arg(i + 1), QString::number(row[i]));
    for (int i = 0; i < 4; ++i)
        Flashbg->SetVariable(QStringLiteral("txt") + QChar(u'a' + i),
                             QString::number(Pattern.PatternChoices[static_cast<size_t>(i)]));
    Flashbg->SetVariable(QStringLiteral("strkey"), Pattern.PatternKey);
    Flashbg->SetVariable(QStringLiteral("txt_total"), QString::number(Pacing.Total));
    Flashbg->SetVariable(QStringLiteral("txt_right"), QString::number(Pacing.Right));
    Flashbg->SetVariable(QStringLiteral("txt_wrong"), QString::number(Pacing.Wrong));
    // Gap slots are written over only after every slot was filled with a number, so the gap value
    // never shows as digits.
    for (size_t i = 0; i < row.size(); ++i) {
        if (row[i] == PatternQuestions::kGap)
            Flashbg->SetVariable(QStringLiteral("txt%1").arg(i + 1), QStringLiteral("？"));
    }
    // Two looks for each length of row: six, seven or eight values.
    const bool second = program.random().draw(2) == 1;
    // For example, with slot 7 below kGap and the draw giving 0, the frame is 4; with slots 7 and
    // 8 both at or above kGap, it stays 2 or 6.
    int frame = second ? 6 : 2;
    if (row[6] < PatternQuestions::kGap)
        frame = second ? 8 : 4;
    else if (row[7] < PatternQuestions::kGap)
        frame = second ? 3 : 7;
    Flashbg->GotoFrame(frame);
}

void Tfrmzgl::Timer1Timer() {
    Timer1.stop();
    if (!ModeText.isEmpty())
        program.sounds().PlayEffect(kTitle, kTitles);
}

} // namespace ludora
