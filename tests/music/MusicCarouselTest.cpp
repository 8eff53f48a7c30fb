// The music carousel on a program of doubles: small song lists, song movies
// written as needed (a missing one is simply not written), fake stages whose
// "return" stands for a song that has ended.
#include "ProgramFixture.h"

#include "activities/chinese/UZsdkt.h"
#include "activities/music/UYYZZL.h"
#include "content/UMulu.h"
#include "controls/uIListControl.h"
#include "platform/audio/AudioLibrary.h"
#include "shell/UMain.h"
#include "shell/USound.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

// One song collection: its list name, which is also the prefix of its song titles; its folder
// under Data/RES/Music; and the board command that switches to it.
struct Collection {
    const char* name;
    const char* folder;
    const char* command;
};

const Collection kChinese{"中文儿歌", "CHsong", "chkzhong"};
const Collection kEnglish{"英文儿歌", "essong", "chkying"};
const Collection kRhymes{"童谣", "TongYao", "chktong"};

// These two texts are the warning boxes shown when stepping before the first song and past the
// last one.
const QString kFirstText = QStringLiteral("当前已经是第一个儿歌（童谣）了！");
const QString kLastText =
    QStringLiteral("已经是最后一个儿歌（童谣），你可以通过［目录］按钮进行内容之间的快速浏览！");

class MusicCarouselTest : public ::testing::Test {
protected:
    // Each test gets a new program. A 30 s background track is written so that MusicPlaying can
    // check the menu music, and the main form is shown before any window is opened.
    void SetUp() override {
        program = &fixture.MakeProgram();
        fixture.WriteSound(QStringLiteral("Data/Sound/bguse/bg.mp3"), 30.0);
        program->frmMain = CreateForm<TfrmMain>(*program);
        program->frmMain->Show();
    }

    // A collection of `count` songs "<name> 1".. and, unless listed in
    // `missing` (numbers from 1), their song movies.
    void WriteCollection(const Collection& c, int count, QList<int> missing = {}) const {
        // Each row holds only a ChineseName such as "中文儿歌 2". The list file is written under the
        // collection's name with no other columns.
        QList<ListRow> rows;
        for (int n = 1; n <= count; ++n) {
            rows.append({{{QStringLiteral("ChineseName"), Title(c, n)}}});
            // A song movie is a minimal Movie file at Data/RES/Music/<folder>/<n>.dat. A missing
            // song keeps its row but gets no file.
            if (!missing.contains(n))
                fixture.Write(QStringLiteral("Data/RES/Music/%1/%2.dat").arg(c.folder).arg(n),
                              "import Ludora\nMovie {}\n");
        }
        fixture.WriteList(QString::fromUtf8(c.name), rows, {});
    }
    static QString Title(const Collection& c, int n) {
        return QStringLiteral("%1 %2").arg(QString::fromUtf8(c.name)).arg(n);
    }

