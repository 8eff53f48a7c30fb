// The puzzle camp movies, driven the way their windows drive them.
#include "tests/movies/MovieHarness.h"

#include "MovieItems.h"

#include <QMap>
#include <QQuickItem>

namespace ludora::testing {
namespace {

using PuzzleMovies = MovieTest;

TEST_F(PuzzleMovies, CampRaisesEveryDoor) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/YZXL.dll")));
    Wait(700);
    CheckDoors({{"btnptx", "拼图形"},
                {"btnjyl", "记忆力"},
                {"btnzbt", "找不同"},
                {"btnjzw", "急转弯"},
                {"btncmy", "猜谜语"},
                {"btncyc", "猜一猜"},
                {"btnqqb", "七巧板"},
                {"btnqqbxx", "学七巧板"},
                {"btnexit", "返回"}});
}

TEST_F(PuzzleMovies, PictureRiddlesTakeWrongCardsUntilTheRightOneAndThenNoMore) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/cyc.dll")));
    const QString pictures = BuildProgramFolder() + QStringLiteral("Data/picture/Cyc/");
    // show sets every variable the riddle window sets; each card path is the Cyc folder plus a
    // name and .png.
    const auto show = [&](const QString& topic, const char* key) {
        stage().SetVariable(QStringLiteral("strkey"), QLatin1String(key));
        stage().SetVariable(QStringLiteral("strbig"), pictures + QStringLiteral("猜动物.png"));
        const char* names[] = {"stra", "strb", "strc", "strd"};
        const char* things[] = {"小狗", "小猫", "兔子", "熊猫"};
        for (int i = 0; i < 4; ++i)
            stage().SetVariable(QLatin1String(names[i]),
                                pictures + QString::fromUtf8(things[i]) + QStringLiteral(".png"));
        stage().SetVariable(QStringLiteral("Topic"), topic);
        Wait(100);
    };
    // Key "A" makes choice0 the right card.
    show(QStringLiteral("一身毛，四条腿，见了生人汪汪叫。"), "A");
    EXPECT_TRUE(ShowsText(QStringLiteral("一身毛，四条腿，见了生人汪汪叫。")));
    CheckDoors({{"btnspeek", "听一听"}, {"btntype", "重新开始"}});

    // Each wrong card raises btn_wrong, and the cards stay active until the right one is found.
    Click(QStringLiteral("choice2"));
    Click(QStringLiteral("choice1"));
    EXPECT_EQ(TakeCommands(),
              (QStringList{QStringLiteral("btn_wrong"), QStringLiteral("btn_wrong")}));
    Click(QStringLiteral("choice0"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnright")});
    // Solved: the cards rest until the next riddle.
    EXPECT_FALSE(Find(QStringLiteral("choice3"))->isEnabled());
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("choice0"))), QStringLiteral("第一张"));

    // A new riddle re-enables the cards, and key "C" makes choice2 right.
    show(QStringLiteral("长耳朵，短尾巴，爱吃萝卜和青菜。"), "C");
    EXPECT_TRUE(Find(QStringLiteral("choice0"))->isEnabled());
    Click(QStringLiteral("choice2"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnright")});

    // No riddle: nothing to choose, the way back still there.
    stage().SetVariable(QStringLiteral("strkey"), QString());
    for (const char* name : {"strbig", "stra", "strb", "strc", "strd"})
        stage().SetVariable(QLatin1String(name), QString());
    stage().SetVariable(QStringLiteral("Topic"),
                        QStringLiteral("谜语还没有准备好，请稍后再来玩吧。"));
    Wait(100);
    // With an empty key and empty pictures the cards stay disabled, while the exit still works.
    EXPECT_FALSE(Find(QStringLiteral("choice0"))->isEnabled());
    CheckDoors({{"btnexit", "返回"}});
}

TEST_F(PuzzleMovies, ShapePuzzleStartsPreviewsOnlyInAGameAndCountsDown) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/PTX.Dll")));
    // An empty total and level 0 mean no game is running, so the preview button stays disabled.
    stage().SetVariable(QStringLiteral("txt_total"), QString());
    stage().SetVariable(QStringLiteral("txtgk"), QStringLiteral("0"));
    stage().GotoFrame(1);
    Wait(300);
    EXPECT_FALSE(Find(QStringLiteral("btnkeyin"))->isEnabled());
    CheckDoors({{"btnbegin", "开始游戏"}, {"btnexit", "返回"}});

    // A game: the preview switches on and off, the level shows.
    stage().SetVariable(QStringLiteral("txtgk"), QStringLiteral("2"));
    // txt_total is in seconds: 300 shows as 5:00.
    stage().SetVariable(QStringLiteral("txt_total"), QStringLiteral("300"));
    Wait(100);
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("level"))), QStringLiteral("关卡 2"));
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("clock"))), QStringLiteral("剩余时间 5:00"));
    Click(QStringLiteral("btnkeyin"));
    // btnkeyin sends its new state, first true and then false.
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnkeyin true")});
    Click(QStringLiteral("btnkeyin"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnkeyin false")});

    // Held while a box is up: the time does not run out.
    stage().SetVariable(QStringLiteral("txtpause"), QStringLiteral("true"));
    // With txtpause true, the one second left does not run out even over 1.6 s. Once the pause is
    // false the clock ends, btnlose is raised and 0:00 shows.
    stage().SetVariable(QStringLiteral("txt_total"), QStringLiteral("1"));
    Wait(1600);
    EXPECT_TRUE(TakeCommands().isEmpty());
    stage().SetVariable(QStringLiteral("txtpause"), QStringLiteral("false"));
    ASSERT_TRUE(WaitForCommand());
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnlose")});
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("clock"))), QStringLiteral("剩余时间 0:00"));
}

