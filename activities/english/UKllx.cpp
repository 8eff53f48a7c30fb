/*
 * Runs a multiple-choice word practice as a hub activity. On show, it reads a word list into three
 * parallel lists (English, Chinese and picture) and asks a first question. Each question draws a
 * word and lets WordChoiceQuestion place it among the choices. The choices, the hint, the picture,
 * the sound path and the answer slot then go to the movie as variables. The movie's commands hide
 * or show the hint, repeat the prompt, switch the asking language or ask again. Until a question
 * has been made, current_ is empty, and every command except exit is ignored.
 */
#include "activities/english/UKllx.h"

#include "activities/english/WordLists.h"
#include "content/PlainFileName.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/USound.h"

namespace ludora {

Tfrmkllx::Tfrmkllx(Program& program_, StageForm* opener, const QString& hint)
    : HubActivity(program_, QStringLiteral("快乐练习"), QSize(922, 452), opener,
                  QStringLiteral("Data/DLL/KLLX.dll"), Music::Keep) {
    Hint = hint;
}

// The hint zhlx selects the EngLish_Zhlx list; any other hint is used as the list name itself.
QString Tfrmkllx::ListFileOf(const Program& program, const QString& hint) {
    return WordListFile(program,
                        hint == QLatin1String("zhlx") ? QStringLiteral("EngLish_Zhlx") : hint);
}

void Tfrmkllx::FormCreate() {
    HubActivity::FormCreate();
    // Seeds the random source before FormShow draws any question.
    program.random().Randomize();
}

void Tfrmkllx::FormShow() {
    HubActivity::FormShow();
    // The three lists are cleared and refilled together, so one index names the same word in each
    // of them.
    lbListChinese.clear();
    lbListEnglish.clear();
    Pictures.clear();
    for (const BookWord& word : ReadWordList(ListFileOf(program, Hint))) {
        lbListEnglish.append(word.english);
        lbListChinese.append(word.chinese);
        Pictures.append(word.picture);
    }
    HintOn = true;
    AskChinese = false;
    if (!NewQuestion()) {
        // Four different choices need four words: a shorter list is not offered,
        // and the way back stays open.
        Flashbg->TCallFrame(QStringLiteral("_root"), 0);
        program.dialogs().ShowMessage(
            this, MessageKind::Information, QStringLiteral("[ 快乐练习 ] 说明！"),
            QStringLiteral("小朋友，这里的单词还不够四个，暂时不能练习哦。\r\r"
                           "请先去学习更多的单词，或者请爸爸妈妈帮忙看一看吧！"));
        return;
    }
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->Play();
    Flashbg->SetFocus();
}

void Tfrmkllx::Stopping() {
    program.sounds().StopEffect();
}

bool Tfrmkllx::NewQuestion() {
    const int n = static_cast<int>(lbListEnglish.size());
    // With fewer than kChoices words, no question is drawn and current_ is left as it was.
    if (n < WordChoiceQuestion::kChoices)
        return false;
    QuestionIndex = program.random().draw(n);
    MakeQuestion();
    return current_.has_value();
}

void Tfrmkllx::MakeQuestion() {
    current_ = WordChoiceQuestion::Make(static_cast<int>(lbListEnglish.size()), QuestionIndex,
                                        program.random());
    if (!current_)
        return;
    AnswerSlot = current_->answerSlot;
    // When asking in Chinese, the prompt is the Chinese word and the choices are English;
    // otherwise it is the other way round.
    const QStringList& given = AskChinese ? lbListChinese : lbListEnglish;
    const QStringList& offered = AskChinese ? lbListEnglish : lbListChinese;
    Prompt = given[QuestionIndex];
    for (int place = 0; place < WordChoiceQuestion::kChoices; ++place)
        Flashbg->SetVariable(QStringLiteral("btn") + QChar(u'a' + place),
                             offered[current_->choices[place]]);
    // The hint text follows HintOn, so a hidden hint stays hidden for each new question.
    Flashbg->SetVariable(QStringLiteral("txthint"), HintOn ? Prompt : QString());
    // The picture goes with the hint: the movie shows it only while the hint is.
    Flashbg->SetVariable(
        QStringLiteral("strpic"),
        WordPicturePath(program,
                        {lbListEnglish[QuestionIndex], {}, Pictures.value(QuestionIndex)}));
    SpeakPrompt();
    Flashbg->SetVariable(QStringLiteral("txtread"), WordSoundPath(program, Prompt));
    // strkey tells the movie which slot holds the right answer.
    Flashbg->SetVariable(QStringLiteral("strkey"), QString::number(AnswerSlot));
}

void Tfrmkllx::SpeakPrompt() {
    // A prompt that is no plain file name would name a sound outside its folder.
    if (PlainFileName(Prompt))
        program.sounds().PlayEffect(Prompt, QStringLiteral("word"));
}

void Tfrmkllx::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnExit")) {
        Close();
        return;
    }
    // Without a question on the stage (a list too short) there is nothing to
    // show, speak or ask again.
    if (!current_)
        return;
    if (command == QLatin1String("btnhidehint")) {
        HintOn = false;
        Flashbg->SetVariable(QStringLiteral("txthint"), QString());
    } else if (command == QLatin1String("btnshowhint")) {
        HintOn = true;
        Flashbg->SetVariable(QStringLiteral("txthint"), Prompt);
    } else if (command == QLatin1String("btnword")) {
        SpeakPrompt();
    } else if (command == QLatin1String("btnEnglish") || command == QLatin1String("btnChinese") ||
               command == QLatin1String("btn")) {
        // The bare btn command asks again in the current language; btnEnglish and btnChinese set
        // the language first.
        if (command != QLatin1String("btn"))
            AskChinese = command == QLatin1String("btnChinese");
        if (NewQuestion())
            Flashbg->TCallFrame(QStringLiteral("_root"), 36);
    }
}

} // namespace ludora
