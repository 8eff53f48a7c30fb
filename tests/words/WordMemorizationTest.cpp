// Word memorization and word consolidation on a program of doubles: the word
// on the stage and its sounds, stepping and the boxes at the ends, the
// automatic walk, the example sentence cut from the recording by its marks,
// the speed view, the consolidation window, and what a bad book does.
#include "ExerciseFixture.h"

#include "activities/english/UBcgg.h"
#include "activities/english/UKljdc.h"
#include "controls/uIListControl.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>

namespace ludora::testing {
namespace {

// The five column values of one book row, in the order WriteBook stores them; marks goes under
// snd_juzi and holds a sentence's start and end marks, such as "0:04,0:05".
struct Word {
    QString english, chinese, engJuzi, chJuzi, marks;
};

// Each test writes a word book and its sounds into the fixture folder, opens word memorization by
// the same path a user takes (main menu, English corner, word button), then drives the window
// through its stage commands and timers. It reads the results back from the stage variables, the
// recorded message boxes and the length of the last effect sound heard.
class WordsTest : public ExerciseTest {
protected:
    // Every word and meaning a sound of its own length, so a test can tell
    // which one is heard: word i lasts 1 + i/10 s, its meaning 2 + i/10 s.
    void WriteBook(const QList<Word>& words) {
        // One row per word: a list of column name and value pairs, written with the column order
        // given explicitly below.
        QList<ListRow> rows;
        for (int i = 0; i < words.size(); ++i) {
            const Word& w = words[i];
            rows.append({{{QStringLiteral("EnglishName"), w.english},
                          {QStringLiteral("ChineseName"), w.chinese},
                          {QStringLiteral("EngJuzi"), w.engJuzi},
                          {QStringLiteral("ChJuzi"), w.chJuzi},
                          {QStringLiteral("snd_juzi"), w.marks}}});
            // The word's sound file is named after its English text and the meaning's after its
            // Chinese text, so the sound the window loads shows which text it looked up.
            fixture.WriteSound(QStringLiteral("Data/Sound/word/%1.mp3").arg(w.english),
                               WordSeconds(i));
            fixture.WriteSound(QStringLiteral("Data/Sound/word/%1.mp3").arg(w.chinese),
                               MeaningSeconds(i));
        }
        // The bad-book tests write a file straight to Data/XML/EngLish_Word_1.xml to stand in for
        // this list.
        fixture.WriteList(QStringLiteral("EngLish_Word_1"), rows,
                          {QStringLiteral("EnglishName"), QStringLiteral("ChineseName"),
                           QStringLiteral("EngJuzi"), QStringLiteral("ChJuzi"),
                           QStringLiteral("snd_juzi")});
    }
    // Word 2 lasts 1.2 s and its meaning 2.2 s. Word lengths stay below every meaning length only
    // while i is below 10, and each book here has at most nine words.
    static double WordSeconds(int i) { return 1 + i / 10.0; }
    static double MeaningSeconds(int i) { return 2 + i / 10.0; }

    // The space in "ice cream" and the hyphen in "T-shirt" exercise the movie-name mapping, and
    // every marks value is a playable stretch.
    static QList<Word> ThreeWords() {
        return {{"ice cream", "冰淇淋", "I like ice cream.", "我喜欢冰淇淋。", "0:00,0:01.5"},
                {"dog", "小狗", "My dog can run.", "我的小狗会跑。", "0:02,0:03.5"},
                {"T-shirt", "短袖衫", "This is my T-shirt.", "这是我的短袖衫。", "0:04,0:05"}};
    }