TEST_F(PuzzleMovies, TeaserHidesTheAnswerUntilAskedForEachQuestion) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/jzw.dll")));
    // The topic has spaces around it, and it is checked without them.
    stage().SetVariable(QStringLiteral("lblkey"), QStringLiteral("【 口水 】"));
    stage().SetVariable(QStringLiteral("txttopic"), QStringLiteral(" 什么水永远用不完？ "));
    stage().SetVariable(QStringLiteral("timutype"), QStringLiteral("急转弯"));
    stage().TCallFrame(QStringLiteral("_root"), 0);
    Wait(300);
    EXPECT_TRUE(ShowsText(QStringLiteral("急转弯")));
    EXPECT_TRUE(ShowsText(QStringLiteral("什么水永远用不完？")));
    EXPECT_FALSE(ShowsText(QStringLiteral("【 口水 】")));

    // Revealing the answer stays inside the movie and raises no command.
    Click(QStringLiteral("btnanswer"));
    EXPECT_TRUE(ShowsText(QStringLiteral("【 口水 】")));
    EXPECT_TRUE(TakeCommands().isEmpty());

    // The next question comes with its answer covered again.
    stage().SetVariable(QStringLiteral("lblkey"), QStringLiteral("【 答案 】"));
    // A new answer and topic cover the answer again.
    stage().SetVariable(QStringLiteral("txttopic"), QStringLiteral(" 用什么可以解开所有的谜？ "));
    Wait(100);
    EXPECT_FALSE(ShowsText(QStringLiteral("【 答案 】")));
    CheckDoors({{"btnprio", "上一题"},
                {"btnspeek", "读一读"},
                {"btnnext", "下一题"},
                {"btnexit", "返回"}});

    // A blank entry still shows a calm card.
    stage().SetVariable(QStringLiteral("txttopic"), QStringLiteral("  "));
    // A topic of spaces only counts as blank and shows the placeholder.
    Wait(100);
    EXPECT_TRUE(ShowsText(QStringLiteral("（这一题还空着）")));
}

// The cards of the memory game's board, by the picture each shows.
QMap<QString, QList<int>> Pairs(QQuickItem* root, int cards) {
    // Groups card indices by their face property, skipping cards that are not found. Six cards
    // with three faces give three keys of two indices each.
    QMap<QString, QList<int>> pairs;
    for (int i = 0; i < cards; ++i) {
        QQuickItem* card = FindItem(root, QStringLiteral("card_%1").arg(i));
        if (card)
            pairs[card->property("face").toString()].append(i);
    }
    return pairs;
}

