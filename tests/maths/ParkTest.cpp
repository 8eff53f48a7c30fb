// The mathematics park and learn numbers on a program of doubles: opening and
// closing, the practice screens and their pacing, spoken numbers, lessons.
#include "ProgramFixture.h"

#include "activities/maths/USdxx.h"
#include "activities/maths/USdys.h"
#include "activities/maths/USxly.h"
#include "activities/maths/UZgl.h"
#include "content/U_Info.h"
#include "platform/audio/AudioLibrary.h"
#include "shell/UMain.h"
#include "shell/USound.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>

#include <span>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

// Each kind of sound has its own length, so EffectSeconds shows which one played: 0.3 is praise,
// 0.5 a think prompt, 0.9 a spoken number, 0.75 the general title and 1.25 a sentence's own
// recording.
constexpr double kTitle = 1.25, kGeneric = 0.75, kThink = 0.5, kPraise = 0.3, kNumber = 0.9;

// Builds a program with the main menu, the info window and the lasting windows, then finds the
// park among the stages the lasting windows created.
class ParkTest : public ::testing::Test {
protected:
    void SetUp() override {
        program = &fixture.MakeProgram();
        fixture.WriteSound(QStringLiteral("Data/Sound/bguse/bg.mp3"), 30.0);
        fixture.WriteSound(QStringLiteral("Data/Sound/biaoti/TY1.mp3"), kGeneric);
        // All seven think variants and all six praise variants share one length, so the check
        // holds whichever variant is picked.
        for (int i = 0; i < 7; ++i)
            fixture.WriteSound(QStringLiteral("Data/Sound/bguse/think%1.mp3").arg(i), kThink);
        for (int i = 0; i < 6; ++i)
            fixture.WriteSound(QStringLiteral("Data/Sound/bguse/right_%1.mp3").arg(i), kPraise);
        // Numbers 0 to 100 inclusive each get a recording.
        for (int i = 0; i <= 100; ++i)
            fixture.WriteSound(QStringLiteral("Data/Sound/Number/%1.mp3").arg(i), kNumber);
        program->frmMain = CreateForm<TfrmMain>(*program);
        program->frminfo = new Tfrminfo(*program);
        program->areas.CreateLastingWindows(70, *program);
        // The park is the stage whose owner is a Tfrmsxly. ASSERT in SetUp ends the test if no
        // such stage was created.
        for (FakeStage* s : fixture.stages.Stages()) {
            if (auto* w = qobject_cast<Tfrmsxly*>(s->Owner()))
                park = w;
        }
        ASSERT_NE(park, nullptr);
        program->frmMain->Show();
    }

    FakeStage& Stage(const QWidget* w) { return *fixture.StageOf(w); }
    // Returns the first window of type T that is not closing. A window that was closed but not yet
    // deleted is skipped.
    template <class T> T* Open() {
        for (FakeStage* s : fixture.stages.Stages()) {
            if (auto* w = qobject_cast<T*>(s->Owner()); w && !w->Closing())
                return w;
        }
        return nullptr;
    }
    Tfrmsdxx* Learn() { return Open<Tfrmsdxx>(); }
    // Goes menu → park → learn numbers and dereferences the result, so it needs that window to
    // open.
    Tfrmsdxx& OpenLearn() {
        Stage(program->frmMain).Raise(QStringLiteral("btnSXLY"));
        Stage(park).Raise(QStringLiteral("btnsdxx"));
        return *Learn();
    }
    // Converts the length of the current effect stream from bytes to seconds. It gives 0 when
    // there is no effect stream.
    double EffectSeconds() const {
        AudioLibrary& audio = *fixture.audio;
        const HSTREAM s = program->sounds().EffectStream;
        return s ? audio.ChannelBytes2Seconds(s, audio.ChannelGetLength(s, kPosByte)) : 0.0;
    }
    // Counts how often the stage's history records the given name. With "strkey" this counts the
    // questions asked.
    int Count(const FakeStage& stage, const QString& name) const {
        int n = 0;
        for (const auto& [k, v] : stage.History())
            n += k == name;
        return n;
    }