    // The English corner from the main menu, then word memorization from it.
    Tfrmkljdc& Open() {
        // The corner window is checked only after the main form's timer has ticked once following
        // the button.
        MakeProgram();
        Stage(program->frmMain).Raise(QStringLiteral("btnYYGJ"));
        program->frmMain->tim_formTimer();
        EXPECT_NE(english, nullptr);
        Stage(english).Raise(QStringLiteral("btnkljdc"));
        Tfrmkljdc* w = Opened<Tfrmkljdc>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // The window's Flashbg is the fixture's fake stage, so its variables and raised commands can
    // be read and driven directly.
    static FakeStage& Main(Tfrmkljdc& w) { return *static_cast<FakeStage*>(w.Flashbg); }
    // Returned as a pointer because the word stage is dropped in the speed view and during
    // consolidation.
    static FakeStage* WordStage(Tfrmkljdc& w) {
        return static_cast<FakeStage*>(w.WordStage.data());
    }
    QString MainVar(Tfrmkljdc& w, const char* name) {
        return Main(w).Variables().value(QLatin1String(name));
    }
    // Message box texts in the order shown, so index 0 is the first box.
    QStringList Boxes() const { return fixture.dialogs.MessageTexts(); }
};

TEST_F(WordsTest, AWordShowsWithItsMovieSoundsAndSentences) {
    WriteBook(ThreeWords());
    Tfrmkljdc& w = Open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("快乐记单词"));
    EXPECT_TRUE(Main(w).Movie().endsWith(QStringLiteral("Data/DLL/SYS3.Dll")));
    EXPECT_EQ(MainVar(w, "strsndpath"), QStringLiteral("file:///") + program->ProgramFolderURL +
                                            QStringLiteral("Data/sound/"));
    EXPECT_EQ(MainVar(w, "ichoise"), QStringLiteral("1"));
    EXPECT_EQ(MainVar(w, "txt_English"), QStringLiteral("ice cream"));
    EXPECT_EQ(MainVar(w, "txt_Chinese"), QStringLiteral("冰淇淋"));
    EXPECT_EQ(MainVar(w, "txt_English_juzi"), QStringLiteral("I like ice cream."));
    EXPECT_EQ(MainVar(w, "txt_Chinese_juzi"), QStringLiteral("我喜欢冰淇淋。"));
    EXPECT_EQ(MainVar(w, "str_cur"), QStringLiteral("第1词，共3词"));
    // List items carry four leading spaces before the word.
    EXPECT_EQ(w.lbList->Item(0), QStringLiteral("    ice cream"));
    ASSERT_NE(WordStage(w), nullptr);
    // The movie name maps a space to two underscores: "ice cream" gives "ice__cream.mp3".
    EXPECT_TRUE(WordStage(w)->Loads().value(0).endsWith(QStringLiteral("ice__cream.mp3")))
        << WordStage(w)->Loads().value(0).toStdString();
    // The word at once, its meaning 3.5 s later; then the timer rests.
    EXPECT_DOUBLE_EQ(EffectSeconds(), WordSeconds(0));
    // Without automatic play, Timer4 fires once after 3500 ms to play the meaning and then stops.
    EXPECT_TRUE(w.Timer4.isActive());
    EXPECT_EQ(w.Timer4.interval(), 3500);
    w.Timer4Timer();
    EXPECT_DOUBLE_EQ(EffectSeconds(), MeaningSeconds(0));
    EXPECT_FALSE(w.Timer4.isActive());

