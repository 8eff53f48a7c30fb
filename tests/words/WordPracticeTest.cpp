// The word choice practice and complete the word on a program of doubles:
// what reaches the stage, the commands, the book picker, pacing and the end
// box, and what short, empty, missing or broken word lists do.
#include "ExerciseFixture.h"

#include "activities/english/UBqdc.h"
#include "activities/english/UKllx.h"

#include <QMessageBox>
#include <QSet>

namespace ludora::testing {
namespace {

// One English word and its Chinese meaning, kept as UTF-8 literals and turned into QString with
// fromUtf8 wherever they are used.
struct Word {
    const char* english;
    const char* chinese;
};

// Tests take leading slices of these six through Animals(n). The first test also loops over all
// six for sounds and meanings, so every prompt it sees must come from here.
const Word kAnimals[] = {{"cat", "猫"},  {"dog", "狗"},    {"pig", "猪"},
                         {"fish", "鱼"}, {"duck", "鸭子"}, {"T-shirt", "短袖衫"}};

// Every test builds the program and opens the corner before opening an exercise. The two opening
// helpers use english, and OpenCorner is what brings that corner on screen.
class WordPracticeTest : public ExerciseTest {
protected:
    // Each Word becomes one row with EnglishName and ChineseName attributes. A Word with an empty
    // English string still gives a row, which later tests expect the exercises to skip.
    void WriteBook(const QString& list, const QList<Word>& words) {
        QList<ListRow> rows;
        for (const Word& w : words)
            rows.append({{{QStringLiteral("EnglishName"), QString::fromUtf8(w.english)},
                          {QStringLiteral("ChineseName"), QString::fromUtf8(w.chinese)}}});
        fixture.WriteList(list, rows,
                          {QStringLiteral("EnglishName"), QStringLiteral("ChineseName")});
    }
    // Takes the first n entries by pointer, so n has to lie between 0 and 6.
    static QList<Word> Animals(int n) { return QList<Word>(kAnimals, kAnimals + n); }

    // The sound URL an exercise is expected to name: the program folder URL, then
    // Data/sound/word/, the name and .mp3. The complete-the-word test also passes a Chinese
    // meaning as the name.
    QString WordSound(const QString& name) const {
        return program->ProgramFolderURL + QStringLiteral("Data/sound/word/") + name +
               QStringLiteral(".mp3");
    }

    // The English corner on screen, as the main menu brings it.
    void OpenCorner() {
        // The tests do not wait for real timer ticks; the command is raised on the main stage and
        // the main form's timer is then run by hand.
        Stage(program->frmMain).Raise(QStringLiteral("btnYYGJ"));
        program->frmMain->tim_formTimer();
    }

    // The hint names the word list to read. The form is handed to english->OpenWindow, and
    // english's timer is ticked so the opening takes effect. Tests free the form with FreeClosed
    // after closing it.
    Tfrmkllx& OpenPractice(const QString& hint) {
        auto* w = CreateForm<Tfrmkllx>(*program, english, hint);
        english->OpenWindow(w);
        english->tim_formTimer();
        return *w;
    }

