// The lesson list window once, over the windows that use it: pinyin and poems
// (opened from the corner) and the knowledge classroom (from the main menu).
#include "ChineseFixture.h"

#include "activities/chinese/UXGS.h"
#include "activities/chinese/UXpy.h"
#include "activities/chinese/UYwtd.h"
#include "activities/chinese/UZsdkt.h"
#include "content/UMulu.h"
#include "controls/uIListControl.h"
#include "platform/audio/AudioLibrary.h"
#include "shell/UMain.h"
#include "shell/USound.h"

#include <QPointer>

namespace ludora::testing {
namespace {

// How str_biaoti frames a title, as TitleOf builds it. For FirstOnly, the first lesson's title
// stays after a step.
enum class Title { FirstOnly, Plain, Bracketed, Tight };

// One window that uses the lesson list window: its commands, list, files, box texts and layout
// numbers.
struct Kind {
    const char* name;
    const char* openCommand; // raised on the corner, or on the main menu for the classroom
    bool fromMain;
    const char* list;
    const char* folder;
    const char* movie;
    const char* prior;
    const char* next;
    const char* caption;
    const char* firstText;
    const char* lastTextStart;
    MessageKind boxKind;
    Title title;
    // Pointer x positions on the stage below this value reveal the list; the value itself hides
    // it.
    int margin;
    // The lesson stage's rectangle in design units, before ScaleControl maps it to the window.
    QRect design;
    // Whether the window is also checked through SteerCatalogueOwner and through next commands
    // raised on its lesson stage.
    bool catalogue;
    bool deafToLesson = false; // its lesson stages' commands go nowhere
};

// Pinyin steps back with btnprior and the others with btnprev. Only the classroom's boxes are
// Information, and it is opened from the main menu.
const Kind kKinds[] = {
    {"pinyin", "btnxpy", false, "学拼音", "xpy", "Data/DLL/WSPY.dll", "btnprior", "btnnext",
     "[ 学拼音 ] 学习说明！", "已经是第一个学习内容了！", "已经是最后一个学习内容！",
     MessageKind::Warning, Title::FirstOnly, 3, QRect(58, 98, 466, 340), false},
    {"poems", "btnxgs", false, "学古诗", "gushi", "Data/DLL/SYS7.dll", "btnprev", "btnnext",
     "[ 学古诗 ] 说明！", "已经是第一个学习内容！", "已经是最后一个学习内容！",
     MessageKind::Warning, Title::Plain, 20, QRect(49, 72, 518, 389), true},
    {"idioms", "btnxcy", false, "学成语", "cy", "Data/DLL/SYS6.dll", "btnprev", "btnnext",
     "Ludora___提示！", "当前已经是第一个学习内容了！", "已经是最后一个学习内容，",
     MessageKind::Warning, Title::Tight, 20, QRect(11, 78, 520, 390), true},
    {"tongue twisters", "btnrkl", false, "绕口令", "rkl", "Data/systxt/RKL.txt", "btnprev",
     "btnnext", "[ 绕口令 ] 说明！", "已经是第一个学习内容！", "已经是最后一个学习内容！",
     MessageKind::Warning, Title::Bracketed, 20, QRect(73, 84, 456, 342), true, true},
    {"knowledge", "btnZSDKT", true, "知识大课堂", "baike", "Data/systxt/KNOW.dat", "btnprev",
     "btnnext", "[ 知识大课堂 ] 学习说明！", "当前已经是第一个学习内容了！",
     "已经是最后一个学习内容！", MessageKind::Information, Title::Bracketed, 20,
     QRect(73, 84, 456, 342), true},
};

class LessonListTest : public ChineseTest {
protected:
    // For the classroom, a visible corner is closed first so the main window is the opener. For
    // the others, the corner is brought up only if it is not already on screen. The opener's timer
    // is then run so it leaves the screen.
    TLessonListWindow* Open(const Kind& kind) {
        if (kind.fromMain && program->frmywtd->Visible())
            StageOf(program->frmywtd).Raise(QStringLiteral("btnExit"));
        if (!kind.fromMain && !OnScreen(program->frmywtd)) {
            StageOf(program->frmMain).Raise(QStringLiteral("btnYWTD"));
            LeaveScreen(program->frmMain);
        }
        StageForm* opener = Opener(kind);
        StageOf(opener).Raise(QLatin1String(kind.openCommand));
        TLessonListWindow* window = Showing<TLessonListWindow>();
        LeaveScreen(opener);
        return window;
    }
    StageForm* Opener(const Kind& kind) const {
        return kind.fromMain ? static_cast<StageForm*>(program->frmMain)
                             : static_cast<StageForm*>(program->frmywtd);
    }
    // Tight gives "【第2课】", Plain gives "第2课", and the rest give "【 第2课 】" with spaces.
    static QString TitleOf(const Kind& kind, const QString& title) {
        if (kind.title == Title::Tight)
            return QStringLiteral("【") + title + QStringLiteral("】");
        return kind.title == Title::Plain ? title
                                          : QStringLiteral("【 ") + title + QStringLiteral(" 】");
    }
};

// Each kind opens on lesson 1 with its own movie, title and folder, and the menu music paused. A
// next step replaces the lesson stage with /2.dat and frees the old one once deferred deletes run.
// The run must raise no message box.
TEST_F(LessonListTest, ShowsTheFirstLessonThenAFreshStageForEachStep) {
    Start();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        WriteLessons(QString::fromUtf8(kind.list), Titles(3));
        TLessonListWindow* window = Open(kind);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(OnScreen(Opener(kind)));
        FakeStage& stage = StageOf(window);
        EXPECT_TRUE(stage.Movie().endsWith(QLatin1String(kind.movie)));
        EXPECT_EQ(stage.GetVariable("str_biaoti"), TitleOf(kind, "第1课"));
        // The newest frame request on the window's stage is frame 0 of _root.
        EXPECT_EQ(stage.Frames().last(), qMakePair(QStringLiteral("_root"), 0));
        QPointer<FakeStage> first = LessonOf(window);
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->Movie().endsWith(QStringLiteral("Data/RES/%1/1.dat").arg(kind.folder)));
        // The lesson has sound of its own: the menu music pauses.
        EXPECT_FALSE(fixture.audio->ChannelIsPlaying(program->sounds().BackgroundMusic));

