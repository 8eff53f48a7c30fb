/*
 * Runs the comprehensive exercise. The combo box picks a category; cmblistChange reads its
 * questions and builds the order; NextQuestion puts the next row on the stage and speaks it. The
 * stage's right or wrong command reaches Verdict, which moves QuestionPos on and counts the
 * answer. The pacing callback then refreshes the counters and calls NextQuestion. At the end of
 * the order a box asks whether to go round again or close. shown_, awaiting_ and asking_ guard
 * against a verdict with no question, a double verdict and a second end box.
 */
#include "activities/english/UZHLX.h"

#include "activities/english/UCuoci.h"
#include "activities/maths/Cheer.h"
#include "content/U_Info.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/USound.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace ludora {
namespace {
const QString kCaption = QStringLiteral("[ 综合练习 ] 说明！");
const QString kPictures = QStringLiteral("DATA/picture/zhlx/");
} // namespace

Tfrmzhlx::Tfrmzhlx(Program& program_, StageForm* opener, const QString& subject)
    : HubActivity(program_, QStringLiteral("综合练习"), QSize(807, 404), opener,
                  QStringLiteral("Data/DLL/BAS5.dll"), Music::Keep),
      cmblist(new QComboBox(this)), Subject(ExerciseSubjectOf(subject).word),
      Pacing(
          program_, 1000, [this] { return shown_ >= 0 ? LVList[shown_].ShownKey() : QString(); },
          [this] {
              // The pacing's last callback resets tim_chuti to 1000 and moves on; the one before
              // it gives the key of the question on the stage, or an empty string when none is
              // shown.
              Pacing.tim_chuti.setInterval(1000);
              Pacing.ShowCounters(*Flashbg);
              NextQuestion();
          }) {
    Hint = subject;
    cmblist->setObjectName(QStringLiteral("cmblist"));
    cmblist->setAccessibleName(QStringLiteral("题目类别"));
    cmblist->setFocusPolicy(Qt::StrongFocus);
    cmblist->addItems(ExerciseSubjectOf(subject).categories);
    cmblist->setStyleSheet(QStringLiteral(
        "QComboBox { color: #d7263d; background: white; border: 3px solid #ffb347;"
        " border-radius: 10px; padding: 2px 10px; font-family: \"微软雅黑\"; font-weight: bold; }"
        "QComboBox QAbstractItemView { color: #d7263d; background: white;"
        " selection-background-color: #ffe0a0; selection-color: #b01830; }"));
    connect(cmblist, &QComboBox::currentIndexChanged, this, [this] {
        // Changes made while the window is hidden do nothing; FormShow loads the category itself.
        if (Visible())
            cmblistChange();
    });
}

void Tfrmzhlx::FormShow() {
    HubActivity::FormShow();
    Flashbg->SetVariable(QStringLiteral("strtype"), Subject);
    Flashbg->SetVariable(QStringLiteral("bmyshow"), QStringLiteral("0"));
    Pacing.ShowCounters(*Flashbg);
    PlaceCategories();
    cmblist->show();
    {
        // The blocker keeps setCurrentIndex(0) from starting a second load; cmblistChange then
        // runs once, even when the index was already 0 and no signal would have come.
        const QSignalBlocker quiet(cmblist);
        cmblist->setCurrentIndex(0);
    }
    cmblistChange();
    Flashbg->SetFocus();
}

void Tfrmzhlx::resizeEvent(QResizeEvent* event) {
    HubActivity::resizeEvent(event);
    PlaceCategories();
}

void Tfrmzhlx::PlaceCategories() {
    // Wider than a bare drop-down so a child can read the category it is in;
    // the movie leaves this place free beside its close button.
    cmblist->setGeometry(ScaleControl(500, 18, 170, 40));
    QFont font = cmblist->font();
    // The font scales with the client height against a 480-pixel design: at 720 high it is
    // 720*20/480 = 30 pixels, and never under 12.
    font.setPixelSize(qMax(12, ClientHeight() * 20 / 480));
    cmblist->setFont(font);
    // The popup is kept at least as wide as the box, so category names are not cut off narrower
    // than the box.
    cmblist->view()->setMinimumWidth(cmblist->width());
    cmblist->raise();
}

void Tfrmzhlx::Stopping() {
    Pacing.tim_chuti.stop();
    program.sounds().StopEffect();
    if (program.frmcuoci)
        program.frmcuoci->hide();
}