    // Opens the carousel from the main menu, as a child does.
    Tfrmyyzzl* Open() {
        // btnMusic raised on the main stage opens the carousel. If the main form's tim_form is
        // running it is fired by hand, which is what takes the main form off screen in the first
        // test.
        Main().Raise(QStringLiteral("btnMusic"));
        Tfrmyyzzl* window = Showing();
        if (program->frmMain->tim_form.isActive())
            program->frmMain->tim_formTimer();
        return window;
    }
    // Returns the last visible Tfrmyyzzl among the top-level widgets, or null if there is none.
    static Tfrmyyzzl* Showing() {
        Tfrmyyzzl* found = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<Tfrmyyzzl*>(widget); window && window->Visible())
                found = window;
        return found;
    }
    FakeStage& Main() const { return *fixture.StageOf(program->frmMain); }
    // The static casts assume that every stage the fixture creates is a FakeStage.
    static FakeStage& Board(const Tfrmyyzzl* window) {
        return *static_cast<FakeStage*>(window->Flashbg);
    }
    static FakeStage* Song(const Tfrmyyzzl* window) {
        return static_cast<FakeStage*>(window->LessonStage());
    }
    static QString SongMovie(const Tfrmyyzzl* window) {
        // Returns an empty string when the window has no lesson stage.
        return Song(window) ? Song(window)->Movie() : QString();
    }
    static QString Movie(const Collection& c, int n) {
        return QStringLiteral("Data/RES/Music/%1/%2.dat").arg(c.folder).arg(n);
    }
    // The song ends: its stage reports it.
    static void SongEnds(Tfrmyyzzl* window) {
        ASSERT_NE(Song(window), nullptr);
        Song(window)->Raise(QStringLiteral("return"));
        Settle();
    }
    // Only DeferredDelete events are sent, so objects released with deleteLater are destroyed and
    // no other posted event runs.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // A form can be visible and still be away from the screen, so both conditions are checked.
    bool OnScreen(const StageForm* window) const {
        return window->Visible() && !window->Geometry().IsOffScreen(program->Screen());
    }
    bool MusicPlaying() const {
        return fixture.audio->ChannelIsPlaying(program->sounds().BackgroundMusic);
    }

    ProgramFixture fixture;
    Program* program = nullptr;
};

TEST_F(MusicCarouselTest, TheMenuOpensTheChineseSongsAndPlaysTheFirst) {
    WriteCollection(kChinese, 3);
    ASSERT_TRUE(MusicPlaying());
    Tfrmyyzzl* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("音乐转转乐"));
    EXPECT_FALSE(OnScreen(program->frmMain));
    EXPECT_TRUE(Board(window).Movie().endsWith(QLatin1String("Data/systxt/ZHCT.dat")));
    EXPECT_TRUE(SongMovie(window).endsWith(Movie(kChinese, 1)));
    // Each song stage gets strlud "1", and the board shows the song title and the folder code
    // before frame 1 of _root is called.
    EXPECT_EQ(Song(window)->GetVariable("strlud"), QStringLiteral("1"));
    EXPECT_EQ(Board(window).GetVariable("str_biaoti"), Title(kChinese, 1));
    EXPECT_EQ(Board(window).GetVariable("str_type"), QStringLiteral("CHsong"));
    EXPECT_EQ(Board(window).Frames().last(), qMakePair(QStringLiteral("_root"), 1));
    EXPECT_TRUE(window->ContinuousPlay);
    // A song has music of its own.
    EXPECT_FALSE(MusicPlaying());
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
}

TEST_F(MusicCarouselTest, AnEndedSongGivesWayToTheNextAndTheLastToTheFirst) {
    struct Case {
        int songs;
        int from; // zero-based
        int next;
    };
    // Three songs go 0 to 1 and 1 to 2, while 2 wraps round to 0. A single song wraps round to
    // itself.
    const Case cases[] = {{3, 0, 1}, {3, 1, 2}, {3, 2, 0}, {1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.songs << " songs, from " << c.from);
        WriteCollection(kChinese, c.songs);
        Tfrmyyzzl* window = Open();
        ASSERT_NE(window, nullptr);
        if (c.from > 0) {
            ASSERT_TRUE(window->GoToLesson(c.from));
        }
        Settle();
        // The QPointer shows that the ended stage is still alive right after raising return, and
        // gone once deferred deletions run.
        QPointer<FakeStage> ended = Song(window);
        ended->Raise(QStringLiteral("return"));
        EXPECT_TRUE(ended) << "the song stage must outlive its own command";
        Settle();
        EXPECT_FALSE(ended);
        EXPECT_EQ(window->CurrentIndex, c.next);
        EXPECT_TRUE(SongMovie(window).endsWith(Movie(kChinese, c.next + 1)));
        EXPECT_EQ(Song(window)->GetVariable("strlud"), QStringLiteral("1"));
        EXPECT_EQ(Board(window).GetVariable("str_biaoti"), Title(kChinese, c.next + 1));
        EXPECT_EQ(Board(window).Frames().last(), qMakePair(QStringLiteral("_root"), 1));
        // Each case closes the window so that the next Open builds a new one on the newly written
        // list.
        Board(window).Raise(QStringLiteral("btnexit"));
        Settle();
    }
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty()) << "wrapping round shows no box";
}