    // Unlike the practice, this form is not made here; it comes from the corner's btnbqdc command
    // and is then found among the opened forms.
    Tfrmbqdc& OpenCompleteTheWord() {
        Stage(english).Raise(QStringLiteral("btnbqdc"));
        english->tim_formTimer();
        Tfrmbqdc* w = Opened<Tfrmbqdc>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
};

// ---- word choice practice ------------------------------------------------

TEST_F(WordPracticeTest, PracticeAsksTheGivenWordWithFourDifferentMeanings) {
    // Six words give the practice more than the four different choices it needs.
    WriteBook(QStringLiteral("EngLish_Word_1"), Animals(6));
    // Every word gets a 0.5 second recording, so EffectSeconds is positive once a prompt is
    // spoken.
    for (const Word& w : kAnimals)
        fixture.WriteSound(QStringLiteral("Data/Sound/word/%1.mp3").arg(QLatin1String(w.english)),
                           0.5);
    MakeProgram();
    OpenCorner();
    Tfrmkllx& w = OpenPractice(QStringLiteral("EngLish_Word_1"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("快乐练习"));
    EXPECT_TRUE(Stage(&w).Movie().endsWith(QStringLiteral("Data/DLL/KLLX.dll")));
    EXPECT_EQ(Stage(&w).Frames().last(), qMakePair(QStringLiteral("_root"), 0));
    EXPECT_TRUE(Stage(&w).IsPlaying());

    // English to Chinese, for checking that the button at the answer slot shows the right meaning.
    QHash<QString, QString> meaning;
    for (const Word& word : kAnimals)
        meaning.insert(QString::fromUtf8(word.english), QString::fromUtf8(word.chinese));
    // Questions are drawn at random, so thirty rounds cover many prompts and slots.
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        // By default English is asked, so the prompt has to be one of the map's English keys.
        const QString prompt = Var(&w, "txthint");
        ASSERT_TRUE(meaning.contains(prompt));
        EXPECT_EQ(w.Prompt, prompt);
        // strkey is the answer slot as text. For example, a key of 2 names the button "btn" plus
        // 'a'+2, that is "btnc", which must show the prompt's meaning.
        const int key = Var(&w, "strkey").toInt();
        EXPECT_EQ(QString::number(w.AnswerSlot), Var(&w, "strkey"));
        QSet<QString> choices;
        for (const char* name : {"btna", "btnb", "btnc", "btnd"})
            choices.insert(Var(&w, name));
        EXPECT_EQ(choices.size(), 4);
        EXPECT_EQ(Var(&w, QByteArray("btn").append(char('a' + key)).constData()), meaning[prompt]);
        EXPECT_EQ(Var(&w, "txtread"), WordSound(prompt));
        EXPECT_GT(EffectSeconds(), 0.0) << "the prompt is spoken";
        // The clock moves on before each btn command. After btn the stage must stand at frame 36
        // of _root.
        fixture.Advance(1000);
        Stage(&w).Raise(QStringLiteral("btn"));
        EXPECT_EQ(Stage(&w).Frames().last(), qMakePair(QStringLiteral("_root"), 36));
    }
}

TEST_F(WordPracticeTest, PracticeDirectionAndHintFollowTheirButtons) {
    WriteBook(QStringLiteral("EngLish_Word_1"), Animals(5));
    MakeProgram();
    OpenCorner();
    Tfrmkllx& w = OpenPractice(QStringLiteral("EngLish_Word_1"));
    // Both lists are copied once, so each step can look up the prompt by QuestionIndex in the side
    // being given.
    const QStringList english = w.lbListEnglish, chinese = w.lbListChinese;
    struct Step {
        const char* command;
        bool chineseGiven;
        bool hintShown;
    };
    // btnChinese gives Chinese with the hint shown, and btn keeps both settings. btnhidehint
    // clears only the hint, and btnEnglish turns the direction back. btnshowhint brings the hint
    // back, and the last btnChinese checks that the hint setting carries over.
    const Step steps[] = {
        {"btnChinese", true, true}, {"btn", true, true},          {"btnhidehint", true, false},
        {"btn", true, false},       {"btnEnglish", false, false}, {"btnshowhint", false, true},
        {"btn", false, true},       {"btnChinese", true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.command);
        fixture.Advance(1000);
        Stage(&w).Raise(QLatin1String(s.command));
        EXPECT_EQ(w.AskChinese, s.chineseGiven);
        // A hidden hint empties txthint while Prompt still holds the word.
        EXPECT_EQ(Var(&w, "txthint"), s.hintShown ? w.Prompt : QString());
        const QStringList& given = s.chineseGiven ? chinese : english;
        const QStringList& offered = s.chineseGiven ? english : chinese;
        EXPECT_EQ(w.Prompt, given[w.QuestionIndex]);
        EXPECT_TRUE(offered.contains(Var(&w, "btna")));
        // The sound is named after the prompt, so in Chinese mode it is named by the Chinese word.
        EXPECT_EQ(Var(&w, "txtread"), WordSound(w.Prompt));
    }
    // Listening again speaks the prompt once more.
    fixture.WriteSound(QStringLiteral("Data/Sound/word/%1.mp3").arg(w.Prompt), 0.75);
    // The running effect is stopped first, so EffectSeconds measures only the 0.75 second replay
    // that btnword starts.
    program->sounds().StopEffect();
    Stage(&w).Raise(QStringLiteral("btnword"));
    EXPECT_DOUBLE_EQ(EffectSeconds(), 0.75);
}

// Lists too short for four different choices, missing or broken: one calm
// message, no question, and the way back still works.
TEST_F(WordPracticeTest, PracticeRefusesAListWithoutFourWordsCalmly) {
    struct Case {
        const char* name;
        // The count of words written, or a negative code for the file cases named beside it.
        int words; // -1: no file; -2: not XML
        const char* hint;
    };
    const Case cases[] = {
        {"empty", 0, "EngLish_Word_1"},   {"one", 1, "EngLish_Word_1"},
        {"three", 3, "EngLish_Word_1"},   {"missing", -1, "EngLish_Word_1"},
        {"broken", -2, "EngLish_Word_1"}, {"outside", 6, "../XML/EngLish_Word_1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages are cleared for each case, so the counts below belong to that case alone.
        fixture.dialogs.ClearRecords();
        if (c.words >= 0)
            WriteBook(QStringLiteral("EngLish_Word_1"), Animals(c.words));
        else
            fixture.Write(QStringLiteral("Data/XML/EngLish_Word_1.xml"),
                          c.words == -2 ? QByteArray("<root><list EnglishName=") : QByteArray());
        if (c.words == -1)
            QFile::remove(fixture.folder + QStringLiteral("Data/XML/EngLish_Word_1.xml"));
        // The program is built on the first case only; later cases just rewrite the list and open
        // a new practice.
        if (!program) {
            MakeProgram();
            OpenCorner();
        }
        Tfrmkllx& w = OpenPractice(QString::fromUtf8(c.hint));
        EXPECT_EQ(fixture.dialogs.Messages().size(), 1);
        // The commands that would ask, turn, replay or show must neither add a message nor put a
        // key or choices on the stage.
        for (const char* command : {"btn", "btnChinese", "btnword", "btnshowhint"})
            Stage(&w).Raise(QLatin1String(command));
        EXPECT_EQ(fixture.dialogs.Messages().size(), 1);
        EXPECT_EQ(Var(&w, "strkey"), QString());
        EXPECT_EQ(Var(&w, "btna"), QString());
        // Exiting and freeing leaves no practice form, so the next case opens a fresh one.
        Stage(&w).Raise(QStringLiteral("btnExit"));
        FreeClosed();
        EXPECT_EQ(Opened<Tfrmkllx>(), nullptr);
    }
}

TEST_F(WordPracticeTest, PracticeReadsTheListItsHintNames) {
    WriteBook(QStringLiteral("EngLish_Zhlx"), Animals(4));
    // The fifth row has no English word, so four entries are expected, starting with sun.
    WriteBook(QStringLiteral("EngLish_Word_1"),
              {{"sun", "太阳"}, {"moon", "月亮"}, {"star", "星星"}, {"tree", "树"}, {"", "空"}});
    MakeProgram();
    OpenCorner();
    struct Case {
        const char* hint;
        const char* firstWord;
        int size;
    };
    // The hint "zhlx" has to reach the EngLish_Zhlx list, and the full list name reaches its own
    // file.
    for (const Case& c : {Case{"zhlx", "cat", 4}, Case{"EngLish_Word_1", "sun", 4}}) {
        SCOPED_TRACE(c.hint);
        Tfrmkllx& w = OpenPractice(QString::fromUtf8(c.hint));
        EXPECT_EQ(w.lbListEnglish.size(), c.size) << "an entry without a word is left out";
        EXPECT_EQ(w.lbListChinese.size(), c.size);
        EXPECT_EQ(w.lbListEnglish.value(0), QLatin1String(c.firstWord));
        Stage(&w).Raise(QStringLiteral("btnExit"));
        FreeClosed();
    }
}

// Both exercises show the picture a list names for a word (word memorization's
// book reuses pictures from other folders), else picture/word/<english>.png;
// a named path that could leave Data/ shows none.
TEST_F(WordPracticeTest, BothExercisesShowThePictureTheListNames) {
    struct Case {
        const char* english;
        const char* picture; // nullptr: the list names none
        const char* shown;   // under the program folder; nullptr: none
    };
    // A picture path relative to Data/ is kept. A row with no picture falls back to
    // picture/word/<english>.png. A parent-folder path, an absolute path and a path that climbs
    // out through picture/.. all give no picture.
    const Case cases[] = {
        {"cat", "picture/ktrw/猫.png", "Data/picture/ktrw/猫.png"},
        {"dog", nullptr, "Data/picture/word/dog.png"},
        {"pig", "../../secret.png", nullptr},
        {"fish", "/etc/fish.png", nullptr},
        {"duck", "picture/../../duck.png", nullptr},
    };
    // Rows are built here rather than with WriteBook, because only here does a row carry a Picture
    // attribute.
    QList<ListRow> rows;
    for (const Case& c : cases) {
        ListRow row{{{QStringLiteral("EnglishName"), QString::fromUtf8(c.english)},
                     {QStringLiteral("ChineseName"), QStringLiteral("词")}}};
        if (c.picture)
            row.attributes.append({QStringLiteral("Picture"), QString::fromUtf8(c.picture)});
        rows.append(row);
    }
    fixture.WriteList(QStringLiteral("EngLish_Word_1"), rows,
                      {QStringLiteral("EnglishName"), QStringLiteral("ChineseName")});
    MakeProgram();
    OpenCorner();
    // Maps a word to its expected picture URL, or to empty when none is shown. A word not in the
    // cases records a failure.
    const auto expected = [&](const QString& english) {
        for (const Case& c : cases) {
            if (english == QLatin1String(c.english))
                return c.shown ? program->ProgramFolderURL + QString::fromUtf8(c.shown) : QString();
        }
        ADD_FAILURE() << "not a listed word: " << english.toStdString();
        return QString();
    };

    Tfrmbqdc& complete = OpenCompleteTheWord();
    // Five rounds of btnright and a manual pause tick walk this five-word list.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(Var(&complete, "allword").toStdString());
        EXPECT_EQ(Var(&complete, "str_pic"), expected(Var(&complete, "allword")));
        Stage(&complete).Raise(QStringLiteral("btnright"));
        complete.Timer1Timer();
    }
    // Complete the word is closed and freed before the practice opens, so only one exercise is
    // open at a time.
    Stage(&complete).Raise(QStringLiteral("btnexit"));
    FreeClosed();

    Tfrmkllx& practice = OpenPractice(QStringLiteral("EngLish_Word_1"));
    QSet<QString> seen;
    // The practice draws its questions at random, so forty rounds are used, and at least three
    // different words must turn up.
    for (int round = 0; round < 40; ++round) {
        const QString word = practice.lbListEnglish[practice.QuestionIndex];
        SCOPED_TRACE(word.toStdString());
        seen.insert(word);
        EXPECT_EQ(Var(&practice, "strpic"), expected(word));
        fixture.Advance(1000);
        Stage(&practice).Raise(QStringLiteral("btn"));
    }
    EXPECT_GE(seen.size(), 3);
}

// Made for each opening and freed on close; the opener comes back and hears of it.
TEST_F(WordPracticeTest, PracticeBringsItsOpenerBackAndLeavesNothingBehind) {
    WriteBook(QStringLiteral("EngLish_Word_1"), Animals(6));
    MakeProgram();
    OpenCorner();
    // While the practice is open, the corner sits at a negative Left. Closing must put it back
    // where it was.
    const int left = english->Left();
    // The stage count taken once must hold after each of three rounds, so no stage is left behind.
    const int stages = static_cast<int>(fixture.stages.Stages().size());
    for (int round = 0; round < 3; ++round) {
        Tfrmkllx& w = OpenPractice(QStringLiteral("EngLish_Word_1"));
        int closed = 0;
        // The Closed signal has to fire exactly once for each exit.
        QObject::connect(&w, &StageForm::Closed, [&closed] { ++closed; });
        EXPECT_LT(english->Left(), 0);
        Stage(&w).Raise(QStringLiteral("btnExit"));
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(english->Left(), left);
        FreeClosed();
        EXPECT_EQ(Opened<Tfrmkllx>(), nullptr);
        EXPECT_EQ(static_cast<int>(fixture.stages.Stages().size()), stages);
    }
}

// ---- complete the word ---------------------------------------------------

TEST_F(WordPracticeTest, CompleteTheWordPutsEachWordOnTheStage) {
    WriteBook(QStringLiteral("EngLish_Word_1"), Animals(6));
    MakeProgram();
    OpenCorner();
    Tfrmbqdc& w = OpenCompleteTheWord();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("补全单词"));
    EXPECT_TRUE(Stage(&w).Movie().endsWith(QStringLiteral("Data/DLL/BUQuan.dll")));
    EXPECT_EQ(Var(&w, "str_read"), QStringLiteral("英文"));
    EXPECT_EQ(Var(&w, "str_book"), QStringLiteral("0"));
    // Eight book names are joined by '|'. The fifth has two spaces between its parts.
    EXPECT_EQ(Var(&w, "str_books").split(u'|').size(), 8);
    EXPECT_EQ(Var(&w, "str_books").split(u'|').at(4), QStringLiteral("一年级  上册"));