void Tfrmzhlx::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btn_wrong")) {
        Verdict(false);
    } else if (command == QLatin1String("btnright")) {
        Verdict(true);
    } else if (command == QLatin1String("speak")) {
        // Replays the current question's sound; nothing plays before a question is shown or when
        // the question has no sound.
        if (const ExerciseQuestion* q = Current(); q && !q->speak.isEmpty())
            program.sounds().PlayEffect(q->speak, q->folder);
    } else if (command == QLatin1String("btncuoci")) {
        if (program.frmcuoci)
            program.frmcuoci->ShowTally(WrongAnswers);
    } else if (command == QLatin1String("btnexit")) {
        Close();
    }
}

void Tfrmzhlx::cmblistChange() {
    Pacing.tim_chuti.stop();
    Pacing.Tag = 0;
    // currentIndex is -1 for an empty combo box; qMax turns that into category 0.
    const int category = qMax(0, cmblist->currentIndex());
    LVList = ReadExerciseQuestions(program.DataFile(ExerciseFile(Subject, category)));
    Random& random = program.random();
    random.Randomize();
    QuestionOrder = random.Order(static_cast<int>(LVList.size()));
    QuestionPos = 0;
    // Clearing shown_ and awaiting_ drops any verdict still arriving for the previous category's
    // question.
    shown_ = -1;
    awaiting_ = false;
    if (LVList.isEmpty()) {
        // Asking "once more?" about nothing would ask for ever.
        Flashbg->SetVariable(QStringLiteral("Topic"), QString());
        Flashbg->TCallFrame(QStringLiteral("_root"), 1);
        program.dialogs().ShowMessage(this, MessageKind::Information, kCaption,
                                      QStringLiteral("小朋友，这一类的题目还没有准备好，"
                                                     "请换一类试试，或者请爸爸妈妈帮忙看一看吧！"));
        return;
    }
    NextQuestion();
}

const ExerciseQuestion* Tfrmzhlx::Current() const {
    return shown_ >= 0 ? &LVList[shown_] : nullptr;
}

void Tfrmzhlx::NextQuestion() {
    // asking_ stops a pacing tick that comes while the end box is up from asking again; an empty
    // order leaves the stage as cmblistChange set it.
    if (asking_ || Closing() || QuestionOrder.isEmpty())
        return;
    if (program.frminfo && program.frminfo->isVisible())
        program.frminfo->close();
    // With 10 rows, after the tenth verdict QuestionPos is 10 and the box comes up; OK restarts at
    // position 0 with the counters reset, in the same order.
    if (QuestionPos >= QuestionOrder.size()) {
        Pacing.tim_chuti.stop();
        awaiting_ = false;
        asking_ = true;
        const bool again =
            AskOkCancel(program.dialogs(), this, kCaption,
                        QStringLiteral("小朋友，你已经完成本类型的练习了。\r\r是否继续练习呢？\r\r"
                                       "点击[确定]，可重新练习，点击[取消]，将退出本练习！"));
        asking_ = false;
        if (!again) {
            Close();
            return;
        }
        QuestionPos = 0;
        Pacing.ResetCounters();
        Pacing.ShowCounters(*Flashbg);
    }
    shown_ = QuestionOrder[QuestionPos];
    awaiting_ = true;
    const ExerciseQuestion& q = LVList[shown_];
    Flashbg->SetVariable(QStringLiteral("Topic"), q.topic);
    Flashbg->SetVariable(QStringLiteral("strkey"), q.key);
    // Pic is the program folder URL, then DATA/picture/zhlx/, then the name and ".jpg"; it is
    // empty when the question names no picture.
    Flashbg->SetVariable(QStringLiteral("Pic"), q.picture.isEmpty()
                                                    ? QString()
                                                    : program.ProgramFolderURL + kPictures +
                                                          q.picture + QStringLiteral(".jpg"));
    for (int i = 0; i < 4; ++i)
        Flashbg->SetVariable(QStringLiteral("str") + QChar(u'a' + i), q.answers[i]);
    Flashbg->SetVariable(QStringLiteral("speak"), q.speak);
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->Play();
    if (!q.speak.isEmpty())
        program.sounds().PlayEffect(q.speak, q.folder);
}

void Tfrmzhlx::Verdict(bool right) {
    // One verdict per question: a second report, or one before any question,
    // would count an answer nobody gave and skip a question.
    if (!awaiting_)
        return;
    awaiting_ = false;
    // The position moves on at the verdict, so the next NextQuestion shows the following row.
    ++QuestionPos;
    if (right) {
        PlayPraise(program);
        Pacing.CountRight();
    } else {
        const ExerciseQuestion& q = LVList[shown_];
        // The book gets the right answer, the one in the key's slot, not the answer the child
        // picked.
        WrongAnswers.Add(q.answers[q.KeySlot()]);
        PlayConsolation(program);
        Pacing.CountWrong(1);
    }
}

} // namespace ludora
