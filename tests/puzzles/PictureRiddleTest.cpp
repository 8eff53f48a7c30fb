// Picture riddles: every riddle once per pass in a random order, only a right
// answer moves on (once, after the pause), the question at the end of a pass,
// the riddle read from its own recording and never from outside its folder,
// and calm behaviour when the content file is missing or broken.
#include "PuzzleFixture.h"

#include "activities/puzzles/UCyc.h"
#include "activities/puzzles/UYzxly.h"
#include "platform/audio/AudioLibrary.h"
#include "shell/USound.h"

#include <QFile>
#include <QMessageBox>
#include <QSet>

namespace ludora::testing {
namespace {

constexpr double kRiddle = 3.0, kCheer = 1.0, kThink = 0.5;

class PictureRiddleTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        for (int i = 0; i < 6; ++i)
            fixture.WriteSound(QStringLiteral("Data/Sound/bguse/right_%1.mp3").arg(i), kCheer);
        for (int i = 0; i < 7; ++i)
            fixture.WriteSound(QStringLiteral("Data/Sound/bguse/think%1.mp3").arg(i), kThink);
    }
    // n riddles "谜语<i>", the key letter cycling A..D, a big picture on
    // every riddle but the odd ones.
    void WriteRiddles(int n) const {
        QList<ListRow> rows;
        for (int i = 0; i < n; ++i) {
            rows.append(
                {{{QStringLiteral("CYCTopic"), QStringLiteral("谜语%1").arg(i)},
                  {QStringLiteral("SKey"), QString(QChar(u'A' + i % 4))},
                  {QStringLiteral("BigPic"), i % 2 ? QString() : QStringLiteral("大%1").arg(i)},
                  {QStringLiteral("PicA"), QStringLiteral("甲%1").arg(i)},
                  {QStringLiteral("PicB"), QStringLiteral("乙%1").arg(i)},
                  {QStringLiteral("PicC"), QStringLiteral("丙%1").arg(i)},
                  {QStringLiteral("PicD"), QStringLiteral("丁%1").arg(i)}}});
            fixture.WriteSound(QStringLiteral("Data/Sound/biaoti/谜语%1.mp3").arg(i), kRiddle);
        }
        fixture.WriteList(QStringLiteral("cyc"), rows,
                          {QStringLiteral("CYCTopic"), QStringLiteral("SKey"),
                           QStringLiteral("BigPic"), QStringLiteral("PicA"), QStringLiteral("PicB"),
                           QStringLiteral("PicC"), QStringLiteral("PicD")});
    }
    Tfrmcyc* Open() {
        OpenCamp();
        OpenFromCamp("btncyc");
        return Showing<Tfrmcyc>();
    }
    QString Var(const char* name) const { return StageOf(game).GetVariable(QLatin1String(name)); }
    void Raise(const char* command) { StageOf(game).Raise(QLatin1String(command)); }
    // The pause after a right answer runs out.
    void Pause() {
        ASSERT_TRUE(game->tim_chuti.isActive());
        game->tim_chutiTimer();
    }
    double EffectSeconds() const {
        AudioLibrary& audio = *fixture.audio;
        const HSTREAM s = program->sounds().EffectStream;
        return s && audio.ChannelIsPlaying(s)
                   ? audio.ChannelBytes2Seconds(s, audio.ChannelGetLength(s, kPosByte))
                   : 0.0;
    }
    int LastFrame() const {
        const auto frames = StageOf(game).Frames();
        for (auto it = frames.crbegin(); it != frames.crend(); ++it)
            if (it->first == QLatin1String("goto"))
                return it->second;
        return -1;
    }

    Tfrmcyc* game = nullptr;
};

