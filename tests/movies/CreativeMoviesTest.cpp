// The creative lists' game movies (connect the dots, colouring, dress up,
// fold along), each played to its reward the way a child plays it: dots out
// of turn and in turn, regions hit by the pointer, things dragged to the
// wrong place and to the right one, folding steps forward and back.
#include "tests/movies/MovieHarness.h"

#include "MovieItems.h"
#include "content/UReadXML.h"

#include <QFile>
#include <QJSValue>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace ludora::testing {
namespace {

int ListSize(const char* list) {
    try {
        return int(ListAttributeRaw(BuildProgramFolder() + QStringLiteral("Data/XML/") +
                                        QString::fromUtf8(list) + ".xml",
                                    QStringLiteral("list"), QStringLiteral("ChineseName"))
                       .size());
    } catch (...) {
        return 0;
    }
}

QString Movie(const char* folder, int n) {
    return QStringLiteral("Data/RES/%1/%2.dat").arg(QLatin1String(folder)).arg(n);
}

class CreativeMovies : public MovieTest {
protected:
    QVariant Property(const char* name) const { return Root()->property(name); }
    int Int(const char* name) const { return Property(name).toInt(); }
    bool Shows(const QString& name) const {
        QQuickItem* item = Find(name);
        return item && item->isVisible();
    }
    // Lesson stages share their window's command table: a game raises none.
    void ExpectNoCommands() { EXPECT_EQ(TakeCommands(), QStringList()); }
    QWidget* View() { return stage().Widget(); }
    // A press and a move of the pointer to a point of the movie, as a finger drags.
    void Drag(QQuickItem* item, QPointF to) {
        DragItem(View(), item, Root()->mapToScene(to));
        Wait(500);
    }
};

TEST_F(CreativeMovies, EveryGameOfTheFourListsLoadsWithoutAWarning) {
    const struct {
        const char* list;
        const char* folder;
    } lists[] = {{"快乐连线", "kllx"},
                 {"趣味填色", "qwts"},
                 {"布置与装扮", "bzyzb"},
                 {"跟我学折纸", "gwxzz"}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        const int size = ListSize(l.list);
        EXPECT_GE(size, 8);
        for (int n = 1; n <= size; ++n) {
            SCOPED_TRACE(n);
            ASSERT_TRUE(Load(Movie(l.folder, n), QSize(800, 600)));
            EXPECT_GT(Int("count"), 0) << "the row's drawing did not come through";
            ExpectNoCommands();
        }
    }
}

TEST_F(CreativeMovies, DotsJoinOnlyInTurnAndTheFinishedPictureColoursIn) {
    const int games = ListSize("快乐连线");
    ASSERT_GE(games, 8);
    for (int n = 1; n <= games; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Load(Movie("kllx", n)));
        const int count = Int("count");
        ASSERT_GE(count, 4);
        // Out of turn: the last dot first, then the second; nothing joins.
        Click(QStringLiteral("dot%1").arg(count));
        Click(QStringLiteral("dot2"));
        EXPECT_EQ(Int("joined"), 0);
        EXPECT_EQ(Int("misses"), 2);
        for (int dot = 1; dot <= count; ++dot) {
            Click(QStringLiteral("dot%1").arg(dot));
            EXPECT_EQ(Int("joined"), dot);
        }
        EXPECT_TRUE(Property("over").toBool());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Shows(QStringLiteral("playAgain")); }, 4000));
        EXPECT_TRUE(ShowsText(QStringLiteral("你真棒！")));
        EXPECT_TRUE(ShowsText(Property("done").toString()));
        Click(QStringLiteral("playAgain"));
        EXPECT_EQ(Int("joined"), 0);
        EXPECT_EQ(Int("misses"), 0);
        EXPECT_FALSE(Shows(QStringLiteral("playAgain")));
        ExpectNoCommands();
    }
}