    // The third word's movie name: "-" becomes "_".
    w.lbList->SetItemIndex(2);
    w.lbListClick();
    EXPECT_TRUE(WordStage(w)->Loads().value(0).endsWith(QStringLiteral("T_shirt.mp3")));
    // A hyphen becomes one underscore and a space two: "merry-go round" gives "merry_go__round".
    EXPECT_EQ(WordMovieName(QStringLiteral("merry-go round")), QStringLiteral("merry_go__round"));
    // A click on the list does not change the title; a step does.
    EXPECT_FALSE(Main(w).Variables().contains(QStringLiteral("str_biaoti")));
    // From word 3, btnprev steps back to word 2, so the title becomes "dog".
    Main(w).Raise(QStringLiteral("btnprev"));
    EXPECT_EQ(MainVar(w, "str_biaoti"), QStringLiteral("dog"));
}

TEST_F(WordsTest, TheListOpensAtTheLeftEdgeAndAPickShowsItsWord) {
    WriteBook(ThreeWords());
    Tfrmkljdc& w = Open();
    EXPECT_TRUE(w.lbList->isHidden());
    EXPECT_EQ(w.lbList->width(), 137);
    EXPECT_EQ(w.lbList->ItemHeight(), 56);
    // The list starts hidden at the left edge and opens when the pointer comes near that edge.
    EXPECT_EQ(w.lbList->x(), -1);
    const struct {
        int x;
        bool shown;
    } moves[] = {{9, true}, {5, true}, {10, false}, {200, false}, {0, true}};
    for (const auto& m : moves) {
        w.PointerAt(m.x);
        EXPECT_EQ(!w.lbList->isHidden(), m.shown) << m.x;
    }
    w.lbList->SetItemIndex(1);
    // The Click signal is emitted instead of calling lbListClick, so the signal's connection is
    // covered as well.
    emit w.lbList->Click();
    EXPECT_EQ(w.WordIndex, 1);
    EXPECT_EQ(MainVar(w, "txt_English"), QStringLiteral("dog"));
    EXPECT_DOUBLE_EQ(EffectSeconds(), WordSeconds(1));
}

TEST_F(WordsTest, SteppingStopsAtBothEndsWithItsBox) {
    WriteBook(ThreeWords());
    Tfrmkljdc& w = Open();
    Main(w).Raise(QStringLiteral("btnprev"));
    // The box is owned by the word window and carries the activity's caption; the index and the
    // shown word stay on the first entry.
    ASSERT_EQ(fixture.dialogs.Messages().size(), 1);
    EXPECT_EQ(fixture.dialogs.Messages()[0].caption, QStringLiteral("[ 快乐记单词 ] 说明！"));
    EXPECT_EQ(fixture.dialogs.Messages()[0].owner, &w);
    EXPECT_EQ(Boxes().value(0), QStringLiteral("当前已经是第一个学习内容了！"));
    EXPECT_EQ(w.WordIndex, 0);
    EXPECT_EQ(MainVar(w, "txt_English"), QStringLiteral("ice cream"));
    Main(w).Raise(QStringLiteral("btnnext"));
    Main(w).Raise(QStringLiteral("btnnext"));
    EXPECT_EQ(w.WordIndex, 2);
    EXPECT_EQ(MainVar(w, "str_cur"), QStringLiteral("第3词，共3词"));
    EXPECT_EQ(MainVar(w, "str_biaoti"), QStringLiteral("T-shirt"));
    Main(w).Raise(QStringLiteral("btnnext"));
    EXPECT_EQ(Boxes().value(1),
              QStringLiteral("已经是当前列表中最后一个学习内容，可以选择其它内容进行学习！"));
    EXPECT_EQ(w.WordIndex, 2);
    // Two boxes in total: reaching the last word by stepping shows none, and only stepping past it
    // does.
    EXPECT_EQ(fixture.dialogs.Messages().size(), 2);
}

TEST_F(WordsTest, AutomaticAdvanceWalksToTheEndAndWarnsOnce) {
    WriteBook(ThreeWords());
    Tfrmkljdc& w = Open();
    Main(w).Raise(QStringLiteral("btnauto"), QStringLiteral("1"));
    EXPECT_TRUE(w.AutoPlay);
    QStringList heard;
    // At most 20 ticks, so a timer that never stops fails the test instead of hanging it.
    for (int tick = 0; tick < 20 && w.Timer4.isActive(); ++tick) {
        w.Timer4Timer();
        heard.append(QString::number(EffectSeconds()));
    }
    EXPECT_FALSE(w.Timer4.isActive());
    EXPECT_EQ(w.WordIndex, 2);
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral(
                           "已经是当前列表中最后一个学习内容，可以选择其它内容进行学习！")});
    // Meaning, next word, meaning, next word, meaning, box.
    EXPECT_EQ(heard, (QStringList{"2", "1.1", "2.1", "1.2", "2.2", "2.2"}));
    EXPECT_EQ(MainVar(w, "str_biaoti"), QStringLiteral("T-shirt"));
    // Any other argument ends it.
    Main(w).Raise(QStringLiteral("btnauto"), QStringLiteral("0"));
    EXPECT_FALSE(w.AutoPlay);
}