    QHash<QString, QString> meaning;
    for (const Word& word : kAnimals)
        meaning.insert(QString::fromUtf8(word.english), QString::fromUtf8(word.chinese));
    QStringList firstPass;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const QString word = Var(&w, "allword");
        ASSERT_TRUE(meaning.contains(word));
        firstPass.append(word);
        EXPECT_EQ(Var(&w, "str_cur"), QStringLiteral("%1/6").arg(i + 1));
        EXPECT_EQ(Var(&w, "showchinese"), meaning[word]);
        // str_key is one letter naming the variable that holds the missing letter. For example,
        // shown "c__t" with right "a" gives "c" + "a" + "t" = "cat".
        const QString key = Var(&w, "str_key");
        ASSERT_EQ(key.size(), 1);
        const QString right = Var(&w, QByteArray("str").append(key.toLatin1()).constData());
        const QString shown = Var(&w, "str_word");
        const int gap = static_cast<int>(shown.indexOf(QStringLiteral("__")));
        ASSERT_GE(gap, 0);
        EXPECT_EQ(shown.left(gap) + right + shown.mid(gap + 2), word);
        EXPECT_EQ(Var(&w, "str_english"), QStringLiteral("file:///") + WordSound(word));
        EXPECT_EQ(Var(&w, "str_chinese"), QStringLiteral("file:///") + WordSound(meaning[word]));
        EXPECT_EQ(Stage(&w).Frames().last(), qMakePair(QStringLiteral("_root"), 1));
        EXPECT_TRUE(Stage(&w).IsPlaying());
        // A right answer starts the Timer1 pause. The sixth tick is held back because it brings
        // the end box.
        Stage(&w).Raise(QStringLiteral("btnright"));
        EXPECT_TRUE(w.Timer1.isActive());
        if (i < 5)
            w.Timer1Timer();
    }
    EXPECT_EQ(QSet<QString>(firstPass.begin(), firstPass.end()).size(), 6) << "each word once";