TEST_F(MusicCarouselTest, OnlyTheEndOfTheSongOnShowMovesOn) {
    WriteCollection(kChinese, 3);
    Tfrmyyzzl* window = Open();
    FakeStage* first = Song(window);
    // Other words of a song stage mean nothing to the window.
    for (const char* word : {"btnexit", "btnnext", "chkying", "Return", "end"})
        first->Raise(QLatin1String(word));
    EXPECT_EQ(window->CurrentIndex, 0);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(Song(window), first);

    // A stage on its way out that still reports an end moves nothing.
    first->Raise(QStringLiteral("return"));
    ASSERT_EQ(window->CurrentIndex, 1);
    first->Raise(QStringLiteral("return"));
    EXPECT_EQ(window->CurrentIndex, 1);
    Settle();
}

TEST_F(MusicCarouselTest, ContinuousPlayCanBeSwitchedOffAndOnAgain) {
    WriteCollection(kChinese, 3);
    Tfrmyyzzl* window = Open();
    FakeStage& board = Board(window);
    // chkNotAuto clears ContinuousPlay. The song's end then keeps index 0 and the very same stage.
    board.Raise(QStringLiteral("chkNotAuto"));
    EXPECT_FALSE(window->ContinuousPlay);
    QPointer<FakeStage> song = Song(window);
    song->Raise(QStringLiteral("return"));
    Settle();
    EXPECT_EQ(window->CurrentIndex, 0);
    EXPECT_EQ(Song(window), song.data()) << "the ended song stays as it is";

    // chkAuto restarts the current song on a new stage, and the old one is deleted. The next end
    // then moves on to index 1.
    board.Raise(QStringLiteral("chkAuto"));
    Settle();
    EXPECT_TRUE(window->ContinuousPlay);
    EXPECT_FALSE(song) << "the song starts again on a fresh stage";
    EXPECT_TRUE(SongMovie(window).endsWith(Movie(kChinese, 1)));
    SongEnds(window);
    EXPECT_EQ(window->CurrentIndex, 1);

    // Shown again, a window plays on whatever it was left at.
    board.Raise(QStringLiteral("chkNotAuto"));
    board.Raise(QStringLiteral("btnexit"));
    Settle();
    window = Open();
    EXPECT_TRUE(window->ContinuousPlay);
}

TEST_F(MusicCarouselTest, ReplayAndSteppingShowTheSongOnAFreshStage) {
    struct Case {
        const char* command;
        int from;
        int to;
    };
    // btnnext goes from 0 to 1, btnprev from 2 to 1, and btnplay replays 1. Each case expects the
    // old stage to be deleted.
    const Case cases[] = {{"btnnext", 0, 1}, {"btnprev", 2, 1}, {"btnplay", 1, 1}};
    WriteCollection(kEnglish, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Tfrmyyzzl* window = Open();
        // CollectionName is set directly, then the English command is raised so that the board
        // uses essong before stepping.
        window->CollectionName = QString::fromUtf8(kEnglish.name);
        Board(window).Raise(QString::fromUtf8(kEnglish.command));
        ASSERT_TRUE(window->GoToLesson(c.from));
        Settle();
        QPointer<FakeStage> before = Song(window);
        Board(window).Raise(QLatin1String(c.command));
        Settle();
        EXPECT_FALSE(before);
        EXPECT_EQ(window->CurrentIndex, c.to);
        EXPECT_TRUE(SongMovie(window).endsWith(Movie(kEnglish, c.to + 1)));
        EXPECT_EQ(Board(window).GetVariable("str_biaoti"), Title(kEnglish, c.to + 1));
        EXPECT_EQ(Board(window).GetVariable("str_type"), QStringLiteral("essong"));
        Board(window).Raise(QStringLiteral("btnexit"));
        Settle();
    }
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
}