        stage.Raise(QLatin1String(kind.next));
        Settle();
        EXPECT_FALSE(first) << "the earlier lesson stage is freed";
        ASSERT_NE(LessonOf(window), nullptr);
        EXPECT_TRUE(LessonOf(window)->Movie().endsWith(QStringLiteral("/2.dat")));
        EXPECT_EQ(window->CurrentIndex, 1);
        EXPECT_EQ(stage.GetVariable("str_biaoti"),
                  kind.title == Title::FirstOnly ? TitleOf(kind, "第1课") : TitleOf(kind, "第2课"));
        stage.Raise(QStringLiteral("btnexit"));
    }
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
}

// When the lesson stage itself asks for the next lesson, the window moves to index 1 and makes a
// new stage. The old one stays alive until Settle, so its own command handler never runs on a
// freed object.
TEST_F(LessonListTest, ALessonStageAskingForTheNextLessonOutlivesItsOwnCommand) {
    Start();
    for (const Kind& kind : kKinds) {
        if (!kind.catalogue || kind.deafToLesson)
            continue; // the pinyin and tongue-twister windows do not hear their lesson stages
        SCOPED_TRACE(kind.name);
        WriteLessons(QString::fromUtf8(kind.list), Titles(3));
        TLessonListWindow* window = Open(kind);
        QPointer<FakeStage> lesson = LessonOf(window);
        lesson->Raise(QLatin1String(kind.next));
        EXPECT_EQ(window->CurrentIndex, 1);
        EXPECT_TRUE(lesson) << "freed while its own command was running";
        EXPECT_NE(LessonOf(window), lesson.data());
        Settle();
        EXPECT_FALSE(lesson);
        StageOf(window).Raise(QStringLiteral("btnexit"));
    }
}

