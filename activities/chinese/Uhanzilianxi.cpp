/*
 * Runs a four-choice character drill with a running score. The constructor loads the board movie
 * and book 1 and wires a 1.5 second timer. Each showing draws a question and resets the counts. An
 * answer click updates the score, disables the board and starts the timer. When the timer fires, a
 * wrong answer's correct reply is shown, then a new question is drawn and the board is enabled
 * again. Closing frees the window and brings back its opener.
 */
#include "activities/chinese/Uhanzilianxi.h"

#include "content/U_Info.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"

namespace ludora {
namespace {
const QString kRoot = QStringLiteral("_root");
}

Tfrmhanzilianxi::Tfrmhanzilianxi(Program& program_)
    : StageForm(program_, QStringLiteral("汉字练习"), QSize(768, 480), CloseAction::Free) {
    Timer1.setInterval(1500);
    connect(&Timer1, &QTimer::timeout, this, &Tfrmhanzilianxi::Timer1Timer);
    LoadMovie(QStringLiteral("Data/systxt/xhz.res"));
    Book.Load(program, 1);
    Flashbg->SetVariable(QStringLiteral("strsndpath"), QStringLiteral("file:///") +
                                                           program.ProgramFolderURL +
                                                           QStringLiteral("Data/sound/pinyin/"));
}

void Tfrmhanzilianxi::FormShow() {
    ApplyScreenMode();
    // The question is drawn before the counts are cleared, and the board is sent to frame 0 of its
    // root afterwards.
    NewQuestion();
    Answers = 0;
    Rights = 0;
    Flashbg->SetVariable(QStringLiteral("txttotal"), QStringLiteral("0"));
    Flashbg->SetVariable(QStringLiteral("txtright"), QStringLiteral("0"));
    Flashbg->SetVariable(QStringLiteral("zhlx"), QStringLiteral("1"));
    Flashbg->TCallFrame(kRoot, 0);
    Flashbg->SetFocus();
}

void Tfrmhanzilianxi::NewQuestion() {
    // The question is drawn from the whole book, restricted by PracticeGroup, Scope and Type, with
    // the program's random source. It may come back empty.
    Question =
        MakeCharacterQuestion(Book.Characters(), PracticeGroup, Scope, Type, program.random());
    // When no question could be made, a default CharacterQuestion is used, so the board is still
    // given a value for every variable.
    const CharacterQuestion q = Question.value_or(CharacterQuestion{});
    Flashbg->SetVariable(QStringLiteral("strsndpath"), QStringLiteral("file:///") +
                                                           program.ProgramFolderURL +
                                                           QStringLiteral("Data/sound/pinyin/"));
    Flashbg->SetVariable(QStringLiteral("strread"), q.answerPinyin);
    Flashbg->SetVariable(QStringLiteral("txttopic"), q.topic);
    Flashbg->SetVariable(QStringLiteral("strkey"), q.key);
    const char* names[] = {"txta", "txtb", "txtc", "txtd"};
    for (int i = 0; i < 4; ++i)
        Flashbg->SetVariable(QLatin1String(names[i]), q.choices.value(i));
}

void Tfrmhanzilianxi::FlashbgFSCommand(const QString& command, const QString& args) {
    if (command == QLatin1String("btnexit")) {
        Close();
    } else if (command == QLatin1String("chkzi") || command == QLatin1String("chkyin")) {
        // "chkzi" switches to choosing pinyin and "chkyin" to choosing the character. Either one
        // draws a fresh question at once and restarts the root frame, but leaves the score alone.
        Type = command == QLatin1String("chkzi") ? QuestionType::ChoosePinyin
                                                 : QuestionType::ChooseCharacter;
        NewQuestion();
        Flashbg->TCallFrame(kRoot, 0);
    } else if (command == QLatin1String("btn_click")) {
        if (Timer1.isActive())
            return; // the stage is paused; a late click counts for nothing
        // Every click counts as an answer. An args value of exactly "1" counts as right, and
        // anything else sets WrongMark for the timer to act on.
        ++Answers;
        Flashbg->SetVariable(QStringLiteral("txttotal"), QString::number(Answers));
        Flashbg->SetVariable(QStringLiteral("txtright"), QString::number(Rights));
        // The board stays disabled until Timer1Timer enables it again, so a second click cannot be
        // scored during the pause.
        Flashbg->SetEnabled(false);
        if (args == QLatin1String("1"))
            ++Rights;
        else
            WrongMark = true;
        Timer1.start();
    }
}

void Tfrmhanzilianxi::Timer1Timer() {
    Timer1.stop();
    // WrongMark is cleared before the answer is shown, so one wrong click shows the answer once.
    // Nothing is shown when there is no info window or no question.
    if (WrongMark) {
        WrongMark = false;
        if (program.frminfo && Question)
            program.frminfo->ShowAnswer(Type == QuestionType::ChoosePinyin
                                            ? Question->answerPinyin
                                            : Question->answerCharacter);
    }
    // A window already closing gets no new question and stays disabled.
    if (Closing())
        return;
    NewQuestion();
    Flashbg->SetEnabled(true);
    Flashbg->TCallFrame(kRoot, 0);
}

void Tfrmhanzilianxi::FormClose(CloseAction& action) {
    // Each drill is created for one opening and freed on close. The timer is stopped first so no
    // timeout reaches a closing window.
    action = CloseAction::Free;
    Timer1.stop();
    if (Opener)
        Opener->FlipOffScreen();
}

} // namespace ludora
