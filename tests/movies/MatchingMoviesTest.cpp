// The English corner's matching games, driven the way their windows drive
// them: matching seats (words onto their pictures) and pairs (a memory game of
// words and pictures).
#include "tests/movies/MovieHarness.h"

#include "MovieItems.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace ludora::testing {
namespace {

class MatchingMovies : public MovieTest {
protected:
    // Returns what Find returns, but also records a non-fatal failure that names the item when
    // nothing is found. Callers that dereference the result straight away, such as
    // `Item(...)->isEnabled()`, rely on the item existing.
    QQuickItem* Item(const QString& name) const {
        QQuickItem* item = Find(name);
        EXPECT_NE(item, nullptr) << name.toStdString();
        return item;
    }
    // Reads the "Word" key of the item's "entry" map property. A missing item or a missing key
    // both give an empty string, which the tests treat as "no word".
    QString WordOf(const QString& name) const {
        QQuickItem* item = Item(name);
        return item ? item->property("entry").toMap().value(QStringLiteral("Word")).toString()
                    : QString();
    }
    // False both when no item named "reward" exists and when it exists but is hidden.
    bool RewardShown() const {
        QQuickItem* reward = Find(QStringLiteral("reward"));
        return reward && reward->isVisible();
    }

    // Matching seats on the lists of `xmlFolder` (the build's own by default).
    void StartSeats(const QString& xmlFolder = QString()) {
        // ASSERT_TRUE in a void helper returns only from the helper, so after a failed load the
        // test goes on and fails later on items it cannot find.
        ASSERT_TRUE(Load(QStringLiteral("Data/DLL/DHRZ.dll")));
        const QString folder = BuildProgramFolder();
        // The folder is joined directly to "Data/...", so it must already end in a separator. The
        // tests' own folders add one for that reason. Sounds always come from the build; only the
        // XML folder can be redirected.
        stage().SetVariable(QStringLiteral("strpath"), folder + QStringLiteral("Data/sound/dhrz/"));
        stage().SetVariable(QStringLiteral("strxmlpath"),
                            xmlFolder.isEmpty() ? folder + QStringLiteral("Data/XML/") : xmlFolder);
        // Calling frame 0 of _root is what builds the round. Waiting 200 ms lets its items appear
        // before the test looks them up.
        stage().TCallFrame(QStringLiteral("_root"), 0);
        Wait(200);
    }
    // The seat that waits for the word of the word card `card`.
    QString SeatFor(const QString& word, bool right) const {
        // Scans seat0 to seat5, the most seats a round has, and returns the first existing seat
        // whose word equals `word` when `right` is true, or differs from it when `right` is false.
        // For example, with seat0 holding "dog" and seat1 holding "cat", SeatFor("cat", true)
        // gives "seat1" and SeatFor("cat", false) gives "seat0". An empty name means no seat
        // qualified.
        for (int i = 0; i < 6; ++i) {
            const QString seat = QStringLiteral("seat%1").arg(i);
            if (Find(seat) && (WordOf(seat) == word) == right)
                return seat;
        }
        return {};
    }
    // Seats every word of the round, each at the first try, at a child's
    // pace: taps come apart in time, as a hand's do.
    void SeatAll() {
        // Stops at the first missing word card, so rounds with fewer than six words are played out
        // too. Every card goes to its right seat, so no wrong-word command is raised along the
        // way.
        for (int i = 0; i < 6; ++i) {
            const QString card = QStringLiteral("word%1").arg(i);
            if (!Find(card))
                break;
            Click(card);
            Wait(30);
            Click(SeatFor(WordOf(card), true));
            Wait(30);
        }
        // Leaves time for the reward to show after the last seat is filled.
        Wait(700);
    }