TEST_F(MusicCarouselTest, SteppingPastEitherEndSaysSoAndTheSongPlaysOn) {
    struct Case {
        const char* command;
        int at;
        QString text;
    };
    // At index 0 btnprev, and at index 2 of three btnnext, each show exactly one warning box. The
    // index and the song stage stay as they were.
    const Case cases[] = {{"btnprev", 0, kFirstText}, {"btnnext", 2, kLastText}};
    WriteCollection(kChinese, 3);
    Tfrmyyzzl* window = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Records are cleared for each case, so a size of 1 counts only this case's box.
        fixture.dialogs.ClearRecords();
        ASSERT_TRUE(window->GoToLesson(c.at));
        Settle();
        FakeStage* song = Song(window);
        Board(window).Raise(QLatin1String(c.command));
        ASSERT_EQ(fixture.dialogs.Messages().size(), 1);
        const auto& box = fixture.dialogs.Messages().first();
        EXPECT_EQ(box.kind, MessageKind::Warning);
        EXPECT_EQ(box.caption, QStringLiteral("Ludora___提示！"));
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(window->CurrentIndex, c.at);
        EXPECT_EQ(Song(window), song) << "the song is not started again";
    }
}

TEST_F(MusicCarouselTest, ASongThatEndsWhileABoxIsOpenMovesOnOnlyAfterTheBox) {
    WriteCollection(kChinese, 3);
    Tfrmyyzzl* window = Open();
    ASSERT_TRUE(window->GoToLesson(2));
    Settle();
    FakeStage* song = Song(window);
    int whileOpen = -1;
    // The hook runs while the box is open. The song ends at index 2 there, yet CurrentIndex is
    // still 2. After Settle the carousel wraps round to 0 and song 1.
    fixture.dialogs.whileMessageShows = [&](const ScriptedDialogs::Message&) {
        song->Raise(QStringLiteral("return"));
        whileOpen = window->CurrentIndex;
    };
    Board(window).Raise(QStringLiteral("btnnext"));
    // Cleared so that later boxes do not raise return again.
    fixture.dialogs.whileMessageShows = nullptr;
    EXPECT_EQ(whileOpen, 2) << "nothing changes under an open box";
    Settle();
    EXPECT_EQ(window->CurrentIndex, 0) << "after the box the carousel goes round";
    EXPECT_TRUE(SongMovie(window).endsWith(Movie(kChinese, 1)));
}

TEST_F(MusicCarouselTest, CollectionsSwitchWithTheirFoldersAndTitles) {
    struct Case {
        Collection collection;
        int songs;
    };
    // All lists are written before opening. kRhymes comes twice, so switching back to a collection
    // already shown starts it again from song 1.
    const Case cases[] = {{kEnglish, 4}, {kRhymes, 2}, {kChinese, 3}, {kRhymes, 2}};
    for (const Case& c : cases)
        WriteCollection(c.collection, c.songs);
    Tfrmyyzzl* window = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collection.name);
        // Moving to index 1 before each switch shows that the switch itself resets the index to 0.
        ASSERT_TRUE(window->GoToLesson(1));
        Board(window).Raise(QString::fromUtf8(c.collection.command));
        Settle();
        EXPECT_EQ(window->CollectionName, QString::fromUtf8(c.collection.name));
        EXPECT_EQ(window->FolderCode(), QString::fromUtf8(c.collection.folder));
        EXPECT_EQ(window->lbList->GetCount(), c.songs);
        EXPECT_EQ(window->CurrentIndex, 0);
        EXPECT_TRUE(SongMovie(window).endsWith(Movie(c.collection, 1)));
        EXPECT_EQ(Board(window).GetVariable("str_type"), QString::fromUtf8(c.collection.folder));
        EXPECT_EQ(Board(window).GetVariable("str_biaoti"), Title(c.collection, 1));
        // The carousel goes round within the collection on show.
        for (int i = 0; i < c.songs; ++i)
            SongEnds(window);
        EXPECT_TRUE(SongMovie(window).endsWith(Movie(c.collection, 1)));
    }
}

