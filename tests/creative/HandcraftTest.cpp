// The handcraft steps on a program of doubles: stepping through a craft and its
// boxes, crafts with odd steps, choosing from the side list and the movie's
// catalogue, and a missing or empty craft list.
#include "ProgramFixture.h"

#include "activities/creative/UYqzsg.h"
#include "activities/creative/Uwsqqs.h"
#include "controls/uIListControl.h"
#include "platform/audio/AudioLibrary.h"
#include "shell/UMain.h"
#include "shell/USound.h"

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

// These are the texts of the boxes shown on stepping before the first step or past the last.
const QString kFirst = QStringLiteral("这已经是本手工的第一步了！");
const QString kLast =
    QStringLiteral("这已经是本手工的最后一步了！\r\r点击目录，可以学习其它手工的制作！");

// Builds one list row: the name under ChineseName, then for step n both buzhouN and buzhouN_pic.
// For example, frog step 2 gives buzhou2 = "再折" and buzhou2_pic = "frog_2".
ListRow Craft(const QString& name, const QStringList& steps) {
    ListRow row;
    row.attributes.append({QStringLiteral("ChineseName"), name});
    for (int n = 1; n <= steps.size(); ++n) {
        row.attributes.append({QStringLiteral("buzhou%1").arg(n), steps[n - 1]});
        row.attributes.append(
            {QStringLiteral("buzhou%1_pic").arg(n), QStringLiteral("%1_%2").arg(name).arg(n)});
    }
    return row;
}

// The step attribute names buzhou1..buzhou12, each with its _pic partner, 24 names in all, handed
// to WriteList with the rows.
QStringList Encoded() {
    QStringList names;
    for (int n = 1; n <= 12; ++n)
        names << QStringLiteral("buzhou%1").arg(n) << QStringLiteral("buzhou%1_pic").arg(n);
    return names;
}

class HandcraftTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list holds three crafts: frog with five steps, boat with two and empty with none, at
        // indices 0, 1 and 2.
        fixture.WriteList(QStringLiteral("一起做手工"),
                          {Craft("frog", {"折", "再折", "画眼睛", "翻过来", "跳一跳"}),
                           Craft("boat", {"剪", "粘"}), Craft("empty", {})},
                          Encoded());
        // Frog step n's sound is written with n as its length argument. EffectSeconds later reads
        // back n seconds, which tells the test which step's sound is loaded.
        for (int n = 1; n <= 5; ++n)
            fixture.WriteSound(QStringLiteral("Data/Sound/yqzsg/frog_%1.mp3").arg(n), n);
    }
    // This is kept apart from SetUp, so a test can change the written files before the program
    // reads them. The craft window opens through the menu's btnWSQQS and then the corner's yqzsg.
    void Start() {
        program = &fixture.MakeProgram();
        program->frmMain = CreateForm<TfrmMain>(*program);
        program->areas.CreateLastingWindows(86, *program);
        for (FakeStage* s : fixture.stages.Stages()) {
            if (auto* w = qobject_cast<Tfrmwsqqs*>(s->Owner()))
                corner = w;
        }
        ASSERT_NE(corner, nullptr);
        program->frmMain->Show();
        Stage(program->frmMain).Raise(QStringLiteral("btnWSQQS"));
        Stage(corner).Raise(QStringLiteral("yqzsg"));
        for (FakeStage* s : fixture.stages.Stages()) {
            if (auto* w = qobject_cast<Tfrmyqzsg*>(s->Owner()))
                craft = w;
        }
        ASSERT_NE(craft, nullptr);
    }
    FakeStage& Stage(const QWidget* w) { return *fixture.StageOf(w); }
    QString Var(const char* name) { return Stage(craft).Variables().value(QLatin1String(name)); }
    void Raise(const char* command) { Stage(craft).Raise(QLatin1String(command)); }
    QStringList Boxes() const { return fixture.dialogs.MessageTexts(); }
    // The length of the current effect stream in seconds, converted from its byte length, or 0
    // when there is no stream.
    double EffectSeconds() const {
        AudioLibrary& audio = *fixture.audio;
        const HSTREAM s = program->sounds().EffectStream;
        return s ? audio.ChannelBytes2Seconds(s, audio.ChannelGetLength(s, kPosByte)) : 0.0;
    }

    ProgramFixture fixture;
    Program* program = nullptr;
    Tfrmwsqqs* corner = nullptr;
    Tfrmyqzsg* craft = nullptr;
};

