// The splash, the home screen and the placeholder movie, run as their windows
// run them.
#include "tests/movies/MovieHarness.h"

#include "MovieItems.h"

#include "platform/stage/MovieEngine.h"

#include <QFont>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <functional>

namespace ludora::testing {
namespace {

// An Image's status once its picture is loaded (QQuickImageBase::Ready).
constexpr int kReady = 1;

class ShellMovies : public MovieTest {
protected:
    // What the main window sends at creation, in its order, then frame 1.
    bool LoadHome(const QString& picture, const QString& fullScreen, const QString& name,
                  const QString& age, const QString& love, const QString& notice) {
        if (!Load(QStringLiteral("Data/DLL/DFS.dll")))
            return false;
        stage().SetVariable(QStringLiteral("str_selfimg"), picture);
        stage().SetVariable(QStringLiteral("bFullScreen"), fullScreen);
        stage().SetVariable(QStringLiteral("str_name"), name);
        stage().SetVariable(QStringLiteral("str_age"), age);
        stage().SetVariable(QStringLiteral("str_love"), love);
        stage().SetVariable(QStringLiteral("strbq"), notice);
        stage().TCallFrame(QStringLiteral("_root"), 1);
        Wait(700); // the doors pop in
        return true;
    }
};

TEST_F(ShellMovies, SplashAndPlaceholderLoadAndSettle) {
    ASSERT_TRUE(Load(QStringLiteral("Data/systxt/ST.txt"), QSize(1280, 777)));
    stage().Play();
    Wait(1800);
    EXPECT_TRUE(ShowsText(QStringLiteral("L")));
    ASSERT_TRUE(Load(QStringLiteral("Data/systxt/key.swf")));
    EXPECT_TRUE(VisibleTexts().isEmpty());
}

// Start-up makes the windows while the splash shows, with no event loop to run
// an animation or deliver a picture decoded in the background: the splash is
// whole (its name and motto, any picture, nothing see-through or shrunk) as it
// is made.
TEST_F(ShellMovies, SplashIsWholeAsItIsMade) {
    ASSERT_TRUE(Load(QStringLiteral("Data/systxt/ST.txt"), QSize(1280, 777)));
    stage().Play();
    auto shown = [](const QQuickItem* item) {
        for (; item; item = item->parentItem())
            if (!item->isVisible() || item->opacity() < 0.99 || item->scale() < 0.99)
                return false;
        return true;
    };
    QString name;
    bool motto = false;
    WalkItems(Root(), [&](QQuickItem* item) {
        if (item->inherits("QQuickText")) {
            const QString text = item->property("text").toString();
            if (item->property("font").value<QFont>().pixelSize() > 100) {
                EXPECT_TRUE(shown(item)) << text.toStdString();
                name += text;
            } else if (text.contains(QStringLiteral("快乐学习"))) {
                EXPECT_TRUE(shown(item));
                motto = true;
            }
        }
        if (item->inherits("QQuickImage")) {
            EXPECT_EQ(item->property("status").toInt(), kReady);
            EXPECT_TRUE(shown(item)) << item->property("source").toUrl().toString().toStdString();
        }
    });
    EXPECT_EQ(name, QStringLiteral("Ludora"));
    EXPECT_TRUE(motto);
}

// Vector pictures are rasterised once, at load: big enough to be sharp on a
// full-screen stage, and no bigger (every extra pixel is start-up time). The
// doors' pictures load in the background while the doors pop in, and every
// picture is there once they are in.
TEST_F(ShellMovies, VectorPicturesAreRasterisedForTheFullScreenStage) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const double fullScreen =
        std::min(screen->size().width() / 768.0, screen->size().height() / 480.0) *
        screen->devicePixelRatio();
    EXPECT_DOUBLE_EQ(MovieEngine::PictureScale(), std::max(1.0, fullScreen));