TEST_F(PuzzleMovies, MemoryGameKeepsPairsOpenAndGrowsLevelByLevelToATrophy) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/jyl.dll")));
    Wait(300);
    CheckDoors({{"btnshuming", "说明"}, {"btnexit", "返回"}});
    Click(QStringLiteral("btnbegin"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnbegin")});

    // Card counts per level, e.g. level 1 has 12 cards in six pairs.
    const int sizes[] = {6, 12, 16, 20};
    for (int level = 0; level < 4; ++level) {
        const int cards = sizes[level];
        // Cards are numbered 0 to cards-1, so on level 0 card_5 exists and card_6 does not.
        EXPECT_NE(Find(QStringLiteral("card_%1").arg(cards - 1)), nullptr) << level;
        EXPECT_EQ(Find(QStringLiteral("card_%1").arg(cards)), nullptr) << level;
        QMap<QString, QList<int>> pairs = Pairs(Root(), cards);
        ASSERT_EQ(pairs.size(), cards / 2) << level;
        for (const QList<int>& pair : pairs)
            ASSERT_EQ(pair.size(), 2);

        if (level == 0) {
            // Two different cards: a wrong pair that turns back.
            const QList<int> a = pairs.first(), b = pairs.last();
            Click(QStringLiteral("card_%1").arg(a[0]));
            Click(QStringLiteral("card_%1").arg(b[0]));
            EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnwrong")});
            // Going on at once turns the wrong pair back: b's other card
            // then b's first make a pair.
            Click(QStringLiteral("card_%1").arg(b[1]));
            Click(QStringLiteral("card_%1").arg(b[0]));
            // The same card twice is not a pair.
            Click(QStringLiteral("card_%1").arg(a[0]));
            Click(QStringLiteral("card_%1").arg(a[0]));
            EXPECT_TRUE(TakeCommands().isEmpty());
            Click(QStringLiteral("card_%1").arg(a[1]));
            // a[1] after a[0] completes a's pair. A match raises no command until the whole board
            // is done.
            EXPECT_TRUE(TakeCommands().isEmpty());
            // Matched cards are disabled.
            EXPECT_FALSE(Find(QStringLiteral("card_%1").arg(b[0]))->isEnabled());
            EXPECT_FALSE(Find(QStringLiteral("card_%1").arg(a[0]))->isEnabled()); // stays open
        }
        // Pairs that are already open are skipped and the rest are matched in order. The last
        // match raises btn_success.
        for (const QList<int>& pair : pairs) {
            if (!Find(QStringLiteral("card_%1").arg(pair[0]))->isEnabled())
                continue;
            Click(QStringLiteral("card_%1").arg(pair[0]));
            Click(QStringLiteral("card_%1").arg(pair[1]));
        }
        EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btn_success")}) << level;
        // Levels 0 to 2 move on with btnnextlevel, which raises btnbegin. After level 3 the trophy
        // text shows instead.
        if (level < 3) {
            Click(QStringLiteral("btnnextlevel"));
            EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnbegin")});
        }
    }
    EXPECT_TRUE(ShowsText(QStringLiteral("全部通关，你的记性真棒！")));
    Click(QStringLiteral("btnagain"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnbegin")});
    // Playing again starts from the six-card board, so card_6 is gone.
    EXPECT_EQ(Find(QStringLiteral("card_6")), nullptr);
}

TEST_F(PuzzleMovies, SpotTheDifferenceFindsEachPlaceOnceInEitherPicture) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/BAS3.dll")));
    // Each odd frame from 1 to 9 is one board. Going to the frame and calling it resets the
    // counter to 0/5.
    for (int frame : {1, 3, 5, 7, 9}) {
        SCOPED_TRACE(frame);
        stage().GotoFrame(frame);
        stage().TCallFrame(QStringLiteral("_root"), frame);
        Wait(150);
        EXPECT_EQ(AccessibleName(Find(QStringLiteral("found"))), QStringLiteral("找到 0/5"));
        // Drops whatever the frame call raised.
        TakeCommands();
        // A tap away from every difference.
        Click(QStringLiteral("btnwrong"));
        EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnwrong")});
        for (int k = 0; k < 5; ++k) {
            // Found in one picture, found in both; a second tap counts nothing.
            Click(QStringLiteral("diff_%1_%2").arg(k).arg(QLatin1String(k % 2 ? "left" : "right")));
            Click(QStringLiteral("diff_%1_%2").arg(k).arg(QLatin1String(k % 2 ? "right" : "left")));
            EXPECT_EQ(AccessibleName(Find(QStringLiteral("found"))),
                      QStringLiteral("找到 %1/5").arg(k + 1));
        }
        // Finding differences raises no command. Only btngood, pressed after the finish, raises
        // one.
        EXPECT_TRUE(TakeCommands().isEmpty());
        EXPECT_TRUE(ShowsText(QStringLiteral("全部找到啦，真棒！")));
        Click(QStringLiteral("btngood"));
        EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btngood")});
    }
}

} // namespace
} // namespace ludora::testing