TEST_F(PictureRiddleTest, ARiddleShowsItsSentencePicturesAndKeyAndIsReadAloud) {
    WriteRiddles(1);
    game = Open();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(StageOf(game).Movie().endsWith(QStringLiteral("Data/DLL/cyc.dll")));
    EXPECT_EQ(game->windowTitle(), QStringLiteral("猜一猜"));
    EXPECT_FALSE(OnScreen(camp));
    EXPECT_EQ(Var("Topic"), QStringLiteral("谜语0"));
    EXPECT_EQ(Var("strkey"), QStringLiteral("A"));
    const QString pictures = program->ProgramFolderURL + QStringLiteral("DATA/picture/Cyc/");
    EXPECT_EQ(Var("strbig"), pictures + QStringLiteral("大0.png"));
    EXPECT_EQ(Var("stra"), pictures + QStringLiteral("甲0.png"));
    EXPECT_EQ(Var("strd"), pictures + QStringLiteral("丁0.png"));
    EXPECT_EQ(LastFrame(), 0);
    EXPECT_DOUBLE_EQ(EffectSeconds(), kRiddle);

    Raise("btnexit");
    Settle();
    EXPECT_EQ(Showing<Tfrmcyc>(), nullptr);
    EXPECT_TRUE(OnScreen(camp));
}

TEST_F(PictureRiddleTest, APassPlaysEveryRiddleOnceAndOnlyARightAnswerMovesOn) {
    WriteRiddles(5);
    game = Open();
    ASSERT_NE(game, nullptr);
    QSet<QString> seen;
    for (int i = 0; i < 5; ++i) {
        const QString riddle = Var("Topic");
        EXPECT_FALSE(seen.contains(riddle)) << riddle.toStdString();
        seen.insert(riddle);
        // No big picture: the movie's frame without one.
        const int n = riddle.mid(2).toInt();
        EXPECT_EQ(LastFrame(), n % 2 ? 4 : 0) << n;

        Raise("btn_wrong");
        EXPECT_DOUBLE_EQ(EffectSeconds(), kThink);
        EXPECT_FALSE(game->tim_chuti.isActive());
        EXPECT_EQ(Var("Topic"), riddle);

        Raise("btnright");
        EXPECT_DOUBLE_EQ(EffectSeconds(), kCheer);
        // The riddle stays while the cheer plays; a second right answer
        // meanwhile (a double click, a quick second card) changes nothing.
        EXPECT_EQ(Var("Topic"), riddle);
        Raise("btnright");
        Raise("btn_wrong");
        EXPECT_DOUBLE_EQ(EffectSeconds(), kCheer);
        if (i < 4)
            Pause();
    }
    EXPECT_EQ(seen.size(), 5);
}

TEST_F(PictureRiddleTest, AtTheEndOfAPassOkPlaysTheSameOrderAgainAndCancelCloses) {
    WriteRiddles(3);
    game = Open();
    ASSERT_NE(game, nullptr);
    const QList<int> order = game->Order;
    for (int i = 0; i < 3; ++i) {
        Raise("btnright");
        if (i < 2)
            Pause();
    }
    fixture.dialogs.QueueModal(QMessageBox::Ok);
    Pause();
    ASSERT_EQ(fixture.dialogs.ModalCalls().size(), 1);
    EXPECT_EQ(fixture.dialogs.ModalCalls()[0].windowTitle, QStringLiteral("[ 猜一猜 ] 说明！"));
    EXPECT_EQ(game->Order, order);
    EXPECT_EQ(Var("Topic"), QStringLiteral("谜语%1").arg(order[0]));

    for (int i = 0; i < 3; ++i) {
        Raise("btnright");
        if (i < 2)
            Pause();
    }
    fixture.dialogs.QueueModal(QMessageBox::Cancel);
    Pause();
    Settle();
    EXPECT_EQ(Showing<Tfrmcyc>(), nullptr);
    EXPECT_TRUE(OnScreen(camp));
}

TEST_F(PictureRiddleTest, StartingAgainGoesBackToTheFirstRiddleOfTheOrder) {
    WriteRiddles(4);
    game = Open();
    ASSERT_NE(game, nullptr);
    Raise("btnright");
    Pause();
    Raise("btnright");
    Raise("btntype");
    // The pause is over: a riddle shown anew is not passed over by it.
    EXPECT_FALSE(game->tim_chuti.isActive());
    EXPECT_EQ(game->Position, 0);
    EXPECT_EQ(Var("Topic"), QStringLiteral("谜语%1").arg(game->Order[0]));
}

