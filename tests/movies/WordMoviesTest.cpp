// The movies of word memorization as their windows drive them: the learning
// stage's buttons and its catalogue, the consolidation's spelling from letter
// tiles, and a word movie made from the word book.
#include "tests/movies/MovieHarness.h"

#include <QVariantList>

namespace ludora::testing {
namespace {

class WordMovies : public MovieTest {
protected:
    // Fills the learning stage's text variables with one word, then shows frame 0 of _root, so
    // that each test starts from a shown word and a drained command list.
    void ShowWord() {
        stage().SetVariable(QStringLiteral("txt_English"), QStringLiteral("ice cream"));
        stage().SetVariable(QStringLiteral("txt_Chinese"), QStringLiteral("冰淇淋"));
        stage().SetVariable(QStringLiteral("txt_English_juzi"),
                            QStringLiteral("I like ice cream."));
        stage().SetVariable(QStringLiteral("txt_Chinese_juzi"), QStringLiteral("我喜欢冰淇淋。"));
        stage().SetVariable(QStringLiteral("str_cur"), QStringLiteral("第1词，共344词"));
        // The variables are set before the frame call, and the tests then expect each of their
        // five values to be on screen.
        stage().TCallFrame(QStringLiteral("_root"), 0);
        Wait(400);
        // Drains whatever the movie raised while showing, so that the next TakeCommands in a test
        // holds only the commands of the clicks that follow.
        TakeCommands();
    }
};

TEST_F(WordMovies, TheLearningStageShowsTheWordAndRaisesItsCommands) {
    // Both sizes run the same checks, and Load is called afresh for each, so the second size
    // starts from a newly loaded SYS3.Dll rather than from the first size's state.
    for (const QSize size : {QSize(1024, 600), QSize(1280, 800)}) {
        ASSERT_TRUE(Load(QStringLiteral("Data/DLL/SYS3.Dll"), size));
        ShowWord();
        for (const char* text :
             {"ice cream", "冰淇淋", "I like ice cream.", "我喜欢冰淇淋。", "第1词，共344词"})
            EXPECT_TRUE(ShowsText(QString::fromUtf8(text))) << text;
        // Each pair is a button name and the label it must show.
        CheckDoors({{"btnprev", "上一个"},
                    {"btnnext", "下一个"},
                    {"btnjuzi", "听句子"},
                    {"btndcsj", "单词速记"},
                    {"btnbcgg", "本词巩固"},
                    {"btnkllx", "单词练习"},
                    {"btnexit", "返回"}});
        // btnauto is a toggle whose raised command carries the new state: the first click raises
        // "btnauto 1" and the second raises "btnauto 0".
        Click(QStringLiteral("btnauto"));
        EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnauto 1")});
        Click(QStringLiteral("btnauto"));
        EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnauto 0")});
    }
}

TEST_F(WordMovies, TheCatalogueListsTheBookAndLeadsBack) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/SYS3.Dll")));
    ShowWord();
    Click(QStringLiteral("btnmulu"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnmulu")});
    Wait(200);
    // After the catalogue opens, the root's catalogue property is true and btnnext is hidden.
    // Clicking choicebook raises its own name and sets the property back to false.
    EXPECT_TRUE(Root()->property("catalogue").toBool());
    EXPECT_TRUE(ShowsText(QStringLiteral("单词目录")));
    EXPECT_FALSE(Find(QStringLiteral("btnnext"))->isVisible());
    Click(QStringLiteral("choicebook"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("choicebook")});
    EXPECT_FALSE(Root()->property("catalogue").toBool());
}

TEST_F(WordMovies, ConsolidationSpellsTheWordFromItsTiles) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/bcgg.Dll"), QSize(1024, 600)));
    stage().SetVariable(QStringLiteral("strkey"), QStringLiteral("hot dog"));
    stage().SetVariable(QStringLiteral("strchinese"), QStringLiteral("热狗"));
    stage().TCallFrame(QStringLiteral("_root"), 0);
    Wait(200);
    CheckDoors({{"btnword", "hot dog"}, {"btnchinese", "热狗"}, {"btnexit", "返回"}});
    // The tiles are read once, after the frame call. "hot dog" has six letters plus a space, and
    // the space gets no tile.
    const QVariantList tiles = Root()->property("tiles").toList();
    ASSERT_EQ(tiles.size(), 6); // the blank is no tile
    // tileOf returns the first tile that shows the letter and that the root's used list does not
    // yet mark, or -1. Because used is read again on each call, the second o of "hotdog" finds the
    // other o tile instead of the one already placed.
    auto tileOf = [&](QChar letter) {
        const QVariantList used = Root()->property("used").toList();
        for (int i = 0; i < tiles.size(); ++i)
            if (tiles[i].toString() == letter && !used.value(i).toBool())
                return i;
        return -1;
    };
    // A wrong letter first: nothing is placed.
    Click(QStringLiteral("tile%1").arg(tileOf(u'd')));
    EXPECT_EQ(Root()->property("placed").toInt(), 0);
    // The word is spelt h, o, t, d, o, g in order. ASSERT_GE stops the test if no unused tile is
    // left for a letter.
    for (const QChar c : QStringLiteral("hotdog")) {
        const int i = tileOf(c);
        ASSERT_GE(i, 0) << c.toLatin1();
        Click(QStringLiteral("tile%1").arg(i));
    }
    EXPECT_TRUE(Root()->property("done").toBool());
    // Done, the word is heard once more.
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnword")});
    EXPECT_TRUE(ShowsText(QStringLiteral("拼对了，真棒！")));
}

TEST_F(WordMovies, AWordMovieShowsItsPictureAndWritesTheWord) {
    // An mp3 path is loaded as a movie at 315×227. After 2.5 s the word must be written on screen.
    ASSERT_TRUE(Load(QStringLiteral("Data/Sound/EngLish/ice__cream.mp3"), QSize(315, 227)));
    Wait(2500);
    EXPECT_TRUE(ShowsText(QStringLiteral("ice cream")));
    QQuickItem* picture = nullptr;
    // The picture is the last direct child of the root that has a hasPicture property at all.
    // isValid only tells that the property exists, and toBool then checks its value.
    for (QQuickItem* item : Root()->childItems())
        if (item->property("hasPicture").isValid())
            picture = item;
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->property("hasPicture").toBool());
}

} // namespace
} // namespace ludora::testing
