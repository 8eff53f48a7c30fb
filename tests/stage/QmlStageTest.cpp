// The QML stage with the real movie kit: variables, frames, timeline, commands,
// letter-boxing, right-button handling and broken movies.
#include "StageFixture.h"
#include "WaitFor.h"

#include "platform/stage/MovieEngine.h"
#include "platform/stage/QmlStage.h"
#include "platform/stage/StageViewPool.h"
#include "platform/stage/StageWindowProc.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ludora::testing {
namespace {

// Three-frame movie that starts stopped. Frame 0 copies str_a into "seen" and logs "0". Frame 1
// logs "1" and sets iListIndex to 7. Frame 2 logs "2". Clip "mc" logs "c" on its own frame 1. The
// buttons raise "btnNext" with argument "go", and "btnexit".
const char* kMovie = R"(
import QtQuick
import Ludora 1.0
Movie {
    id: m
    totalFrames: 3
    playing: false
    property string str_a: ""
    property string seen: ""
    property string log: ""
    FrameAction { frame: 0; onTriggered: { m.seen = m.str_a; m.log += "0" } }
    FrameAction { frame: 1; onTriggered: { m.log += "1"; m.setVariable("iListIndex", 7) } }
    FrameAction { frame: 2; onTriggered: m.log += "2" }
    Clip {
        name: "mc"
        FrameAction { frame: 1; onTriggered: m.log += "c" }
    }
    CommandButton { x: 0; y: 0; width: 200; height: 100; command: "btnNext"; args: "go"; text: "Next" }
    CommandButton { x: 300; y: 0; width: 200; height: 100; command: "btnexit"; text: "Exit" }
}
)";

class QmlStageTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        Write("movie.dll", kMovie);
    }
    // Where the movie's playhead is.
    int Frame() const {
        // -1 means there is no movie.
        return stage->MovieRoot() ? stage->MovieRoot()->property("currentFrame").toInt() : -1;
    }
};

// Movies the stage has made (what sits in its letter-boxing frame), without
// asking the stage, which would make a waiting movie.
int MadeMovies(QmlStage* stage) {
    // The cast matches the fixture's View(), which treats the stage widget as a QQuickWidget.
    auto* view = static_cast<QQuickWidget*>(stage->Widget());
    auto* holder = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("movieHolder"));
    // -1 when the holder is absent, so it differs from 0 made movies.
    return holder ? static_cast<int>(holder->childItems().size()) : -1;
}

TEST_F(QmlStageTest, AHiddenStageMakesItsMovieWhenShownOrTalkedTo) {
    // Each of these must turn a movie that was only loaded into one that is made: showing the
    // window, setting or reading a variable, or calling a frame.
    const std::vector<std::pair<const char*, std::function<void(QmlStage*)>>> wakers = {
        {"shown", [&](QmlStage*) { window.show(); }},
        {"variable set", [](QmlStage* s) { s->SetVariable("str_a", "x"); }},
        {"variable read", [](QmlStage* s) { s->GetVariable("log"); }},
        {"frame called", [](QmlStage* s) { s->TCallFrame("_root", 1); }},
    };
    for (const auto& [what, wake] : wakers) {
        SCOPED_TRACE(what);
        // Hiding first makes LoadMovie only record the path, so MadeMovies stays 0 until the waker
        // runs.
        window.hide();
        stage->LoadMovie(folder + "movie.dll");
        EXPECT_EQ(MadeMovies(stage), 0);
        wake(stage);
        EXPECT_EQ(MadeMovies(stage), 1);
        EXPECT_EQ(stage->Movie(), folder + "movie.dll");
    }
    // Loading another movie before the first was made never makes the first.
    window.hide();
    stage->LoadMovie(folder + "movie.dll");
    // The pending movie.dll is replaced by a missing file, so showing the window makes nothing.
    stage->LoadMovie(folder + "missing.dll");
    window.show();
    EXPECT_EQ(MadeMovies(stage), 0);
}

TEST_F(QmlStageTest, PlayOrStopOnAHiddenStageWaitsForTheMovieAndStillCounts) {
    // The movie above starts stopped; the kit's default is to start playing.
    for (const bool play : {true, false}) {
        SCOPED_TRACE(play ? "play" : "stop");
        window.hide();
        Write("starts.dll",
              play ? QByteArray(kMovie) : QByteArray(kMovie).replace("playing: false", ""));
        stage->LoadMovie(folder + "starts.dll");
        // The call arrives before the movie exists and must still be applied once it is made.
        play ? stage->Play() : stage->Stop();
        EXPECT_EQ(MadeMovies(stage), 0);
        window.show();
        ASSERT_EQ(MadeMovies(stage), 1);
        EXPECT_EQ(stage->IsPlaying(), play);
    }
}

