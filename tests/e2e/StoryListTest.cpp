// From the main menu through the Chinese corner to the fables on the real
// program and the real lessons: the second fable, then home again.
#include "EndToEndFixture.h"

#include "activities/chinese/UYwtd.h"
#include "activities/chinese/Udzg.h"
#include "controls/uIListControl.h"
#include "shell/UMain.h"

namespace ludora::testing {
namespace {

TEST_F(EndToEnd, FromTheCornerToTheSecondFableAndHome) {
    TfrmMain* main = program->frmMain;
    const QPoint home(main->Left(), main->Top());
    Press(main, "btnYWTD");
    Tfrmywtd* corner = program->frmywtd;
    ASSERT_TRUE(WaitFor([&] { return !OnScreen(main) && OnScreen(corner); }));
    const QPoint place(corner->Left(), corner->Top());

    Press(corner, "btnyygs");
    Tfrmdzg* stories = program->frmdzg;
    ASSERT_NE(stories, nullptr);
    ASSERT_TRUE(WaitFor([&] { return OnScreen(stories) && !OnScreen(corner); }));
    EXPECT_EQ(stories->windowTitle(), QStringLiteral("寓言故事"));
    EXPECT_EQ(Variable(stories, "str_type"), QStringLiteral("cstory"));
    ASSERT_GE(stories->lbList->GetCount(), 12);
    EXPECT_EQ(Variable(stories, "str_biaoti"), QStringLiteral("守株待兔"));
    ASSERT_NE(stories->LessonStage(), nullptr);
    EXPECT_TRUE(stories->LessonStage()->Movie().endsWith(QStringLiteral("RES/cstory/1.dat")));
    EXPECT_FALSE(stories->LessonMissing());

    // The story turns its own pages; a press on the arrow turns one by hand.
    PressOn(stories->LessonStage(), "pageNext");

    Press(stories, "btnnext");
    ASSERT_TRUE(WaitFor([&] { return stories->CurrentIndex == 1; }));
    EXPECT_EQ(Variable(stories, "str_biaoti"), QStringLiteral("拔苗助长"));
    EXPECT_TRUE(stories->LessonStage()->Movie().endsWith(QStringLiteral("RES/cstory/2.dat")));
    auto* lesson = dynamic_cast<QmlStage*>(stories->LessonStage());
    ASSERT_NE(lesson, nullptr);
    ASSERT_TRUE(WaitFor([&] { return lesson->MovieRoot() != nullptr; }));
    EXPECT_EQ(lesson->MovieRoot()->property("title").toString(), QStringLiteral("拔苗助长"));

    Press(stories, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(corner) && !stories->Visible(); }));
    EXPECT_EQ(QPoint(corner->Left(), corner->Top()), place);
    Press(corner, "btnExit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(main); }));
    EXPECT_EQ(QPoint(main->Left(), main->Top()), home);
    EXPECT_EQ(fixture.quits, 0);
}

// The English corner's three lists on the real window and the real lessons,
// opened the way the corner opens them (here by the main window, standing in).
TEST_F(EndToEnd, TheEnglishListsPlayTheirRealLessons) {
    TfrmMain* main = program->frmMain;
    const struct {
        const char* list;
        const char* folder;
        int atLeast;
        const char* first;
    } cases[] = {
        {"英语故事", "estory", 12, "The Lion and the Mouse"},
        {"轻松说口语", "qssky", 12, "Hello!"},
        {"趣味游戏", "qwyx", 8, "Animal Words"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        ASSERT_TRUE(OpenStoryList(*main, QStringLiteral("frmyygj"), QString::fromUtf8(c.list)));
        Tfrmdzg* stories = program->frmdzg;
        ASSERT_TRUE(WaitFor([&] { return OnScreen(stories) && !OnScreen(main); }));
        EXPECT_EQ(stories->windowTitle(), QString::fromUtf8(c.list));
        EXPECT_EQ(Variable(stories, "str_type"), QLatin1String(c.folder));
        EXPECT_GE(stories->lbList->GetCount(), c.atLeast);
        EXPECT_EQ(Variable(stories, "str_biaoti"), QLatin1String(c.first));
        EXPECT_FALSE(stories->LessonMissing());
        auto* lesson = dynamic_cast<QmlStage*>(stories->LessonStage());
        ASSERT_NE(lesson, nullptr);
        ASSERT_TRUE(WaitFor([&] { return lesson->MovieRoot() != nullptr; }));
        EXPECT_EQ(lesson->MovieRoot()->property("title").toString(), QLatin1String(c.first));

        // The last lesson is there too.
        stories->GoToLesson(stories->lbList->GetCount() - 1);
        EXPECT_FALSE(stories->LessonMissing());
        Press(stories, "btnexit");
        ASSERT_TRUE(WaitFor([&] { return OnScreen(main) && !stories->Visible(); }));
    }
    EXPECT_EQ(fixture.quits, 0);
}

} // namespace
} // namespace ludora::testing