TEST_F(CreativeMovies, TheStarsCountTheDotsPressedOutOfTurn) {
    const struct {
        int misses;
        int stars;
    } cases[] = {{0, 3}, {1, 2}, {2, 2}, {3, 1}, {5, 1}};
    ASSERT_TRUE(Load(Movie("kllx", 1)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.misses);
        QMetaObject::invokeMethod(Root(), "start");
        for (int i = 0; i < c.misses; ++i)
            Click(QStringLiteral("dot%1").arg(Int("count")));
        for (int dot = 1; dot <= Int("count"); ++dot)
            Click(QStringLiteral("dot%1").arg(dot));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Shows(QStringLiteral("playAgain")); }, 4000));
        QQuickItem* reward = Find(QStringLiteral("playAgain"))->parentItem()->parentItem();
        EXPECT_EQ(reward->property("stars").toInt(), c.stars);
    }
}

TEST_F(CreativeMovies, ThePointerColoursTheRegionOnTopWhereItPresses) {
    // The fish: fin, tail, body, stripe, eye; the eye and the stripe lie on the body.
    ASSERT_TRUE(Load(Movie("qwts", 1)));
    ASSERT_EQ(Int("count"), 5);
    const struct {
        double x, y;
        int region;
    } cases[] = {
        {50, 20, 0}, {90, 50, 1}, {40, 62, 2}, {56, 52, 3}, {28, 46, 4}, {4, 4, -1}, {96, 96, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.region);
        QVariant found;
        QMetaObject::invokeMethod(Root(), "regionAt", Q_RETURN_ARG(QVariant, found),
                                  Q_ARG(QVariant, c.x), Q_ARG(QVariant, c.y));
        EXPECT_EQ(found.toInt(), c.region);
    }
    // A real press on the middle of the body paints the body, in the colour chosen.
    Click(QStringLiteral("colour5"));
    Click(QStringLiteral("region3"));
    QList<QVariant> painted = Property("painted").toList();
    ASSERT_EQ(painted.size(), 5);
    EXPECT_EQ(painted[2].toInt(), 4);
    EXPECT_EQ(Int("paintedCount"), 1);
    // A press outside the drawing paints nothing.
    QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier,
                      Root()->mapToScene(QPointF(28, 90)).toPoint());
    EXPECT_EQ(Int("paintedCount"), 1);
}

TEST_F(CreativeMovies, EveryDrawingIsColouredToItsRewardAndCanBeRecoloured) {
    const int games = ListSize("趣味填色");
    ASSERT_GE(games, 8);
    for (int n = 1; n <= games; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Load(Movie("qwts", n)));
        const int count = Int("count");
        ASSERT_GE(count, 3);
        // By keyboard or assistive tool: each region is a part of its own.
        for (int region = 1; region <= count; ++region) {
            QQuickItem* part = Find(QStringLiteral("region%1").arg(region));
            ASSERT_NE(part, nullptr);
            EXPECT_FALSE(AccessibleName(part).isEmpty());
            EXPECT_FALSE(Property("over").toBool());
            QMetaObject::invokeMethod(Find(QStringLiteral("colour%1").arg(region % 8 + 1)),
                                      "click");
            QMetaObject::invokeMethod(part, "click");
        }
        EXPECT_TRUE(Property("over").toBool());
        EXPECT_TRUE(Shows(QStringLiteral("playAgain")));
        EXPECT_TRUE(ShowsText(QStringLiteral("你真棒！")));
        // A finished picture may still change colour; the reward stays.
        QMetaObject::invokeMethod(Find(QStringLiteral("region1")), "click");
        EXPECT_TRUE(Shows(QStringLiteral("playAgain")));
        Click(QStringLiteral("playAgain"));
        EXPECT_EQ(Int("paintedCount"), 0);
        ExpectNoCommands();
    }
}

