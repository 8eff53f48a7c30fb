// The movie kit with the keyboard and with assistive tools: Tab order, arrow
// keys, Enter and Space, Escape as the way back, the focus ring, the question
// before leaving the program, and what the accessibility tree is told.
#include "StageFixture.h"
#include "WaitFor.h"

#include "platform/stage/StageAccessibility.h"

#include <QAccessible>
#include <QSignalSpy>

#include <functional>

namespace ludora::testing {
namespace {

const char* kParts = R"(
import QtQuick
import Ludora 1.0
Movie {
    CommandButton { x: 40; y: 40; width: 160; height: 60; command: "a"; text: "A" }
    CommandButton { x: 300; y: 40; width: 160; height: 60; command: "b"; text: "B" }
    CommandButton { x: 40; y: 200; width: 160; height: 60; command: "c"; text: "C" }
    ToggleButton { objectName: "toggle"; x: 300; y: 200; width: 160; height: 60
                   command: "t"; label: "T" }
    CommandButton { x: 500; y: 200; width: 160; height: 60; command: "off"; text: "Off"
                    enabled: false }
    ChoiceCard { objectName: "card"; x: 40; y: 320; width: 120; height: 120; index: 0
                 label: "Card"; command: "pick" }
    Counter { objectName: "count"; x: 300; y: 340; label: ""; title: "答对"; value: "3" }
    CloseButton { x: 768 - 14 - width; y: 8; command: "btnexit" }
}
)";

const char* kLeaving = R"(
import QtQuick
import Ludora 1.0
Movie {
    CommandButton { x: 40; y: 300; width: 160; height: 60; command: "a"; text: "A" }
    ExitButton { x: 40; y: 20; width: 58; command: "btnExit" }
}
)";

// A lesson's speaking card does its work inside the movie; here it reports
// through the movie so the test can see it.
const char* kSpeaking = R"(
import QtQuick
import Ludora 1.0
Movie {
    id: m
    SpeakButton { objectName: "say"; x: 40; y: 40; label: "读一读"; onActivated: m.command("said", "") }
    CommandButton { x: 300; y: 40; width: 160; height: 60; command: "a"; text: "A" }
}
)";

// Fixture that writes the three movies and records every stage command as one string, so the tests
// compare the commands raised against plain string lists.
class KitKeyboard : public StageFixture {
protected:
    // The base SetUp must run first, because it makes the folder and the stage that the writes and
    // the connection below use.
    void SetUp() override {
        StageFixture::SetUp();
        Write("parts.dll", kParts);
        Write("leaving.dll", kLeaving);
        Write("speaking.dll", kSpeaking);
        QObject::connect(stage, &Stage::FSCommand, [this](const QString& word, const QString& a) {
            // The word and its argument are joined with one space, so command "t" with argument
            // "1" is stored as "t 1", and "btnexit" with an empty argument stays "btnexit".
            commands.append(a.isEmpty() ? word : word + u' ' + a);
        });
    }
    // Each call starts from a newly made movie. The ASSERT only leaves this helper, not the
    // calling test.
    void LoadMovie(const char* name) {
        stage->LoadMovie(folder + QLatin1String(name));
        ASSERT_NE(stage->MovieRoot(), nullptr);
        QTest::qWait(20);
        // Commands raised while the movie loads are dropped, so each case sees only what its own
        // keys raised.
        commands.clear();
    }
    // Each combination is split into its key and modifiers, so kBack sends Tab with Shift held.
    void Keys(const QList<QKeyCombination>& keys) {
        for (QKeyCombination key : keys)
            QTest::keyClick(View(), key.key(), key.keyboardModifiers());
    }
    // Gives an empty string when nothing has focus or only the movie root has it, which is what
    // the "" expectations mean.
    QString Focused() const {
        QQuickItem* item = View()->quickWindow()->activeFocusItem();
        return item && item != stage->MovieRoot() ? item->objectName() : QString();
    }
    // Null when no such object exists or it is not a QQuickItem.
    QQuickItem* Item(const char* name) const { return qobject_cast<QQuickItem*>(Find(name)); }
    QAccessibleInterface* Accessible(const char* name) const {
        return QAccessible::queryAccessibleInterface(Find(name));
    }

    // Every command raised since the last LoadMovie, in order.
    QStringList commands;
};

