// Drawn puzzles and quantities: the right option is worked out of each
// description, descriptions that make no single right option are refused, and
// every kind draws a full picture.
#include "tools/content/Puzzles.h"
#include "tools/content/Drawings.h"
#include "tools/content/SourceText.h"

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

// question stays empty except in the children cases, where it picks whose view is asked for.
struct AnswerCase {
    const char* text;
    int answer; // 0..3
    const char* question = "";
};

TEST(Puzzles, TheRightOptionComesOutOfTheDescription) {
    const AnswerCase cases[] = {
        {"cubes;32/21;6,8,7,9", 1},        // 3 + 2 + 2 + 1
        {"cubes;3/1/2;5,6,7,3", 1},        // a column seen from the front
        {"solids;ycbkyybckyc;3,5,4,6", 2}, // four cylinders among the rest
        {"grid;3x3;9,10,13,14", 3},        // 9 + 4 + 1
        {"grid;2x4;8,11,10,14", 1},        // 8 + 3
        {"fan;0;3,1,2,4", 1},              // the triangle alone
        {"fan;3;6,8,10,12", 2},            // five points on the base
        {"white;4x4;0,5,10,15,3;10,11,5,12", 1},
        {"white;2x2;1,1,1;3,2,1,4", 0}, // a cell named twice is one black cell
        {"beads;6,4,5;14,13,16,15", 3},
        {"bricks;4x5;2,7,8,13;3,5,4,6", 2},
        {"move;9,3;2,3,6,4", 1},
        {"same;r.red;r.red,h.red,r.blue,r.red;1,2,3,4", 1},
        {"sum;c=3,t=5;c+c,c+t;t-c;2,3,8,5", 0},
        {"sum;s=4,h=2;s+s;s+h+h;6,4,8,10", 2},
        {"net;.1./234/.5./.6.;2;1,5,6,4", 3},
        {"net;.1./234/.5./.6.;3;1,6,5,4", 1},
        {"fill;cts/tsc/s?t;t,s,c,h", 2},
        {"next;ctsctsct;c,t,h,s", 3},
        {"next;ccrccrc;r,c,t,s", 1},
        {"odd;s.blue.1.0,t.blue.1.0,t.blue.1.90,t.blue.1.180", 0},
        {"odd;c.blue.4.0,c.blue.3.0,c.green.4.0,c.red.4.0", 1}, // the count differs
        {"rows;ctctct,shshsh,ccttcc,dpdpdp", 2},
        {"sideview;21/12,12/22,21/11,22/02", 2},
        {"view;21/32/11;231,132,32,221", 0},
        {"children;312/101;小红=front,小王=right,小华=left,小明=back;31,13,213,312", 3,
         "小红看到的是哪一个？"},
        {"children;312/101;小红=front,小王=right,小华=left,小明=back;31,13,213,312", 1,
         "小王看到的是哪一个？"},
        {"children;312/101;小红=front,小王=right,小华=left,小明=back;31,13,213,312", 0,
         "小华看到的是哪一个？"},
        {"children;312/101;小红=front,小王=right,小华=left,小明=back;31,13,213,312", 2,
         "小明看到的是哪一个？"},
    };
    // Each description must parse, and its answer must be the expected option index.
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.text);
        QString why;
        const auto puzzle = ParsePuzzle(QString::fromUtf8(c.text), &why);
        ASSERT_TRUE(puzzle) << why.toStdString();
        // The four children cases share one description; only the question changes the answer.
        EXPECT_EQ(PuzzleAnswer(*puzzle, QString::fromUtf8(c.question), &why), c.answer)
            << why.toStdString();
    }
}

// why is a fragment the refusal reason must contain, not the whole message.
struct RefusedCase {
    const char* text;
    const char* why;
};

TEST(Puzzles, DescriptionsWithoutOneRightOptionAreRefused) {
    const RefusedCase cases[] = {
        {"cubes;32/21;6,7,9,10", "not among the options"},
        {"cubes;32/21;8,7,8,9", "twice"},
        {"cubes;3a/21;6,8,7,9", "does not describe"},
        {"cubes;32/21;6,8,7", "four options"},
        {"cubes;6,8,7,9", "needs 1 parts"},
        {"maze;x;1,2,3,4", "kind out of"},
        {"move;8,3;2,3,6,4", "does not describe"},            // an odd difference cannot be shared
        {"move;3,9;2,3,6,4", "does not describe"},            // the left side must have more
        {"white;2x2;4;3,2,1,4", "does not describe"},         // no such cell
        {"sum;c=3;c+t;c-t;1,2,3,4", "does not describe"},     // a shape without a value
        {"sum;c=3,t=5;c+t;c-t;1,2,3,4", "does not describe"}, // below nothing
        {"net;12345;3;1,2,3,5", "does not describe"},         // a run of five: which one?
        {"fill;cts/tsc/c?t;t,s,c,h", "no one missing"},       // row and column disagree
        {"next;ctshrd;c,t,s,h", "no one missing"},            // no repeat shown twice
        {"fill;cts/tsc/s?t;t,s,x,h", "not among"},
        {"next;ctct;c,t,9,s", "not a shape"},
        {"odd;s.blue.1.0,t.blue.1.0,s.blue.1.0,t.blue.1.0", "differs"},
        {"odd;s.red.2.0,t.red.2.0,s.blue.2.45,s.green.2.0", "stands out"}, // C by its turn
        {"odd;s.red.2.0,t.red.2.0,s.red.2.0,s.blue.2.0", "stands out"},    // D by its colour
        {"odd;s.teal.1.0,t.blue.1.0,t.blue.1.0,t.blue.1.0", "shape.colour"},
        {"rows;ctct,shsh,dpdp,xcxc", "differs"},
        {"view;21/32/11;132,32,221,23", "not among"},
    };
    // Every case must be refused at parse time, with a reason containing the fragment.
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.text);
        QString why;
        EXPECT_FALSE(ParsePuzzle(QString::fromUtf8(c.text), &why));
        EXPECT_TRUE(why.contains(QLatin1String(c.why))) << why.toStdString();
    }
    // Whose view is asked for comes from the question.
    QString why;
    const auto children =
        ParsePuzzle(QStringLiteral("children;312/101;小红=front,小王=right;31,13,213,312"), &why);
    ASSERT_TRUE(children) << why.toStdString();
    // A name the description does not list gives -1 and a reason, even though the puzzle itself
    // parsed.
    EXPECT_EQ(PuzzleAnswer(*children, QStringLiteral("小刚看到的是哪一个？"), &why), -1);
    EXPECT_TRUE(why.contains(QStringLiteral("none of the children")));
}