TEST_F(WordsTest, APendingStepDoesNotSkipTheFirstWordOfANewList) {
    WriteBook(ThreeWords());
    Tfrmkljdc& w = Open();
    Main(w).Raise(QStringLiteral("btnauto"), QStringLiteral("1"));
    w.Timer4Timer(); // the meaning; the step is next
    // Tag 1 means the next tick steps to the next word.
    ASSERT_EQ(w.Timer4Tag, 1);
    // Reloading resets both the index and the tag to 0, so the next tick plays word 0's meaning
    // instead of stepping to word 1.
    w.LoadWordList();
    EXPECT_EQ(w.WordIndex, 0);
    EXPECT_EQ(w.Timer4Tag, 0);
    w.Timer4Timer();
    EXPECT_EQ(w.WordIndex, 0);
    EXPECT_DOUBLE_EQ(EffectSeconds(), MeaningSeconds(0));
}

TEST_F(WordsTest, AWordListedTwiceShowsItsOwnEntry) {
    WriteBook({{"cat", "小猫", "The cat sleeps.", "小猫在睡觉。", "0:00,0:01"},
               {"dog", "小狗", "The dog runs.", "小狗在跑。", "0:02,0:03"},
               {"cat", "猫咪", "My cat is black.", "我的猫是黑色的。", "0:04,0:05"}});
    Tfrmkljdc& w = Open();
    // An entry is picked by its list index, not by its English text, so the second "cat" shows its
    // own meaning, sentence and marks.
    w.lbList->SetItemIndex(2);
    w.lbListClick();
    EXPECT_EQ(MainVar(w, "txt_Chinese"), QStringLiteral("猫咪"));
    EXPECT_EQ(MainVar(w, "txt_English_juzi"), QStringLiteral("My cat is black."));
    // SentenceFrom keeps the start mark, the part before the comma in snd_juzi.
    EXPECT_EQ(w.SentenceFrom, QStringLiteral("0:04"));
    EXPECT_EQ(MainVar(w, "str_cur"), QStringLiteral("第3词，共3词"));
}

struct BadBook {
    const char* name;
    const char* file; // null: no file
};

// Each case writes the raw book file itself, or no file at all, in place of WriteBook.
class BadBookTest : public WordsTest, public ::testing::WithParamInterface<BadBook> {};

TEST_P(BadBookTest, LeavesAUsableWindow) {
    if (GetParam().file)
        fixture.Write(QStringLiteral("Data/XML/EngLish_Word_1.xml"), GetParam().file);
    // A sound outside the word folder, where the escaping word's path would lead; EffectStream 0
    // shows no effect sound was opened.
    fixture.WriteSound(QStringLiteral("Data/evil.mp3"), 1);
    Tfrmkljdc& w = Open();
    EXPECT_EQ(program->sounds().EffectStream, 0u);
    EXPECT_EQ(fixture.dialogs.Messages().size(), 0) << Boxes().join(u'|').toStdString();
    // Records are cleared so the count below only covers the commands that follow.
    fixture.dialogs.ClearRecords();
    // Each command gets "1", so btnauto switches automatic play on and the two ticks below run the
    // walk.
    for (const char* command : {"btnnext", "btnprev", "btnjuzi", "choicebook", "btnauto"})
        Main(w).Raise(QLatin1String(command), QStringLiteral("1"));
    w.Timer4Timer();
    w.Timer4Timer();
    // A book of one word has a box at each end and at the end of the walk;
    // an empty one has none.
    EXPECT_EQ(fixture.dialogs.Messages().size(), w.lbList->GetCount() == 0 ? 0 : 3);
    fixture.dialogs.ClearRecords();
    // The speed view with nothing to show: one calm box, no endless asking.
    if (w.lbList->GetCount() == 0) {
        Main(w).Raise(QStringLiteral("btndcsj"));
        EXPECT_FALSE(w.SpeedView());
        EXPECT_EQ(fixture.dialogs.Messages().size(), 1);
        w.Timer1Timer();
        EXPECT_FALSE(w.Timer1.isActive());
    } else {
        Main(w).Raise(QStringLiteral("btndcsj"));
        w.Timer1Timer();
        w.lblwordClick();
    }
    // No case may open a modal dialog, since it would wait for an answer.
    EXPECT_EQ(fixture.dialogs.ModalCalls().size(), 0);
    Main(w).Raise(QStringLiteral("btnexit"));
    FreeClosed();
    EXPECT_EQ(Opened<Tfrmkljdc>(), nullptr);
}