constexpr QKeyCombination kTab = Qt::Key_Tab;
// Shift+Tab, which moves focus backwards.
constexpr QKeyCombination kBack = Qt::SHIFT | Qt::Key_Tab;

// Tab and Shift+Tab walk the parts that take input in their order, round the
// end; the arrows go to the nearest part that way.
TEST_F(KitKeyboard, TabAndArrowKeysMoveTheFocus) {
    struct Case {
        QList<QKeyCombination> keys;
        const char* focused;
    };
    // Each case reloads the movie, so its keys start with nothing focused. Tab order here is a, b,
    // c, toggle, card, btnexit. The disabled "off" button and the counter are never reached. With
    // seven Tabs the order wraps back to "a", and a single Shift+Tab lands on the last part. From
    // "a" at (40,40), Right reaches "b" at (300,40) and Down reaches "c" at (40,200). From "c",
    // Down reaches "card" at (40,320).
    const Case cases[] = {
        {{}, ""},
        {{kTab}, "a"},
        {{kTab, kTab}, "b"},
        {{kTab, kTab, kTab, kTab}, "toggle"},
        {{kTab, kTab, kTab, kTab, kTab}, "card"}, // the disabled button is passed over
        {{kTab, kTab, kTab, kTab, kTab, kTab}, "btnexit"},
        {{kTab, kTab, kTab, kTab, kTab, kTab, kTab}, "a"},
        {{kBack}, "btnexit"},
        {{kTab, kTab, kBack}, "a"},
        {{Qt::Key_Down}, "a"}, // from nowhere: the first part
        {{kTab, Qt::Key_Right}, "b"},
        {{kTab, Qt::Key_Down}, "c"},
        {{kTab, Qt::Key_Down, Qt::Key_Right}, "toggle"},
        {{kTab, Qt::Key_Down, Qt::Key_Down}, "card"},
        {{kTab, Qt::Key_Down, Qt::Key_Up}, "a"},
        {{kTab, Qt::Key_Left}, "a"}, // nothing that way: stays
        {{kTab, Qt::Key_Up}, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focused);
        // Reloading also resets focus and clears the recorded commands.
        LoadMovie("parts.dll");
        Keys(c.keys);
        EXPECT_EQ(Focused(), QLatin1String(c.focused));
    }
    // Each load clears commands, so this sees only what the last case's keys raised.
    EXPECT_TRUE(commands.isEmpty());
}

TEST_F(KitKeyboard, EnterAndSpacePressTheFocusedPart) {
    struct Case {
        QList<QKeyCombination> keys;
        QStringList raised;
    };
    // Two Shift+Tabs from nothing go btnexit, then card, and card raises "pick". Three go on to
    // toggle, where two Spaces switch it on and then off, giving "t 1" then "t 0". Return and
    // keypad Enter both press.
    const Case cases[] = {
        {{kTab, Qt::Key_Return}, {"a"}},
        {{kTab, kTab, Qt::Key_Space}, {"b"}},
        {{kTab, kTab, Qt::Key_Enter}, {"b"}},
        {{kBack, kBack, Qt::Key_Return}, {"pick"}},
        {{kBack, kBack, kBack, Qt::Key_Space, Qt::Key_Space}, {"t 1", "t 0"}},
        {{Qt::Key_Return, Qt::Key_Space}, {}}, // nothing focused, nothing pressed
    };
    for (const Case& c : cases) {
        // The raised commands are joined with commas to label each case in failure output.
        SCOPED_TRACE(c.raised.join(u',').toStdString());
        LoadMovie("parts.dll");
        Keys(c.keys);
        EXPECT_EQ(commands, c.raised);
    }
}

TEST_F(KitKeyboard, ALessonsSpeakingCardTakesTabEnterAndSpace) {
    LoadMovie("speaking.dll");
    Keys({kTab});
    EXPECT_EQ(Focused(), QStringLiteral("say"));
    // Return and Space each run the card's onActivated, which calls m.command("said", ""),
    // recorded as "said". The Tab then moves to "a", and Return raises "a".
    Keys({Qt::Key_Return, Qt::Key_Space, kTab, Qt::Key_Return});
    // The card raises no stage command of its own, only what the lesson does.
    EXPECT_EQ(commands, QStringList({"said", "said", "a"}));
    QAccessibleInterface* card = Accessible("say");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->role(), QAccessible::Button);
    // The accessible name is the card's label string.
    EXPECT_EQ(card->text(QAccessible::Name), QStringLiteral("读一读"));
}