    ASSERT_TRUE(LoadHome(QString(), QStringLiteral("true"), QStringLiteral("小明"),
                         QStringLiteral("5"), QStringLiteral("画画"), QStringLiteral("你好")));
    int pictures = 0;
    WalkItems(Root(), [&](QQuickItem* item) {
        if (!item->property("source").toUrl().path().endsWith(QLatin1String(".svg")))
            return;
        ++pictures;
        const QSize raster = item->property("sourceSize").toSize();
        const double needed = item->width() * MovieEngine::PictureScale();
        EXPECT_GE(raster.width(), std::floor(needed)) << item->width();
        EXPECT_LE(raster.width(), std::max(16.0, std::ceil(needed))) << item->width();
        EXPECT_EQ(item->property("status").toInt(), kReady)
            << item->property("source").toUrl().toString().toStdString();
    });
    EXPECT_GT(pictures, 10);
}

// The doors pop in from nothing, so the home screen's first frame is painted
// without them (it comes sooner), and they come by themselves right after it.
TEST_F(ShellMovies, TheDoorsComeRightAfterTheFirstFrame) {
    const QStringList doors = {"btnKTRW",  "btnYWTD", "btnYYGJ", "btnSXLY",  "btnYZXLY",
                               "btnWSQQS", "btnDTT",  "btnzhlx", "btnZSDKT", "btnMusic"};
    auto count = [&] {
        return std::count_if(doors.begin(), doors.end(),
                             [&](const QString& door) { return Root() && Find(door); });
    };
    struct AtFirstPaint final : QObject {
        std::function<long()> count;
        long doors = -1;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && doors < 0)
                doors = count();
            return false;
        }
    } first;
    first.count = count;
    stage().Widget()->installEventFilter(&first);
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/DFS.dll")));
    Wait(1000); // the last door is in 0.4 s after the first, and takes 0.3 s
    stage().Widget()->removeEventFilter(&first);
    EXPECT_EQ(first.doors, 0);
    ASSERT_EQ(count(), doors.size());
    for (const QString& door : doors) {
        const QQuickItem* tile = Find(door);
        EXPECT_TRUE(tile->isVisible()) << door.toStdString();
        EXPECT_DOUBLE_EQ(tile->property("popOpacity").toDouble(), 1.0) << door.toStdString();
        EXPECT_DOUBLE_EQ(tile->property("popScale").toDouble(), 1.0) << door.toStdString();
    }
}

TEST_F(ShellMovies, EveryHomeDoorRaisesItsCommand) {
    ASSERT_TRUE(LoadHome(QString(), QStringLiteral("true"), QStringLiteral("小明"),
                         QStringLiteral("5"), QStringLiteral("画画"), QStringLiteral("你好")));
    const QList<QPair<const char*, const char*>> doors = {
        {"btnKTRW", "看图认物"},    {"btnYWTD", "语文天地"},    {"btnYYGJ", "英语广角"},
        {"btnSXLY", "数学乐园"},    {"btnYZXLY", "益智训练营"}, {"btnWSQQS", "我是巧巧手"},
        {"btnDTT", "大头贴"},       {"btnzhlx", "综合练习"},    {"btnZSDKT", "知识大课堂"},
        {"btnMusic", "音乐转转乐"}, {"btnset", "设置"},         {"btnWeb", "家长"}};
    CheckDoors(doors);
}

// Leaving the program asks first, and nothing of the home screen sits where
// every other screen has its way back: a quick second click on "返回" lands
// on nothing.
TEST_F(ShellMovies, HomeAsksBeforeLeavingAndKeepsTheWayBackPlaceEmpty) {
    ASSERT_TRUE(
        LoadHome(QString(), QStringLiteral("true"), QString(), QString(), QString(), QString()));
    QQuickItem* ask = Find(QStringLiteral("btnExitAsk"));
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(AccessibleName(ask), QStringLiteral("退出"));
    // The way back of the other screens: CloseButton at (768 - 14 - 60, 8), 60 wide.
    const QRectF backPlace(768 - 14 - 60, 8, 60, 82);
    QList<QString> there;
    WalkItems(Root(), [&](QQuickItem* item) {
        if (item->isVisible() && item->acceptedMouseButtons() != Qt::NoButton &&
            item->mapRectToItem(Root(), item->boundingRect()).intersects(backPlace))
            there.append(item->parentItem() ? item->parentItem()->objectName() : QString());
    });
    EXPECT_TRUE(there.isEmpty()) << there.join(u',').toStdString();

    Click(QStringLiteral("btnExitAsk"));
    EXPECT_TRUE(TakeCommands().isEmpty());
    ASSERT_TRUE(Find(QStringLiteral("btnExit"))->isVisible());
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("btnExit"))), QStringLiteral("离开"));
    Click(QStringLiteral("stay"));
    EXPECT_TRUE(TakeCommands().isEmpty());
    EXPECT_FALSE(Find(QStringLiteral("btnExitConfirm"))->isVisible());
    Click(QStringLiteral("btnExitAsk"));
    Click(QStringLiteral("btnExit"));
    EXPECT_EQ(TakeCommands(), QStringList{"btnExit"});
}