TEST_F(MusicCarouselTest, TheCatalogueBrowsesTheCollectionOnShow) {
    WriteCollection(kChinese, 3);
    WriteCollection(kEnglish, 3);
    Tfrmyyzzl* window = Open();
    Board(window).Raise(QString::fromUtf8(kEnglish.command));
    Board(window).Raise(QStringLiteral("btnmulu"));
    // btnmulu names the catalogue after the collection on show, English here, not after the first
    // collection.
    EXPECT_EQ(program->CatalogueName, QString::fromUtf8(kEnglish.name));
    ASSERT_TRUE(program->frmmulu);
    program->frmmulu->Close();
    Settle();

    // Only the English list steers the window. The Chinese name is refused, index 3 is out of
    // range for three songs, and index 2 moves to song 3.
    EXPECT_FALSE(SteerCatalogueOwner(*program, QString::fromUtf8(kChinese.name), 2))
        << "a pick from another collection's list";
    EXPECT_EQ(window->CurrentIndex, 0);
    EXPECT_FALSE(SteerCatalogueOwner(*program, QString::fromUtf8(kEnglish.name), 3));
    EXPECT_TRUE(SteerCatalogueOwner(*program, QString::fromUtf8(kEnglish.name), 2));
    EXPECT_EQ(window->CurrentIndex, 2);
    EXPECT_TRUE(SongMovie(window).endsWith(Movie(kEnglish, 3)));
}

TEST_F(MusicCarouselTest, AMissingSongIsPassedOverAfterAWhile) {
    // Song 2 has no movie. Song 1 starts no skip timer. After song 1 ends, song 2's title is still
    // set and tim_skip starts, and firing it moves the carousel to index 2 and stops the timer.
    WriteCollection(kChinese, 3, {2});
    Tfrmyyzzl* window = Open();
    EXPECT_FALSE(window->tim_skip.isActive()) << "a song that is there plays to its end";
    SongEnds(window);
    EXPECT_TRUE(SongMovie(window).endsWith(Movie(kChinese, 2)));
    EXPECT_EQ(Board(window).GetVariable("str_biaoti"), Title(kChinese, 2));
    ASSERT_TRUE(window->tim_skip.isActive());
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty()) << "no box for a missing song";
    window->tim_skipTimer();
    Settle();
    EXPECT_EQ(window->CurrentIndex, 2);
    EXPECT_FALSE(window->tim_skip.isActive());

    // With continuous play off a missing song stays on show.
    ASSERT_TRUE(window->GoToLesson(1));
    Board(window).Raise(QStringLiteral("chkNotAuto"));
    window->tim_skipTimer();
    Settle();
    EXPECT_EQ(window->CurrentIndex, 1);
}

TEST_F(MusicCarouselTest, ACollectionWithNoPlayableSongStopsGoingRound) {
    WriteCollection(kRhymes, 3, {1, 2, 3});
    Tfrmyyzzl* window = Open();
    Board(window).Raise(QString::fromUtf8(kRhymes.command));
    int steps = 0;
    // The loop stops after 10 rounds at most. With all three songs missing, the window must stop
    // its skip timer within 3 steps, one pass over the list.
    while (window->tim_skip.isActive() && steps < 10) {
        window->tim_skipTimer();
        Settle();
        ++steps;
    }
    EXPECT_FALSE(window->tim_skip.isActive());
    EXPECT_LE(steps, 3);
    // The child can still step and leave.
    Board(window).Raise(QStringLiteral("btnnext"));
    Board(window).Raise(QStringLiteral("btnexit"));
    Settle();
    EXPECT_TRUE(OnScreen(program->frmMain));
}