// With two lessons, prior at index 0 raises the first box. The first next reaches index 1 and the
// second raises the last box. Both boxes carry the kind's caption and box kind and are owned by
// the window.
TEST_F(LessonListTest, StepsStopAtBothEndsWithTheWindowsOwnBoxes) {
    Start();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        fixture.dialogs.ClearRecords();
        WriteLessons(QString::fromUtf8(kind.list), Titles(2));
        TLessonListWindow* window = Open(kind);
        FakeStage& stage = StageOf(window);
        stage.Raise(QLatin1String(kind.prior));
        EXPECT_EQ(window->CurrentIndex, 0);
        stage.Raise(QLatin1String(kind.next));
        stage.Raise(QLatin1String(kind.next));
        EXPECT_EQ(window->CurrentIndex, 1);
        EXPECT_TRUE(LessonOf(window)->Movie().endsWith(QStringLiteral("/2.dat")));
        const auto& boxes = fixture.dialogs.Messages();
        ASSERT_EQ(boxes.size(), 2);
        for (const auto& box : boxes) {
            EXPECT_EQ(box.caption, QString::fromUtf8(kind.caption));
            EXPECT_EQ(box.kind, kind.boxKind);
            EXPECT_EQ(box.owner, window);
        }
        EXPECT_EQ(boxes[0].text, QString::fromUtf8(kind.firstText));
        // Only the start is compared, because the idioms window's last box goes on past the listed
        // text.
        EXPECT_TRUE(boxes[1].text.startsWith(QString::fromUtf8(kind.lastTextStart)));
        stage.Raise(QStringLiteral("btnexit"));
    }
}

// No list is written here, so the window opens with no lesson stage. Steps in both directions keep
// index 0 without any box, and btnexit still brings the opener back.
TEST_F(LessonListTest, WithoutItsListTheWindowStaysCalmAndClosesHome) {
    Start();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        TLessonListWindow* window = Open(kind);
        ASSERT_NE(window, nullptr);
        FakeStage& stage = StageOf(window);
        EXPECT_EQ(window->LessonStage(), nullptr);
        // An empty list has neither a next nor a prior lesson, and no box to say so.
        for (int i = 0; i < 3; ++i) {
            stage.Raise(QLatin1String(kind.next));
            stage.Raise(QLatin1String(kind.prior));
        }
        EXPECT_EQ(window->CurrentIndex, 0);
        EXPECT_EQ(window->LessonStage(), nullptr);
        EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
        stage.Raise(QStringLiteral("btnexit"));
        EXPECT_TRUE(OnScreen(Opener(kind)));
    }
}

TEST_F(LessonListTest, APickedLessonMustBeOneOfTheList) {
    Start();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        WriteLessons(QString::fromUtf8(kind.list), Titles(3));
        TLessonListWindow* window = Open(kind);
        // -1, 3 (one past the last of three) and 1000 are all rejected, leaving index 0. Index 2
        // is accepted and loads 3.dat.
        for (int bad : {-1, 3, 1000}) {
            EXPECT_FALSE(window->GoToLesson(bad)) << bad;
            EXPECT_EQ(window->CurrentIndex, 0);
        }
        EXPECT_TRUE(window->GoToLesson(2));
        EXPECT_TRUE(LessonOf(window)->Movie().endsWith(QStringLiteral("/3.dat")));
        if (kind.catalogue) {
            // The catalogue hands its pick to the window showing the list.
            EXPECT_TRUE(SteerCatalogueOwner(*program, QString::fromUtf8(kind.list), 1));
            EXPECT_EQ(window->CurrentIndex, 1);
            EXPECT_FALSE(SteerCatalogueOwner(*program, QString::fromUtf8(kind.list), 9));
            EXPECT_EQ(window->CurrentIndex, 1);
        }
        StageOf(window).Raise(QStringLiteral("btnexit"));
    }
}

