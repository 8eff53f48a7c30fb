// The story list window: one window for every list, its folder and return
// tables, its reuse across openers and its calm answers to bad input.
#include "ChineseFixture.h"

#include "activities/chinese/UYwtd.h"
#include "activities/chinese/Udzg.h"
#include "activities/maths/USxly.h"
#include "content/UMulu.h"
#include "controls/uIListControl.h"
#include "shell/UMain.h"
#include "shell/USound.h"

#include <QPointer>

namespace ludora::testing {
namespace {

class StoryListTest : public ChineseTest {
protected:
    // Registers the list window in program->frmdzg, where the openers look for it, and builds the
    // park opener. A test that skips this, like the last one, runs without the list window.
    Program& StartWithStories() {
        Start();
        program->frmdzg = CreateForm<Tfrmdzg>(*program);
        park = CreateForm<Tfrmsxly>(*program);
        return *program;
    }
    // Raising the corner command only asks to change windows; LeaveScreen(frmMain) completes the
    // hand-over.
    void OpenCorner() {
        StageOf(program->frmMain).Raise(QStringLiteral("btnYWTD"));
        LeaveScreen(program->frmMain);
    }
    // The park window is opened straight from main, not through a main command.
    void OpenPark() {
        program->frmMain->OpenWindow(park);
        LeaveScreen(program->frmMain);
    }
    Tfrmdzg* Window() const { return program->frmdzg; }
    FakeStage& Board() const { return StageOf(program->frmdzg); }
    // An empty string when no lesson stage exists, so the endsWith checks fail rather than
    // dereference null.
    QString LessonMovie() const {
        FakeStage* lesson = LessonOf(program->frmdzg);
        return lesson ? lesson->Movie() : QString();
    }