TEST_F(MusicCarouselTest, ASongThatNeverReportsItsEndLeavesTheWindowUsable) {
    WriteCollection(kChinese, 3);
    Tfrmyyzzl* window = Open();
    // An hour of fake time with no return from the song moves nothing and starts no skip timer,
    // yet btnnext and later ends still work.
    fixture.Advance(60 * 60 * 1000);
    EXPECT_EQ(window->CurrentIndex, 0);
    EXPECT_FALSE(window->tim_skip.isActive());
    Board(window).Raise(QStringLiteral("btnnext"));
    Settle();
    EXPECT_EQ(window->CurrentIndex, 1);
    SongEnds(window);
    EXPECT_EQ(window->CurrentIndex, 2);
}

TEST_F(MusicCarouselTest, AMissingOrUnknownCollectionPlaysNothingOfAnother) {
    WriteCollection(kChinese, 3);
    Tfrmyyzzl* window = Open();
    // No list is written for this collection. The count is 0, the song stage shows key.swf,
    // str_type still names TongYao, and the title is empty. The following commands and the song's
    // return show no box.
    Board(window).Raise(QString::fromUtf8(kRhymes.command)); // no 童谣.xml
    EXPECT_EQ(window->lbList->GetCount(), 0);
    EXPECT_TRUE(SongMovie(window).endsWith(QLatin1String("Data/systxt/key.swf")))
        << "the last collection's song stops";
    EXPECT_EQ(Board(window).GetVariable("str_type"), QStringLiteral("TongYao"));
    EXPECT_EQ(Board(window).GetVariable("str_biaoti"), QString());
    for (const char* word : {"btnnext", "btnprev", "btnplay", "chkAuto"})
        Board(window).Raise(QLatin1String(word));
    Song(window)->Raise(QStringLiteral("return"));
    Settle();
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
    Board(window).Raise(QStringLiteral("btnexit"));
    Settle();

    // An opener naming no collection: no folder, so no other collection's songs.
    auto* odd = CreateForm<Tfrmyyzzl>(*program);
    odd->CollectionName = QStringLiteral("儿歌大全");
    odd->Opener = program->frmMain.data();
    program->frmMain->OpenWindow(odd);
    EXPECT_EQ(odd->FolderCode(), QString());
    EXPECT_EQ(odd->lbList->GetCount(), 0);
    EXPECT_FALSE(SongMovie(odd).contains(QLatin1String("CHsong")));
    Board(odd).Raise(QStringLiteral("btnexit"));
}

TEST_F(MusicCarouselTest, ClosingBringsBackItsOpenerAndTheMenuMusic) {
    WriteCollection(kEnglish, 2);
    Tfrmyyzzl* window = Open();
    // The QPointer shows that the window is deleted after btnexit. The main form comes back on
    // screen and its music plays again.
    QPointer<Tfrmyyzzl> gone = window;
    Board(window).Raise(QStringLiteral("btnexit"));
    Settle();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(OnScreen(program->frmMain));
    EXPECT_TRUE(MusicPlaying());

    // Another opener (the English corner) names itself with its mark.
    auto* corner = CreateForm<Tfrmzsdkt>(*program);
    program->frmMain->OpenWindow(corner);
    program->frmMain->tim_formTimer();
    auto* songs = CreateForm<Tfrmyyzzl>(*program);
    songs->CollectionName = QString::fromUtf8(kEnglish.name);
    // With Hint frmyygj and the English name, the window uses essong. Its exit brings back the
    // corner, not the main form, which stays off screen.
    songs->Hint = QStringLiteral("frmyygj");
    songs->Opener = corner;
    corner->OpenWindow(songs);
    corner->tim_formTimer();
    EXPECT_FALSE(OnScreen(corner));
    EXPECT_EQ(songs->FolderCode(), QStringLiteral("essong"));
    Board(songs).Raise(QStringLiteral("btnexit"));
    Settle();
    EXPECT_TRUE(OnScreen(corner));
    EXPECT_FALSE(OnScreen(program->frmMain));
}

} // namespace
} // namespace ludora::testing