TEST_F(PictureRiddleTest, ListeningAgainReadsTheRiddleOnShowEvenDuringThePause) {
    WriteRiddles(2);
    game = Open();
    ASSERT_NE(game, nullptr);
    const QString shown = Var("Topic");
    Raise("btnright");
    fixture.WriteSound(QStringLiteral("Data/Sound/biaoti/%1.mp3").arg(shown), 2.25);
    Raise("btnspeek");
    EXPECT_DOUBLE_EQ(EffectSeconds(), 2.25);
}

// A sentence names its recording: one that would leave the folder, or is too
// long for a file name, is shown but never looked up.
TEST_F(PictureRiddleTest, ASentenceThatIsNoPlainFileNameIsNotLookedUp) {
    fixture.WriteSound(QStringLiteral("Data/Sound/bguse/secret.mp3"), 7.0);
    fixture.WriteSound(QStringLiteral("Data/Sound/secret.mp3"), 7.0);
    const QString tooLong = QString(100, QChar(u'谜'));
    for (const QString& sentence : {QStringLiteral("../bguse/secret"), QStringLiteral("..\\secret"),
                                    QStringLiteral(".."), QStringLiteral("a/b"), tooLong}) {
        fixture.WriteList(
            QStringLiteral("cyc"),
            {{{{QStringLiteral("CYCTopic"), sentence},
               {QStringLiteral("SKey"), QStringLiteral("A")},
               {QStringLiteral("PicA"), QStringLiteral("../../x")}}}},
            {QStringLiteral("CYCTopic"), QStringLiteral("SKey"), QStringLiteral("PicA")});
        game = Open();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(Var("Topic"), sentence);
        EXPECT_EQ(EffectSeconds(), 0.0) << sentence.toStdString();
        Raise("btnspeek");
        EXPECT_EQ(EffectSeconds(), 0.0) << sentence.toStdString();
        // A picture name that leaves the folder shows no picture.
        EXPECT_EQ(Var("stra"), QString());
        Raise("btnexit");
        Settle();
    }
}

// Without riddles the window says so calmly and every command is harmless.
TEST_F(PictureRiddleTest, AMissingEmptyOrBrokenFileGivesACalmMessage) {
    struct Case {
        const char* name;
        QByteArray bytes; // empty: no file
    };
    const Case cases[] = {
        {"missing", {}},
        {"empty", QByteArray("")},
        {"not XML", QByteArray("<root><list CYCTopic=")},
        {"no riddles", QByteArray("<?xml version=\"1.0\"?><root><other/></root>")},
    };
    for (const Case& c : cases) {
        if (c.bytes.isNull())
            QFile::remove(fixture.folder + QStringLiteral("Data/XML/cyc.xml"));
        else
            fixture.Write(QStringLiteral("Data/XML/cyc.xml"), c.bytes);
        game = Open();
        ASSERT_NE(game, nullptr) << c.name;
        EXPECT_EQ(Var("Topic"), Tfrmcyc::NothingToPlay()) << c.name;
        EXPECT_EQ(Var("stra"), QString()) << c.name;
        for (const char* command : {"btnright", "btnright", "btn_wrong", "btnspeek", "btntype"})
            Raise(command);
        EXPECT_FALSE(game->tim_chuti.isActive()) << c.name;
        EXPECT_TRUE(fixture.dialogs.ModalCalls().isEmpty()) << c.name;
        EXPECT_EQ(Var("Topic"), Tfrmcyc::NothingToPlay()) << c.name;
        Raise("btnexit");
        Settle();
        EXPECT_EQ(Showing<Tfrmcyc>(), nullptr) << c.name;
        EXPECT_TRUE(OnScreen(camp)) << c.name;
    }
}

} // namespace
} // namespace ludora::testing