// The name lambda makes each case's name field the test's suffix, such as
// Words/BadBookTest.LeavesAUsableWindow/missing.
INSTANTIATE_TEST_SUITE_P(
    Words, BadBookTest,
    ::testing::Values(
        BadBook{"missing", nullptr}, BadBook{"empty", "<?xml version=\"1.0\"?><root/>"},
        BadBook{"corrupt", "<root><list EnglishName=\"Y2F0\""},
        BadBook{"emptyWord", "<root><list EnglishName=\"\" ChineseName=\"\"/></root>"},
        // "../../evil": a word that would leave its folder.
        BadBook{"escapingWord",
                "<root><list EnglishName=\"Li4vLi4vZXZpbA==\" ChineseName=\"Li4=\"/></root>"}),
    [](const ::testing::TestParamInfo<BadBook>& info) { return std::string(info.param.name); });

TEST_F(WordsTest, SpeedViewDropsTheWordsAndAsksAtTheEnd) {
    WriteBook(ThreeWords());
    Tfrmkljdc& w = Open();
    Main(w).Raise(QStringLiteral("btndcsj"));
    ASSERT_TRUE(w.SpeedView());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("单词速记"));
    // The speed view frees the word stage and starts Timer1 at the middle pace, 4000 ms.
    EXPECT_EQ(w.WordStage, nullptr);
    EXPECT_TRUE(w.Timer1.isActive());
    EXPECT_EQ(w.Timer1.interval(), 4000);
    EXPECT_EQ(w.cmbrate->currentIndex(), 1);
    EXPECT_EQ(w.lblstate->text(), QStringLiteral("单词类别为：《学前单词 1 》，单词总量：3"));
    // The pace.
    const int paces[] = {2000, 4000, 8000};
    // The order 0, 2, 1 makes each change differ from the last one and ends on the default pace.
    for (int i : {0, 2, 1}) {
        w.cmbrate->setCurrentIndex(i);
        EXPECT_EQ(w.Timer1.interval(), paces[i]);
    }
    for (int i = 0; i < 3; ++i) {
        // Each Timer1 tick shows the next word at an 80-pixel size, sets the status line and plays
        // the word's sound.
        w.Timer1Timer();
        EXPECT_EQ(w.lblword->text(), ThreeWords()[i].english);
        EXPECT_EQ(w.lblword->font().pixelSize(), 80);
        EXPECT_EQ(w.lblstate->text(), QStringLiteral("当前词是第%1个，单词总量：3").arg(i + 1));
        EXPECT_DOUBLE_EQ(EffectSeconds(), WordSeconds(i));
        // It drops in and stops.
        EXPECT_TRUE(w.Timer2.isActive());
        // Timer2 moves the word down; at most 100 ticks so a drop that never ends fails, and it
        // has to stop below y = -151.
        for (int tick = 0; tick < 100 && w.Timer2.isActive(); ++tick)
            w.Timer2Timer();
        EXPECT_FALSE(w.Timer2.isActive());
        EXPECT_GT(w.lblword->y(), -151);
    }
    // A click on the word replays the current one, word 3 at 1.2 s.
    w.lblwordClick();
    EXPECT_DOUBLE_EQ(EffectSeconds(), WordSeconds(2));
    // One tick after the last word: OK starts again with the first word.
    fixture.dialogs.QueueModal(QMessageBox::Ok);
    // The tick after the last word asks modally; OK keeps Timer1 running and the next tick starts
    // again at word 1.
    w.Timer1Timer();
    ASSERT_EQ(fixture.dialogs.ModalCalls().size(), 1);
    EXPECT_EQ(fixture.dialogs.ModalCalls()[0].windowTitle, QStringLiteral("单词速记学习完毕！"));
    EXPECT_TRUE(w.Timer1.isActive());
    w.Timer1Timer();
    EXPECT_EQ(w.lblword->text(), QStringLiteral("ice cream"));
    for (int i = 0; i < 2; ++i)
        w.Timer1Timer();
    // Cancel goes back to the words.
    fixture.dialogs.QueueModal(QMessageBox::Cancel);
    // After words 2 and 3, the next tick asks again; Cancel leaves the speed view, stops Timer1,
    // restores the title and rebuilds the word stage.
    w.Timer1Timer();
    EXPECT_FALSE(w.SpeedView());
    EXPECT_FALSE(w.Timer1.isActive());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("快乐记单词"));
    EXPECT_NE(w.WordStage, nullptr);
    EXPECT_EQ(fixture.dialogs.ModalCalls().size(), 2);
}