TEST_F(CreativeMovies, AThingDroppedAwayFromItsPlaceGoesBackAndNearItStays) {
    ASSERT_TRUE(Load(Movie("bzyzb", 3))); // the bedroom
    QQuickItem* bed = Find(QStringLiteral("thing1"));
    ASSERT_NE(bed, nullptr);
    Wait(500);
    const QPointF home(bed->x(), bed->y());
    const QJSValue spot = bed->property("spot").value<QJSValue>();
    QVariant place;
    QMetaObject::invokeMethod(Root(), "sx", Q_RETURN_ARG(QVariant, place),
                              Q_ARG(QVariant, spot.property("x").toNumber()));
    const double placeX = place.toDouble();
    QMetaObject::invokeMethod(Root(), "sy", Q_RETURN_ARG(QVariant, place),
                              Q_ARG(QVariant, spot.property("y").toNumber()));
    const double placeY = place.toDouble();

    Drag(bed, QPointF(placeX + 160, placeY - 200)); // on the wall, far from the floor
    EXPECT_EQ(Int("placedCount"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QPointF(bed->x(), bed->y()) == home; }, 2000));

    Drag(bed, QPointF(placeX + 12, placeY - 10));
    EXPECT_EQ(Int("placedCount"), 1);
    EXPECT_TRUE(Property("placed").toList().at(0).toBool());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return qAbs(bed->x() + bed->width() / 2 - placeX) < 1 &&
                   qAbs(bed->y() + bed->height() / 2 - placeY) < 1;
        },
        2000))
        << "a thing put down near its place settles on it";
    ExpectNoCommands();
}

TEST_F(CreativeMovies, EverySceneIsFinishedThingByThingToItsReward) {
    const int games = ListSize("布置与装扮");
    ASSERT_GE(games, 8);
    for (int n = 1; n <= games; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Load(Movie("bzyzb", n)));
        const int count = Int("count");
        ASSERT_GE(count, 4);
        for (int thing = 1; thing <= count; ++thing) {
            EXPECT_FALSE(Shows(QStringLiteral("playAgain")));
            Click(QStringLiteral("thing%1").arg(thing));
            EXPECT_EQ(Int("placedCount"), thing);
        }
        // A thing in place stays put when pressed again.
        Click(QStringLiteral("thing1"));
        EXPECT_EQ(Int("placedCount"), count);
        EXPECT_TRUE(Shows(QStringLiteral("playAgain")));
        EXPECT_TRUE(ShowsText(Property("done").toString()));
        Click(QStringLiteral("playAgain"));
        EXPECT_EQ(Int("placedCount"), 0);
        ExpectNoCommands();
    }
}

TEST_F(CreativeMovies, EachFigureIsFoldedStepByStepToTheFinishedOne) {
    const int figures = ListSize("跟我学折纸");
    ASSERT_GE(figures, 8);
    for (int n = 1; n <= figures; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Load(Movie("gwxzz", n)));
        const int count = Int("count");
        ASSERT_GE(count, 3);
        EXPECT_FALSE(Find(QStringLiteral("stepPrior"))->isEnabled());
        // Forward to the second step and back: the first step's words again.
        Click(QStringLiteral("stepNext"));
        EXPECT_EQ(Int("step"), 1);
        Click(QStringLiteral("stepPrior"));
        EXPECT_EQ(Int("step"), 0);
        for (int step = 0; step < count; ++step) {
            const QJSValue shown = Property("current").value<QJSValue>();
            EXPECT_EQ(AccessibleName(Find(QStringLiteral("stepText"))),
                      shown.property("text").toString());
            EXPECT_GT(shown.property("parts").property("layers").property("length").toInt(), 0)
                << "step " << step << " draws no paper";
            EXPECT_FALSE(Shows(QStringLiteral("playAgain")));
            Click(QStringLiteral("stepNext"));
        }
        EXPECT_TRUE(Property("over").toBool());
        EXPECT_TRUE(Shows(QStringLiteral("playAgain")));
        EXPECT_TRUE(ShowsText(QStringLiteral("折好啦！")));
        Click(QStringLiteral("playAgain"));
        EXPECT_EQ(Int("step"), 0);
        EXPECT_FALSE(Shows(QStringLiteral("playAgain")));
        ExpectNoCommands();
    }
}

