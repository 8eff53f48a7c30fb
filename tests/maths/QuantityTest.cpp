// Sense of quantity on a program of doubles: the pass through the questions,
// the pacing and the box after a wrong answer, reading aloud, and what bad
// content files do.
#include "PictureQuizFixture.h"

#include "activities/maths/ULdgz.h"

#include <QLabel>
#include <QMessageBox>
#include <QSet>

namespace ludora::testing {
namespace {

// One question as a test writes it; with pictureFile false the row still names its picture, but no
// .jpg is written for it, so the window meets a name whose file is absent.
struct Row {
    QString topic, key, picture;
    bool pictureFile = true;
};

// Every test writes the question list and its files before MakeProgram, because the program is
// built over whatever the fixture holds at that moment. It then drives the window through its
// stage buttons and calls the pacing timer's handler by hand.
class QuantityTest : public PictureQuizTest {
protected:
    // Rows "题1".."题n" with key "B", picture "p1".."pn"; each topic has its
    // own recording, 1.0 + row / 100 seconds long.
    static QList<Row> Numbered(int n) {
        QList<Row> rows;
        // Rows count from 1 so that topic "题3" pairs with picture "p3"; several tests cut the
        // first character off a topic to get that number back.
        for (int i = 1; i <= n; ++i)
            rows.append(
                {QStringLiteral("题%1").arg(i), QStringLiteral("B"), QStringLiteral("p%1").arg(i)});
        return rows;
    }
    void WriteQuestions(const QList<Row>& rows) {
        QList<ListRow> list;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            list.append({{{QStringLiteral("Topic"), r.topic},
                          {QStringLiteral("strkey"), r.key},
                          {QStringLiteral("Pic"), r.picture},
                          {QStringLiteral("stra"), r.topic + QStringLiteral("甲")},
                          {QStringLiteral("strb"), r.topic + QStringLiteral("乙")},
                          {QStringLiteral("strc"), r.topic + QStringLiteral("丙")},
                          {QStringLiteral("strd"), r.topic + QStringLiteral("丁")}}});
            // A picture file is written only for a plain, non-empty name: an empty name gets none,
            // and a name with a slash such as "../p1" gets none beside the others either.
            if (r.pictureFile && !r.picture.isEmpty() && !r.picture.contains(u'/'))
                fixture.Write(QStringLiteral("Data/picture/LDGZ/") + r.picture + ".jpg", "jpg");
            // The recording of the row at index i lasts 1.0 + (i + 1) / 100 seconds, so the third
            // row, "题3", lasts 1.03 s; EffectSeconds can then tell which topic was read aloud.
            fixture.WriteSound(QStringLiteral("Data/Sound/biaoti/") + r.topic + ".mp3",
                               1.0 + double(i + 1) / 100);
        }
        fixture.WriteList(QStringLiteral("LDGZ_DS"), list,
                          {QStringLiteral("Topic"), QStringLiteral("strkey"), QStringLiteral("Pic"),
                           QStringLiteral("stra"), QStringLiteral("strb"), QStringLiteral("strc"),
                           QStringLiteral("strd")});
    }
    // Raises btnldgz on the park's stage, then takes the first open window of this type that is
    // not closing; a window still closing from an earlier case is passed over.
    Tfrmldgz& Open() {
        Stage(park).Raise(QStringLiteral("btnldgz"));
        Tfrmldgz* w = Opened<Tfrmldgz>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // The order matters: the list is written before the program is made, and the window is open
    // before btn_type loads the first question.
    Tfrmldgz& Start(const QList<Row>& rows) {
        WriteQuestions(rows);
        MakeProgram();
        Tfrmldgz& w = Open();
        Stage(&w).Raise(QStringLiteral("btn_type"));
        return w;
    }
    // Answers right and lets the next question come; the topic now shown.
    QString AnswerRight(Tfrmldgz& w) {
        // btnright records the verdict and arms tim_chuti; calling the handler directly brings the
        // next question, or the end-of-pass box, without waiting out the interval.
        Stage(&w).Raise(QStringLiteral("btnright"));
        w.Pacing.tim_chutiTimer();
        return Var(&w, "Topic");
    }
};

// Before btn_type nothing is loaded: the counters read "0", reading aloud is on, _root sits at
// frame 0 and no Topic is set.
TEST_F(QuantityTest, OpensFromTheParkWaitsForTheStartAndClosesBackToIt) {
    WriteQuestions(Numbered(3));
    MakeProgram();
    Tfrmldgz& w = Open();
    EXPECT_TRUE(Stage(&w).Movie().endsWith(QStringLiteral("Data/DLL/SYS9.dll")));
    for (const char* counter : {"txt_total", "txt_right", "txt_wrong"})
        EXPECT_EQ(Var(&w, counter), QStringLiteral("0")) << counter;
    EXPECT_EQ(Var(&w, "bautoread"), QStringLiteral("1"));
    EXPECT_TRUE(Stage(&w).Frames().contains(qMakePair(QStringLiteral("_root"), 0)));
    EXPECT_FALSE(Stage(&w).Variables().contains(QStringLiteral("Topic")));
    // This is taken before the park's timer runs, so the exit can be checked to bring the park
    // back to exactly where it stood after the timer moved it off to the left.
    const int parkLeft = park->Left();
    park->tim_formTimer();
    EXPECT_LT(park->Left(), 0);

    Stage(&w).Raise(QStringLiteral("btnexit"));
    EXPECT_EQ(park->Left(), parkLeft);
    // Deferred deletes must be delivered first; until then the closed window still has its stage.
    FreeClosed();
    EXPECT_EQ(Opened<Tfrmldgz>(), nullptr);
}

// Six rows and six answers: all six topics shown differ, so no question repeats within a pass, and
// the end-of-pass box comes only with the seventh AnswerRight.
TEST_F(QuantityTest, EachQuestionOncePerPassThenTheSameOrderAfterOk) {
    Tfrmldgz& w = Start(Numbered(6));
    const QString url = program->ProgramFolderURL + QStringLiteral("DATA/picture/LDGZ/");
    QStringList pass;
    pass << Var(&w, "Topic");
    // A topic "题4" gives n = "4", so the picture must be url + "p4.jpg"; the url uses the
    // upper-case DATA folder.
    const QString n = pass.first().mid(1);
    EXPECT_EQ(Var(&w, "Pic"), url + QStringLiteral("p") + n + ".jpg");
    EXPECT_EQ(Var(&w, "strc"), pass.first() + QStringLiteral("丙"));
    EXPECT_EQ(Var(&w, "strkey"), QStringLiteral("B"));
    EXPECT_EQ(Stage(&w).Frames().last(), qMakePair(QStringLiteral("goto"), 3));
    EXPECT_TRUE(Stage(&w).IsPlaying());
    for (int i = 1; i < 6; ++i)
        pass << AnswerRight(w);
    EXPECT_EQ(QSet<QString>(pass.begin(), pass.end()).size(), 6);
    EXPECT_TRUE(fixture.dialogs.ModalCalls().isEmpty());

    // The queued Ok answers the box that follows the sixth answer, and the same call then shows
    // the first question of the new pass.
    fixture.dialogs.QueueModal(QMessageBox::Ok);
    QStringList again;
    again << AnswerRight(w);
    ASSERT_EQ(fixture.dialogs.ModalCalls().size(), 1);
    EXPECT_EQ(fixture.dialogs.ModalCalls()[0].windowTitle, QStringLiteral("[ 量的感知 ] 说明！"));
    // The new pass starts its counting from nothing.
    EXPECT_EQ(w.Pacing.Total, 0);
    EXPECT_EQ(Var(&w, "txt_total"), QStringLiteral("0"));
    for (int i = 1; i < 6; ++i)
        again << AnswerRight(w);
    EXPECT_EQ(again, pass);
    // Counting restarted at the box, and the five answers since were right; the sixth question of
    // the new pass is shown but not yet answered.
    EXPECT_EQ(Var(&w, "txt_right"), QStringLiteral("5"));
}

TEST_F(QuantityTest, EachLoadDealsAFreshOrderOfAllTheQuestions) {
    Tfrmldgz& w = Start(Numbered(8));
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7};
    QSet<QString> orders;
    for (int load = 0; load < 5; ++load) {
        // The clock moves on by 1000, 1037, 1074, 1111 and 1148, so that each btn_type press can
        // deal a different order.
        fixture.Advance(1000 + 37 * load);
        Stage(&w).Raise(QStringLiteral("btn_type"));
        QList<int> order = w.Order;
        QStringList shown;
        for (int row : order)
            shown << QString::number(row);
        // Each order is kept as a string such as "3,0,7,…", so the size of the set counts distinct
        // orders.
        orders.insert(shown.join(u','));
        std::sort(order.begin(), order.end());
        // Sorted, each order must be exactly 0..7: every question once, none lost.
        EXPECT_EQ(order, all) << load;
        EXPECT_EQ(w.Position, 0);
        EXPECT_EQ(Var(&w, "Topic"), w.LVList[w.Order[0]].topic);
    }
    EXPECT_GT(orders.size(), 1);
}

// With one question its right answer ends the pass, and Cancel in the box closes the window.
TEST_F(QuantityTest, CancelAfterTheLastQuestionClosesTheWindow) {
    Tfrmldgz& w = Start(Numbered(1));
    fixture.dialogs.QueueModal(QMessageBox::Cancel);
    AnswerRight(w);
    EXPECT_EQ(fixture.dialogs.ModalCalls().size(), 1);
    EXPECT_TRUE(w.Closing());
    FreeClosed();
    EXPECT_EQ(Opened<Tfrmldgz>(), nullptr);
}

struct KeyCase {
    const char* key;
    const char* box; // "" for no box
};

// The key is matched in either case and with spaces round it: "b" and "B" name the second answer,
// " d " the fourth, while "E" and "" name none and give no answer box. Each case rewrites the list
// and opens a fresh window in the same program.
TEST_F(QuantityTest, WrongAnswerBoxShowsTheAnswerTheKeyNamesInEitherCase) {
    const KeyCase cases[] = {{"b", "题1乙"}, {"B", "题1乙"}, {" d ", "题1丁"},
                             {"a", "题1甲"}, {"E", ""},      {"", ""}};
    MakeProgram();
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.key);
        fixture.dialogs.ClearRecords();
        WriteQuestions({{QStringLiteral("题1"), QLatin1String(c.key), QStringLiteral("p1")}});
        Tfrmldgz& w = Open();
        Stage(&w).Raise(QStringLiteral("btn_type"));
        Stage(&w).Raise(QStringLiteral("btn_wrong"));
        // A wrong answer plays a consolation (0.4 s), and tim_chuti is set to 1 so the box comes
        // straight away.
        EXPECT_DOUBLE_EQ(EffectSeconds(), kConsolation);
        EXPECT_EQ(w.Pacing.tim_chuti.interval(), 1);
        fixture.dialogs.QueueModal(QMessageBox::Cancel);
        // Cancel answers the last box, "once more?", which closes the window; FreeClosed removes
        // it before the next case opens another.
        w.Pacing.tim_chutiTimer();
        const qsizetype boxes = QLatin1String(c.box).isEmpty() ? 0 : 1;
        // The answer box (when the key names an answer), then "once more?".
        ASSERT_EQ(fixture.dialogs.ModalCalls().size(), boxes + 1);
        if (boxes) {
            EXPECT_EQ(program->frminfo->lblkey->text(), QString::fromUtf8(c.box));
        }
        EXPECT_EQ(w.Pacing.Wrong, 1);
        FreeClosed();
    }
}

