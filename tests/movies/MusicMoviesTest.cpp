// The music carousel's board and its song movies: every button raises its
// word, the collection on show is marked, and a song lights the line being
// sung and reports its end once.
#include "tests/movies/MovieHarness.h"

#include "content/UReadXML.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTest>

namespace ludora::testing {
namespace {

class MusicMovies : public MovieTest {
protected:
    // Moves the song's clock as if it had started `ago` seconds back.
    void SungFor(double ago) {
        Root()->setProperty("startedAt", double(QDateTime::currentMSecsSinceEpoch()) - ago * 1000);
        Wait(150);
    }
    // Row 1 is the line being sung, 0 the one before, 2 the next.
    QString Line(int row) const {
        QQuickItem* text = Find(QStringLiteral("lineText%1").arg(row));
        return text ? text->property("text").toString() : QString();
    }
};

TEST_F(MusicMovies, TheBoardRaisesEveryWordAndMarksTheCollectionOnShow) {
    ASSERT_TRUE(Load(QStringLiteral("Data/systxt/ZHCT.dat")));
    Wait(300);
    CheckDoors({{"btnexit", "返回"},
                {"chkzhong", "中文儿歌"},
                {"chkying", "英文儿歌"},
                {"chktong", "童谣"},
                {"btnprev", "上一首"},
                {"btnnext", "下一首"},
                {"btnplay", "再听一遍"},
                {"btnmulu", "目录"}});
    // Continuous play is one switch: off, then on again.
    Click(QStringLiteral("chkNotAuto"));
    Click(QStringLiteral("chkAuto"));
    EXPECT_EQ(TakeCommands(), QStringList({"chkNotAuto", "chkAuto"}));

    const struct {
        const char* type;
        const char* marked;
    } cases[] = {{"CHsong", "chkzhong"}, {"essong", "chkying"}, {"TongYao", "chktong"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        stage().SetVariable(QStringLiteral("str_type"), QLatin1String(c.type));
        stage().SetVariable(QStringLiteral("str_biaoti"), QStringLiteral("小星星"));
        stage().TCallFrame(QStringLiteral("_root"), 1);
        Wait(50);
        for (const char* word : {"chkzhong", "chkying", "chktong"})
            EXPECT_EQ(Find(QLatin1String(word))->property("current").toBool(),
                      qstrcmp(word, c.marked) == 0)
                << word;
        EXPECT_TRUE(ShowsText(QStringLiteral("小星星")));
    }
    // No song: the board says so rather than showing nothing.
    stage().SetVariable(QStringLiteral("str_biaoti"), QString());
    Wait(50);
    EXPECT_TRUE(ShowsText(QStringLiteral("这里还没有歌")));
}

TEST_F(MusicMovies, EverySongMovieOfEveryCollectionLoads) {
    for (const char* folder : {"CHsong", "essong", "TongYao"}) {
        SCOPED_TRACE(folder);
        for (int n = 1;; ++n) {
            const QString movie = QStringLiteral("Data/RES/Music/%1/%2.dat").arg(folder).arg(n);
            if (!QFileInfo::exists(BuildProgramFolder() + movie)) {
                EXPECT_GT(n, 12);
                break;
            }
            SCOPED_TRACE(n);
            ASSERT_TRUE(Load(movie, QSize(496, 374)));
            stage().SetVariable(QStringLiteral("strlud"), QStringLiteral("0"));
            Wait(20);
            EXPECT_FALSE(Root()->property("title").toString().isEmpty());
            EXPECT_GT(Root()->property("seconds").toDouble(), 5.0);
        }
    }
}

TEST_F(MusicMovies, ASongLightsTheLineBeingSungAndReportsItsEndOnce) {
    ASSERT_TRUE(Load(QStringLiteral("Data/RES/Music/CHsong/2.dat"), QSize(496, 374)));
    stage().SetVariable(QStringLiteral("strlud"), QStringLiteral("1"));
    EXPECT_EQ(Root()->property("title").toString(), QStringLiteral("小星星"));
    EXPECT_TRUE(ShowsText(QStringLiteral("小星星")));
    // The music starts after the title.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Root()->property("singing").toBool(); }, 5000));
    EXPECT_EQ(Line(1), QStringLiteral("一闪一闪亮晶晶，"));
    EXPECT_EQ(Line(2), QStringLiteral("满天都是小星星。"));

    // 92 beats a minute, eight beats a line: the third line from 10.4 s.
    SungFor(11.0);
    EXPECT_EQ(Root()->property("current").toInt(), 2);
    EXPECT_EQ(Line(0), QStringLiteral("满天都是小星星。"));
    EXPECT_EQ(Line(1), QStringLiteral("挂在天上放光明，"));

    EXPECT_EQ(TakeCommands(), QStringList());
    SungFor(Root()->property("seconds").toDouble());
    ASSERT_TRUE(WaitForCommand());
    EXPECT_EQ(TakeCommands(), QStringList({"return"}));
    Wait(1500);
    EXPECT_EQ(TakeCommands(), QStringList()) << "the end is reported once";
    EXPECT_FALSE(Root()->property("singing").toBool());
}

} // namespace
} // namespace ludora::testing