TEST_F(KitKeyboard, EscapePressesTheWayBackFromAnywhere) {
    // Escape runs with nothing focused, with "a" focused and with "toggle" focused, and must raise
    // the close button's "btnexit" exactly once each time.
    for (const QList<QKeyCombination>& before :
         {QList<QKeyCombination>{}, {kTab}, {kTab, kTab, kTab, kTab}}) {
        LoadMovie("parts.dll");
        Keys(before);
        Keys({Qt::Key_Escape});
        EXPECT_EQ(commands, QStringList{"btnexit"});
    }
}

// Every part has a ring, so a hidden ring must not hold the rectangles it
// draws with; a shown one must draw.
TEST_F(KitKeyboard, OnlyTheFocusedPartShowsItsRing) {
    LoadMovie("parts.dll");
    // Returns -1 when the part has no ring or the ring is hidden. Otherwise it counts the
    // descendant items whose class name starts with QQuickRectangle. The prefix test also catches
    // QML-derived classes whose names extend that name.
    auto ringParts = [&](const char* name) {
        auto* ring = Item(name)->property("ringItem").value<QQuickItem*>();
        if (!ring || !ring->isVisible())
            return -1;
        int parts = 0;
        // A std::function is used because a lambda cannot call itself by name.
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (QByteArray(child->metaObject()->className()).startsWith("QQuickRectangle"))
                    ++parts;
                walk(child);
            }
        };
        walk(ring);
        return parts;
    };
    auto ringHolds = [&](const char* name) {
        // Pending deleteLater deletions are flushed first, so items already let go of are not
        // counted among the ring's children.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* ring = Item(name)->property("ringItem").value<QQuickItem*>();
        return ring ? ring->findChildren<QQuickItem*>().size() : 0;
    };
    EXPECT_EQ(ringParts("a"), -1);
    EXPECT_EQ(ringHolds("a"), 1); // what makes the drawing, alone
    // The first Tab focuses "a": its ring shows and draws, while "b" stays hidden.
    Keys({kTab});
    EXPECT_GT(ringParts("a"), 0);
    EXPECT_EQ(ringParts("b"), -1);
    // The second Tab moves to "b". The ring of "a" hides again and drops back to its single child.
    Keys({kTab});
    EXPECT_EQ(ringParts("a"), -1);
    EXPECT_EQ(ringHolds("a"), 1);
    EXPECT_GT(ringParts("b"), 0);
}