// Of five rows only 题1 and 题2 keep a usable picture. The row with no name, the one whose file was
// never written and the one naming "../p1" are all left out of Order.
TEST_F(QuantityTest, QuestionsWithoutAUsablePictureAreSkippedUncounted) {
    QList<Row> rows = Numbered(2);
    rows.append({QStringLiteral("无图"), QStringLiteral("A"), QString()});
    rows.append({QStringLiteral("缺图"), QStringLiteral("A"), QStringLiteral("gone"), false});
    rows.append({QStringLiteral("外图"), QStringLiteral("A"), QStringLiteral("../p1")});
    Tfrmldgz& w = Start(rows);
    QStringList shown{Var(&w, "Topic")};
    shown << AnswerRight(w);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("题1"), QStringLiteral("题2")}));
    EXPECT_EQ(w.Order.size(), 2);
    // Total is 1 because only one answer was given; the skipped rows add nothing.
    EXPECT_EQ(w.Pacing.Total, 1);
}

struct BadFile {
    const char* name;
    QByteArray bytes; // empty: no file at all
};

TEST_F(QuantityTest, MissingOrUselessContentGivesOneCalmMessageAndNoQuestion) {
    const BadFile cases[] = {
        {"missing", {}},
        {"empty", QByteArray(" ")},
        {"not xml", QByteArray("<root><list Topic=")},
        {"no questions", QByteArray("<?xml version=\"1.0\"?><root><other/></root>")},
    };
    MakeProgram();
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        fixture.dialogs.ClearRecords();
        // "missing" must stay first: nothing removes the file that later cases write.
        if (!c.bytes.isEmpty())
            fixture.Write(QStringLiteral("Data/XML/LDGZ_DS.xml"), c.bytes);
        Tfrmldgz& w = Open();
        Stage(&w).Raise(QStringLiteral("btn_type"));
        // Exactly one plain message carries the activity's caption, and there is no modal box.
        ASSERT_EQ(fixture.dialogs.Messages().size(), 1);
        EXPECT_EQ(fixture.dialogs.Messages()[0].caption, QStringLiteral("[ 量的感知 ] 说明！"));
        EXPECT_TRUE(fixture.dialogs.ModalCalls().isEmpty());
        EXPECT_FALSE(Stage(&w).Variables().contains(QStringLiteral("Topic")));
        // Nothing to answer: a stray verdict neither counts nor asks again.
        Stage(&w).Raise(QStringLiteral("btnright"));
        EXPECT_EQ(w.Pacing.Total, 0);
        EXPECT_FALSE(w.Pacing.tim_chuti.isActive());
        EXPECT_TRUE(fixture.dialogs.ModalCalls().isEmpty());
        // Closing and freeing here keeps Opened from finding this window in the next case.
        w.Close();
        FreeClosed();
    }
}

