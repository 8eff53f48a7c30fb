// The comprehensive exercise on a program of doubles: its openers and the
// subject each gives, the questions on the stage, counting and pacing, the
// wrong-answer box, the end box, and what missing or bad files do.
#include "ExerciseFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QSet>
#include <QTreeWidget>

namespace ludora::testing {
namespace {

// Each opener passes its own subject and category count to the exercise, and each is moved off
// screen while the exercise is open and back on close.
TEST_F(ExerciseTest, EachOpenerGivesItsSubjectAndIsBroughtBackOnClose) {
    for (const QString& subject : {QStringLiteral("百科"), QStringLiteral("数学"),
                                   QStringLiteral("语文"), QStringLiteral("英语")})
        WriteQuestions(subject, 0, Numbered(3, subject));
    MakeProgram();
    ASSERT_NE(park, nullptr);
    ASSERT_NE(english, nullptr);
    struct Case {
        StageForm* opener;
        const char* menuCommand; // that brings the opener on screen
        const char* closeCommand;
        const char* hint;
        const char* subject;
        int categories;
    };
    // A null opener stands for the main window itself; the park gives eleven categories, the other
    // openers three.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "百科", "百科", 3},
        {park, "btnSXLY", "btnexit", "数学", "数学", 11},
        {english, "btnYYGJ", "btnExit", "英语", "英语", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        StageForm* opener = c.opener ? c.opener : program->frmMain.data();
        if (c.opener) {
            // Brings the corner on screen from the main menu; one tick of the main window's timer
            // is run directly.
            Stage(program->frmMain).Raise(QLatin1String(c.menuCommand));
            program->frmMain->tim_formTimer();
        }
        // Saved so that the position after closing the exercise can be compared with it.
        const int left = opener->Left();
        Stage(opener).Raise(QStringLiteral("btnzhlx"));
        Tfrmzhlx* w = Opened<Tfrmzhlx>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Hint, QString::fromUtf8(c.hint));
        EXPECT_TRUE(Stage(w).Movie().endsWith(QStringLiteral("Data/DLL/BAS5.dll")));
        EXPECT_EQ(Var(w, "strtype"), QString::fromUtf8(c.subject));
        EXPECT_EQ(Var(w, "bmyshow"), QStringLiteral("0"));
        EXPECT_EQ(w->cmblist->count(), c.categories);
        EXPECT_EQ(w->cmblist->currentIndex(), 0);
        EXPECT_TRUE(Var(w, "Topic").startsWith(QString::fromUtf8(c.subject)));
        // A tick of the opener's timer while the exercise is open moves it left of the screen.
        opener->tim_formTimer();
        EXPECT_LT(opener->Left(), 0);
        Stage(w).Raise(QStringLiteral("btnexit"));
        EXPECT_EQ(opener->Left(), left);
        FreeClosed();
        EXPECT_EQ(Opened<Tfrmzhlx>(), nullptr);
        // Closes the corner so the next case starts from the main window alone.
        if (c.opener)
            Stage(c.opener).Raise(QLatin1String(c.closeCommand));
    }
    // Any hint the window does not know is the main menu's "百科".
    for (const char* hint : {"美术", "", "english"})
        EXPECT_EQ(ExerciseSubjectOf(QString::fromUtf8(hint)).word, QStringLiteral("百科")) << hint;
}

// A question's nine fields reach the stage variables; the picture name becomes a URL under the
// program folder, DATA/picture/ then the folder and the name with .jpg.
TEST_F(ExerciseTest, AQuestionReachesTheStageWithItsPictureAndSpokenPrompt) {
    QList<Question> rows{{QStringLiteral("这是什么？"), QStringLiteral("apple"),
                          QStringLiteral("apple"), QStringLiteral("pear"), QStringLiteral("apple"),
                          QStringLiteral("cake"), QStringLiteral("egg"), QStringLiteral("q1"),
                          QStringLiteral("zhlx")}};
    WriteQuestions(QStringLiteral("百科"), 0, rows);
    fixture.WriteSound(QStringLiteral("Data/Sound/zhlx/q1.mp3"), 1.25);
    MakeProgram();
    Tfrmzhlx& w = OpenFromMenu();
    EXPECT_EQ(Var(&w, "Topic"), QStringLiteral("这是什么？"));
    EXPECT_EQ(Var(&w, "strkey"), QStringLiteral("apple"));
    EXPECT_EQ(Var(&w, "Pic"),
              program->ProgramFolderURL + QStringLiteral("DATA/picture/zhlx/apple.jpg"));
    const char* answers[] = {"stra", "strb", "strc", "strd"};
    const char* expected[] = {"pear", "apple", "cake", "egg"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Var(&w, answers[i]), QLatin1String(expected[i]));
    EXPECT_EQ(Var(&w, "speak"), QStringLiteral("q1"));
    // Frame 0 on _root when a question is shown, where a list with none left gives frame 1.
    EXPECT_EQ(Stage(&w).Frames().last(), qMakePair(QStringLiteral("_root"), 0));
    EXPECT_TRUE(Stage(&w).IsPlaying());
    EXPECT_DOUBLE_EQ(EffectSeconds(), 1.25);

    // The effect is stopped and the clock moved on 5000 ms, so the 1.25 s read after the speak
    // command comes from playing the prompt again.
    program->sounds().StopEffect();
    fixture.Advance(5000);
    Stage(&w).Raise(QStringLiteral("speak"));
    EXPECT_DOUBLE_EQ(EffectSeconds(), 1.25);
}

struct NameCase {
    const char* picture;
    const char* speak;
    const char* folder;
    bool pictureKept;
    bool speakKept;
};

// Names that reach outside their folder are dropped: "..", a backslash or "C:" in the picture;
// ".." in the speak name or as the folder drops the speak; with an empty folder the speak is
// dropped too, while the picture stays.
TEST_F(ExerciseTest, PictureAndSoundNamesThatCouldLeaveTheirFolderAreDropped) {
    const NameCase cases[] = {
        {"", "", "", false, false},
        {"cat", "q", "zhlx", true, true},
        {"../../self/Set", "q", "zhlx", false, true},
        {"a\\b", "../bguse/right_0", "zhlx", false, false},
        {"ok", "q", "..", true, false},
        {"C:x", "q", "", false, false},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.picture);
        WriteQuestions(QStringLiteral("百科"), 0,
                       {{QStringLiteral("题"),
                         QStringLiteral("对"),
                         QLatin1String(c.picture),
                         QStringLiteral("对"),
                         QStringLiteral("错"),
                         {},
                         {},
                         QLatin1String(c.speak),
                         QLatin1String(c.folder)}});
        // Reads the written file straight through the reader, with no program made.
        const QList<ExerciseQuestion> read =
            ReadExerciseQuestions(fixture.folder + ExerciseFile(QStringLiteral("百科"), 0));
        ASSERT_EQ(read.size(), 1);
        EXPECT_EQ(!read[0].picture.isEmpty(), c.pictureKept);
        EXPECT_EQ(!read[0].speak.isEmpty(), c.speakKept);
    }
}

