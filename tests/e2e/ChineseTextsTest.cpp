// From the main menu through the Chinese corner on the real program and the
// real data: an idiom with its board and continuous reading, a tongue
// twister, the classic's pages, and home again.
#include "EndToEndFixture.h"

#include "activities/chinese/URkl.h"
#include "activities/chinese/UYwtd.h"
#include "activities/chinese/Uszj.h"
#include "activities/chinese/Uxcy.h"
#include "controls/uIListControl.h"
#include "shell/UMain.h"

#include <QApplication>

namespace ludora::testing {
namespace {

QVariant MovieProperty(Stage* stage, const char* name) {
    auto* qml = dynamic_cast<QmlStage*>(stage);
    return qml && qml->MovieRoot() ? qml->MovieRoot()->property(name) : QVariant();
}

using ChineseTexts = EndToEnd;

TEST_F(ChineseTexts, IdiomsTongueTwistersAndTheClassicFromTheCorner) {
    TfrmMain* main = program->frmMain;
    Press(main, "btnYWTD");
    Tfrmywtd* corner = program->frmywtd;
    ASSERT_TRUE(WaitFor([&] { return !OnScreen(main) && OnScreen(corner); }));

    // Idioms: the first idiom's lesson and board, a step, continuous reading.
    Press(corner, "btnxcy");
    Tfrmxcy* idioms = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        idioms = ShowingWindow<Tfrmxcy>();
        return idioms && OnScreen(idioms) && !OnScreen(corner);
    }));
    ASSERT_GE(idioms->lbList->GetCount(), 100);
    EXPECT_TRUE(idioms->LessonStage()->Movie().endsWith(QStringLiteral("cy/1.dat")));
    EXPECT_EQ(MovieProperty(idioms->LessonStage(), "title").toString(), idioms->lbList->Item(0));
    EXPECT_FALSE(Variable(idioms, "str_jieshi").trimmed().isEmpty());
    EXPECT_TRUE(Variable(idioms, "str_liju").contains(idioms->lbList->Item(0)));
    EXPECT_GT(idioms->ReadingTime(), 10);
    Press(idioms, "btnnext");
    EXPECT_EQ(idioms->CurrentIndex, 1);
    EXPECT_EQ(Variable(idioms, "str_biaoti"),
              QStringLiteral("【") + idioms->lbList->Item(1) + QStringLiteral("】"));
    Press(idioms, "chkAuto");
    EXPECT_TRUE(idioms->timliandu.isActive());
    Press(idioms, "chkNotAuto");
    EXPECT_FALSE(idioms->timliandu.isActive());
    // The reading time of a chosen idiom, one tick short and then the step.
    const int k = idioms->ReadingTime();
    for (int tick = 0; tick < k - 2; ++tick)
        idioms->timliandutimer();
    EXPECT_EQ(idioms->CurrentIndex, 1);
    idioms->timliandutimer();
    EXPECT_EQ(idioms->CurrentIndex, 2);
    EXPECT_TRUE(idioms->LessonStage()->Movie().endsWith(QStringLiteral("cy/3.dat")));
    Press(idioms, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(corner); }));

    // A tongue twister: the lesson reads itself; a step brackets the title.
    Press(corner, "btnrkl");
    Tfrmrkl* twisters = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        twisters = ShowingWindow<Tfrmrkl>();
        return twisters && OnScreen(twisters) && !OnScreen(corner);
    }));
    ASSERT_GE(twisters->lbList->GetCount(), 30);
    EXPECT_TRUE(WaitFor([&] {
        return MovieProperty(twisters->LessonStage(), "pace").toString() == u"slow";
    })) << "the twister is read slowly first";
    PressOn(twisters->LessonStage(), "fast");
    EXPECT_EQ(MovieProperty(twisters->LessonStage(), "pace").toString(), QStringLiteral("fast"));
    Press(twisters, "btnnext");
    EXPECT_EQ(Variable(twisters, "str_biaoti"),
              QStringLiteral("【 ") + twisters->lbList->Item(1) + QStringLiteral(" 】"));
    Press(twisters, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(corner); }));

    // The classic: turn a page, leave, and it opens at the first page again.
    Tfrmszj* classic = program->frmszj;
    for (int opening = 0; opening < 2; ++opening) {
        Press(corner, "btnszj");
        ASSERT_TRUE(WaitFor([&] { return OnScreen(classic) && !OnScreen(corner); }));
        Stage* book = classic->ClassicStage();
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(MovieProperty(book, "page").toInt(), 0);
        EXPECT_GE(MovieProperty(book, "pages").toList().size(), 40);
        PressOn(book, "nextPage");
        EXPECT_EQ(MovieProperty(book, "page").toInt(), 1);
        PressOn(book, "btnexit");
        ASSERT_TRUE(WaitFor([&] { return OnScreen(corner) && !classic->Visible(); }));
    }

    Press(corner, "btnExit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(main); }));
    EXPECT_EQ(fixture.quits, 0);
}

} // namespace
} // namespace ludora::testing