// A template filled with the given values, every other placeholder empty,
// written as a movie below `dir`; its path relative to the program folder.
QString OddMovie(const QTemporaryDir& dir, const char* templateName,
                 const QHash<QString, QString>& values) {
    QFile source(QStringLiteral(LUDORA_SOURCE_DIR "/activities/creative/stories/templates/") +
                 QLatin1String(templateName));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(source.readAll());
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([^}]*)\\}\\}"));
    text.replace(placeholder, QStringLiteral("\"\""));
    // The values here hold no quote or backslash: a plain literal is enough.
    for (auto it = values.begin(); it != values.end(); ++it)
        text.replace(QStringLiteral("property string %1: \"\"").arg(it.key()),
                     QStringLiteral("property string %1: \"%2\"").arg(it.key(), it.value()));
    // A new name every time: the engine keeps what it loaded from a file name.
    static int made = 0;
    const QString name = dir.path() + QStringLiteral("/%1-%2.dat").arg(++made).arg(templateName);
    QFile out(name);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(text.toUtf8());
    return name.mid(BuildProgramFolder().size());
}

TEST_F(CreativeMovies, RowsWithEmptyOrBrokenDrawingsLeaveEveryGameCalm) {
    QTemporaryDir dir(BuildProgramFolder() + QStringLiteral("odd-rows-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* templateName;
        const char* column; // the drawing, as the template names its property
        const char* value;
        int count;
    } cases[] = {
        {"dots.qml", "dotsText", "", 0},
        {"dots.qml", "dotsText", "10,10 x,y 50, 200,-5 ;", 2},
        {"colour.qml", "regionsText", "", 0},
        {"colour.qml", "regionsText", "a=e 1,2;b=p 1,2 3;c=q 1,2,3,4;=;d=e 50,50,10,10", 1},
        {"dressup.qml", "itemsText", "", 0},
        {"dressup.qml", "itemsText",
         "hat=1f3a9;=@1,2,3;x=@5,5,5;cap=1f9e2@50,50,abc;ok=1f451@50,20,10", 1},
        {"origami.qml", "stepsText", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.templateName) + " " + c.value);
        const QString movie =
            OddMovie(dir, c.templateName, {{QLatin1String(c.column), QString::fromUtf8(c.value)}});
        ASSERT_FALSE(movie.isEmpty());
        ASSERT_TRUE(Load(movie));
        stage().TCallFrame(QStringLiteral("_root"), 0);
        EXPECT_EQ(Int("count"), c.count);
        EXPECT_FALSE(Property("over").toBool()) << "a game without anything to play is not won";
        Click(QLatin1String(c.templateName == std::string("origami.qml") ? "figureTitle"
                                                                         : "question"));
        Wait(100);
        ExpectNoCommands();
    }
}

// The craft catalogue is a clipped list over the lesson, and modal: it leaves
// room for the focus ring round every craft and covers the lesson's own
// close button.
TEST_F(CreativeMovies, TheCraftCatalogueIsWholeAndOnTop) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/HandAll.dll"), QSize(1014, 611)));
    const QString folder = QStringLiteral("file:///") + BuildProgramFolder();
    stage().SetVariable(QStringLiteral("strxml"),
                        folder + QStringLiteral("Data/XML/一起做手工.xml"));
    stage().SetVariable(QStringLiteral("strpath"), folder + QStringLiteral("Data/picture/yqzsg/"));
    stage().TCallFrame(QStringLiteral("_root"), 3);
    Wait(200);
    ASSERT_TRUE(Shows(QStringLiteral("craft_11")));
    EXPECT_EQ(CutFocusRings(Root()), QStringList());

    QQuickItem* close = Find(QStringLiteral("btnexit"));
    ASSERT_NE(close, nullptr);
    const QPointF middle = close->mapToScene(QPointF(close->width() / 2, close->height() / 2));
    // The topmost part of the movie there, in painting order (z, then order).
    QQuickItem* top = nullptr;
    for (QQuickItem* child : Root()->childItems()) {
        if (child->isVisible() && child->contains(child->mapFromScene(middle)) &&
            (!top || child->z() >= top->z()))
            top = child;
    }
    EXPECT_NE(top, close) << "the lesson's close button shows over the catalogue";
    Click(QStringLiteral("btnexit"));
    EXPECT_EQ(TakeCommands(), QStringList()) << "a press on the dimmed lesson reached it";
    EXPECT_TRUE(Shows(QStringLiteral("craft_0")));
}

} // namespace
} // namespace ludora::testing