// The backdrop is drawn when the view is shown, covers its strip above the
// status bar, and goes with the view; without a usable picture the panel
// stays black and the words still come.
TEST_F(WordsTest, SpeedViewDrawsItsBackdropOnlyWhileShown) {
    WriteBook(ThreeWords());
    Tfrmkljdc& w = Open();
    struct Case {
        const char* name;
        const char* file; // nullptr: none
        bool drawn;
    };
    const Case cases[] = {
        {"picture",
         "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 4'>"
         "<rect width='10' height='4' fill='#00ff00'/></svg>",
         true},
        {"broken", "<svg xmlns='http://www.w3.org/2000/svg'><rect", false},
        {"missing", nullptr, false},
    };
    const QString backdrop = QStringLiteral("Data/picture/ui/speed_night.svg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's picture is removed so each case starts from its own file or from
        // none.
        QFile::remove(fixture.folder + backdrop);
        if (c.file)
            fixture.Write(backdrop, QByteArray(c.file));
        // This also confirms that the previous case's btnreturnClick released the picture.
        EXPECT_TRUE(w.Image1->pixmap().isNull());
        Main(w).Raise(QStringLiteral("btndcsj"));
        ASSERT_TRUE(w.SpeedView());
        // QRect::bottom() is the last row inside the rectangle, so bottom() + 1 is the row where
        // the status panel begins.
        EXPECT_EQ(w.Image1->geometry().bottom() + 1, w.pnl_bottom->y());
        EXPECT_EQ(w.Image1->width(), w.pnldcsj->width());
        EXPECT_EQ(w.Image1->height(), 400);
        const QImage shown = w.Image1->pixmap().toImage();
        EXPECT_EQ(!shown.isNull(), c.drawn);
        if (c.drawn) { // the picture covers the strip from side to side
            // Both bottom corners are pure green, so the picture is stretched across the whole
            // width.
            for (const QPoint at :
                 {QPoint(0, shown.height() - 1), QPoint(shown.width() - 1, shown.height() - 1)})
                EXPECT_EQ(shown.pixelColor(at), QColor(0, 255, 0));
            EXPECT_LT(shown.pixelColor(0, 0).green(), 8) << "fades into the black panel";
        }
        // The words still come with no picture or with a broken one.
        w.Timer1Timer();
        EXPECT_EQ(w.lblword->text(), ThreeWords()[0].english);
        w.btnreturnClick();
        EXPECT_TRUE(w.Image1->pixmap().isNull()) << "freed with the view";
    }
}