TEST_F(HandcraftTest, StepsThroughACraftToItsEndAndBackToTheStart) {
    Start();
    EXPECT_TRUE(Stage(craft).Movie().endsWith(QStringLiteral("Data/DLL/HandAll.dll")));
    EXPECT_EQ(Var("txtbiaoti"), QStringLiteral("frog"));
    EXPECT_EQ(Var("txtneirong"), QStringLiteral("折"));
    // The step picture is built from the DATA/picture/yqzsg/ folder, the buzhouN_pic name and
    // ".jpg".
    EXPECT_EQ(Var("str_pic"), program->ProgramFolderURL + "DATA/picture/yqzsg/frog_1.jpg");
    EXPECT_EQ(craft->StepCount, 5);
    EXPECT_DOUBLE_EQ(EffectSeconds(), 1.0);

    // Four nexts move from step 1 to step 5. One more shows kLast once and stays on step 5.
    for (int i = 0; i < 4; ++i)
        Raise("btnnext");
    EXPECT_EQ(Var("txtneirong"), QStringLiteral("跳一跳"));
    EXPECT_EQ(Var("str_step"), QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(EffectSeconds(), 5.0);
    EXPECT_TRUE(Boxes().isEmpty());
    Raise("btnnext");
    EXPECT_EQ(Boxes(), QStringList{kLast});
    EXPECT_EQ(fixture.dialogs.Messages()[0].caption, QStringLiteral("[ 一起做手工 ] 学习说明！"));
    EXPECT_EQ(Var("str_step"), QStringLiteral("5"));

    // btnplay restarts at step 1, where btnprev can only warn with kFirst.
    Raise("btnplay");
    EXPECT_EQ(Var("str_step"), QStringLiteral("1"));
    EXPECT_EQ(Var("txtneirong"), QStringLiteral("折"));
    Raise("btnprev");
    EXPECT_EQ(Boxes().last(), kFirst);
    Raise("btnexit");
    EXPECT_FALSE(craft->Visible());
}

TEST_F(HandcraftTest, ShortStepsCountAndAStepLessCraftOnlyWarns) {
    Start();
    // Showminxi(1) shows boat. Its one-character steps still count, so there are two of them.
    ASSERT_TRUE(craft->Showminxi(1));
    EXPECT_EQ(craft->StepCount, 2); // one-character steps are real steps
    Raise("btnnext");
    EXPECT_EQ(Var("txtneirong"), QStringLiteral("粘"));

    ASSERT_TRUE(craft->Showminxi(2));
    // The empty craft has no steps, so its text and picture are empty and the step reads 0.
    EXPECT_EQ(craft->StepCount, 0);
    EXPECT_EQ(Var("txtneirong"), QString());
    EXPECT_EQ(Var("str_pic"), QString());
    Raise("btnprev");
    Raise("btnnext");
    Raise("btnplay");
    // Among the three commands, only these two boxes appear, in this order.
    EXPECT_EQ(Boxes(), (QStringList{kFirst, kLast}));
    EXPECT_EQ(Var("str_step"), QStringLiteral("0"));
}

TEST_F(HandcraftTest, TheCatalogueChoosesOnlyCraftsTheListHolds) {
    Start();
    Raise("btnmulu");
    // The catalogue gets the list as a file URL with the XML's name, plus the picture folder, and
    // the root moves to frame 3.
    EXPECT_EQ(Var("strxml"), "file:///" + program->ProgramFolderURL + "Data/XML/一起做手工.xml");
    EXPECT_EQ(Var("strpath"), "file:///" + program->ProgramFolderURL + "DATA/picture/yqzsg/");
    EXPECT_EQ(Stage(craft).Frames().last(), qMakePair(QStringLiteral("_root"), 3));
    // The side list stays away while the catalogue is open.
    craft->FlashbgMouseMove(2);
    EXPECT_TRUE(craft->lbList->isHidden());

    // The index comes from the movie as text. "1" and "0" pick boat and frog. Non-numbers, -1, 3
    // (one past the last of three) and empty keep the craft already shown. Each pick leaves the
    // step at 1 and shows no box.
    const std::pair<QString, QString> picks[] = {
        {"1", "boat"}, {"abc", "boat"}, {"-1", "boat"}, {"3", "boat"}, {"", "boat"}, {"0", "frog"},
    };
    for (const auto& [index, shown] : picks) {
        SCOPED_TRACE(index.toStdString());
        Stage(craft).MovieSets(QStringLiteral("iListIndex"), index);
        Raise("Listindex");
        EXPECT_EQ(Var("txtbiaoti"), shown);
        EXPECT_EQ(Var("str_step"), QStringLiteral("1"));
    }
    EXPECT_TRUE(Boxes().isEmpty());

    // After the picks, a move at x=2 brings the side list up and a move at x=400 hides it again.
    craft->FlashbgMouseMove(2);
    EXPECT_FALSE(craft->lbList->isHidden());
    craft->FlashbgMouseMove(400);
    EXPECT_TRUE(craft->lbList->isHidden());
}

TEST_F(HandcraftTest, TheSideListShowsTheCraftClicked) {
    Start();
    // The side list has one row per craft. Clicking row 1 shows boat and records it as
    // CurrentProject.
    ASSERT_EQ(craft->lbList->GetCount(), 3);
    craft->lbList->SetItemIndex(1);
    craft->lbListClick();
    EXPECT_EQ(Var("txtbiaoti"), QStringLiteral("boat"));
    EXPECT_EQ(craft->CurrentProject, 1);
}

TEST_F(HandcraftTest, AMissingListShowsAnEmptyBoard) {
    // The list is removed before Start, so the program never finds it.
    QFile::remove(fixture.folder + "Data/XML/一起做手工.xml");
    Start();
    EXPECT_TRUE(craft->Visible());
    EXPECT_EQ(Var("str_missing"), QStringLiteral("true"));
    // Without a list, every step and pick command is answered with no box, and Showminxi(0) fails.
    for (const char* command : {"btnnext", "btnprev", "btnplay", "Listindex"})
        Raise(command);
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_FALSE(craft->Showminxi(0));
    Raise("btnexit");
    EXPECT_FALSE(craft->Visible());
}

} // namespace
} // namespace ludora::testing