    // A QPointer so that a destroyed park window reads as null.
    QPointer<Tfrmsxly> park;
};

// Every list an existing corner opens: the list name and folder it shows
// and the corner it goes back to.
TEST_F(StoryListTest, EachOpenerShowsItsListFromItsFolderAndComesBack) {
    // Each row gives the opener (park or corner), the command it raises, the list name used as
    // title and lesson file name, and the folder code expected on the board.
    const struct {
        bool fromPark;
        const char* command;
        const char* list;
        const char* folder;
    } cases[] = {
        {false, "btndzg", "弟子规", "dzg"},        {false, "btnywyx", "语文游戏", "ywyx"},
        {false, "btnthgs", "童话故事", "tonghua"}, {false, "btnyygs", "寓言故事", "cstory"},
        {true, "btnsxyx", "数学游戏", "sxyx"},     {true, "btnsxjt", "数学讲堂", "sxjt"},
        {true, "btntxtd", "图形天地", "txtd"},     {true, "btnkjyfw", "空间与方位", "kjyfw"},
    };
    StartWithStories();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const QString list = QString::fromUtf8(c.list);
        // Two lessons named after the list, so str_biaoti can show the first one, for example
        // 弟子规一.
        WriteLessons(list, {list + QStringLiteral("一"), list + QStringLiteral("二")});
        // Both windows are cast to the common base so the conditional has one type.
        StageForm* opener = c.fromPark ? static_cast<StageForm*>(park.data())
                                       : static_cast<StageForm*>(program->frmywtd.data());
        c.fromPark ? OpenPark() : OpenCorner();
        StageOf(opener).Raise(QLatin1String(c.command));
        LeaveScreen(opener);
        EXPECT_TRUE(OnScreen(Window()));
        EXPECT_FALSE(OnScreen(opener));
        EXPECT_EQ(Window()->windowTitle(), list);
        // Hint holds the opener's name; the return table later picks the window to reopen by this
        // string.
        EXPECT_EQ(Window()->Hint,
                  c.fromPark ? QStringLiteral("frmsxly") : QStringLiteral("frmywtd"));
        EXPECT_EQ(Board().GetVariable("str_type"), QLatin1String(c.folder));
        EXPECT_EQ(Board().GetVariable("str_biaoti"), list + QStringLiteral("一"));
        EXPECT_EQ(Board().Frames().last(), qMakePair(QStringLiteral("_root"), 0));
        EXPECT_TRUE(Board().Movie().endsWith(QStringLiteral("Data/systxt/DHTY.txt")));
        // Lesson index 0 plays file 1.dat: file numbers start at 1.
        EXPECT_TRUE(LessonMovie().endsWith(QStringLiteral("Data/RES/%1/1.dat").arg(c.folder)));
        Board().Raise(QStringLiteral("btnexit"));
        EXPECT_TRUE(OnScreen(opener));
        EXPECT_FALSE(Window()->Visible());
        // The lesson stops: the placeholder takes its stage.
        EXPECT_TRUE(LessonMovie().endsWith(QStringLiteral("Data/systxt/key.swf")));
        // The park's way back is btnexit and the corner's is btnExit; either way main is on screen
        // again for the next row.
        StageOf(opener).Raise(c.fromPark ? QStringLiteral("btnexit") : QStringLiteral("btnExit"));
    }
    Settle();
    // The same window served all eight rows, so exiting only hides it and Settle does not destroy
    // it.
    EXPECT_NE(Window(), nullptr) << "made once for the run: closing only hides it";
}

TEST_F(StoryListTest, TheReturnTableGoesByTheHint) {
    StartWithStories();
    WriteLessons(QStringLiteral("童话故事"), Titles(2));
    // Its name in the table is frmyygj, which the Prepare call below passes as the hint.
    auto* english = CreateForm<Tfrmsxly>(*program); // stands in for a corner not built here
    const struct {
        const char* hint;
        StageForm* expected;
    } cases[] = {
        {"frmywtd", program->frmywtd}, {"frmsxly", park},    {"frmyygj", english},
        {"frmMain", nullptr},          {"FRMYWTD", nullptr}, {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        // A row with no return window is opened from main, so that opener is the one that must
        // stay off screen.
        StageForm* opener = c.expected ? c.expected : program->frmMain.data();
        opener->Show();
        // The opener's position is kept to prove that a window coming back returns to the same
        // place.
        const QPoint place(opener->Left(), opener->Top());
        Window()->Prepare(*opener, QLatin1String(c.hint), QStringLiteral("童话故事"));
        opener->OpenWindow(Window());
        LeaveScreen(opener);
        EXPECT_EQ(Window()->ReturnWindow(), c.expected);
        Board().Raise(QStringLiteral("btnexit"));
        // Only a window the table names comes back; any other stays where it went.
        EXPECT_EQ(OnScreen(opener), c.expected != nullptr);
        if (c.expected)
            EXPECT_EQ(QPoint(opener->Left(), opener->Top()), place);
        else
            opener->FlipOffScreen();
        // Main stays shown for the next row; any other opener is hidden so it cannot be taken for
        // the next row's window.
        if (opener != program->frmMain)
            opener->Hide();
    }
}

// The English corner's three lists (the corner itself is built elsewhere: a
// stand-in opens them as it will, by OpenStoryList with its own name).
TEST_F(StoryListTest, TheEnglishListsPlayFromTheirFoldersAndGoBackToTheEnglishCorner) {
    StartWithStories();
    auto* english = CreateForm<Tfrmsxly>(*program); // stands in for the English corner
    const struct {
        const char* list;
        const char* folder;
        const char* first;
        const char* second;
    } cases[] = {
        {"英语故事", "estory", "The Lion and the Mouse", "The Hare and the Tortoise"},
        {"轻松说口语", "qssky", "Hello!", "What's your name?"},
        {"趣味游戏", "qwyx", "Animal Words", "Fruit Words"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const QString list = QString::fromUtf8(c.list);
        WriteLessons(list, {QLatin1String(c.first), QLatin1String(c.second)});
        english->Show();
        // OpenStoryList returns true once the list window has been prepared and opened with this
        // hint and list name.
        ASSERT_TRUE(OpenStoryList(*english, QStringLiteral("frmyygj"), list));
        LeaveScreen(english);
        EXPECT_EQ(Window()->windowTitle(), list);
        EXPECT_EQ(Board().GetVariable("str_type"), QLatin1String(c.folder));
        EXPECT_EQ(Board().GetVariable("str_biaoti"), QLatin1String(c.first));
        EXPECT_TRUE(LessonMovie().endsWith(QStringLiteral("Data/RES/%1/1.dat").arg(c.folder)));
        // A step reaches the second title and file 2.dat in the same folder.
        Board().Raise(QStringLiteral("btnnext"));
        EXPECT_EQ(Board().GetVariable("str_biaoti"), QLatin1String(c.second));
        EXPECT_TRUE(LessonMovie().endsWith(QStringLiteral("Data/RES/%1/2.dat").arg(c.folder)));
        Board().Raise(QStringLiteral("btnexit"));
        EXPECT_EQ(Window()->ReturnWindow(), english);
        EXPECT_TRUE(OnScreen(english));
        EXPECT_FALSE(Window()->Visible());
        english->Hide();
    }
}

TEST_F(StoryListTest, TheOneWindowServesTheNextOpenerWithNothingLeftOver) {
    StartWithStories();
    WriteLessons(QStringLiteral("童话故事"), Titles(3));
    WriteLessons(QStringLiteral("图形天地"), {QStringLiteral("圆形"), QStringLiteral("三角形")});
    OpenCorner();
    StageOf(program->frmywtd).Raise(QStringLiteral("btnthgs"));
    LeaveScreen(program->frmywtd);
    // This showing leaves state behind: lesson index 1, a double-click on the lesson and a pointer
    // over the stage. The second opening must clear all of it.
    Board().Raise(QStringLiteral("btnnext"));
    EXPECT_EQ(Window()->CurrentIndex, 1);
    Window()->LessonDoubleClicked();
    Window()->PointerOverStage(0);
    // Tracks the lesson stage of this showing, which the next showing must replace and free.
    QPointer<FakeStage> parked = LessonOf(Window());
    Board().Raise(QStringLiteral("btnexit"));
    StageOf(program->frmywtd).Raise(QStringLiteral("btnExit"));

    OpenPark();
    StageOf(park).Raise(QStringLiteral("btntxtd"));
    LeaveScreen(park);
    Settle();
    EXPECT_FALSE(parked) << "the lesson stage of the earlier showing lingers";
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("图形天地"));
    // Index, list contents and board variables come from the new list only: two lessons, first
    // title 圆形, folder txtd.
    EXPECT_EQ(Window()->CurrentIndex, 0);
    EXPECT_EQ(Window()->lbList->GetCount(), 2);
    EXPECT_EQ(Board().GetVariable("str_biaoti"), QStringLiteral("圆形"));
    EXPECT_EQ(Board().GetVariable("str_type"), QStringLiteral("txtd"));
    EXPECT_TRUE(LessonMovie().endsWith(QStringLiteral("Data/RES/txtd/1.dat")));
    // The effects of the double-click and the pointer call from the first showing are gone.
    EXPECT_FALSE(Window()->Enlarged());
    EXPECT_FALSE(Window()->ListRevealed());
    Board().Raise(QStringLiteral("btnexit"));
    EXPECT_TRUE(OnScreen(park));
    // The corner was closed by btnExit and is not reopened; the return follows the new hint
    // frmsxly.
    EXPECT_FALSE(OnScreen(program->frmywtd));
}

TEST_F(StoryListTest, ANameNotInTheTableShowsNothingRatherThanAnotherListsLessons) {
    StartWithStories();
    // A real opening of 寓言故事 first, so a later bad name could fall back to its cstory lessons if
    // any state leaked.
    WriteLessons(QStringLiteral("寓言故事"), Titles(3));
    // A list file under the odd name must not be played from another folder.
    WriteLessons(QStringLiteral("没有这个"), Titles(2));
    OpenCorner();
    StageOf(program->frmywtd).Raise(QStringLiteral("btnyygs"));
    LeaveScreen(program->frmywtd);
    ASSERT_TRUE(LessonMovie().endsWith(QStringLiteral("cstory/1.dat")));
    Board().Raise(QStringLiteral("btnexit"));

    // An unknown name, an empty name and a path-like name all find no folder code; the path form
    // must not reach the cstory folder.
    for (const char* name : {"没有这个", "", "../寓言故事"}) {
        SCOPED_TRACE(name);
        fixture.dialogs.ClearRecords();
        Window()->Prepare(*program->frmywtd, QStringLiteral("frmywtd"), QString::fromUtf8(name));
        program->frmywtd->OpenWindow(Window());
        LeaveScreen(program->frmywtd);
        EXPECT_EQ(Window()->windowTitle(), QString::fromUtf8(name));
        EXPECT_EQ(Window()->FolderCode, QString());
        EXPECT_EQ(Board().GetVariable("str_type"), QString());
        EXPECT_EQ(Board().GetVariable("str_biaoti"), QString());
        EXPECT_EQ(Window()->LessonStage(), nullptr);
        // With no lessons every command is ignored: no lesson stage, no box, and no catalogue
        // window created.
        for (const char* word : {"btnnext", "btnprev", "btnplay", "btnmulu"})
            Board().Raise(QLatin1String(word));
        EXPECT_EQ(Window()->LessonStage(), nullptr);
        EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
        EXPECT_EQ(program->frmmulu, nullptr);
        Board().Raise(QStringLiteral("btnexit"));
        EXPECT_TRUE(OnScreen(program->frmywtd));
    }
}

TEST_F(StoryListTest, StepsStopAtBothEndsWithTheListsOwnCaption) {
    StartWithStories();
    WriteLessons(QStringLiteral("寓言故事"), Titles(2));
    OpenCorner();
    StageOf(program->frmywtd).Raise(QStringLiteral("btnyygs"));
    LeaveScreen(program->frmywtd);
    // btnprev on the first lesson gives the first warning; the first btnnext moves to index 1 and
    // the second meets the end.
    Board().Raise(QStringLiteral("btnprev"));
    Board().Raise(QStringLiteral("btnnext"));
    // Titles(2) names the lessons 第1课 and 第2课, as this expected value shows.
    EXPECT_EQ(Board().GetVariable("str_biaoti"), QStringLiteral("第2课"));
    Board().Raise(QStringLiteral("btnnext"));
    EXPECT_EQ(Window()->CurrentIndex, 1);
    const auto& boxes = fixture.dialogs.Messages();
    ASSERT_EQ(boxes.size(), 2);
    for (const auto& box : boxes) {
        // Both boxes carry the list's own name in the caption, not a fixed caption.
        EXPECT_EQ(box.caption, QStringLiteral("[ 寓言故事 ] 说明！"));
        EXPECT_EQ(box.kind, MessageKind::Warning);
    }
    EXPECT_EQ(boxes[0].text, QStringLiteral("已经是第一个学习内容！"));
    EXPECT_EQ(
        boxes[1].text,
        QStringLiteral("已经是最后一个学习内容！\n\n您可以通过右上方的［目录］按钮进行浏览学习！"));
    // A lesson stage asks for the next lesson: it outlives its own command.
    QPointer<FakeStage> lesson = LessonOf(Window());
    // The lesson stage's own btnprev steps back to index 0 and replaces that stage, yet the stage
    // stays alive until Settle runs the deferred deletion.
    lesson->Raise(QStringLiteral("btnprev"));
    EXPECT_EQ(Window()->CurrentIndex, 0);
    EXPECT_TRUE(lesson);
    Settle();
    EXPECT_FALSE(lesson);
    Board().Raise(QStringLiteral("btnexit"));
}

TEST_F(StoryListTest, TheCataloguePicksOnlyALessonOfTheListOnShow) {
    StartWithStories();
    WriteLessons(QStringLiteral("童话故事"), Titles(3));
    OpenCorner();
    StageOf(program->frmywtd).Raise(QStringLiteral("btnthgs"));
    LeaveScreen(program->frmywtd);
    const struct {
        const char* list;
        int index;
        bool taken;
        int after;
    } picks[] = {
        {"童话故事", 2, true, 2},  {"童话故事", 3, false, 2}, {"童话故事", -1, false, 2},
        {"寓言故事", 1, false, 2}, {"童话故事", 0, true, 0},
    };
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.index);
        EXPECT_EQ(SteerCatalogueOwner(*program, QString::fromUtf8(pick.list), pick.index),
                  pick.taken);
        EXPECT_EQ(Window()->CurrentIndex, pick.after);
        // The lesson file follows the index: index 2 plays tonghua/3.dat.
        EXPECT_TRUE(LessonMovie().endsWith(QStringLiteral("tonghua/%1.dat").arg(pick.after + 1)));
    }
    Board().Raise(QStringLiteral("btnexit"));
    // A hidden window takes no pick.
    EXPECT_FALSE(SteerCatalogueOwner(*program, QStringLiteral("童话故事"), 1));
}