TEST_F(LessonListTest, TheEnlargedViewFillsTheClientAreaAndRestores) {
    Start();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        WriteLessons(QString::fromUtf8(kind.list), Titles(3));
        TLessonListWindow* window = Open(kind);
        // The lesson rectangle starts as the kind's design rectangle scaled by the window.
        const QRect designed = window->ScaleControl(kind.design.x(), kind.design.y(),
                                                    kind.design.width(), kind.design.height());
        EXPECT_EQ(window->LessonRect(), designed);
        // Enlarging fills the whole client area. A lesson opened while enlarged stays enlarged,
        // and SavedLessonRect keeps the scaled design rectangle for btnnotfullClick to restore.
        window->LessonDoubleClicked();
        const QRect whole(0, 0, window->ClientWidth(), window->ClientHeight());
        EXPECT_TRUE(window->Enlarged());
        EXPECT_EQ(window->LessonRect(), whole);
        // A second double click changes nothing, and a new lesson opens enlarged.
        window->LessonDoubleClicked();
        StageOf(window).Raise(QLatin1String(kind.next));
        EXPECT_EQ(window->LessonRect(), whole);
        EXPECT_EQ(window->SavedLessonRect(), designed);
        window->btnnotfullClick();
        EXPECT_FALSE(window->Enlarged());
        EXPECT_EQ(window->LessonRect(), designed);
        StageOf(window).Raise(QStringLiteral("btnexit"));
    }
}

TEST_F(LessonListTest, TheListOpensOnlyNearTheLeftEdge) {
    Start();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        WriteLessons(QString::fromUtf8(kind.list), Titles(3));
        TLessonListWindow* window = Open(kind);
        EXPECT_FALSE(window->ListRevealed());
        // The comparison is strict: margin-1 reveals the list and margin hides it. Over the
        // lesson, 19 reveals it and 20 hides it.
        window->PointerOverStage(kind.margin - 1);
        EXPECT_TRUE(window->ListRevealed());
        // Rows for a child's finger, whatever the list's font.
        EXPECT_GE(window->lbList->ItemHeight(), 56);
        window->PointerOverStage(kind.margin);
        EXPECT_FALSE(window->ListRevealed());
        window->PointerOverLesson(19);
        EXPECT_TRUE(window->ListRevealed());
        window->PointerOverLesson(20);
        EXPECT_FALSE(window->ListRevealed());
        // A title picked in the list shows its lesson.
        window->lbList->SetItemIndex(2);
        window->lbListClick();
        EXPECT_EQ(window->CurrentIndex, 2);
        StageOf(window).Raise(QStringLiteral("btnexit"));
    }
}

TEST_F(LessonListTest, ClosingFreesTheWindowResumesTheMusicAndBringsTheOpenerBack) {
    Start();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        WriteLessons(QString::fromUtf8(kind.list), Titles(2));
        // The window is opened twice per kind. Each close frees both the window and its lesson
        // stage after Settle, so the second opening must create a new window.
        for (int opening = 0; opening < 2; ++opening) {
            QPointer<TLessonListWindow> window = Open(kind);
            QPointer<FakeStage> lesson = LessonOf(window);
            StageOf(window).Raise(QStringLiteral("btnexit"));
            EXPECT_TRUE(OnScreen(Opener(kind)));
            Settle();
            // Every opening makes a new window; a closed one does not linger hidden.
            EXPECT_FALSE(window);
            EXPECT_FALSE(lesson);
        }
        // Background music, paused while a lesson plays, is playing again once the window is
        // closed.
        EXPECT_TRUE(fixture.audio->ChannelIsPlaying(program->sounds().BackgroundMusic));
    }
}

} // namespace
} // namespace ludora::testing
