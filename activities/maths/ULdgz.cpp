/*
 * Runs the sense of quantity drill. btn_type loads LDGZ_DS.xml, drops questions without a picture
 * file and shuffles the rest into Order. Position walks Order and ShowNextQuestion puts the row it
 * names on the stage. Each verdict advances Position and starts the pacing wait, whose handler
 * shows the next question. At the end of Order the child chooses between going again, with fresh
 * counters, and leaving. shown_, awaiting_ and asking_ block verdicts that have no question and
 * keep the dialog from opening twice.
 */
#include "activities/maths/ULdgz.h"

#include "activities/maths/Cheer.h"
#include "content/UReadXML.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/USound.h"

#include <QFileInfo>

namespace ludora {
namespace {
const QString kCaption = QStringLiteral("[ 量的感知 ] 说明！");
const QString kTitles = QStringLiteral("biaoti");
const QString kPictures = QStringLiteral("DATA/picture/LDGZ/");
const QString kFile = QStringLiteral("Data/XML/LDGZ_DS.xml");
} // namespace

// Maps the key letter to its answer text. For example, key " b " trims and upper-cases to B and
// gives answers[1], while keys such as E or AB give an empty string.
QString QuantityQuestion::KeyedAnswer() const {
    const QString letter = key.trimmed().toUpper();
    if (letter.size() != 1 || letter[0] < u'A' || letter[0] > u'D')
        return {};
    return answers[letter[0].unicode() - u'A'];
}

Tfrmldgz::Tfrmldgz(Program& program_, StageForm* park)
    : ParkActivity(program_, QStringLiteral("量的感知"), QSize(596, 424), park,
                   QStringLiteral("Data/DLL/SYS9.dll")),
      Pacing(
          program_, 2000, [this] { return shown_ >= 0 ? LVList[shown_].KeyedAnswer() : QString(); },
          [this] {
              // Restores the two-second wait that a wrong answer shortened to 1 ms.
              Pacing.tim_chuti.setInterval(2000);
              // When no quiz has been chosen, or the last load found nothing, the timer must not
              // ask anything.
              if (QuizType.isEmpty())
                  return;
              Pacing.ShowCounters(*Flashbg);
              ShowNextQuestion();
          }) {}

QList<QuantityQuestion> Tfrmldgz::ReadQuestions(const QString& file) {
    ContentDocument document;
    if (!document.Load(file))
        return {};
    auto column = [&](const char* attribute) {
        return ListAttributeOf(document, QStringLiteral("list"), QLatin1String(attribute), true);
    };
    const QStringList topics = column("Topic"), keys = column("strkey"), pictures = column("Pic"),
                      as = column("stra"), bs = column("strb"), cs = column("strc"),
                      ds = column("strd");
    QList<QuantityQuestion> questions;
    // Topic sets the row count. A shorter column gives empty strings through value(), so a ragged
    // file still loads.
    for (qsizetype i = 0; i < topics.size(); ++i)
        questions.append({topics[i],
                          keys.value(i),
                          pictures.value(i),
                          {as.value(i), bs.value(i), cs.value(i), ds.value(i)}});
    return questions;
}

void Tfrmldgz::FormShow() {
    Pacing.ShowCounters(*Flashbg);
    ReadAloud = QStringLiteral("1");
    Flashbg->SetVariable(QStringLiteral("bautoread"), ReadAloud);
    // Calls frame 0 of the root timeline; no question is put until the child picks the quiz type.
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    ParkActivity::FormShow();
}

void Tfrmldgz::Stopping() {
    Pacing.tim_chuti.stop();
    program.sounds().StopEffect();
}

void Tfrmldgz::FlashbgFSCommand(const QString& command, const QString& args) {
    if (command == QLatin1String("btn_type")) {
        QuizType = QStringLiteral("LDGZ_DS");
        Pacing.ResetCounters();
        Pacing.ShowCounters(*Flashbg);
        LoadQuestions();
    } else if (command == QLatin1String("btnright")) {
        Verdict(true);
    } else if (command == QLatin1String("btn_wrong")) {
        Verdict(false);
    } else if (command == QLatin1String("btntopic")) {
        if (const QuantityQuestion* q = Current())
            program.sounds().PlayEffect(q->topic, kTitles);
    } else if (command == QLatin1String("btnautoread")) {
        ReadAloud = args == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1");
    } else if (command == QLatin1String("btnexit")) {
        Close();
    }
}

bool Tfrmldgz::Askable(const QuantityQuestion& q) const {
    // A question is its picture: without one the child could only guess.
    if (q.picture.isEmpty() || q.picture.contains(u'/') || q.picture.contains(u'\\'))
        return false;
    // For example, picture cat3 is askable only if DATA/picture/LDGZ/cat3.jpg is a file.
    return QFileInfo(program.DataFile(kPictures + q.picture + QStringLiteral(".jpg"))).isFile();
}

void Tfrmldgz::LoadQuestions() {
    Pacing.tim_chuti.stop();
    LVList = ReadQuestions(program.DataFile(kFile));
    Random& random = program.random();
    random.Randomize();
    Order = random.Order(static_cast<int>(LVList.size()));
    // Unaskable questions are left out once here, so that a pass with none
    // left cannot ask "once more?" for ever.
    Order.removeIf([this](int row) { return !Askable(LVList[row]); });
    Position = 0;
    // Reset so that a question from an earlier load is neither answered nor read out.
    shown_ = -1;
    awaiting_ = false;
    if (Order.isEmpty()) {
        QuizType.clear();
        program.dialogs().ShowMessage(this, MessageKind::Information, kCaption,
                                      QStringLiteral("小朋友，这里的题目还没有准备好，"
                                                     "请爸爸妈妈帮忙看一看吧！"));
        return;
    }
    ShowNextQuestion();
}

const QuantityQuestion* Tfrmldgz::Current() const {
    return shown_ >= 0 ? &LVList[shown_] : nullptr;
}

void Tfrmldgz::ShowNextQuestion() {
    if (asking_ || Closing() || Order.isEmpty())
        return;
    // Past the end of Order, the timer is stopped and verdicts are blocked while the box is up.
    if (Position >= Order.size()) {
        Pacing.tim_chuti.stop();
        awaiting_ = false;
        asking_ = true;
        const bool again =
            AskOkCancel(program.dialogs(), this, kCaption,
                        QStringLiteral("小朋友，你已经完成本类型的练习了。\n\n是否继续练习呢？\n\n"
                                       "点击[确定]，可重新开始，点击[取消]，将退出本练习！"));
        // Cancel closes the window. OK starts the same Order again from its first question with
        // zeroed counters.
        asking_ = false;
        if (!again) {
            Close();
            return;
        }
        Position = 0;
        Pacing.ResetCounters();
        Pacing.ShowCounters(*Flashbg);
    }
    shown_ = Order[Position];
    awaiting_ = true;
    const QuantityQuestion& q = LVList[shown_];
    Flashbg->SetVariable(QStringLiteral("Topic"), q.topic);
    Flashbg->SetVariable(QStringLiteral("strkey"), q.key);
    Flashbg->SetVariable(QStringLiteral("Pic"),
                         program.ProgramFolderURL + kPictures + q.picture + QStringLiteral(".jpg"));
    for (int i = 0; i < 4; ++i)
        Flashbg->SetVariable(QStringLiteral("str") + QChar(u'a' + i), q.answers[i]);
    Flashbg->SetVariable(QStringLiteral("bautoread"), ReadAloud);
    Flashbg->GotoFrame(3);
    Flashbg->Play();
    if (ReadAloud == QLatin1String("1"))
        program.sounds().PlayEffect(q.topic, kTitles);
}

void Tfrmldgz::Verdict(bool right) {
    // One verdict per question: a second report, or one before any question,
    // would count an answer nobody gave and skip a question.
    if (!awaiting_)
        return;
    awaiting_ = false;
    // Position moves at the verdict, so the pacing handler's ShowNextQuestion picks the following
    // row.
    ++Position;
    if (right) {
        PlayPraise(program);
        Pacing.CountRight();
    } else {
        PlayConsolation(program);
        // A wrong answer waits only 1 ms before the answer box and the next question; the handler
        // restores 2000.
        Pacing.CountWrong(1);
    }
}

} // namespace ludora
