// The English corner's matching games on a program of doubles: what each tells
// its movie, the music, the way back, that each leaves nothing behind, and the
// wrong-word tally of matching seats with the book that shows it.
#include "EnglishFixture.h"

#include "activities/english/UCuoci.h"
#include "activities/english/UDDP.h"
#include "activities/english/UYygj.h"
#include "activities/english/Udhrz.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/stage/Stage.h"
#include "shell/UMain.h"
#include "shell/USound.h"

#include <QPointer>
#include <QTreeWidget>

namespace ludora::testing {
namespace {

class MatchingTest : public EnglishTest {
protected:
    // The second call with 90 makes the wrong-word book, which the first call with 55 leaves out.
    void StartWithBook() {
        Start();
        program->areas.CreateLastingWindows(90, *program);
        ASSERT_NE(program->frmcuoci, nullptr);
        OpenCorner();
    }
    bool MusicPlaying() const {
        return program->audio().ChannelIsPlaying(program->sounds().BackgroundMusic);
    }
    // Raises the door word on the corner's stage, runs the corner's leave step, and returns the
    // newest shown window of type T.
    template <class T> T* Open(const char* door) {
        StageOf(corner).Raise(QLatin1String(door));
        LeaveScreen(corner);
        return Showing<T>();
    }
    QString Var(const StageForm* w, const char* name) const {
        return StageOf(w).Variables().value(QLatin1String(name));
    }
    // The rows of the book: word and count.
    QStringList BookRows() const {
        QStringList rows;
        QTreeWidget* list = program->frmcuoci->LVmodify;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(2) + QLatin1Char('=') +
                        list->topLevelItem(i)->text(3);
        return rows;
    }
};

TEST_F(MatchingTest, EachGameTellsItsMovieWhereItsWordsAreAndBringsTheCornerBack) {
    StartWithBook();
    program->sounds().StartBackgroundMusic(QStringLiteral("Data/Sound/bguse/bg.mp3"));
    ASSERT_TRUE(MusicPlaying());
    const QString folder = program->ProgramFolderURL;
    const struct {
        const char* door;
        const char* caption;
        const char* movie;
        QList<QPair<const char*, QString>> variables;
        bool pausesMusic;
        const char* exit;
        // Exit words differ only in case between the two games, so each game's notExit is the
        // other's exit word.
        const char* notExit; // the other game's word, or a case away from its own
    } games[] = {
        {"btndhrz",
         "对号入座",
         "Data/DLL/DHRZ.dll",
         {{"strpath", folder + QStringLiteral("Data/sound/dhrz/")},
          {"strxmlpath", folder + QStringLiteral("Data/XML/")}},
         true,
         "btnExit",
         "btnexit"},
        {"btnddp",
         "对对碰",
         "Data/systxt/DDP.txt",
         {{"strxml", QStringLiteral("file:///") + folder + QStringLiteral("Data/XML/")}},
         false,
         "btnexit",
         "btnExit"},
    };
    // The corner's place and the number of stages before any game, both checked again after each
    // game closes.
    const QPoint place(corner->Left(), corner->Top());
    const qsizetype stages = fixture.stages.Stages().size();
    for (const auto& game : games) {
        SCOPED_TRACE(game.door);
        auto* window = Open<HubActivity>(game.door);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(OnScreen(corner));
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(game.caption));
        FakeStage& stage = StageOf(window);
        EXPECT_TRUE(stage.Movie().endsWith(QLatin1String(game.movie)));
        for (const auto& [name, value] : game.variables)
            EXPECT_EQ(Var(window, name), value) << name;
        // The first frame call sends the movie to frame 0 of _root.
        EXPECT_EQ(stage.Frames().value(0), qMakePair(QStringLiteral("_root"), 0));
        // Matching seats pauses the background music; the pairs game leaves it playing.
        EXPECT_EQ(MusicPlaying(), !game.pausesMusic);

        // The other game's exit, the info and book words, a near-miss word and an empty word must
        // all leave the window open.
        for (const char* word : {game.notExit, "btninfo", "btncuoci_", ""})
            stage.Raise(QLatin1String(word));
        EXPECT_TRUE(window->Visible());

        // A guarded pointer, so the stage's deletion shows as null instead of a dangling pointer.
        const QPointer<Stage> own = window->Flashbg;
        stage.Raise(QLatin1String(game.exit));
        // Leaving puts the corner back at its old place and resumes the music.
        EXPECT_TRUE(OnScreen(corner));
        EXPECT_EQ(QPoint(corner->Left(), corner->Top()), place);
        EXPECT_TRUE(MusicPlaying());
        // Deletion is deferred, so the stage is checked only after Settle.
        Settle();
        // The window's stage went with it and no other was left behind.
        EXPECT_TRUE(own.isNull());
        EXPECT_EQ(fixture.stages.Stages().size(), stages);
    }
    EXPECT_EQ(Alive<Tfrmdhrz>(), 0);
    EXPECT_EQ(Alive<Tfrmddp>(), 0);
}

TEST_F(MatchingTest, MatchingSeatsParksItsStageOnThePlaceholderWhenItCloses) {
    StartWithBook();
    Tfrmdhrz* seats = Open<Tfrmdhrz>("btndhrz");
    ASSERT_NE(seats, nullptr);
    FakeStage& stage = StageOf(seats);
    stage.Raise(QStringLiteral("btnExit"));
    // On closing, the stage is moved onto the placeholder movie.
    EXPECT_TRUE(stage.Movie().endsWith(QStringLiteral("Data/systxt/key.swf")));
    Settle();
}

TEST_F(MatchingTest, WrongMatchesAreTalliedAndTheBookShowsThem) {
    StartWithBook();
    Tfrmdhrz* seats = Open<Tfrmdhrz>("btndhrz");
    ASSERT_NE(seats, nullptr);
    FakeStage& stage = StageOf(seats);
    // Empty and blank words are dropped; words match by exact case, so cat counts 3, dog 1 and Cat
    // 1, in order of first sight.
    for (const char* word : {"cat", "dog", "cat", "", "  ", "Cat", "cat"})
        stage.Raise(QStringLiteral("strListCuoCi"), QString::fromUtf8(word));
    EXPECT_EQ(seats->CuoCi.SListCuoCi,
              (QStringList{QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("Cat")}));
    EXPECT_EQ(seats->CuoCi.NListCuoCi, (QList<int>{3, 1, 1}));

    Tfrmcuoci* book = program->frmcuoci;
    // The book stays hidden until the stage asks for it.
    EXPECT_FALSE(book->isVisible());
    stage.Raise(QStringLiteral("btncuoci"));
    EXPECT_TRUE(book->isVisible());
    EXPECT_EQ(BookRows(), (QStringList{QStringLiteral("cat=3"), QStringLiteral("dog=1"),
                                       QStringLiteral("Cat=1")}));

    // While it is open the book follows the tally, where the child put it.
    book->move(book->pos() + QPoint(40, 30));
    const QPoint moved = book->pos();
    stage.Raise(QStringLiteral("strListCuoCi"), QStringLiteral("dog"));
    EXPECT_EQ(BookRows(), (QStringList{QStringLiteral("cat=3"), QStringLiteral("dog=2"),
                                       QStringLiteral("Cat=1")}));
    EXPECT_EQ(book->pos(), moved);
    // A new game starts a new tally.
    stage.Raise(QStringLiteral("ZeroListCuoCi"));
    EXPECT_TRUE(seats->CuoCi.IsEmpty());
    EXPECT_TRUE(BookRows().isEmpty());
    stage.Raise(QStringLiteral("strListCuoCi"), QStringLiteral("egg"));
    EXPECT_EQ(BookRows(), QStringList{QStringLiteral("egg=1")});
    // Closed by the child, the book stays closed until asked for again.
    book->close();
    stage.Raise(QStringLiteral("strListCuoCi"), QStringLiteral("pig"));
    EXPECT_FALSE(book->isVisible());
    EXPECT_EQ(BookRows(), QStringList{QStringLiteral("egg=1")});
    stage.Raise(QStringLiteral("btncuoci"));
    EXPECT_EQ(BookRows(), (QStringList{QStringLiteral("egg=1"), QStringLiteral("pig=1")}));

    // The tally goes with the window, and the book with it off the screen;
    // the book itself lives on for the next game, which starts with nothing.
    stage.Raise(QStringLiteral("btnExit"));
    Settle();
    ASSERT_NE(program->frmcuoci, nullptr);
    EXPECT_FALSE(book->isVisible());
    Tfrmdhrz* again = Open<Tfrmdhrz>("btndhrz");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->CuoCi.IsEmpty());
    StageOf(again).Raise(QStringLiteral("btncuoci"));
    EXPECT_TRUE(book->isVisible());
    EXPECT_TRUE(BookRows().isEmpty());
    StageOf(again).Raise(QStringLiteral("btnExit"));
    Settle();
}