// Six questions each come once before the end box, "Ok" starts the same order again with zeroed
// counters, and "Cancel" closes the window.
TEST_F(ExerciseTest, QuestionsComeOnceEachInAShuffledOrderThenTheEndBoxOffersMore) {
    WriteQuestions(QStringLiteral("语文"), 0, Numbered(6));
    MakeProgram();
    Tfrmzhlx& w = OpenAs(QStringLiteral("语文"));
    QStringList pass{Var(&w, "Topic")};
    for (int i = 1; i < 6; ++i) {
        Answer(w, true);
        pass << Var(&w, "Topic");
    }
    // Six distinct topics over six questions means none repeated.
    EXPECT_EQ(QSet<QString>(pass.begin(), pass.end()).size(), 6);
    // No end box while questions remain.
    EXPECT_TRUE(fixture.dialogs.ModalCalls().isEmpty());

    fixture.dialogs.QueueModal(QMessageBox::Ok);
    Answer(w, true);
    ASSERT_EQ(fixture.dialogs.ModalCalls().size(), 1);
    EXPECT_EQ(fixture.dialogs.ModalCalls()[0].windowTitle, QStringLiteral("[ 综合练习 ] 说明！"));
    // Starting again zeroes the counters and keeps the order.
    for (const char* counter : {"txt_total", "txt_right", "txt_wrong"})
        EXPECT_EQ(Var(&w, counter), QStringLiteral("0")) << counter;
    QStringList again{Var(&w, "Topic")};
    for (int i = 1; i < 6; ++i) {
        Answer(w, true);
        again << Var(&w, "Topic");
    }
    EXPECT_EQ(again, pass);
    // Five answers after the restart, counted from zero.
    EXPECT_EQ(Var(&w, "txt_total"), QStringLiteral("5"));

    // Cancel at the end closes the window.
    fixture.dialogs.QueueModal(QMessageBox::Cancel);
    Answer(w, true);
    EXPECT_TRUE(w.Closing() || !w.Visible());
}

