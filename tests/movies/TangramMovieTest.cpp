// The tangram movie: every figure is one the seven pieces can really make, a
// piece snaps only into a free place of its kind, turned and mirrored the
// same way, within the tolerance; a figure is complete with all seven, and
// the last one ends on the reward. Driven through the movie's own functions,
// the keyboard and the mouse.
#include "tests/movies/MovieHarness.h"

#include <QQuickItem>
#include <QTest>

namespace ludora::testing {
namespace {

// A piece's position on the board: x and y are in board units, and rot counts turns in steps of an
// eighth (1 is an eighth, 2 a quarter, 4 a half, as the cases below use them); flip is the
// mirrored side.
struct Pose {
    double x, y;
    int rot;
    bool flip;
};

// Each test starts on a freshly loaded tangram movie at its first figure, with every piece in the
// tray and nothing placed.
class TangramMovie : public MovieTest {
protected:
    // The short wait lets the loaded movie settle before a test reads or drives the board.
    void SetUp() override {
        MovieTest::SetUp();
        ASSERT_TRUE(Load(QStringLiteral("Data/systxt/QQB.dat")));
        Wait(100);
    }
    // Invokes a function of the board by name, passing only the arguments that were given, since
    // the number of valid arguments picks the call form; if the call cannot be made, the result
    // stays an invalid QVariant.
    QVariant Call(const char* function, const QVariant& a = {}, const QVariant& b = {}) {
        QVariant result;
        if (!b.isValid() && !a.isValid())
            QMetaObject::invokeMethod(Board(), function, Q_RETURN_ARG(QVariant, result));
        else if (!b.isValid())
            QMetaObject::invokeMethod(Board(), function, Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, a));
        else
            QMetaObject::invokeMethod(Board(), function, Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, a), Q_ARG(QVariant, b));
        return result;
    }
    // A missing key reads as 0 or false, so an invalid result turns into the pose at the origin,
    // unturned and unmirrored.
    static Pose ToPose(const QVariant& v) {
        const QVariantMap m = v.toMap();
        return {m.value("x").toDouble(), m.value("y").toDouble(), m.value("rot").toInt(),
                m.value("flip").toBool()};
    }
    // Builds the same map shape that placePose and poseOf return, so a pose read from the board
    // can be handed straight back to setPose.
    static QVariant FromPose(const Pose& p) {
        return QVariantMap{{"x", p.x}, {"y", p.y}, {"rot", p.rot}, {"flip", p.flip}};
    }
    Pose PlacePose(int place) { return ToPose(Call("placePose", place)); }
    Pose PoseOf(int piece) { return ToPose(Call("poseOf", piece)); }
    // Lays the piece at the pose, as a release there does; true when it snapped.
    bool Lay(int piece, const Pose& pose) {
        Call("release", piece);
        Call("setPose", piece, FromPose(pose));
        return Call("drop", piece).toBool();
    }
    QQuickItem* Board() const { return Find(QStringLiteral("tangram")); }
    int Int(const char* name) const { return Board()->property(name).toInt(); }
    bool Bool(const char* name) const { return Board()->property(name).toBool(); }
    // A free piece of the place's kind, lying in the tray.
    int PieceFor(int place) {
        const QString kind = Call("placeKind", place).toString();
        for (int i = 0; i < 7; ++i)
            if (Call("pieceKind", i).toString() == kind && Call("placeOf", i).toInt() < 0)
                return i;
        return -1;
    }
    // Fills places 0 to 6 in order with matching free pieces; a failed assertion ends only this
    // helper, so callers go on with a partly laid figure.
    void LayFigure() {
        for (int place = 0; place < 7; ++place) {
            const int piece = PieceFor(place);
            ASSERT_GE(piece, 0) << place;
            ASSERT_TRUE(Lay(piece, PlacePose(place))) << place;
        }
    }
    // A key as the stage's widget gets it, for the part with the focus.
    void Key(Qt::Key key) { QTest::keyClick(static_cast<QmlStage&>(stage()).Widget(), key); }
};

// figureProblem returns an empty string for a figure the seven pieces make without overlapping;
// anything else names what is wrong.
TEST_F(TangramMovie, EveryFigureIsOneTheSevenPiecesMakeWithoutOverlapping) {
    const int count = Int("figureCount");
    EXPECT_GE(count, 12);
    for (int n = 0; n < count; ++n)
        EXPECT_EQ(Call("figureProblem", n).toString(), QString()) << n;
}