    // Pairs on the sets of `xmlFolder`, in the "file:///" form the window uses.
    void StartPairs(const QString& xmlFolder = QString()) {
        ASSERT_TRUE(Load(QStringLiteral("Data/systxt/DDP.txt")));
        stage().SetVariable(QStringLiteral("strxml"),
                            QStringLiteral("file:///") +
                                (xmlFolder.isEmpty()
                                     ? BuildProgramFolder() + QStringLiteral("Data/XML/")
                                     : xmlFolder));
        stage().TCallFrame(QStringLiteral("_root"), 0);
        Wait(200);
    }
    // Returns an empty map for a missing card. Its "pair" then reads as 0 through toInt.
    QVariantMap CardOf(int i) const {
        QQuickItem* card = Find(QStringLiteral("card%1").arg(i));
        return card ? card->property("modelData").toMap() : QVariantMap();
    }
    // The card that is (or is not) the partner of card `i`, not yet found.
    int Partner(int i, bool partner) const {
        // Two cards are partners when their "pair" values are equal. Card `i` itself is skipped,
        // and so are disabled cards, which are already found. With `partner` false, the first
        // enabled card of another pair is returned; -1 means no card qualified.
        const int pair = CardOf(i).value(QStringLiteral("pair")).toInt();
        // Twelve cards make the six pairs that the "0/6" counter counts.
        for (int j = 0; j < 12; ++j) {
            QQuickItem* card = Find(QStringLiteral("card%1").arg(j));
            if (j != i && card && card->isEnabled() &&
                (CardOf(j).value(QStringLiteral("pair")).toInt() == pair) == partner)
                return j;
        }
        return -1;
    }
    void Turn(int i) { Click(QStringLiteral("card%1").arg(i)); }
};

TEST_F(MatchingMovies, SeatsTakeTheRightWordAndReportAWrongOne) {
    StartSeats();
    CheckDoors({{"btncuoci", "错词本"}, {"btnExit", "返回"}});
    // With the build's lists the seats run twelve rounds, so the counter starts at the first of
    // twelve.
    EXPECT_TRUE(ShowsText(QStringLiteral("1/12")));
    // Only five seats and words are required here; a sixth may or may not be present.
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(Find(QStringLiteral("seat%1").arg(i)), nullptr) << i;
        EXPECT_FALSE(WordOf(QStringLiteral("word%1").arg(i)).isEmpty()) << i;
    }

    const QString word = WordOf(QStringLiteral("word0"));
    const QString wrongSeat = SeatFor(word, false);
    const QString rightSeat = SeatFor(word, true);
    // A seat pressed with no word picked does nothing.
    Click(wrongSeat);
    // TakeCommands drains the commands raised since its last call. An empty result means the tap
    // raised nothing.
    EXPECT_TRUE(TakeCommands().isEmpty());
    Click(QStringLiteral("word0"));
    Click(wrongSeat);
    // A wrong seat raises exactly one command, "strListCuoCi" followed by the word.
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("strListCuoCi ") + word});
    EXPECT_TRUE(Item(QStringLiteral("word0"))->isEnabled()); // back to be tried again
    // An empty seat's accessible name is its picture alone.
    EXPECT_EQ(
        AccessibleName(Item(wrongSeat)),
        Item(wrongSeat)->property("entry").toMap().value(QStringLiteral("Picture")).toString());
    Click(QStringLiteral("word0"));
    Click(rightSeat);
    EXPECT_TRUE(TakeCommands().isEmpty());
    EXPECT_FALSE(Item(QStringLiteral("word0"))->isEnabled());
    // Once seated, the seat's name gains a space and the word at its end.
    EXPECT_TRUE(AccessibleName(Item(rightSeat)).endsWith(QLatin1Char(' ') + word));
    // A word seated stays: the seat takes no other.
    Click(QStringLiteral("word1"));
    // The seat is already filled: neither a right nor a wrong verdict is raised.
    Click(rightSeat);
    EXPECT_TRUE(TakeCommands().isEmpty());
    // One word seated is not a finished round, so no reward yet.
    EXPECT_FALSE(RewardShown());
}

TEST_F(MatchingMovies, AWordDraggedOntoASeatIsJudgedAsIfPickedAndPlaced) {
    StartSeats();
    const QString word = WordOf(QStringLiteral("word0"));
    const auto dragOnto = [&](const QString& seat) {
        QQuickItem* target = Item(seat);
        DragItem(stage().Widget(), Item(QStringLiteral("word0")),
                 target->mapToScene(QPointF(target->width() / 2, target->width() / 2)));
        Wait(100);
    };
    dragOnto(SeatFor(word, false));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("strListCuoCi ") + word});
    EXPECT_TRUE(Item(QStringLiteral("word0"))->isEnabled());
    dragOnto(SeatFor(word, true));
    EXPECT_TRUE(TakeCommands().isEmpty());
    EXPECT_FALSE(Item(QStringLiteral("word0"))->isEnabled());
    // Let go between the seats: nothing judged, the card still to seat.
    QQuickItem* card = Item(QStringLiteral("word1"));
    // (384, 330) in root coordinates is taken to lie between the seats, so this line depends on
    // the layout.
    DragItem(stage().Widget(), card, Root()->mapToScene(QPointF(384, 330)));
    Wait(100);
    EXPECT_TRUE(TakeCommands().isEmpty());
    EXPECT_TRUE(card->isEnabled());
}

