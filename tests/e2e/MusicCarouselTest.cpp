// From the main menu to the music carousel on the real program, its real board
// and song movies: a song ends and the next one starts, the collection
// changes, and home again.
#include "EndToEndFixture.h"

#include "activities/music/UYYZZL.h"
#include "shell/UMain.h"

#include <QApplication>
#include <QDateTime>

namespace ludora::testing {
namespace {

Tfrmyyzzl* ShowingCarousel() {
    Tfrmyyzzl* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Tfrmyyzzl*>(widget); window && window->Visible())
            found = window;
    return found;
}

QQuickItem* SongRoot(Tfrmyyzzl* window) {
    auto* stage = dynamic_cast<QmlStage*>(window->LessonStage());
    return stage ? stage->MovieRoot() : nullptr;
}

TEST_F(EndToEnd, MusicCarouselPlaysOnSwitchesCollectionAndGoesHome) {
    TfrmMain* main = program->frmMain;
    Press(main, "btnMusic");
    Tfrmyyzzl* carousel = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        carousel = ShowingCarousel();
        return carousel && OnScreen(carousel) && !OnScreen(main);
    }));
    EXPECT_EQ(Variable(carousel, "str_type"), QStringLiteral("CHsong"));
    EXPECT_EQ(Variable(carousel, "str_biaoti"), QStringLiteral("两只老虎"));
    ASSERT_TRUE(carousel->LessonStage()->Movie().endsWith(QStringLiteral("Music/CHsong/1.dat")));

    // The song starts after its title; then let it run to its last moment.
    QQuickItem* song = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        song = SongRoot(carousel);
        return song && song->property("singing").toBool();
    }));
    EXPECT_EQ(song->property("title").toString(), QStringLiteral("两只老虎"));
    const double seconds = song->property("seconds").toDouble();
    ASSERT_GT(seconds, 10.0);
    song->setProperty("startedAt",
                      double(QDateTime::currentMSecsSinceEpoch()) - (seconds - 0.2) * 1000);
    ASSERT_TRUE(WaitFor([&] { return carousel->CurrentIndex == 1; }));
    EXPECT_TRUE(carousel->LessonStage()->Movie().endsWith(QStringLiteral("Music/CHsong/2.dat")));
    EXPECT_EQ(Variable(carousel, "str_biaoti"), QStringLiteral("小星星"));

    Press(carousel, "chkying");
    ASSERT_TRUE(WaitFor([&] { return Variable(carousel, "str_type") == u"essong"; }));
    EXPECT_TRUE(carousel->LessonStage()->Movie().endsWith(QStringLiteral("Music/essong/1.dat")));
    EXPECT_EQ(Variable(carousel, "str_biaoti"), QStringLiteral("Twinkle, Twinkle, Little Star"));

    Press(carousel, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(main) && !ShowingCarousel(); }));
}

} // namespace
} // namespace ludora::testing