// Ten verdicts, seven right and three wrong, over twelve questions: the counters end at 10, 7 and
// 3, and the position at 10.
TEST_F(ExerciseTest, CountersFollowTheVerdictsAndOneVerdictCountsPerQuestion) {
    WriteQuestions(QStringLiteral("百科"), 0, Numbered(12));
    MakeProgram();
    Tfrmzhlx& w = OpenFromMenu();
    const bool verdicts[] = {true, true, false, true, true, false, true, true, false, true};
    for (bool right : verdicts) {
        const QString topic = Var(&w, "Topic");
        Stage(&w).Raise(right ? QStringLiteral("btnright") : QStringLiteral("btn_wrong"));
        EXPECT_DOUBLE_EQ(EffectSeconds(), right ? kPraise : kConsolation);
        // A second report of the same question is not another answer.
        Stage(&w).Raise(QStringLiteral("btnright"));
        Stage(&w).Raise(QStringLiteral("btn_wrong"));
        // The next question comes after 1000 ms on a right answer and after 1 ms on a wrong one,
        // once the answer box is done.
        EXPECT_EQ(w.Pacing.tim_chuti.interval(), right ? 1000 : 1);
        w.Pacing.tim_chutiTimer();
        EXPECT_NE(Var(&w, "Topic"), topic);
    }
    EXPECT_EQ(Var(&w, "txt_total"), QStringLiteral("10"));
    EXPECT_EQ(Var(&w, "txt_right"), QStringLiteral("7"));
    EXPECT_EQ(Var(&w, "txt_wrong"), QStringLiteral("3"));
    EXPECT_EQ(w.QuestionPos, 10);
    // Nothing is queued, so each answer box is rejected at once.
    EXPECT_EQ(fixture.dialogs.ModalCalls().size(), 3); // one answer box per wrong answer
}

struct KeyCase {
    const char* key;
    const char* answers[4];
    const char* box; // "" when the question cannot be asked
};

// The answer box shows the key as a capital slot letter, as the answer's text or as asked; a key
// that names no usable answer keeps the question from being asked at all.
TEST_F(ExerciseTest, TheWrongAnswerBoxShowsTheRightAnswer) {
    const KeyCase cases[] = {
        {"c", {"猫", "狗", "鱼", "鸟"}, "C"},   // a slot letter, in capitals
        {"鱼", {"猫", "狗", "鱼", "鸟"}, "鱼"}, // the answer's text
        {"b", {"a", "B", "b", "d"}, "b"},       // a small letter asked for stays small
        {" 狗 ", {"猫", "狗", "", ""}, "狗"},   // two answers are enough
        {"e", {"猫", "狗", "鱼", "鸟"}, ""},    // names no answer
        {"", {"猫", "狗", "鱼", "鸟"}, ""},     // no key
        {"d", {"猫", "狗", "鱼", ""}, ""},      // names an empty slot
    };
    MakeProgram();
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.key);
        fixture.dialogs.ClearRecords();
        WriteQuestions(QStringLiteral("百科"), 0,
                       {{QStringLiteral("题"),
                         QString::fromUtf8(c.key),
                         {},
                         QString::fromUtf8(c.answers[0]),
                         QString::fromUtf8(c.answers[1]),
                         QString::fromUtf8(c.answers[2]),
                         QString::fromUtf8(c.answers[3]),
                         {},
                         {}}});
        Tfrmzhlx& w = OpenFromMenu();
        // An empty box string marks a question that cannot be asked.
        if (!*c.box) {
            // Nothing to ask: said once, never an endless "once more?".
            EXPECT_TRUE(w.LVList.isEmpty());
            EXPECT_EQ(fixture.dialogs.Messages().size(), 1);
            EXPECT_TRUE(fixture.dialogs.ModalCalls().isEmpty());
            Stage(&w).Raise(QStringLiteral("btn_wrong"));
            EXPECT_EQ(w.Pacing.Total, 0);
        } else {
            Stage(&w).Raise(QStringLiteral("btn_wrong"));
            // The answer box already came up on the verdict with nothing queued; the queued
            // "Cancel" answers the end box the timer brings after the only question, which closes
            // the window.
            fixture.dialogs.QueueModal(QMessageBox::Cancel); // the end box after the box
            w.Pacing.tim_chutiTimer();
            ASSERT_EQ(fixture.dialogs.ModalCalls().size(), 2);
            EXPECT_EQ(program->frminfo->lblkey->text(), QString::fromUtf8(c.box));
        }
        // A window closed by "Cancel" is not sent another exit.
        if (!w.Closing())
            Stage(&w).Raise(QStringLiteral("btnexit"));
        FreeClosed();
    }
}