TEST_F(StoryListTest, AMissingLessonMovieIsSaidOnTheBoard) {
    StartWithStories();
    WriteLessons(QStringLiteral("寓言故事"), Titles(2));
    // Only lesson 2 gets a movie file here, so lesson 1 has none and the board is told so.
    fixture.Write(QStringLiteral("Data/RES/cstory/2.dat"), "import QtQuick\nItem {}\n");
    OpenCorner();
    StageOf(program->frmywtd).Raise(QStringLiteral("btnyygs"));
    LeaveScreen(program->frmywtd);
    EXPECT_TRUE(Window()->LessonMissing());
    EXPECT_EQ(Board().GetVariable("str_missing"), QStringLiteral("true"));
    Board().Raise(QStringLiteral("btnnext"));
    // A step to a lesson whose file exists clears the flag on the window and on the board.
    EXPECT_FALSE(Window()->LessonMissing());
    EXPECT_EQ(Board().GetVariable("str_missing"), QStringLiteral("false"));
    Board().Raise(QStringLiteral("btnexit"));
}

TEST_F(StoryListTest, TheMusicRestsWhileAListIsOpen) {
    StartWithStories();
    WriteLessons(QStringLiteral("弟子规"), Titles(2));
    OpenCorner();
    StageOf(program->frmywtd).Raise(QStringLiteral("btndzg"));
    // Background music stops as soon as the list window opens and resumes when it is left.
    EXPECT_FALSE(fixture.audio->ChannelIsPlaying(program->sounds().BackgroundMusic));
    Board().Raise(QStringLiteral("btnexit"));
    EXPECT_TRUE(fixture.audio->ChannelIsPlaying(program->sounds().BackgroundMusic));
}

TEST_F(StoryListTest, OpenersWithoutTheWindowStayPut) {
    Start();
    park = CreateForm<Tfrmsxly>(*program);
    OpenPark();
    // With frmdzg never set, opening fails and returns false.
    EXPECT_FALSE(OpenStoryList(*park, QStringLiteral("frmsxly"), QStringLiteral("数学游戏")));
    StageOf(park).Raise(QStringLiteral("btnsxyx"));
    // The opener's form timer does not start, so the park stays on screen; the corner below
    // behaves the same.
    EXPECT_FALSE(park->tim_form.isActive());
    OpenCorner();
    StageOf(program->frmywtd).Raise(QStringLiteral("btnthgs"));
    EXPECT_FALSE(program->frmywtd->tim_form.isActive());
}

} // namespace
} // namespace ludora::testing