// The way out of the program asks first; a second click or a stray Enter stays.
TEST_F(KitKeyboard, LeavingTheProgramIsAskedFirst) {
    struct Case {
        const char* what;
        std::function<void()> act;
        QStringList raised;
        bool stillAsking;
    };
    // Each case reloads, clicks btnExitAsk and starts with the question open and "stay" focused. A
    // second click on the ask button keeps asking. Return, Escape, clicking "stay", or three Tabs
    // out of the question all close it without a command. Only "btnExit", by click or by Tab then
    // Space, raises a command, and after that the question is still shown.
    const Case cases[] = {
        {"one click asks", [] {}, {}, true},
        {"a double click asks", [this] { Click("btnExitAsk"); }, {}, true},
        {"Enter stays", [this] { Keys({Qt::Key_Return}); }, {}, false},
        {"Escape stays", [this] { Keys({Qt::Key_Escape}); }, {}, false},
        {"staying", [this] { Click("stay"); }, {}, false},
        {"Tab out of the question stays",
         [this] {
             Keys({kTab, kTab, kTab});
         },
         {},
         false},
        {"leaving", [this] { Click("btnExit"); }, {"btnExit"}, true},
        {"leaving by keys",
         [this] {
             Keys({kTab, Qt::Key_Space});
         },
         {"btnExit"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadMovie("leaving.dll");
        auto* question = Item("btnExitConfirm");
        ASSERT_NE(question, nullptr);
        EXPECT_FALSE(question->isVisible());
        Click("btnExitAsk");
        ASSERT_TRUE(question->isVisible());
        // Focus starts on "stay", so a stray Return leaves the program running.
        EXPECT_EQ(Focused(), QStringLiteral("stay"));
        c.act();
        EXPECT_EQ(commands, c.raised);
        EXPECT_EQ(question->isVisible(), c.stillAsking);
    }
}

// Neither answer may overlap the ask button on screen. The "a double click asks" case relies on
// this: a quick second click where the exit button was cannot land on an answer.
TEST_F(KitKeyboard, TheQuestionIsNotWhereTheExitButtonWas) {
    LoadMovie("leaving.dll");
    QQuickItem* exit = Item("btnExitAsk");
    Click("btnExitAsk");
    for (const char* name : {"stay", "btnExit"}) {
        QQuickItem* answer = Item(name);
        const QRectF at = answer->mapRectToScene(answer->boundingRect());
        EXPECT_FALSE(at.intersects(exit->mapRectToScene(exit->boundingRect()))) << name;
    }
}

// Loads the parts movie on a 1280×800 stage. 800/480 and 1280/768 both give 5/3, so the movie
// fills the stage with no bars.
class KitAccessibility : public KitKeyboard {
protected:
    void SetUp() override {
        KitKeyboard::SetUp();
        // A stage larger than the design: every part is drawn 5/3 as large.
        window.resize(1280, 800);
        stage->Widget()->setGeometry(0, 0, 1280, 800);
        LoadMovie("parts.dll");
    }
};

TEST_F(KitAccessibility, RectanglesAreTheDrawnOnes) {
    const double scale = 800.0 / 480.0;
    for (const char* name : {"a", "toggle", "card", "count", "btnexit"}) {
        SCOPED_TRACE(name);
        QQuickItem* item = Item(name);
        ASSERT_NE(item, nullptr);
        QAccessibleInterface* part = Accessible(name);
        ASSERT_NE(part, nullptr);
        const QRect told = part->rect();
        // The item's scene origin is mapped to screen coordinates. Accessibility rectangles are
        // given in those coordinates.
        const QPoint drawnAt = View()->mapToGlobal(item->mapToScene(QPointF()).toPoint());
        EXPECT_NEAR(told.x(), drawnAt.x(), 1);
        EXPECT_NEAR(told.y(), drawnAt.y(), 1);
        // A 160-wide button is drawn 160 × 5/3 ≈ 266.7 wide, so the whole-pixel rectangle may
        // differ by a little over one pixel.
        EXPECT_NEAR(told.width(), item->width() * scale, 1.5);
        EXPECT_NEAR(told.height(), item->height() * scale, 1.5);
        // The rectangle reported must also equal DrawnScreenRect for the item exactly.
        EXPECT_EQ(told, DrawnScreenRect(item));
    }
}

TEST_F(KitAccessibility, StatesAndNamesAreTrue) {
    EXPECT_EQ(Accessible("a")->role(), QAccessible::Button);
    EXPECT_EQ(Accessible("a")->text(QAccessible::Name), QStringLiteral("A"));
    // "a" can take focus and is enabled, but is not focused until Tab reaches it.
    EXPECT_TRUE(Accessible("a")->state().focusable);
    EXPECT_FALSE(Accessible("a")->state().disabled);
    Keys({kTab});
    EXPECT_TRUE(Accessible("a")->state().focused);

    EXPECT_TRUE(Accessible("off")->state().disabled);
    // The disabled button is reported disabled and not focusable, matching how Tab passes over it.
    EXPECT_FALSE(Accessible("off")->state().focusable);

    EXPECT_TRUE(Accessible("toggle")->state().checkable);
    EXPECT_FALSE(Accessible("toggle")->state().checked);
    Click("toggle");
    EXPECT_TRUE(Accessible("toggle")->state().checked);

    EXPECT_TRUE(Accessible("card")->state().checkable);
    EXPECT_FALSE(Accessible("card")->state().checked);
    // Once the card's "mark" is set it reports itself checked, and its description becomes the
    // string shown on the next line.
    Item("card")->setProperty("mark", QStringLiteral("wrong"));
    EXPECT_TRUE(Accessible("card")->state().checked);
    EXPECT_EQ(Accessible("card")->text(QAccessible::Description), QStringLiteral("错"));
    Item("card")->setEnabled(false);
    EXPECT_TRUE(Accessible("card")->state().disabled);

    // The counter's accessible name is its title, a space, then its value.
    EXPECT_EQ(Accessible("count")->text(QAccessible::Name), QStringLiteral("答对 3"));
}

} // namespace
} // namespace ludora::testing