    // After the last word, OK goes round the same order again; Cancel closes.
    fixture.dialogs.QueueModal(QMessageBox::Ok);
    w.Timer1Timer();
    ASSERT_EQ(fixture.dialogs.ModalCalls().size(), 1);
    EXPECT_EQ(fixture.dialogs.ModalCalls()[0].windowTitle, QStringLiteral("[ 补全单词 ] 说明！"));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Var(&w, "allword"), firstPass[i]);
        EXPECT_EQ(Var(&w, "str_cur"), QStringLiteral("%1/6").arg(i + 1));
        Stage(&w).Raise(QStringLiteral("btnright"));
        // Cancel is queued before the last tick of the second pass; that answer closes the form
        // and brings the corner back.
        if (i == 5)
            fixture.dialogs.QueueModal(QMessageBox::Cancel);
        w.Timer1Timer();
    }
    EXPECT_EQ(fixture.dialogs.ModalCalls().size(), 2);
    FreeClosed();
    EXPECT_EQ(Opened<Tfrmbqdc>(), nullptr);
    EXPECT_GE(english->Left(), 0) << "the corner is back";
}

TEST_F(WordPracticeTest, CompleteTheWordMovesOnOnceForARightAnswer) {
    WriteBook(QStringLiteral("EngLish_Word_1"), Animals(4));
    MakeProgram();
    OpenCorner();
    Tfrmbqdc& w = OpenCompleteTheWord();
    Stage(&w).Raise(QStringLiteral("btnright"));
    // This second right answer comes during the pause and is ignored: after one tick OrderPos is
    // 1, not 2.
    Stage(&w).Raise(QStringLiteral("btnright")); // within the pause
    w.Timer1Timer();
    EXPECT_FALSE(w.Timer1.isActive());
    EXPECT_EQ(w.OrderPos, 1);
    Stage(&w).Raise(QStringLiteral("btnright"));
    w.Timer1Timer();
    // After the pause a right answer is taken again, so two answered words bring OrderPos to 3.
    Stage(&w).Raise(QStringLiteral("btnright")); // again, after the pause
    EXPECT_TRUE(w.Timer1.isActive());
    w.Timer1Timer();
    EXPECT_EQ(w.OrderPos, 3);
    EXPECT_EQ(Var(&w, "str_cur"), QStringLiteral("4/4"));
    Stage(&w).Raise(QStringLiteral("btnexit"));
    EXPECT_FALSE(w.Timer1.isActive()) << "closing stops the pause";
}