TEST_F(QuantityTest, EveryQuestionWithoutAPictureIsTheSameAsNoQuestions) {
    Tfrmldgz& w =
        Start({{QStringLiteral("无图"), QStringLiteral("A"), QString()},
               {QStringLiteral("缺图"), QStringLiteral("A"), QStringLiteral("x"), false}});
    EXPECT_EQ(fixture.dialogs.Messages().size(), 1);
    EXPECT_TRUE(fixture.dialogs.ModalCalls().isEmpty());
    // Both rows lack a usable picture, so nothing is dealt and the one message of the bad-content
    // cases appears.
    EXPECT_TRUE(w.Order.isEmpty());
}

// Verdicts before btn_type, and repeats on one question, are dropped: only the first btnright
// counts and moves Position to 1. The right-answer wait is 2000, against 1 after a wrong one.
TEST_F(QuantityTest, AVerdictTwiceOrBeforeTheFirstQuestionCountsNothing) {
    WriteQuestions(Numbered(3));
    MakeProgram();
    Tfrmldgz& w = Open();
    Stage(&w).Raise(QStringLiteral("btnright"));
    Stage(&w).Raise(QStringLiteral("btn_wrong"));
    EXPECT_EQ(w.Pacing.Total, 0);
    EXPECT_FALSE(w.Pacing.tim_chuti.isActive());

    Stage(&w).Raise(QStringLiteral("btn_type"));
    const QString first = Var(&w, "Topic");
    Stage(&w).Raise(QStringLiteral("btnright"));
    Stage(&w).Raise(QStringLiteral("btnright"));
    Stage(&w).Raise(QStringLiteral("btn_wrong"));
    EXPECT_EQ(w.Pacing.Total, 1);
    EXPECT_EQ(w.Pacing.Right, 1);
    EXPECT_EQ(w.Position, 1);
    EXPECT_EQ(w.Pacing.tim_chuti.interval(), 2000);
    w.Pacing.tim_chutiTimer();
    EXPECT_NE(Var(&w, "Topic"), first);
    EXPECT_TRUE(fixture.dialogs.ModalCalls().isEmpty());
}

