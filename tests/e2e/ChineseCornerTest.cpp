// From the main menu through the Chinese corner on the real program and the
// real lessons: pinyin, its chart, the poems with their catalogue and practice,
// and home again. Lessons the data does not have yet are stepped over.
#include "EndToEndFixture.h"

#include "activities/chinese/UXGS.h"
#include "activities/chinese/UXGS_Prac.h"
#include "activities/chinese/UXpy.h"
#include "activities/chinese/UYwtd.h"
#include "content/UMulu.h"
#include "content/UReadXML.h"
#include "shell/UMain.h"

#include <QApplication>

namespace ludora::testing {
namespace {

class ChineseCorner : public EndToEnd {
protected:
    int Lessons(const char* list) const {
        try {
            return static_cast<int>(
                ListAttributeRaw(fixture.folder + "Data/XML/" + QString::fromUtf8(list) + ".xml",
                                 QStringLiteral("list"), QStringLiteral("ChineseName"))
                    .size());
        } catch (const ContentFileError&) {
            return 0;
        }
    }
};

TEST_F(ChineseCorner, PinyinPoemsPracticeAndHomeAgain) {
    TfrmMain* main = program->frmMain;
    const QPoint home(main->Left(), main->Top());
    Press(main, "btnYWTD");
    Tfrmywtd* corner = program->frmywtd;
    ASSERT_TRUE(WaitFor([&] { return !OnScreen(main) && OnScreen(corner); }));

    // Pinyin: lesson 1, the next, then one from the chart.
    Press(corner, "btnxpy");
    Tfrmxpy* pinyin = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        pinyin = ShowingWindow<Tfrmxpy>();
        return pinyin && OnScreen(pinyin) && !OnScreen(corner);
    }));
    const int pinyinLessons = Lessons("学拼音");
    if (pinyinLessons >= 6) {
        EXPECT_TRUE(pinyin->LessonStage()->Movie().endsWith(QStringLiteral("xpy/1.dat")));
        EXPECT_EQ(Variable(pinyin, "strtopic"), QStringLiteral("a"));
        Press(pinyin, "btnnext");
        EXPECT_EQ(pinyin->CurrentIndex, 1);
        EXPECT_EQ(Variable(pinyin, "strtopic"), QStringLiteral("o"));
        Press(pinyin, "btnchart");
        Press(pinyin, "lesson5");
        EXPECT_EQ(pinyin->CurrentIndex, 5);
        EXPECT_EQ(Variable(pinyin, "strtopic"), QStringLiteral("ü"));
    }
    Press(pinyin, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(corner); }));

    // Poems: the catalogue picks one, then the practice takes one answer.
    Press(corner, "btnxgs");
    Tfrmxgs* poems = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        poems = ShowingWindow<Tfrmxgs>();
        return poems && OnScreen(poems) && !OnScreen(corner);
    }));
    if (Lessons("学古诗") >= 3) {
        Press(poems, "btnmulu");
        ASSERT_TRUE(WaitFor([&] { return program->frmmulu && program->frmmulu->Visible(); }));
        Press(program->frmmulu, "entry2");
        ASSERT_TRUE(WaitFor([&] { return poems->CurrentIndex == 2; }));
        EXPECT_TRUE(poems->LessonStage()->Movie().endsWith(QStringLiteral("gushi/3.dat")));
    }
    Press(poems, "btnexcise");
    if (Lessons("学古诗练习") > 0) {
        TfrmXGS_Prac* practice = nullptr;
        ASSERT_TRUE(WaitFor([&] {
            practice = ShowingWindow<TfrmXGS_Prac>();
            return practice && OnScreen(practice) && !OnScreen(poems);
        }));
        auto* stage = dynamic_cast<QmlStage*>(practice->Flashbg);
        QVariant slot;
        QMetaObject::invokeMethod(stage->MovieRoot(), "rightSlot", Q_RETURN_ARG(QVariant, slot));
        ASSERT_GE(slot.toInt(), 0) << "the key names none of the four choices";
        const QByteArray right = "choice" + QByteArray(1, char('a' + slot.toInt()));
        Press(practice, right.constData());
        ASSERT_TRUE(WaitFor([&] { return Variable(practice, "txt_cur") == QLatin1String("2"); }));
        Press(practice, "btnexit");
    }
    // Without questions the practice asks whether to go on and leaves at once.
    ASSERT_TRUE(WaitFor([&] { return OnScreen(poems); }));
    Press(poems, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(corner); }));
    Press(corner, "btnExit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(main); }));
    EXPECT_EQ(QPoint(main->Left(), main->Top()), home);
    EXPECT_FALSE(corner->Visible());
    EXPECT_EQ(fixture.quits, 0);
}

} // namespace
} // namespace ludora::testing