    // Counts only the frame calls aimed at _root and ignores other targets.
    static int RootCalls(const FakeStage& stage) {
        int n = 0;
        for (const auto& [target, frame] : stage.Frames())
            n += target == QStringLiteral("_root");
        return n;
    }

    ProgramFixture fixture;
    Program* program = nullptr;
    Tfrmsxly* park = nullptr;
};

TEST_F(ParkTest, MenuOpensTheParkWhichOpensLearnNumbersAndComesBack) {
    EXPECT_TRUE(Stage(park).Movie().endsWith(QStringLiteral("Data/systxt/sxly.dat")));
    // The park exists from SetUp but stays hidden until the menu button.
    EXPECT_FALSE(park->Visible());

    Stage(program->frmMain).Raise(QStringLiteral("btnSXLY"));
    EXPECT_TRUE(park->Visible());
    // The main window's timer moves it left of zero while the park is showing.
    program->frmMain->tim_formTimer();
    EXPECT_LT(program->frmMain->Left(), 0);

    Stage(park).Raise(QStringLiteral("btnsdxx"));
    Tfrmsdxx* learn = Learn();
    ASSERT_NE(learn, nullptr);
    EXPECT_TRUE(learn->Visible());
    EXPECT_TRUE(Stage(learn).Movie().endsWith(QStringLiteral("Data/DLL/BAS10.dll")));
    EXPECT_EQ(Stage(learn).Variables().value(QStringLiteral("bmyself")), QStringLiteral("0"));
    const int parkLeft = park->Left();
    // In the same way, the park's timer moves the park off to the left while learn numbers is
    // open.
    park->tim_formTimer();
    EXPECT_LT(park->Left(), 0);

    Stage(learn).Raise(QStringLiteral("btnexit"));
    // Exiting learn numbers puts the park back where it was before its timer ran.
    EXPECT_EQ(park->Left(), parkLeft);
    // Processes the pending deferred deletions so that the closed window is really gone before
    // Learn is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Learn(), nullptr);

    Stage(park).Raise(QStringLiteral("btnexit"));
    EXPECT_FALSE(park->Visible());
    // Leaving the park brings the main window back to a left of zero or more.
    EXPECT_GE(program->frmMain->Left(), 0);
}