TEST_F(QuantityTest, QuestionsAreReadAloudUnlessSwitchedOffAndTheTopicButtonAlwaysReads) {
    Tfrmldgz& w = Start(Numbered(4));
    // Topic "题3" gives 1.0 + 3 / 100 = 1.03 s, the length its recording was written with.
    auto reading = [&] { return 1.0 + Var(&w, "Topic").mid(1).toDouble() / 100; };
    EXPECT_DOUBLE_EQ(EffectSeconds(), reading());

    // The value "0" turns reading off, so after a right answer the effect stream still holds the
    // praise (0.3 s); btntopic reads the topic all the same.
    Stage(&w).Raise(QStringLiteral("btnautoread"), QStringLiteral("0"));
    AnswerRight(w);
    EXPECT_DOUBLE_EQ(EffectSeconds(), kPraise);
    EXPECT_EQ(Var(&w, "bautoread"), QStringLiteral("0"));
    Stage(&w).Raise(QStringLiteral("btntopic"));
    EXPECT_DOUBLE_EQ(EffectSeconds(), reading());

    // "yes" turns reading on again, and bautoread is shown as "1".
    Stage(&w).Raise(QStringLiteral("btnautoread"), QStringLiteral("yes"));
    AnswerRight(w);
    EXPECT_DOUBLE_EQ(EffectSeconds(), reading());
    EXPECT_EQ(Var(&w, "bautoread"), QStringLiteral("1"));
}

} // namespace
} // namespace ludora::testing