TEST_F(MatchingMovies, SeatsAreOperatedByKeys) {
    StartSeats();
    const QString word = WordOf(QStringLiteral("word2"));
    const auto enter = [&](const QString& name) {
        // Focus is given as tabbing would give it. The Return key sent to the stage widget then
        // reaches the focused item.
        Item(name)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(stage().Widget(), Qt::Key_Return);
        Wait(30);
    };
    enter(QStringLiteral("word2"));
    enter(SeatFor(word, false));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("strListCuoCi ") + word});
    enter(QStringLiteral("word2"));
    enter(SeatFor(word, true));
    EXPECT_FALSE(Item(QStringLiteral("word2"))->isEnabled());
    EXPECT_TRUE(TakeCommands().isEmpty());
}

TEST_F(MatchingMovies, SeatsGoRoundByRoundAndStartAfreshAfterTheLast) {
    StartSeats();
    SeatAll();
    ASSERT_TRUE(RewardShown());
    // The play-again button's name tells a round's end apart from the last round's end; compare
    // the label checked after round twelve.
    EXPECT_EQ(AccessibleName(Item(QStringLiteral("playAgain"))), QStringLiteral("下一关"));
    Click(QStringLiteral("playAgain"));
    EXPECT_FALSE(RewardShown());
    EXPECT_TRUE(ShowsText(QStringLiteral("2/12")));
    // Rounds 2 to 12 make twelve in all. No click follows the twelfth, so its final text stays on
    // screen to be checked.
    for (int round = 2; round <= 12; ++round) {
        SeatAll();
        ASSERT_TRUE(RewardShown()) << round;
        if (round < 12)
            Click(QStringLiteral("playAgain"));
    }
    EXPECT_TRUE(ShowsText(QStringLiteral("全部完成！")));
    EXPECT_EQ(AccessibleName(Item(QStringLiteral("playAgain"))), QStringLiteral("再玩一次"));
    // Drops the commands raised during play, so only the restart's command is compared.
    TakeCommands();
    Click(QStringLiteral("playAgain"));
    // Restarting after the last round raises one "ZeroListCuoCi" command and goes back to round 1.
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("ZeroListCuoCi")});
    EXPECT_TRUE(ShowsText(QStringLiteral("1/12")));
}