TEST_F(WordsTest, ClosingTheSpeedViewReturnsToTheWords) {
    WriteBook(ThreeWords());
    Tfrmkljdc& w = Open();
    Main(w).Raise(QStringLiteral("btndcsj"));
    w.Timer1Timer();
    // The clock is moved past StageForm::kInputGuardMs before the close arrives.
    fixture.Advance(StageForm::kInputGuardMs);
    QCloseEvent close;
    QCoreApplication::sendEvent(&w, &close);
    // The close is refused while the speed view is up; it only takes the window back to the words.
    EXPECT_FALSE(close.isAccepted());
    EXPECT_FALSE(w.SpeedView());
    EXPECT_FALSE(w.Closing());
    EXPECT_EQ(Opened<Tfrmkljdc>(), &w);
    EXPECT_NE(w.WordStage, nullptr);
    EXPECT_FALSE(w.Timer1.isActive());
    EXPECT_FALSE(w.Timer2.isActive());
    // Closed from the words, the window goes and the corner comes back.
    const int cornerLeft = english->Left();
    english->tim_formTimer();
    Main(w).Raise(QStringLiteral("btnexit"));
    FreeClosed();
    EXPECT_EQ(Opened<Tfrmkljdc>(), nullptr);
    EXPECT_EQ(english->Left(), cornerLeft);
}

// The sentence is cut from a 10 s recording by its marks and stops at its end.
TEST_F(WordsTest, TheSentencePlaysBetweenItsMarksAndStopsCleanly) {
    struct Case {
        const char* marks;
        bool plays;
        double from;   // seconds
        // From marks "0:01,0:02.5", play starts at 1 s and is stopped after 1500 ms.
        int stopAfter; // ms of play after which the watch has stopped it
    };
    const Case cases[] = {
        {"0:01,0:02.5", true, 1, 1500},  {"0:00,0:00.5", true, 0, 500},
        {"0:09,0:30", true, 9, 1000},    // the end past the recording: its end
        {"0:09.5,0:00", true, 9.5, 500}, // to the end
        {"0:30,0:31", false, 0, 0},      // past the recording
        {"0:02,", false, 0, 0},          // the end mark missing
        {"0:02,0:02", false, 0, 0},      {"", false, 0, 0},
        {"1:x,0:02", false, 0, 0},
    };
    // One word per case, so list index i selects case i; nine words keep each sound length
    // distinct.
    QList<Word> words;
    for (const Case& c : cases)
        words.append({QStringLiteral("w%1").arg(words.size()),
                      QStringLiteral("词%1").arg(words.size()), "A b.", "甲。",
                      QLatin1String(c.marks)});
    WriteBook(words);
    // Every sentence comes from this one 10 s recording.
    fixture.WriteSound(QStringLiteral("Data/systxt/sten.dat"), 10);
    Tfrmkljdc& w = Open();
    AudioLibrary& audio = *fixture.audio;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.marks);
        w.lbList->SetItemIndex(i);
        w.lbListClick();
        Main(w).Raise(QStringLiteral("btnjuzi"));
        EXPECT_EQ(w.Sentence.Playing(), c.plays);
        EXPECT_EQ(w.Sentence.FTimer.isActive(), c.plays);
        if (!c.plays)
            continue;
        const HSTREAM s = w.Sentence.FHandle;
        // The stream must start within 0.01 s of the start mark.
        EXPECT_NEAR(audio.ChannelBytes2Seconds(s, audio.ChannelGetPosition(s, kPosByte)), c.from,
                    0.01);
        // Twenty ms before the end the sentence still plays, and twenty ms after it the watch has
        // stopped it, stopped its timer and freed the stream.
        fixture.Advance(c.stopAfter - 20);
        w.Sentence.TimerEvent();
        EXPECT_TRUE(w.Sentence.Playing());
        fixture.Advance(40);
        w.Sentence.TimerEvent();
        EXPECT_FALSE(w.Sentence.Playing());
        EXPECT_FALSE(w.Sentence.FTimer.isActive());
        EXPECT_FALSE(audio.ChannelIsPlaying(s)); // freed
    }
    // An empty mark stops a sentence that is playing.
    w.lbList->SetItemIndex(0);
    w.lbListClick();
    Main(w).Raise(QStringLiteral("btnjuzi"));
    ASSERT_TRUE(w.Sentence.Playing());
    // With the start mark cleared, btnjuzi stops the sentence that is playing instead of starting
    // one.
    w.SentenceFrom.clear();
    Main(w).Raise(QStringLiteral("btnjuzi"));
    EXPECT_FALSE(w.Sentence.Playing());
    // No recording: nothing plays.
    QFile::remove(fixture.folder + QStringLiteral("Data/systxt/sten.dat"));
    Main(w).Raise(QStringLiteral("btnjuzi"));
    EXPECT_FALSE(w.Sentence.Playing());
}

