#pragma once
// The observation puzzles, drawn from a description so that the option a
// question's key names is right by construction. The description is
//   <kind>;<what is shown>[;<more>];<option A>,<option B>,<option C>,<option D>
// and PuzzleAnswer works the right option out of it, as the content check does
// for every key. Kinds:
//   cubes;321/21        a stack of cubes (heights, back row first): how many
//   solids;ycbk          cylinders (y) among cubes (c), balls (b), cones (k): how many cylinders
//   grid;3x4             a grid of squares: how many squares of every size
//   fan;3                a triangle cut by lines from its top: how many triangles
//   white;4x4;0,5,9      a board with the listed cells black: how many white
//   beads;5,3,4          strings of beads: how many beads
//   bricks;4x5;2,7,13    a wall with the listed bricks missing: how many missing
//   move;9,3             two rows of apples: how many to move for the same count
//   same;r.red;r.red,h.red,...   how many in the second picture match the first
//   sum;c=3,t=5;c+c,c+t;t-c      shapes stand for numbers: what is the last line
//   net;.1./234/.5./.6.;2        a cube's net: which number is opposite
//   fill;cts/tsc/s?t     a square where every row and column holds each shape once
//   next;ctsctsct        a repeating row of shapes: what comes next
//   odd;<fig>,<fig>,<fig>,<fig>  which figure differs (shape and count matter;
//                        a figure is shape.colour.count.angle)
//   rows;ctct,ssdd,...   which row repeats in another way
//   sideview;<h>,<h>,<h>,<h>     which stack looks different from the left side
//   view;<heights>       the option that is the stack seen from the left
//   children;<heights>;小红=front,小王=right,...  the option that is what the
//                        child the question names sees from where it stands
// Shapes are one letter: c circle, t triangle, s square, h heart, r star,
// d diamond, p pentagon, x hexagon. Views are column heights, left to right.
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace ludora::content {

struct Puzzle {
    QString kind;
    QStringList parts;   // what is shown, as written
    QStringList options; // four
};

std::optional<Puzzle> ParsePuzzle(const QString& text, QString* error);
// The option (0..3) the construction makes right, or -1 with `why` when no
// option or more than one is. `question` names the child of a "children" puzzle.
int PuzzleAnswer(const Puzzle& puzzle, const QString& question, QString* why);
QImage RenderPuzzle(const Puzzle& puzzle);

} // namespace ludora::content