TEST_F(QmlStageTest, VariablesSetRightAfterLoadingReachTheFirstFrame) {
    stage->LoadMovie(folder + "movie.dll");
    ASSERT_NE(stage->MovieRoot(), nullptr);
    // The variable is set before frame 0's action runs. The action then copies it into "seen", and
    // the wait ends when "log" reads "0".
    stage->SetVariable("str_a", "小明");
    ASSERT_TRUE(WaitFor([&] { return stage->GetVariable("log") == "0"; }));
    EXPECT_EQ(stage->GetVariable("seen"), QStringLiteral("小明"));
}

TEST_F(QmlStageTest, GetVariableReturnsWhatTheMovieSet) {
    stage->LoadMovie(folder + "movie.dll");
    EXPECT_EQ(stage->GetVariable("iListIndex"), QString());
    stage->TCallFrame("_root", 1);
    // The number 7 set by frame 1's action is read back as the string "7".
    EXPECT_EQ(stage->GetVariable("iListIndex"), QStringLiteral("7"));
    // Undeclared names are kept too.
    stage->SetVariable("other", "x y");
    EXPECT_EQ(stage->GetVariable("other"), QStringLiteral("x y"));
    // The timeline's own state is not a variable a window can read or break.
    EXPECT_EQ(stage->GetVariable("playing"), QString());
    stage->SetVariable("currentFrame", "2");
    // Writing currentFrame through SetVariable leaves the playhead at 0.
    EXPECT_EQ(Frame(), 0);
}

TEST_F(QmlStageTest, TCallFrameRunsActionsWithoutMovingThePlayhead) {
    stage->LoadMovie(folder + "movie.dll");
    // Frame 0's action has run once, giving "0".
    ASSERT_TRUE(WaitFor([&] { return stage->GetVariable("log") == "0"; }));
    stage->TCallFrame("_root", 2);
    stage->TCallFrame("mc", 1);
    stage->TCallFrame("_root", 9); // no such frame: nothing
    stage->TCallFrame("nobody", 1);
    // "_root" frame 2 appends "2" and "mc" frame 1 appends "c". The unknown frame and the unknown
    // target append nothing, so the log reads "02c".
    EXPECT_EQ(stage->GetVariable("log"), QStringLiteral("02c"));
    EXPECT_EQ(Frame(), 0);
}

TEST_F(QmlStageTest, TimelineGotoPlayStop) {
    stage->LoadMovie(folder + "movie.dll");
    EXPECT_FALSE(stage->IsPlaying());
    // GotoFrame moves the playhead and runs the actions of the new frame.
    stage->GotoFrame(2);
    EXPECT_EQ(Frame(), 2);
    EXPECT_TRUE(stage->GetVariable("log").endsWith('2'));
    stage->Play();
    EXPECT_TRUE(stage->IsPlaying());
    // Frame 2 is the last: playing loops back to 0 and runs its actions.
    ASSERT_TRUE(WaitFor([&] { return Frame() == 0; }));
    stage->Stop();
    EXPECT_FALSE(stage->IsPlaying());
    const int at = Frame();
    // After Stop, 300 ms pass without the frame changing.
    QTest::qWait(300);
    EXPECT_EQ(Frame(), at);
}

TEST_F(QmlStageTest, ButtonsRaiseTheirCommandWithArguments) {
    stage->LoadMovie(folder + "movie.dll");
    QSignalSpy spy(stage, &Stage::FSCommand);
    Click("btnNext");
    // Exactly one command, carrying the button's word and its argument.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toString(), QStringLiteral("btnNext"));
    EXPECT_EQ(spy[0][1].toString(), QStringLiteral("go"));
}