// What the word lists may be: missing, broken, empty, or rounds of odd sizes.
TEST_F(MatchingMovies, SeatsStayCalmOnBadListsAndKeepRoundsSmall) {
    QTemporaryDir dir;
    const auto write = [&](const QByteArray& text) {
        QFile file(dir.filePath(QStringLiteral("dhrz.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    const QString folder = dir.path() + QLatin1Char('/');
    // Four lists with nothing to play: an empty file, cut-off XML, a root with no lists, and a
    // list whose word is only a space.
    const QByteArray empty[] = {"", "<root><list Round=\"1\" Word=\"cat", "<root></root>",
                                "<root><list Round=\"1\" Word=\" \" Picture=\"x\"/></root>"};
    for (const QByteArray& text : empty) {
        write(text);
        // StartSeats runs several times in one test, each time loading the movie anew over the
        // last.
        StartSeats(folder);
        EXPECT_TRUE(ShowsText(QStringLiteral("还没有可以玩的单词"))) << text.constData();
        // On such lists only the exit door is expected.
        CheckDoors({{"btnExit", "返回"}});
    }
    // A missing file must give the same message as an empty one.
    QFile::remove(dir.filePath(QStringLiteral("dhrz.xml")));
    StartSeats(folder);
    EXPECT_TRUE(ShowsText(QStringLiteral("还没有可以玩的单词")));

    // Eight words in one round: six seats; a missing picture leaves its seat usable.
    QByteArray big = "<root>";
    // Eight words in round "A" with pictures that do not exist, then one word in round "B": two
    // rounds, shown as "1/2".
    for (int i = 0; i < 8; ++i)
        big += QStringLiteral("<list Round=\"A\" Word=\"w%1\" Picture=\"nothing%1\"/>")
                   .arg(i)
                   .toUtf8();
    big += "<list Round=\"B\" Word=\"cat\" Picture=\"小猫\"/></root>";
    write(big);
    StartSeats(folder);
    EXPECT_TRUE(ShowsText(QStringLiteral("1/2")));
    EXPECT_NE(Find(QStringLiteral("seat5")), nullptr);
    // Round A has eight words but only six seats, seat0 to seat5.
    EXPECT_EQ(Find(QStringLiteral("seat6")), nullptr);
    // Seating works although none of round A's pictures exists.
    SeatAll();
    EXPECT_TRUE(RewardShown());
    Click(QStringLiteral("playAgain"));
    // Round B has a single word, so only seat0 is made.
    EXPECT_EQ(Find(QStringLiteral("seat1")), nullptr);
    SeatAll();
    EXPECT_TRUE(ShowsText(QStringLiteral("全部完成！")));
}

TEST_F(MatchingMovies, PairsStayOpenWhenWordMeetsPictureAndTurnBackOtherwise) {
    StartPairs();
    CheckDoors({{"btnexit", "返回"}});
    EXPECT_TRUE(ShowsText(QStringLiteral("0/6")));
    // A face-down card is named by its 1-based position. A turned card gets another name, which
    // the test uses to tell whether the card is open.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(AccessibleName(Item(QStringLiteral("card%1").arg(i))),
                  QStringLiteral("卡片 %1").arg(i + 1));

    // A non-partner of card 0, to try a wrong pair first.
    const int other = Partner(0, false);
    Turn(0);
    Turn(other);
    // Open while judged; a third card meanwhile is not taken.
    EXPECT_NE(AccessibleName(Item(QStringLiteral("card0"))), QStringLiteral("卡片 1"));
    // This third card arrives while the first two are still open and must be ignored. After 2000
    // ms both open cards read as face-down again and the counter has not moved.
    Turn(Partner(0, true));
    Wait(2000);
    EXPECT_EQ(AccessibleName(Item(QStringLiteral("card0"))), QStringLiteral("卡片 1"));
    EXPECT_EQ(AccessibleName(Item(QStringLiteral("card%1").arg(other))),
              QStringLiteral("卡片 %1").arg(other + 1));
    EXPECT_TRUE(ShowsText(QStringLiteral("0/6")));

    // Card 0 is still enabled after the wrong try, so its partner is looked up again.
    const int partner = Partner(0, true);
    Turn(0);
    Turn(partner);
    Wait(1000);
    EXPECT_TRUE(ShowsText(QStringLiteral("1/6")));
    // A found card is disabled, so Partner skips it from now on.
    EXPECT_FALSE(Item(QStringLiteral("card0"))->isEnabled());
    // One card the word, the other its picture, named so for assistive tools.
    const QVariantMap a = CardOf(0), b = CardOf(partner);
    // The two cards of a pair differ in "picture", one being the word and the other its picture.
    EXPECT_NE(a.value(QStringLiteral("picture")), b.value(QStringLiteral("picture")));

    // Cards disabled earlier in this loop, as partners, are skipped. Each pair gets 900 ms to be
    // judged before the next.
    for (int i = 0; i < 12; ++i) {
        if (!Item(QStringLiteral("card%1").arg(i))->isEnabled())
            continue;
        const int j = Partner(i, true);
        Turn(i);
        Turn(j);
        Wait(900);
    }
    Wait(700);
    EXPECT_TRUE(ShowsText(QStringLiteral("6/6")));
    ASSERT_TRUE(RewardShown());
    Click(QStringLiteral("playAgain"));
    EXPECT_FALSE(RewardShown());
    EXPECT_TRUE(ShowsText(QStringLiteral("0/6")));
    // The pairs game raises no commands at all, whether on a match, a miss or a restart.
    EXPECT_TRUE(TakeCommands().isEmpty());
}

TEST_F(MatchingMovies, PairsStayCalmWithoutSets) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    // The temporary folder starts empty, so there is no ddp.xml to read.
    StartPairs(folder);
    EXPECT_TRUE(ShowsText(QStringLiteral("还没有可以配对的卡片")));
    // With nothing dealt, the new-set button is disabled.
    EXPECT_FALSE(Item(QStringLiteral("newSet"))->isEnabled());
    QFile file(dir.filePath(QStringLiteral("ddp.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A cut-off file with one set must count as no sets.
    file.write("<root><list Set=\"1\" Word=\"cat\" Picture=\"none\"/><list");
    file.close();
    StartPairs(folder);
    EXPECT_TRUE(ShowsText(QStringLiteral("还没有可以配对的卡片")));
    CheckDoors({{"btnexit", "返回"}});
}

// The window's start frame begins a game afresh once something has been
// played; a deal nothing was done in yet is kept as it is, not made again.
TEST_F(MatchingMovies, TheStartFrameRestartsOnlyAPlayedGame) {
    struct Case {
        const char* name;
        bool seats;
        const char* first; // an item made with the game
    };
    // Both games run in one test. SCOPED_TRACE labels each failure with the game it came from.
    for (const Case& c : {Case{"seats", true, "seat0"}, Case{"pairs", false, "card0"}}) {
        SCOPED_TRACE(c.name);
        if (c.seats)
            StartSeats();
        else
            StartPairs();
        // A QPointer turns null if its item is destroyed. Comparing it with a fresh Find after the
        // frame call shows whether the same item survived.
        const QPointer<QQuickItem> first = Find(QLatin1String(c.first));
        ASSERT_FALSE(first.isNull());
        // Calls the start frame again with nothing played yet.
        stage().TCallFrame(QStringLiteral("_root"), 0);
        Wait(100);
        EXPECT_EQ(Find(QLatin1String(c.first)), first.data()) << "an untouched game was made again";

        if (c.seats) {
            // After a word is tapped the instruction text is gone; after a card is turned, card
            // 0's name changes. Either way the game now counts as played.
            Click(QStringLiteral("word0"));
            EXPECT_FALSE(ShowsText(QStringLiteral("点一个单词，再点它的图片（也可以拖过去）")));
        } else {
            Turn(0);
            EXPECT_NE(AccessibleName(Item(QStringLiteral("card0"))), QStringLiteral("卡片 1"));
        }
        // Calling the start frame now must deal afresh, which brings back the instruction text or
        // card 0's face-down name.
        stage().TCallFrame(QStringLiteral("_root"), 0);
        Wait(100);
        if (c.seats)
            EXPECT_TRUE(ShowsText(QStringLiteral("点一个单词，再点它的图片（也可以拖过去）")));
        else
            EXPECT_EQ(AccessibleName(Item(QStringLiteral("card0"))), QStringLiteral("卡片 1"));
    }
}

// The phonetic symbol pair game keeps its two columns on the same pair logic.
TEST_F(MatchingMovies, SymbolPairsMatchAcrossTheirTwoColumns) {
    ASSERT_TRUE(Load(QStringLiteral("Data/systxt/YBDP.txt")));
    // This game is given one XML file rather than a folder.
    stage().SetVariable(QStringLiteral("strxml"), QStringLiteral("file:///") +
                                                      BuildProgramFolder() +
                                                      QStringLiteral("Data/XML/ddpYinBiao.xml"));
    stage().TCallFrame(QStringLiteral("_root"), 0);
    Wait(200);
    EXPECT_TRUE(ShowsText(QStringLiteral("0/6")));
    // Left and right items match when their whole "modelData" values are equal.
    const auto pairOf = [&](const QString& name) { return Item(name)->property("modelData"); };
    // Scans right0 to right5 and returns the first whose value equals (or differs from) left item
    // `left`. An empty name means none qualified.
    const auto rightFor = [&](int left, bool partner) {
        for (int j = 0; j < 6; ++j)
            if ((pairOf(QStringLiteral("right%1").arg(j)) ==
                 pairOf(QStringLiteral("left%1").arg(left))) == partner)
                return QStringLiteral("right%1").arg(j);
        return QString();
    };
    Click(QStringLiteral("left0"));
    Click(rightFor(0, false));
    // A wrong pair leaves the counter at 0/6 once it has been judged.
    Wait(900);
    EXPECT_TRUE(ShowsText(QStringLiteral("0/6")));
    for (int i = 0; i < 6; ++i) {
        Click(QStringLiteral("left%1").arg(i));
        Click(rightFor(i, true));
        Wait(800);
    }
    EXPECT_TRUE(ShowsText(QStringLiteral("6/6")));
    EXPECT_TRUE(ShowsText(QStringLiteral("全部配对成功！")));
    Click(QStringLiteral("playAgain"));
    Wait(100);
    EXPECT_TRUE(ShowsText(QStringLiteral("0/6")));
    // A half-made choice followed by a new round still starts at 0/6.
    Click(QStringLiteral("left0"));
    Click(QStringLiteral("newRound"));
    Wait(900);
    EXPECT_TRUE(ShowsText(QStringLiteral("0/6")));
}

} // namespace
} // namespace ludora::testing