// The first window's practice and exit leave nothing behind: the new window has no frames and has
// set no key.
TEST_F(ParkTest, ReopenedLearnNumbersIsAFreshWindow) {
    Tfrmsdxx& first = OpenLearn();
    Stage(&first).Raise(QStringLiteral("btn_lian_xueshuzi"));
    Stage(&first).Raise(QStringLiteral("btnexit"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Stage(park).Raise(QStringLiteral("btnsdxx"));
    Tfrmsdxx* second = Learn();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Stage(second).Frames().isEmpty());
    EXPECT_EQ(Count(Stage(second), QStringLiteral("strkey")), 0);
}

struct FrameCase {
    const char* command;
    int frame;
};

TEST_F(ParkTest, PracticeScreensGetTheirQuestionFrameAndTitle) {
    Tfrmsdxx& learn = OpenLearn();
    FakeStage& stage = Stage(&learn);
    const QString url = program->ProgramFolderURL + QStringLiteral("DATA/picture/xueshu/");

    stage.Raise(QStringLiteral("btn_lian_xueshuzi"));
    ASSERT_FALSE(stage.Frames().isEmpty());
    // The counting practice jumps _root to question frame 23, and the picture comes from the
    // xueshu folder.
    EXPECT_EQ(stage.Frames().last(), qMakePair(QStringLiteral("_root"), 23));
    const auto& v = stage.Variables();
    EXPECT_TRUE(v.value(QStringLiteral("str_pic_shuzi")).startsWith(url));
    EXPECT_TRUE(QStringLiteral("abcd").contains(v.value(QStringLiteral("strkey"))));
    EXPECT_EQ(v.value(QStringLiteral("txt_timu")), learn.Chuti.QuestionText);
    for (const char* name : {"stra", "strb", "strc", "strd"})
        EXPECT_FALSE(v.value(QLatin1String(name)).isEmpty());
    // No recording of this sentence: the general title.
    EXPECT_DOUBLE_EQ(EffectSeconds(), kGeneric);

    // With its recording, the sentence itself is read.
    fixture.WriteSound(QStringLiteral("Data/Sound/biaoti/") + learn.Chuti.QuestionText + ".mp3",
                       kTitle);
    // The title button now finds the sentence's recording and reads it instead of the general
    // title.
    stage.Raise(QStringLiteral("btn_biaoti"));
    EXPECT_DOUBLE_EQ(EffectSeconds(), kTitle);
}

TEST_F(ParkTest, RightCountingAnswerBringsTheNextAfterPraiseWrongOnlyThinks) {
    Tfrmsdxx& learn = OpenLearn();
    FakeStage& stage = Stage(&learn);
    stage.Raise(QStringLiteral("btn_lian_xueshuzi"));
    const int asked = Count(stage, QStringLiteral("strkey"));

    // A wrong answer only plays a think prompt. It starts no timer, so the same question stays.
    stage.Raise(QStringLiteral("btn_wrong"));
    EXPECT_DOUBLE_EQ(EffectSeconds(), kThink);
    EXPECT_FALSE(learn.tim_xueshuzi.isActive());

    // A right answer plays praise and starts the 1500 ms timer. No new key is set until the tick.
    stage.Raise(QStringLiteral("btnright"));
    EXPECT_DOUBLE_EQ(EffectSeconds(), kPraise);
    EXPECT_TRUE(learn.tim_xueshuzi.isActive());
    EXPECT_EQ(learn.tim_xueshuzi.interval(), 1500);
    EXPECT_EQ(Count(stage, QStringLiteral("strkey")), asked);
    // The tick stops its timer, asks exactly one new question and goes back to frame 23.
    learn.tim_xueshuziTimer();
    EXPECT_FALSE(learn.tim_xueshuzi.isActive());
    EXPECT_EQ(Count(stage, QStringLiteral("strkey")), asked + 1);
    EXPECT_EQ(stage.Frames().last().second, 23);
}

TEST_F(ParkTest, ComprehensivePracticeAlwaysAsksAgainAfterARightAnswer) {
    Tfrmsdxx& learn = OpenLearn();
    FakeStage& stage = Stage(&learn);
    QSet<int> frames;
    // Across 300 seeds, every right answer in the combined practice moves _root exactly once. The
    // frames seen are exactly 27, 29 and 31, each at least once and no other.
    for (quint32 seed = 0; seed < 300; ++seed) {
        fixture.random.Seed(seed);
        const int before = RootCalls(stage);
        stage.Raise(QStringLiteral("btn_zonghe_right"));
        ASSERT_EQ(RootCalls(stage), before + 1) << "seed " << seed;
        frames.insert(stage.Frames().last().second);
    }
    EXPECT_EQ(frames, QSet<int>({27, 29, 31}));
}

TEST_F(ParkTest, SequenceScreenShowsLetteredChoicesFromTheirOwnSlots) {
    Tfrmsdxx& learn = OpenLearn();
    // Frame 29 takes choices a to d from slots 7 to 10. Frame 27 takes a from slot 1 and fills
    // txt6 from slot 6.
    learn.ShowQuestion(29);
    const auto& v = Stage(&learn).Variables();
    EXPECT_EQ(v.value(QStringLiteral("stra")), learn.Chuti.ChoiceSlot(7));
    EXPECT_EQ(v.value(QStringLiteral("strd")), learn.Chuti.ChoiceSlot(10));
    learn.ShowQuestion(27);
    EXPECT_EQ(v.value(QStringLiteral("stra")), learn.Chuti.ChoiceSlot(1));
    EXPECT_EQ(v.value(QStringLiteral("txt6")), learn.Chuti.ChoiceSlot(6));
}

TEST_F(ParkTest, ListeningQuizSpeaksTheAnswerAndComesAgainAfterPraise) {
    Tfrmsdxx& learn = OpenLearn();
    FakeStage& stage = Stage(&learn);
    stage.Raise(QStringLiteral("btn_lian_100"));
    const QString number = stage.Variables().value(QStringLiteral("str_number"));
    // The key letter's position gives the label. For example key "c" is slot 2, and txt3 must hold
    // the spoken number.
    const int slot =
        QStringLiteral("abcd").indexOf(stage.Variables().value(QStringLiteral("strkey")));
    ASSERT_GE(slot, 0);
    EXPECT_EQ(stage.Variables().value(QStringLiteral("txt%1").arg(slot + 1)), number);
    // The number is spoken when the question is asked.
    EXPECT_DOUBLE_EQ(EffectSeconds(), kNumber);

    stage.Raise(QStringLiteral("btnright_100"));
    EXPECT_TRUE(learn.tim_100rz.isActive());
    // The 100 timer's tick asks again, so str_number has been set twice.
    learn.tim_100rzTimer();
    EXPECT_EQ(Count(stage, QStringLiteral("str_number")), 2);
}

struct SpeakCase {
    const char* args;
    bool plays;
};

TEST_F(ParkTest, SpeakPlaysOnlySpokenNumbers) {
    // A real file one folder above the number recordings, so a path argument like "../secret"
    // would have something to reach.
    fixture.Write(QStringLiteral("Data/Sound/secret.mp3"), "x");
    Tfrmsdxx& learn = OpenLearn();
    // Only plain numbers from 0 to 100 play. A leading zero, 101, a negative, an empty argument or
    // a path plays nothing.
    const SpeakCase cases[] = {{"0", true},    {"42", true}, {"100", true},        {"101", false},
                               {"007", false}, {"", false},  {"../secret", false}, {"-1", false}};
    for (const SpeakCase& c : cases) {
        // Playing a missing sound between cases keeps one case's number sound from counting for
        // the next.
        program->sounds().PlayEffect(QStringLiteral("missing"), QStringLiteral("none"));
        Stage(&learn).Raise(QStringLiteral("speak"), QString::fromLatin1(c.args));
        EXPECT_EQ(EffectSeconds() == kNumber, c.plays) << c.args;
    }
}

TEST_F(ParkTest, LessonDoorsPlayTheNamedLessonBesideItsPanel) {
    Tfrmsdxx& learn = OpenLearn();
    EXPECT_EQ(learn.FlashPlay_Main, nullptr);
    EXPECT_TRUE(learn.pnl_dh->isHidden());

    fixture.Write(QStringLiteral("Data/DLL/DFS.swf"), "movie");
    // Refused here: a relative path to a file that exists, an empty name, a name with a trailing
    // space, and a lesson name whose file has not been written yet.
    for (const char* refused : {"../../DLL/DFS", "", "比多少 ", "比多少"})
        EXPECT_FALSE(learn.PlayLesson(QString::fromUtf8(refused))) << refused;
    EXPECT_EQ(learn.FlashPlay_Main, nullptr);
    EXPECT_TRUE(learn.pnl_dh->isHidden());

    for (const QString& lesson : Tfrmsdxx::Lessons())
        fixture.Write(QStringLiteral("Data/flash/") + lesson + ".swf", "movie");

    // The lesson name travels as the command's argument. The player loads Data/flash/<name>.swf,
    // starts playing and shows the panel.
    Stage(&learn).Raise(QStringLiteral("btn_shushu"), QStringLiteral("比较大小"));
    ASSERT_NE(learn.FlashPlay_Main, nullptr);
    auto* player = static_cast<FakeStage*>(learn.FlashPlay_Main);
    EXPECT_TRUE(player->Movie().endsWith(QStringLiteral("Data/flash/比较大小.swf")));
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(learn.pnl_dh->isHidden());

    // "Again" rebuilds the player with the same lesson; another button switches.
    const QPointer<FakeStage> first = player;
    learn.pnl_dh->findChild<QPushButton*>(QStringLiteral("bPlay"))->click();
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(learn.FlashPlay_Main, nullptr);
    EXPECT_TRUE(learn.FlashPlay_Main->Movie().endsWith(QStringLiteral("比较大小.swf")));
    // Another lesson button replaces the movie with its own lesson.
    learn.pnl_dh->findChild<QPushButton*>(QStringLiteral("btn_shushu1"))->click();
    EXPECT_TRUE(learn.FlashPlay_Main->Movie().endsWith(QStringLiteral("比多少.swf")));

    // Commands of the lesson player reach the window like the stage's.
    static_cast<FakeStage*>(learn.FlashPlay_Main)->Raise(QStringLiteral("btnexit"));
    // Exit from the lesson player starts closing the learn-numbers window itself.
    EXPECT_TRUE(learn.Closing());
}

// ---- arithmetic ----

class SumsTest : public ParkTest {
protected:
    // Writes the sdys title recording with the title length, then opens the sums window through
    // menu and park.
    Tfrmsdys& OpenSums() {
        fixture.WriteSound(QStringLiteral("Data/Sound/biaoti/sdys.mp3"), kTitle);
        Stage(program->frmMain).Raise(QStringLiteral("btnSXLY"));
        Stage(park).Raise(QStringLiteral("btnsdys"));
        return *Open<Tfrmsdys>();
    }
    QString Var(Tfrmsdys& w, const char* name) {
        return Stage(&w).Variables().value(QLatin1String(name));
    }
};

TEST_F(SumsTest, StartAsksTheFirstSumSoonThenPacesByTwoSeconds) {
    Tfrmsdys& sums = OpenSums();
    EXPECT_TRUE(Stage(&sums).Movie().endsWith(QStringLiteral("Data/DLL/BAS1.dll")));
    Stage(&sums).Raise(QStringLiteral("btn_yunsuan"));
    // Starting first sets the pacing timer to 20 ms, so the first sum comes almost at once. Timer1
    // plays the title separately.
    EXPECT_EQ(sums.Pacing.tim_chuti.interval(), 20);
    EXPECT_TRUE(sums.Timer1.isActive());
    sums.Timer1Timer();
    EXPECT_DOUBLE_EQ(EffectSeconds(), kTitle);

    sums.Pacing.tim_chutiTimer();
    EXPECT_EQ(Var(sums, "txt_timu"), sums.Chuti.QuestionText);
    // The stage's key is the same as the generator's AnswerKey, and the goto target jumps to the
    // sum's display frame.
    EXPECT_EQ(Var(sums, "strkey"), sums.Chuti.AnswerKey);
    EXPECT_TRUE(Stage(&sums).Variables().contains(QStringLiteral("str_input")));
    EXPECT_EQ(Var(sums, "txt_total"), QStringLiteral("0"));
    ASSERT_FALSE(Stage(&sums).Frames().isEmpty());
    EXPECT_EQ(Stage(&sums).Frames().last(),
              qMakePair(QStringLiteral("goto"), sums.Chuti.DisplayFrame));

    Stage(&sums).Raise(QStringLiteral("btnright"));
    // After a verdict the pacing switches to 2000 ms.
    EXPECT_EQ(sums.Pacing.tim_chuti.interval(), 2000);
    EXPECT_TRUE(sums.Pacing.tim_chuti.isActive());
    sums.Pacing.tim_chutiTimer();
    EXPECT_EQ(Var(sums, "txt_total"), QStringLiteral("1"));
    EXPECT_EQ(Var(sums, "txt_right"), QStringLiteral("1"));
    EXPECT_TRUE(fixture.dialogs.ModalCalls().isEmpty());
}

TEST_F(SumsTest, WrongAnswerShowsThatSumsResultBeforeTheNextSum) {
    Tfrmsdys& sums = OpenSums();
    Stage(&sums).Raise(QStringLiteral("btn_yunsuan"));
    sums.Pacing.tim_chutiTimer();
    // Taken before the verdict, because the next tick makes a new sum and replaces AnswerKey.
    const QString result = sums.Chuti.AnswerKey;

    Stage(&sums).Raise(QStringLiteral("btn_wrong"));
    // A wrong answer sets a 1 ms interval. The tick then shows the box with the old result and
    // asks the next sum.
    EXPECT_EQ(sums.Pacing.tim_chuti.interval(), 1);
    sums.Pacing.tim_chutiTimer();
    ASSERT_EQ(fixture.dialogs.ModalCalls().size(), 1);
    EXPECT_EQ(program->frminfo->lblkey->text(), result);
    EXPECT_EQ(Var(sums, "txt_wrong"), QStringLiteral("1"));
    EXPECT_EQ(Var(sums, "strkey"), sums.Chuti.AnswerKey);
}

struct EarlyCase {
    const char* command;
    int total, wrong;
};

TEST_F(SumsTest, VerdictsBeforeTheStartCountButAskNothingAndShowNoBox) {
    // Before btn_yunsuan, right counts one total, wrong counts one total and one wrong, and next
    // counts nothing. No case asks a sum or shows a box.
    const EarlyCase cases[] = {{"btnright", 1, 0}, {"btn_wrong", 1, 1}, {"btn_next", 0, 0}};
    for (const EarlyCase& c : cases) {
        Tfrmsdys& sums = OpenSums();
        Stage(&sums).Raise(QLatin1String(c.command));
        sums.Pacing.tim_chutiTimer();
        EXPECT_EQ(sums.Pacing.Total, c.total) << c.command;
        EXPECT_EQ(sums.Pacing.Wrong, c.wrong) << c.command;
        EXPECT_FALSE(Stage(&sums).Variables().contains(QStringLiteral("txt_timu"))) << c.command;
        EXPECT_TRUE(fixture.dialogs.ModalCalls().isEmpty()) << c.command;
        // Each case closes its window and deletes it, so the next case opens a fresh window with
        // zero counters.
        sums.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---- find the pattern ----

class PatternTest : public ParkTest {
protected:
    Tfrmzgl& OpenPattern() {
        Stage(program->frmMain).Raise(QStringLiteral("btnSXLY"));
        Stage(park).Raise(QStringLiteral("btnzzgl"));
        return *Open<Tfrmzgl>();
    }
    // A row matches if its six slots equal a table row as written or reversed, with the same
    // answer. For example, {-1,2,3,4,5,6} also matches as {6,5,4,3,2,-1}.
    static bool FromTable(const Tfrmzgl& w, std::span<const PatternEntry> table) {
        for (const PatternEntry& e : table) {
            bool forward = true, backward = true;
            for (size_t i = 0; i < 6; ++i) {
                forward = forward && w.Pattern.PatternSlots[i] == e.row[i];
                backward = backward && w.Pattern.PatternSlots[i] == e.row[5 - i];
            }
            if ((forward || backward) && e.answer == w.Pattern.PatternAnswer)
                return true;
        }
        return false;
    }
};

TEST_F(PatternTest, QuestionsShowTheRowWithItsGapAndPaceAfterVerdicts) {
    Tfrmzgl& zgl = OpenPattern();
    FakeStage& stage = Stage(&zgl);
    EXPECT_TRUE(stage.Movie().endsWith(QStringLiteral("Data/DLL/BAS4.dll")));
    stage.Raise(QStringLiteral("btn_yunsuan"));
    // Starting sets the mode to "20以内", runs Timer1 and paces the first question at 500 ms.
    EXPECT_EQ(zgl.ModeText, QStringLiteral("20以内"));
    EXPECT_TRUE(zgl.Timer1.isActive());
    EXPECT_TRUE(zgl.Pacing.tim_chuti.isActive());
    EXPECT_EQ(zgl.Pacing.tim_chuti.interval(), 500);
    zgl.Pacing.tim_chutiTimer();

    const auto& v = stage.Variables();
    int gaps = 0;
    // Exactly one of the six row labels shows the full-width question mark as the gap.
    for (int i = 1; i <= 6; ++i)
        gaps += v.value(QStringLiteral("txt%1").arg(i)) == QStringLiteral("？");
    EXPECT_EQ(gaps, 1);
    EXPECT_EQ(v.value(QStringLiteral("txt7")), QStringLiteral("-100"));
    EXPECT_EQ(v.value(QStringLiteral("txt8")), QStringLiteral("-100"));
    const QString key = v.value(QStringLiteral("strkey"));
    // The key letter names the label holding the answer. For example key "b" reads txtb.
    EXPECT_EQ(v.value(QStringLiteral("txt") + key), QString::number(zgl.Pattern.PatternAnswer));
    // The question frame is 4 or 8, and the row comes from the first table.
    EXPECT_TRUE(QList<int>({4, 8}).contains(stage.Frames().last().second));
    EXPECT_TRUE(FromTable(zgl, PatternTable1()));

    stage.Raise(QStringLiteral("btn_wrong"));
    zgl.Pacing.tim_chutiTimer();
    ASSERT_EQ(fixture.dialogs.ModalCalls().size(), 1);
    EXPECT_EQ(v.value(QStringLiteral("txt_wrong")), QStringLiteral("1"));
    EXPECT_EQ(v.value(QStringLiteral("txt_total")), QStringLiteral("1"));
}

TEST_F(PatternTest, WrongAnswerBoxShowsTheNumberThatFillsTheGap) {
    Tfrmzgl& zgl = OpenPattern();
    Stage(&zgl).Raise(QStringLiteral("btn_yunsuan"));
    zgl.Pacing.tim_chutiTimer();
    const int answer = zgl.Pattern.PatternAnswer;
    Stage(&zgl).Raise(QStringLiteral("btn_wrong"));
    zgl.Pacing.tim_chutiTimer();
    EXPECT_EQ(program->frminfo->lblkey->text(), QString::number(answer));
}

struct LevelCase {
    const char* args;
    int difficulty;
};

TEST_F(PatternTest, DifficultyTakesOnlyTheTwoTablesAndKeepsTheCounters) {
    Tfrmzgl& zgl = OpenPattern();
    FakeStage& stage = Stage(&zgl);
    stage.Raise(QStringLiteral("btn_yunsuan"));
    stage.Raise(QStringLiteral("btnright"));
    // "2" and " 1 " (spaces trimmed) set the difficulty. "abc", the empty argument and "3" keep 2,
    // and "1.5" leaves it at 1.
    const LevelCase cases[] = {{"2", 2}, {"abc", 2}, {"", 2}, {"3", 2}, {" 1 ", 1}, {"1.5", 1}};
    for (const LevelCase& c : cases) {
        stage.Raise(QStringLiteral("btn_nandu"), QLatin1String(c.args));
        EXPECT_EQ(zgl.Difficulty, c.difficulty) << c.args;
    }
    // At difficulty 2, twenty questions in a row all come from the second table. The right answer
    // given before the changes is still counted.
    stage.Raise(QStringLiteral("btn_nandu"), QStringLiteral("2"));
    for (int i = 0; i < 20; ++i) {
        zgl.Pacing.tim_chutiTimer();
        ASSERT_TRUE(FromTable(zgl, PatternTable2()));
    }
    EXPECT_EQ(zgl.Pacing.Right, 1);
}

TEST_F(PatternTest, VerdictsBeforeTheStartCountButShowNothing) {
    Tfrmzgl& zgl = OpenPattern();
    // Before the start both verdicts count in Total, but no box is shown and no key is set.
    Stage(&zgl).Raise(QStringLiteral("btnright"));
    Stage(&zgl).Raise(QStringLiteral("btn_wrong"));
    zgl.Pacing.tim_chutiTimer();
    EXPECT_EQ(zgl.Pacing.Total, 2);
    EXPECT_TRUE(fixture.dialogs.ModalCalls().isEmpty());
    EXPECT_FALSE(Stage(&zgl).Variables().contains(QStringLiteral("strkey")));
}

} // namespace
} // namespace ludora::testing