TEST_F(TangramMovie, APieceSnapsOnlyIntoAPlaceOfItsKindTurnedTheSameWayAndNearEnough) {
    // The first figure: places 0, 1 large triangles, 4 the square, 5 the
    // parallelogram (see the figure table).
    const Pose square = PlacePose(4), parallelogram = PlacePose(5), large = PlacePose(0);
    ASSERT_EQ(Call("placeKind", 4).toString(), QStringLiteral("Q"));
    ASSERT_EQ(Call("placeKind", 5).toString(), QStringLiteral("P"));
    ASSERT_EQ(square.rot, 0);
    struct Case {
        const char* what;
        int piece;
        Pose pose;
        bool snaps;
    };
    // Each case starts with nothing placed: a piece that snaps is released again at the end of the
    // loop body.
    const Case cases[] = {
        {"exactly", 5, square, true},
        {"a little off", 5, {square.x + 0.2, square.y - 0.2, 0, false}, true},
        {"too far", 5, {square.x + 0.45, square.y, 0, false}, false},
        {"square turned a quarter", 5, {square.x + 1, square.y, 2, false}, true},
        {"square turned an eighth", 5, {square.x, square.y, 1, false}, false},
        {"another kind", 6, square, false},
        {"parallelogram", 6, parallelogram, true},
        {"parallelogram mirrored",
         6,
         {parallelogram.x, parallelogram.y, parallelogram.rot, !parallelogram.flip},
         false},
        {"parallelogram turned half",
         6,
         {parallelogram.x, parallelogram.y, parallelogram.rot + 4, parallelogram.flip},
         false},
        {"either large triangle", 1, large, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Lay(c.piece, c.pose), c.snaps);
        if (c.snaps) {
            // Laid exactly: its corners are the place's.
            const Pose laid = PoseOf(c.piece);
            // Laying it again at the pose it snapped to must snap again and still count one, which
            // holds only because Lay releases the piece first.
            EXPECT_EQ(Lay(c.piece, laid), true);
            EXPECT_EQ(Int("placedCount"), 1);
        } else {
            EXPECT_EQ(Call("placeOf", c.piece).toInt(), -1);
            EXPECT_EQ(Int("placedCount"), 0);
        }
        Call("release", c.piece);
    }

    // A filled place takes no second piece; the other large triangle goes to
    // the other large place.
    ASSERT_TRUE(Lay(0, large));
    // Place 0 is already filled by piece 0, so the other large triangle is refused there and must
    // take place 1.
    EXPECT_FALSE(Lay(1, large));
    EXPECT_TRUE(Lay(1, PlacePose(1)));
    EXPECT_EQ(Int("placedCount"), 2);
    // Picking a laid piece up frees its place.
    EXPECT_FALSE(Lay(0, {large.x + 3, large.y + 3, large.rot, large.flip}));
    EXPECT_EQ(Int("placedCount"), 1);
}

TEST_F(TangramMovie, AFigureIsCompleteWithAllSevenAndTheLastEndsOnTheReward) {
    const int count = Int("figureCount");
    QQuickItem* next = Find(QStringLiteral("nextFigure"));
    ASSERT_NE(next, nullptr);
    // The next-figure button stays hidden until all seven places are filled.
    EXPECT_FALSE(next->isVisible());
    for (int place = 0; place < 6; ++place)
        ASSERT_TRUE(Lay(PieceFor(place), PlacePose(place)));
    EXPECT_FALSE(Bool("figureDone"));
    ASSERT_TRUE(Lay(PieceFor(6), PlacePose(6)));
    EXPECT_TRUE(Bool("figureDone"));
    EXPECT_TRUE(next->isVisible());
    Click(QStringLiteral("nextFigure"));
    EXPECT_EQ(Int("figureIndex"), 1);
    EXPECT_EQ(Int("placedCount"), 0);
    // The caption counts figures from 1, so figureIndex 1 reads as the 2nd of figureCount.
    EXPECT_TRUE(ShowsText(QStringLiteral("第 2 / %1 个：小房子").arg(count)));

    for (int n = 1; n < count; ++n) {
        SCOPED_TRACE(n);
        // startFigure jumps straight to figure n, and completing the last one sets finished and
        // shows the reward.
        Call("startFigure", n);
        LayFigure();
        EXPECT_TRUE(Bool("figureDone"));
    }
    EXPECT_TRUE(Bool("finished"));
    EXPECT_TRUE(ShowsText(QStringLiteral("全部拼好啦！")));
    Click(QStringLiteral("playAgain"));
    EXPECT_EQ(Int("figureIndex"), 0);
    EXPECT_FALSE(Bool("finished"));
    // Playing again goes back to figure 0 within the movie and sends nothing to the host.
    EXPECT_TRUE(TakeCommands().isEmpty());
}