TEST_F(QmlStageTest, AMovieCanBeReplacedFromItsOwnCommand) {
    Write("key.swf", "import QtQuick\nItem { width: 768; height: 480 }\n");
    stage->LoadMovie(folder + "movie.dll");
    // The handler loads the replacement while the old movie's button is still raising its command.
    QObject::connect(stage, &Stage::FSCommand, [&](const QString& command) {
        if (command == QLatin1String("btnexit"))
            stage->LoadMovie(folder + "key.swf");
    });
    Click("btnexit");
    QTest::qWait(50); // the old movie is deleted on the next turn of the loop
    EXPECT_TRUE(stage->Movie().endsWith("key.swf"));
    // The old movie's button is gone from the new root.
    EXPECT_EQ(Find("btnexit"), nullptr);
}

// A 1000×500 stage with a 768×480 design gives scale 500/480 ≈ 1.0417. The drawn width is then
// 800, so x = (1000 − 800) / 2 = 100 and y = 0.
TEST_F(QmlStageTest, ShowAllKeepsProportionsAndCentres) {
    stage->LoadMovie(folder + "movie.dll");
    stage->Widget()->setGeometry(0, 0, 1000, 500);
    QTest::qWait(20);
    // The movie's parent item carries the scale and the offset.
    QQuickItem* holder = stage->MovieRoot()->parentItem();
    ASSERT_NE(holder, nullptr);
    const double scale = 500.0 / 480.0;
    EXPECT_NEAR(holder->scale(), scale, 1e-6);
    EXPECT_NEAR(holder->x(), qRound((1000 - 768 * scale) / 2), 0.5);
    EXPECT_NEAR(holder->y(), 0, 0.5);
}

TEST_F(QmlStageTest, MissingOrBrokenMoviesLeaveTheStageEmpty) {
    Write("broken.dll", "import QtQuick\nItem { width: 768; height: = }\n");
    Write("notitem.dll", "import QtQuick\nQtObject { }\n");
    Write("throws.dll", "import QtQuick\nimport Ludora 1.0\nMovie { FrameAction { frame: 0;"
                        " onTriggered: undefinedThing.call() } }\n");
    // The file is missing, fails to parse, or has a root that is not an Item. In each case no
    // movie is made. The stage calls still return normally, Play does not start playing, and
    // variables are still kept and read back.
    for (const char* name : {"missing.dll", "broken.dll", "notitem.dll"}) {
        stage->LoadMovie(folder + name);
        EXPECT_EQ(stage->MovieRoot(), nullptr) << name;
        stage->SetVariable("a", "b");
        stage->TCallFrame("_root", 0);
        stage->Play();
        EXPECT_FALSE(stage->IsPlaying());
        EXPECT_EQ(stage->GetVariable("a"), QStringLiteral("b"));
    }
    // A script error inside a movie is the movie's problem only.
    stage->LoadMovie(folder + "throws.dll");
    // The movie is made even though its frame 0 action throws, and another movie still loads after
    // it.
    EXPECT_NE(stage->MovieRoot(), nullptr);
    QTest::qWait(20);
    stage->TCallFrame("_root", 0);
    stage->LoadMovie(folder + "movie.dll");
    EXPECT_NE(stage->MovieRoot(), nullptr);
}

// Movies can be loaded ahead on the engine's own thread. A stage that makes
// one while it still loads, or once it has, gets the same movie; a missing or
// broken one is still the stage's to report.
TEST_F(QmlStageTest, APreloadedMovieIsMadeAsAnyOther) {
    Write("broken.dll", "import QtQuick\nItem { width: 768; height: = }\n");
    // The stage loads the movie once while the preload may still be running, and once after a 200
    // ms wait. Either way the made movie runs its frame 1 action. Missing or broken files, though
    // preloaded, still leave no movie.
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "loaded" : "still loading");
        const QString ahead = loaded ? "loaded.dll" : "loading.dll";
        Write(ahead, kMovie);
        MovieEngine::Preload(folder + ahead);
        MovieEngine::Preload(folder + "missing.dll");
        MovieEngine::Preload(folder + "broken.dll");
        if (loaded)
            QTest::qWait(200);
        stage->LoadMovie(folder + ahead);
        ASSERT_NE(stage->MovieRoot(), nullptr);
        stage->TCallFrame("_root", 1);
        EXPECT_EQ(stage->GetVariable("iListIndex"), QStringLiteral("7"));
        for (const char* bad : {"missing.dll", "broken.dll"}) {
            stage->LoadMovie(folder + bad);
            EXPECT_EQ(stage->MovieRoot(), nullptr) << bad;
        }
    }
}

// Windows made at start-up and never opened are freed at the end of the run:
// their stages go without rendering anything (or warning about it).
QStringList g_warnings;