// The switch shows the mode to go to, and turns into the other one when used.
TEST_F(ShellMovies, ScreenModeAndMusicSwitchesFlip) {
    struct Case {
        const char* fullScreen;
        const char* first;
        const char* second;
    };
    const Case cases[] = {{"true", "btnNotFull", "btnFull"}, {"false", "btnFull", "btnNotFull"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullScreen);
        ASSERT_TRUE(LoadHome(QString(), QLatin1String(c.fullScreen), QString(), QString(),
                             QString(), QString()));
        ASSERT_TRUE(Find(QLatin1String(c.first))->isVisible());
        EXPECT_FALSE(Find(QLatin1String(c.second))->isVisible());
        EXPECT_FALSE(AccessibleName(Find(QLatin1String(c.second))).isEmpty());
        Click(QLatin1String(c.first));
        Click(QLatin1String(c.second));
        Click(QLatin1String(c.first));
        EXPECT_EQ(TakeCommands(), (QStringList{QLatin1String(c.first), QLatin1String(c.second),
                                               QLatin1String(c.first)}));
    }
    // The music is on at every start.
    ASSERT_TRUE(Find(QStringLiteral("btnCloseMusic"))->isVisible());
    EXPECT_FALSE(AccessibleName(Find(QStringLiteral("btnOpenMusic"))).isEmpty());
    Click(QStringLiteral("btnCloseMusic"));
    Click(QStringLiteral("btnOpenMusic"));
    EXPECT_EQ(TakeCommands(), (QStringList{"btnCloseMusic", "btnOpenMusic"}));
}

TEST_F(ShellMovies, HomeShowsTheChildsProfile) {
    const QString photo = BuildProgramFolder() + QStringLiteral("Data/picture/ktrw/熊猫.png");
    ASSERT_TRUE(LoadHome(photo, QStringLiteral("true"), QStringLiteral("小明"), QStringLiteral("5"),
                         QStringLiteral("画画"), QStringLiteral("和爸爸妈妈一起学习吧")));
    EXPECT_TRUE(ShowsText(QStringLiteral("小明")));
    EXPECT_TRUE(ShowsText(QStringLiteral("5岁")));
    EXPECT_TRUE(ShowsText(QStringLiteral("画画")));
    EXPECT_TRUE(ShowsText(QStringLiteral("和爸爸妈妈一起学习吧")));
    EXPECT_TRUE(Find(QStringLiteral("portrait"))->isVisible());
}

// A fresh installation: nothing in the profile, no picture; an age written out
// stays as written.
TEST_F(ShellMovies, HomeWithAnEmptyProfileStillGreets) {
    ASSERT_TRUE(LoadHome(QStringLiteral("C|/no/such/me.png"), QString(), QStringLiteral("  "),
                         QStringLiteral("五岁半"), QString(), QString()));
    EXPECT_TRUE(ShowsText(QStringLiteral("小朋友")));
    EXPECT_TRUE(ShowsText(QStringLiteral("五岁半")));
    EXPECT_FALSE(Find(QStringLiteral("portrait"))->isVisible());
    EXPECT_TRUE(Find(QStringLiteral("defaultPortrait"))->isVisible());
    EXPECT_TRUE(Find(QStringLiteral("btnNotFull"))->isVisible()); // full screen by default
}

TEST_F(ShellMovies, OddProfileTextIsShownAsText) {
    const QString odd = QStringLiteral("<b>Tom & \"Jerry\"</b>\\n 😀");
    ASSERT_TRUE(LoadHome(QString(), QStringLiteral("maybe"), odd, odd, odd, odd));
    EXPECT_TRUE(ShowsText(odd.trimmed()));
}

// Names that are the stage's own (its size, its parent, its timeline, the
// movie's fixed tables) cannot be broken from outside; the value is still kept.
TEST_F(ShellMovies, VariablesNamedLikeTheStagesOwnPartsChangeNothing) {
    ASSERT_TRUE(LoadHome(QString(), QStringLiteral("true"), QStringLiteral("小明"), QString(),
                         QString(), QString()));
    for (const char* name :
         {"parent", "width", "visible", "playing", "variables", "areas", "musicOn", "fsCommand"})
        stage().SetVariable(QLatin1String(name), QStringLiteral("oops"));
    for (const char* name : {"parent", "width", "variables", "areas"})
        EXPECT_EQ(stage().GetVariable(QLatin1String(name)), QStringLiteral("oops")) << name;
    EXPECT_EQ(Root()->width(), 768);
    EXPECT_TRUE(Root()->isVisible());
    EXPECT_TRUE(ShowsText(QStringLiteral("小明")));
    Click(QStringLiteral("btnKTRW"));
    EXPECT_EQ(TakeCommands(), QStringList{"btnKTRW"});
}

} // namespace
} // namespace ludora::testing