TEST(Quantities, DescriptionsAreReadAndBadOnesRefused) {
    QString why;
    // The text is "kind:colour=amount,...", and the items keep their written order.
    const auto drawing = ParseQuantity(QStringLiteral("length:red=5,blue=3,green=10"), &why);
    ASSERT_TRUE(drawing) << why.toStdString();
    EXPECT_EQ(drawing->kind, QStringLiteral("length"));
    ASSERT_EQ(drawing->items.size(), 3);
    EXPECT_EQ(drawing->items[2].colour, QStringLiteral("green"));
    EXPECT_EQ(drawing->items[2].amount, 10);
    // Colour word plus quantity noun is the answer text the park tables are checked against.
    EXPECT_EQ(ColourWord(QStringLiteral("green")) + QuantityNoun(QStringLiteral("length")),
              QStringLiteral("绿铅笔"));

    // Refused: an unknown kind, a single item, amounts of 0 and 11, an unknown colour, a missing
    // '=', five items, and no items at all. Accepted elsewhere: two to four items, with amounts
    // from 1 up to 10.
    for (const char* bad : {"width:red=5,blue=3", "length:red=5", "length:red=0,blue=3",
                            "length:red=11,blue=3", "length:teal=5,blue=3", "length:red5,blue=3",
                            "length:red=1,blue=2,green=3,yellow=4,purple=5", "length"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseQuantity(QLatin1String(bad), &why));
        EXPECT_FALSE(why.isEmpty());
    }
}

TEST(Drawings, EveryKindDrawsAFullOpaquePicture) {
    const char* texts[] = {
        "quantity:count:red=10,blue=1,green=5,yellow=6",
        "quantity:size:red=10,blue=1",
        "quantity:length:red=10,blue=1,green=5,yellow=6",
        "quantity:height:red=10,blue=1,green=5",
        "quantity:weight:red=10,blue=1,green=5,yellow=6",
        "quantity:water:red=10,blue=1,green=5,yellow=6",
        "puzzle:cubes;3321/221/11;12,14,15,16",
        "puzzle:solids;ycbk;1,2,3,4",
        "puzzle:grid;3x3;9,10,13,14",
        "puzzle:fan;3;6,8,10,12",
        "puzzle:white;4x4;0,5;14,13,12,11",
        "puzzle:beads;6,4,5;14,13,16,15",
        "puzzle:bricks;4x5;2,7;3,5,2,6",
        "puzzle:move;9,3;2,3,6,4",
        "puzzle:same;r.red;r.red,h.red;1,2,3,4",
        "puzzle:sum;c=3,t=5;c+c,c+t;t-c;2,3,8,5",
        "puzzle:net;.1./234/.5./.6.;2;1,5,6,4",
        "puzzle:fill;cts/tsc/s?t;t,s,c,h",
        "puzzle:next;ctsctsct;c,t,h,s",
        "puzzle:odd;s.blue.1.0,t.blue.1.0,t.blue.1.90,t.blue.1.180",
        "puzzle:rows;ctctct,shshsh,ccttcc,dpdpdp",
        "puzzle:sideview;21/12,12/22,21/11,22/02",
        "puzzle:view;21/32/11;231,132,32,221",
        "puzzle:children;312/101;小红=front,小王=right;31,13,213,312",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        QString why;
        ASSERT_TRUE(CheckDrawing(QString::fromUtf8(text), &why)) << why.toStdString();
        const QImage image = RenderDrawing(QString::fromUtf8(text));
        ASSERT_EQ(image.size(), QSize(640, 640));
        // Something is drawn on the card: not a single colour all over.
        const QRgb corner = image.pixel(0, 0);
        int differing = 0;
        for (int y = 0; y < 640; y += 8)
            for (int x = 0; x < 640; x += 8)
                differing += image.pixel(x, y) != corner;
        EXPECT_GT(differing, 100);
        EXPECT_EQ(qAlpha(corner), 255);
    }
    QString why;
    // An unknown drawing prefix is refused by the check.
    EXPECT_FALSE(CheckDrawing(QStringLiteral("scribble:1"), &why));
    // The right count for 32/21 is 8, as the first answer case shows. With options 1 to 4 it is
    // not among them, so rendering throws instead of drawing.
    EXPECT_THROW(RenderDrawing(QStringLiteral("puzzle:cubes;32/21;1,2,3,4")), BuildError);
}

} // namespace
} // namespace ludora::content