TEST_F(WordsTest, ConsolidationSpeaksTheWordAndBringsTheWordsBack) {
    WriteBook(ThreeWords());
    Tfrmkljdc& w = Open();
    Main(w).Raise(QStringLiteral("btnnext"));
    // Automatic play is switched on so the test can see that opening consolidation turns it off.
    Main(w).Raise(QStringLiteral("btnauto"), QStringLiteral("1"));
    const int left = w.Left();
    // Consolidation frees the word stage and opens its own window for the current word, "dog",
    // with its meaning.
    Main(w).Raise(QStringLiteral("btnbcgg"));
    EXPECT_FALSE(w.AutoPlay);
    EXPECT_EQ(w.WordStage, nullptr);
    Tfrmbcgg* b = Opened<Tfrmbcgg>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->windowTitle(), QStringLiteral("本词巩固"));
    EXPECT_TRUE(Stage(b).Movie().endsWith(QStringLiteral("Data/DLL/bcgg.Dll")));
    EXPECT_EQ(Var(b, "strkey"), QStringLiteral("dog"));
    EXPECT_EQ(Var(b, "strchinese"), QStringLiteral("小狗"));
    EXPECT_EQ(Var(b, "str_path"), program->ProgramFolderURL + QStringLiteral("Data/sound/"));
    // While consolidation is open, the word window's timer moves it off to the left.
    w.tim_formTimer();
    EXPECT_LT(w.Left(), 0);
    // btnchinese plays word 2's meaning (2.1 s) and btnword its word sound (1.1 s).
    Stage(b).Raise(QStringLiteral("btnchinese"));
    EXPECT_DOUBLE_EQ(EffectSeconds(), MeaningSeconds(1));
    Stage(b).Raise(QStringLiteral("btnword"));
    EXPECT_DOUBLE_EQ(EffectSeconds(), WordSeconds(1));
    // Leaving consolidation puts the word window back at its position and rebuilds its stage on
    // the same word.
    Stage(b).Raise(QStringLiteral("btnexit"));
    FreeClosed();
    EXPECT_EQ(Opened<Tfrmbcgg>(), nullptr);
    EXPECT_EQ(w.Left(), left);
    ASSERT_NE(w.WordStage, nullptr);
    EXPECT_EQ(MainVar(w, "txt_English"), QStringLiteral("dog"));
    // The word practice is not there yet: its button does nothing but stop.
    Main(w).Raise(QStringLiteral("btnkllx"));
    EXPECT_EQ(Opened<Tfrmkljdc>(), &w);
    EXPECT_EQ(w.Left(), left);
}

} // namespace
} // namespace ludora::testing