// The park's subject has only category 3 written, so category 0 fails to load: said in one
// message, with no modal box and stage frame 1.
TEST_F(ExerciseTest, AMissingFileIsSaidOnceAndAnotherCategoryCanStillBeChosen) {
    WriteQuestions(QStringLiteral("数学"), 3, Numbered(4));
    MakeProgram();
    Stage(program->frmMain).Raise(QStringLiteral("btnSXLY"));
    Stage(park).Raise(QStringLiteral("btnzhlx"));
    Tfrmzhlx* w = Opened<Tfrmzhlx>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->LVList.isEmpty());
    ASSERT_EQ(fixture.dialogs.Messages().size(), 1);
    EXPECT_EQ(fixture.dialogs.Messages()[0].caption, QStringLiteral("[ 综合练习 ] 说明！"));
    EXPECT_TRUE(fixture.dialogs.ModalCalls().isEmpty());
    EXPECT_EQ(Stage(w).Frames().last(), qMakePair(QStringLiteral("_root"), 1));
    // A verdict with nothing asked counts nothing.
    Stage(w).Raise(QStringLiteral("btnright"));
    EXPECT_EQ(w->Pacing.Total, 0);
    EXPECT_FALSE(w->Pacing.tim_chuti.isActive());

    Stage(w).Raise(QStringLiteral("btnright"));
    // Choosing category 3 loads its four questions.
    w->cmblist->setCurrentIndex(3);
    EXPECT_EQ(w->LVList.size(), 4);
    EXPECT_TRUE(Var(w, "Topic").startsWith(QStringLiteral("题")));
    Answer(*w, false);
    EXPECT_EQ(Var(w, "txt_wrong"), QStringLiteral("1"));
    // Changing category reshuffles and starts at its first question; the
    // counters run on.
    w->cmblist->setCurrentIndex(0);
    w->cmblist->setCurrentIndex(3);
    // The position restarts at 0 after changing category; the total reaches 2, one answer before
    // the change and one after.
    EXPECT_EQ(w->QuestionPos, 0);
    Answer(*w, true);
    EXPECT_EQ(Var(w, "txt_total"), QStringLiteral("2"));
}

// Apple and pear are answered wrong in both rounds and cake right, so the book lists two words, in
// the order first got wrong, each counted twice, and choosing pear plays its word sound.
TEST_F(ExerciseTest, AnswersGotWrongGoToTheWrongWordBook) {
    QList<Question> rows;
    for (const char* word : {"apple", "pear", "cake"})
        rows.append({QStringLiteral("题") + QLatin1String(word),
                     QLatin1String(word),
                     {},
                     QStringLiteral("apple"),
                     QStringLiteral("pear"),
                     QStringLiteral("cake"),
                     QStringLiteral("egg"),
                     {},
                     {}});
    WriteQuestions(QStringLiteral("英语"), 0, rows);
    fixture.WriteSound(QStringLiteral("Data/Sound/word/pear.mp3"), 0.77);
    MakeProgram();
    Tfrmzhlx& w = OpenAs(QStringLiteral("英语"));
    // Every box answered as a child would: OK to "once more?", the answer box closed.
    for (int i = 0; i < 10; ++i)
        fixture.dialogs.QueueModal([](QDialog& box) {
            return qobject_cast<QMessageBox*>(&box) ? int(QMessageBox::Ok) : int(QDialog::Accepted);
        });
    QStringList wrongOrder;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i) {
            const QString topic = Var(&w, "Topic");
            const bool wrong = topic != QStringLiteral("题cake");
            if (wrong && round == 0)
                wrongOrder << topic.mid(1);
            Answer(w, !wrong);
        }
    }
    Stage(&w).Raise(QStringLiteral("btncuoci"));
    ASSERT_NE(program->frmcuoci, nullptr);
    EXPECT_TRUE(program->frmcuoci->isVisible());
    QTreeWidget* list = program->frmcuoci->LVmodify;
    ASSERT_EQ(list->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(list->topLevelItem(i)->text(1), QString::number(i + 1));
        EXPECT_EQ(list->topLevelItem(i)->text(2), wrongOrder[i]);
        EXPECT_EQ(list->topLevelItem(i)->text(3), QStringLiteral("2"));
    }
    // Selects pear's row, wherever it came in the order.
    list->setCurrentItem(list->topLevelItem(wrongOrder.indexOf(QStringLiteral("pear"))));
    program->frmcuoci->LVmodifyClick();
    EXPECT_DOUBLE_EQ(EffectSeconds(), 0.77);
    // Closing the exercise puts the book away too.
    Stage(&w).Raise(QStringLiteral("btnexit"));
    EXPECT_FALSE(program->frmcuoci->isVisible());
}

} // namespace
} // namespace ludora::testing