TEST_F(MatchingTest, ABookOpenedElsewhereStaysWhenAGameThatNeverShowedItCloses) {
    StartWithBook();
    WrongWordTally other;
    other.Add(QStringLiteral("apple"));
    // A book filled from a tally this game does not own, shown before the game opens.
    program->frmcuoci->ShowTally(other);
    Tfrmdhrz* seats = Open<Tfrmdhrz>("btndhrz");
    ASSERT_NE(seats, nullptr);
    StageOf(seats).Raise(QStringLiteral("strListCuoCi"), QStringLiteral("cat"));
    StageOf(seats).Raise(QStringLiteral("btnExit"));
    Settle();
    EXPECT_TRUE(program->frmcuoci->isVisible());
    // The game never showed the book, so its closing leaves the book up with the other tally's
    // rows.
    EXPECT_EQ(BookRows(), QStringList{QStringLiteral("apple=1")});
}

TEST_F(MatchingTest, WithoutTheBookTheGameStillRuns) {
    // Only the first lasting windows are made, so there is no book.
    Start();
    OpenCorner();
    ASSERT_EQ(program->frmcuoci, nullptr);
    Tfrmdhrz* seats = Open<Tfrmdhrz>("btndhrz");
    ASSERT_NE(seats, nullptr);
    StageOf(seats).Raise(QStringLiteral("strListCuoCi"), QStringLiteral("cat"));
    // Asking for a missing book and then exiting still brings the corner back.
    StageOf(seats).Raise(QStringLiteral("btncuoci"));
    StageOf(seats).Raise(QStringLiteral("btnExit"));
    EXPECT_TRUE(OnScreen(corner));
    Settle();
}

} // namespace
} // namespace ludora::testing