TEST_F(QmlStageTest, StagesThatNeverDrewGoQuietly) {
    g_warnings.clear();
    // Collects every message above debug and info level. The previous handler is restored after
    // the check.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                g_warnings.append(message);
        });
    {
        // The window is never shown. The vector is declared after it, so the four stages are
        // destroyed before their parent widget at the end of the block.
        QWidget hidden;
        hidden.resize(640, 400);
        std::vector<std::unique_ptr<QmlStage>> never;
        for (int i = 0; i < 4; ++i) { // more than the pool keeps
            never.push_back(std::make_unique<QmlStage>(&hidden));
            never.back()->Widget()->setGeometry(0, 0, 640, 400);
            never.back()->LoadMovie(folder + "movie.dll");
        }
    }
    // Emptying the pool then frees whatever views it still held, and that must also produce no
    // warnings.
    StageViewPool::Clear();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(u'\n').toStdString();
}

TEST_F(QmlStageTest, MoviePathsResolveWhateverTheCase) {
    QDir().mkpath(folder + "Data/DLL");
    // The file is written as Data/DLL/DFS.dll and loaded as DATA\dll\dfs.DLL, with backslashes and
    // a different case.
    Write("Data/DLL/DFS.dll", kMovie);
    stage->LoadMovie(folder + "DATA\\dll\\dfs.DLL");
    EXPECT_NE(stage->MovieRoot(), nullptr);
}

TEST(MovieEngine, RefusesNetworkAddresses) {
    // The engine's own network manager is used, the one through which movies' resource requests
    // go.
    QNetworkAccessManager* nam = MovieEngine::Engine().networkAccessManager();
    ASSERT_NE(nam, nullptr);
    std::unique_ptr<QNetworkReply> reply(
        nam->get(QNetworkRequest(QUrl(QStringLiteral("http://example.com/picture.png")))));
    ASSERT_TRUE(WaitFor([&] { return reply->isFinished(); }));
    // The request finishes with an error and no data.
    EXPECT_NE(reply->error(), QNetworkReply::NoError);
    EXPECT_TRUE(reply->readAll().isEmpty());
}

// Records the mouse events a stage control receives after the filter.
class RecordingWidget : public QWidget {
public:
    // Each received mouse event, as its type and button.
    QList<QPair<QEvent::Type, Qt::MouseButton>> events;

protected:
    void mousePressEvent(QMouseEvent* e) override { events.append({e->type(), e->button()}); }
    void mouseReleaseEvent(QMouseEvent* e) override { events.append({e->type(), e->button()}); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { events.append({e->type(), e->button()}); }
};

// A Stage whose only working member is Widget(), so StageWindowProc can be installed on a plain
// widget.
class WidgetStage : public Stage {
public:
    explicit WidgetStage(QWidget* w) : widget_(w) {}
    void LoadMovie(const QString&) override {}
    QString Movie() const override { return {}; }
    void SetVariable(const QString&, const QString&) override {}
    QString GetVariable(const QString&) const override { return {}; }
    void TCallFrame(const QString&, int) override {}
    void GotoFrame(int) override {}
    void Play() override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    QWidget* Widget() override { return widget_; }
    void SetBackgroundColor(const QColor&) override {}
    void SetEnabled(bool) override {}
    void SetFocus() override {}

private:
    QWidget* widget_;
};

TEST(StageWindowProc, RightPressBecomesAReleaseAndNothingElseChanges) {
    RecordingWidget widget;
    WidgetStage stage(&widget);
    StageWindowProc::Install(&stage);
    // A second Install must not filter twice.
    StageWindowProc::Install(&stage); // once per control, however often asked
    widget.resize(100, 100);
    widget.show();
    QTest::mousePress(&widget, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(&widget, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    using E = QPair<QEvent::Type, Qt::MouseButton>;
    // The right press arrives as a release, followed by the real right release. The left click
    // passes through unchanged.
    EXPECT_EQ(widget.events, (QList<E>{{QEvent::MouseButtonRelease, Qt::RightButton},
                                       {QEvent::MouseButtonRelease, Qt::RightButton},
                                       {QEvent::MouseButtonPress, Qt::LeftButton},
                                       {QEvent::MouseButtonRelease, Qt::LeftButton}}));
    // Installing also turns off the widget's context menu.
    EXPECT_EQ(widget.contextMenuPolicy(), Qt::NoContextMenu);
}

} // namespace
} // namespace ludora::testing