TEST_F(TangramMovie, KeysMoveTurnAndFlipThePieceWithTheFocusAndLayIt) {
    QQuickItem* square = Find(QStringLiteral("piece5"));
    ASSERT_NE(square, nullptr);
    square->forceActiveFocus(Qt::TabFocusReason);
    // Giving a piece focus selects it, so the keys that follow act on piece 5.
    EXPECT_EQ(Int("selected"), 5);
    const Pose start = PoseOf(5);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    // Each arrow press moves the selected piece a quarter unit along its axis.
    EXPECT_NEAR(PoseOf(5).x, start.x + 0.25, 1e-9);
    EXPECT_NEAR(PoseOf(5).y, start.y + 0.25, 1e-9);
    Key(Qt::Key_R);
    EXPECT_EQ(PoseOf(5).rot, 1);
    Key(Qt::Key_F);
    EXPECT_TRUE(PoseOf(5).flip);

    // Near its place, one arrow step lays it in.
    const Pose place = PlacePose(4);
    // Lay replaces the earlier turn and mirror with rot 0 and unflipped, and half a unit off is
    // beyond the snapping distance, so the piece stays unplaced until the arrow steps bring it to
    // the place.
    Lay(5, {place.x - 0.5, place.y, 0, false});
    EXPECT_EQ(Call("placeOf", 5).toInt(), -1);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(Call("placeOf", 5).toInt(), 4);
    EXPECT_EQ(AccessibleName(square), QStringLiteral("正方形，放好了"));
}

TEST_F(TangramMovie, TheButtonsTurnFlipAndHintAndTheWayBackIsThere) {
    // Turn is disabled while no piece is selected; selecting piece 6 enables it.
    EXPECT_FALSE(Find(QStringLiteral("turn"))->isEnabled());
    Call("select", 6);
    Click(QStringLiteral("turn"));
    EXPECT_EQ(PoseOf(6).rot, 1);
    Click(QStringLiteral("flip"));
    EXPECT_TRUE(PoseOf(6).flip);
    Click(QStringLiteral("hint"));
    // The hint points at a place of the selected piece's kind, here the parallelogram.
    EXPECT_EQ(Call("placeKind", Int("hintPlace")).toString(), QStringLiteral("P"));
    CheckDoors({{"btnexit", "返回"}});
}

// The list 七巧板 of the story window: each lesson lays the figure it is named
// after and ends on its reward.
using TangramLessons = MovieTest;

TEST_F(TangramLessons, EachLessonIsTheFigureOfItsNameAndEndsOnTheReward) {
    // Lesson files 1 to 12 are each loaded on their own, and each must open on the figure whose
    // name forms its title.
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Load(QStringLiteral("Data/RES/qqb/%1.dat").arg(n)));
        Wait(100);
        QQuickItem* board = Find(QStringLiteral("tangram"));
        ASSERT_NE(board, nullptr);
        const QString title = Root()->property("title").toString();
        EXPECT_TRUE(ShowsText(title));
        EXPECT_EQ(QStringLiteral("拼") + board->property("figure").toMap().value("name").toString(),
                  title);
        for (int place = 0; place < 7; ++place) {
            // laid is fresh for each place, so it stays invalid and the check below fails when no
            // free piece of the place's kind is left.
            QVariant pose, kind, laid;
            QMetaObject::invokeMethod(board, "placePose", Q_RETURN_ARG(QVariant, pose),
                                      Q_ARG(QVariant, place));
            QMetaObject::invokeMethod(board, "placeKind", Q_RETURN_ARG(QVariant, kind),
                                      Q_ARG(QVariant, place));
            for (int piece = 0; piece < 7; ++piece) {
                QVariant pieceKind, at;
                QMetaObject::invokeMethod(board, "pieceKind", Q_RETURN_ARG(QVariant, pieceKind),
                                          Q_ARG(QVariant, piece));
                QMetaObject::invokeMethod(board, "placeOf", Q_RETURN_ARG(QVariant, at),
                                          Q_ARG(QVariant, piece));
                if (pieceKind != kind || at.toInt() >= 0)
                    continue;
                // No release is needed here, since every piece begins in the tray.
                QMetaObject::invokeMethod(board, "setPose", Q_ARG(QVariant, piece),
                                          Q_ARG(QVariant, pose));
                QMetaObject::invokeMethod(board, "drop", Q_RETURN_ARG(QVariant, laid),
                                          Q_ARG(QVariant, piece));
                break;
            }
            EXPECT_TRUE(laid.toBool()) << place;
        }
        EXPECT_TRUE(board->property("figureDone").toBool());
        EXPECT_TRUE(ShowsText(QStringLiteral("拼好啦！")));
        EXPECT_TRUE(TakeCommands().isEmpty());
    }
}

} // namespace
} // namespace ludora::testing