TEST_F(WordPracticeTest, CompleteTheWordChangesBookOnThePickersCommand) {
    WriteBook(QStringLiteral("EngLish_Word_1"), Animals(4));
    // The blank row is skipped, so book index 2 (EngLish_Word_3) holds two words.
    WriteBook(QStringLiteral("EngLish_Word_3"), {{"sun", "太阳"}, {"", "空"}, {"moon", "月亮"}});
    WriteBook(QStringLiteral("EngLish_Word_8"), {{"hat", "帽子"}});
    MakeProgram();
    OpenCorner();
    Tfrmbqdc& w = OpenCompleteTheWord();
    struct Case {
        const char* args;
        int book; // the book on the stage afterwards
        int words;
    };
    // "2" picks book 2. Out-of-range, negative, non-numeric and empty arguments leave book 2 in
    // place. " 7 " is read despite its spaces and picks book 7, the one-word EngLish_Word_8. "0"
    // goes back to the four-word first book.
    const Case cases[] = {{"2", 2, 2}, {"9", 2, 2},   {"-1", 2, 2}, {"x", 2, 2},
                          {"", 2, 2},  {" 7 ", 7, 1}, {"0", 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Stage(&w).Raise(QStringLiteral("cmblist"), QLatin1String(c.args));
        EXPECT_EQ(w.BookIndex, c.book);
        EXPECT_EQ(Var(&w, "str_book"), QString::number(c.book));
        EXPECT_EQ(w.LVList.size(), c.words) << "a row without a word is skipped";
        EXPECT_EQ(Var(&w, "str_cur"), QStringLiteral("1/%1").arg(c.words));
    }
    // A change during the pause starts the new book without skipping its first word.
    Stage(&w).Raise(QStringLiteral("btnright"));
    // Changing book during the pause stops Timer1, so the new book starts at its first word, hat.
    Stage(&w).Raise(QStringLiteral("cmblist"), QStringLiteral("7"));
    EXPECT_FALSE(w.Timer1.isActive());
    EXPECT_EQ(Var(&w, "allword"), QStringLiteral("hat"));
}

// An empty, missing or broken book is said once; the picker still works and
// the end box never comes for it.
TEST_F(WordPracticeTest, CompleteTheWordSaysOnceThatABookIsEmpty) {
    // Book 0 is empty, book 1 is cut-off XML and book 2 has no file. Book 3 has only a blank word,
    // and book 4 has four animals.
    WriteBook(QStringLiteral("EngLish_Word_1"), {});
    fixture.Write(QStringLiteral("Data/XML/EngLish_Word_2.xml"), QByteArray("<root><list"));
    WriteBook(QStringLiteral("EngLish_Word_4"), {{"", "空"}});
    WriteBook(QStringLiteral("EngLish_Word_5"), Animals(4));
    MakeProgram();
    OpenCorner();
    Tfrmbqdc& w = OpenCompleteTheWord();
    EXPECT_EQ(fixture.dialogs.Messages().size(), 1);
    for (const char* book : {"1", "2", "3"}) {
        SCOPED_TRACE(book);
        fixture.dialogs.ClearRecords();
        Stage(&w).Raise(QStringLiteral("cmblist"), QLatin1String(book));
        EXPECT_EQ(fixture.dialogs.Messages().size(), 1);
        // An empty book starts no pause, and a manual tick neither repeats the message nor brings
        // the end box.
        Stage(&w).Raise(QStringLiteral("btnright"));
        EXPECT_FALSE(w.Timer1.isActive());
        w.Timer1Timer();
        EXPECT_EQ(fixture.dialogs.Messages().size(), 1);
        EXPECT_TRUE(fixture.dialogs.ModalCalls().isEmpty());
        EXPECT_EQ(Var(&w, "str_word"), QString());
    }
    // After the empty books, the picker still loads a good one.
    Stage(&w).Raise(QStringLiteral("cmblist"), QStringLiteral("4"));
    EXPECT_EQ(Var(&w, "str_cur"), QStringLiteral("1/4"));
    Stage(&w).Raise(QStringLiteral("btnexit"));
    FreeClosed();
    EXPECT_EQ(Opened<Tfrmbqdc>(), nullptr);
}

} // namespace
} // namespace ludora::testing
