/*
 * Turns a one-line puzzle description into a checked Puzzle, works out its right answer, and draws
 * it as a picture. ParsePuzzle splits the text on ';' into a kind, the parts that kind shows and
 * four comma-separated options, then asks PuzzleAnswer for the answer so that a description with
 * no single right option is refused. PuzzleAnswer sends counting kinds to CountOf, shape-choosing
 * kinds to ShapeOf, stack views to View, and odd-one-out kinds to OddOne over one key per option.
 * RenderPuzzle reads the same parts with the same parsers, draws the scene, and then draws the
 * options either in a band along the bottom or, for odd, rows and sideview, as the whole picture.
 * The constant tables of shapes, colours and counting kinds are shared by all of these.
 */
#include "tools/content/Puzzles.h"
#include "tools/content/DrawingKit.h"
#include "tools/content/Pictures.h"
#include "tools/content/SourceText.h"

#include <QHash>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace ludora::content {
namespace {

using Heights = QList<QList<int>>; // back row first, left column first

// Outline colour of solids, grids, nets and the fan, and the colour of the known results in a sum
// line.
const QColor kInk(59, 42, 26);

// A one-letter shape code, the name handed to ShapePath, and the fill used when the caller gives
// no colour.
struct ShapeCode {
    QChar code;
    const char* name;
    QRgb colour;
};
// The shape codes a description may use; FindShape returns the first entry with a code, so each
// code must appear once. The solids kind uses its own letters (y, c, b and others), which are read
// by DrawSolid, not here.
const ShapeCode kShapes[] = {
    {u'c', "circle", 0xE53935},   {u't', "triangle", 0x1E88E5}, {u's', "square", 0x43A047},
    {u'h', "heart", 0xEC407A},    {u'r', "star", 0xFFB300},     {u'd', "diamond", 0x8E24AA},
    {u'p', "pentagon", 0xFB8C00}, {u'x', "hexagon", 0x00ACC1},
};
// Colour names a figure may use; ColourOf turns any other name into grey.
const QHash<QString, QRgb> kColours{
    {QStringLiteral("red"), 0xE53935},    {QStringLiteral("blue"), 0x1E88E5},
    {QStringLiteral("green"), 0x43A047},  {QStringLiteral("yellow"), 0xFDD835},
    {QStringLiteral("purple"), 0x8E24AA}, {QStringLiteral("orange"), 0xFB8C00},
    {QStringLiteral("pink"), 0xEC407A}};

// Linear search; nullptr for an unknown code, which every caller treats as "not a shape" and skips
// or refuses.
const ShapeCode* FindShape(QChar code) {
    for (const ShapeCode& s : kShapes)
        if (s.code == code)
            return &s;
    return nullptr;
}

// Only a string of exactly one known code passes, so "cc" and the empty string both fail.
bool IsShapeCode(const QString& text) {
    return text.size() == 1 && FindShape(text[0]);
}

// ---- reading the description ----

std::optional<int> Number(const QString& text) {
    // Only whole numbers 0 to 999 pass: "12" gives 12, while "-1", "1000", "" and "3a" all give
    // nullopt.
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= 0 && n <= 999 ? std::optional<int>(n) : std::nullopt;
}

// Every comma-separated part must pass Number, so one bad part fails the whole list; "3,,4" fails
// on its empty middle part, and an empty text fails too because its one part is empty.
std::optional<QList<int>> Numbers(const QString& text) {
    QList<int> numbers;
    for (const QString& part : text.split(u',')) {
        const auto n = Number(part);
        if (!n)
            return std::nullopt;
        numbers.append(*n);
    }
    return numbers;
}

std::optional<Heights> ParseHeights(const QString& text) {
    // A stack is rows of single digits joined by '/', e.g. "21/3"; each digit is the height (0 to
    // 9) of one cell.
    static const QRegularExpression form(QStringLiteral("^[0-9]+(/[0-9]+)*$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    Heights heights;
    qsizetype width = 0;
    for (const QString& row : text.split(u'/')) {
        QList<int> cells;
        for (QChar c : row)
            cells.append(c.digitValue());
        width = std::max(width, cells.size());
        heights.append(cells);
    }
    // Short rows are padded on the right with empty cells, so "21/3" becomes {{2,1},{3,0}}; View
    // and DrawStack take the column count from the first row and rely on every row being that
    // wide.
    for (QList<int>& row : heights)
        row.resize(width, 0);
    return heights;
}

// rows x columns, e.g. "4x5".
std::optional<QSize> ParseBoard(const QString& text) {
    // One digit 1 to 9 on each side, so a board is never empty and at most 9 by 9.
    static const QRegularExpression form(QStringLiteral("^([1-9])x([1-9])$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // QSize takes width first, so "4x5" (four rows, five columns) becomes width 5, height 4.
    return QSize(m.captured(2).toInt(), m.captured(1).toInt());
}

// A figure is written shape.colour[.count[.angle]]; missing fields keep these defaults.
struct Figure {
    QChar shape;
    QString colour;
    int count = 1;
    int angle = 0;
};

std::optional<Figure> ParseFigure(const QString& text) {
    // For example "t.red.3.45" is three red triangles turned 45 degrees; the count must be 1 to 6,
    // the angle anything Number accepts.
    const QStringList f = text.split(u'.');
    if (f.size() < 2 || !IsShapeCode(f[0]) || !kColours.contains(f[1]))
        return std::nullopt;
    Figure figure{f[0][0], f[1]};
    if (f.size() > 2) {
        const auto count = Number(f[2]);
        if (!count || *count < 1 || *count > 6)
            return std::nullopt;
        figure.count = *count;
    }
    if (f.size() > 3) {
        const auto angle = Number(f[3]);
        if (!angle)
            return std::nullopt;
        figure.angle = *angle;
    }
    // The field count is checked last, so "c.red.2.0.x" parses its first four fields and is still
    // refused.
    return f.size() <= 4 ? std::optional<Figure>(figure) : std::nullopt;
}

// ---- what a stack of cubes looks like from each side ----

QString View(const Heights& h, const QString& side) {
    // Columns come from the first row, which ParseHeights padding makes as wide as every row.
    const qsizetype rows = h.size(), columns = rows ? h[0].size() : 0;
    QString view;
    // From the front each character is the tallest cell of one column, left column first: "21/3"
    // gives max(2,3)=3 and max(1,0)=1, so "31". Any other side is read as a side view: the tallest
    // cell of each row, back row first, so "21/3" gives "23".
    if (side == u"front" || side == u"back") {
        for (qsizetype c = 0; c < columns; ++c) {
            int top = 0;
            for (qsizetype r = 0; r < rows; ++r)
                top = std::max(top, h[r][c]);
            // Heights are at most 9, so the digit is one character.
            view.append(QChar(u'0' + top));
        }
    } else {
        // From the left, the back row is at the child's left hand.
        for (qsizetype r = 0; r < rows; ++r)
            view.append(QChar(u'0' + *std::max_element(h[r].begin(), h[r].end())));
    }
    // The back and the right see the mirror image of the front and the left, so "31" from the
    // front is "13" from the back.
    if (side == u"back" || side == u"right")
        std::reverse(view.begin(), view.end());
    return view;
}

// ---- the right answer of each kind ----

// The value a counting kind asks for; nullopt when the description does not
// make one.
std::optional<int> CountOf(const Puzzle& p) {
    const QString& k = p.kind;
    // value(0) gives an empty string when there are no parts, which every branch below refuses or
    // counts as nothing.
    const QString shown = p.parts.value(0);
    // All cubes in the stack: "21/3" gives 2+1+3+0 = 6.
    if (k == u"cubes") {
        const auto h = ParseHeights(shown);
        if (!h)
            return std::nullopt;
        int sum = 0;
        for (const auto& row : *h)
            for (int v : row)
                sum += v;
        return sum;
    }
    // Only the cylinders, letter 'y', are counted; the other solid letters are only drawn.
    if (k == u"solids")
        return static_cast<int>(shown.count(u'y'));
    // Squares of every size on the board: for side s there are (w-s+1)(h-s+1). A 2x3 board gives
    // 3*2 = 6 for s=1 and 2*1 = 2 for s=2, so 8.
    if (k == u"grid") {
        const auto b = ParseBoard(shown);
        if (!b)
            return std::nullopt;
        int n = 0;
        for (int s = 1; s <= std::min(b->width(), b->height()); ++s)
            n += (b->width() - s + 1) * (b->height() - s + 1);
        return n;
    }
    // The two sides and the inner lines make lines+2 rays from the top, and any two rays close a
    // triangle with the base: 3 lines give 5 rays and 5*4/2 = 10. The limit of 8 keeps the answer
    // at most 45.
    if (k == u"fan") {
        const auto lines = Number(shown);
        if (!lines || *lines > 8)
            return std::nullopt;
        const int points = *lines + 2; // on the base, corners included
        return points * (points - 1) / 2;
    }
    // The second part lists cell indices r*width+c. Duplicates count once and an index off the
    // board refuses the puzzle. white counts the unmarked cells and bricks the marked ones: on a
    // 2x3 board, "0,4,4" marks {0,4}, so white is 4 and bricks is 2.
    if (k == u"white" || k == u"bricks") {
        const auto b = ParseBoard(shown);
        const auto cells = Numbers(p.parts.value(1));
        if (!b || !cells)
            return std::nullopt;
        const QSet<int> marked(cells->begin(), cells->end());
        for (int c : marked)
            if (c >= b->width() * b->height())
                return std::nullopt;
        const int n = static_cast<int>(marked.size());
        return k == u"white" ? b->width() * b->height() - n : n;
    }
    // The beads of all strings together: "3,4" gives 7.
    if (k == u"beads") {
        const auto strings = Numbers(shown);
        if (!strings)
            return std::nullopt;
        int n = 0;
        for (int s : *strings)
            n += s;
        return n;
    }
    // How many must go from the first side to the second to make them equal: "9,5" gives (9-5)/2 =
    // 2. The first side must be larger and the difference even.
    if (k == u"move") {
        const auto sides = Numbers(shown);
        if (!sides || sides->size() != 2 || (*sides)[0] <= (*sides)[1] ||
            ((*sides)[0] - (*sides)[1]) % 2 != 0)
            return std::nullopt;
        return ((*sides)[0] - (*sides)[1]) / 2;
    }
    // Counts the items of the second part whose text equals the first part exactly, so "c.red"
    // does not match "c.red.1".
    if (k == u"same") {
        int n = 0;
        for (const QString& item : p.parts.value(1).split(u','))
            n += item == shown;
        return n;
    }
    // The first part gives each shape a value, e.g. "c=3,t=2"; a code given twice keeps its last
    // value. Only the third part, the asked line, is worked out here; the known lines of the
    // second part are not checked.
    if (k == u"sum") {
        QHash<QChar, int> values;
        for (const QString& pair : shown.split(u',')) {
            const QStringList kv = pair.split(u'=');
            const auto v = kv.size() == 2 ? Number(kv[1]) : std::nullopt;
            if (!v || !IsShapeCode(kv[0]))
                return std::nullopt;
            values.insert(kv[0][0], *v);
        }
        // Left to right, + and - only, as a child reads it.
        const QString asked = p.parts.value(2);
        // Characters must alternate shape, sign, shape: with c=3 and t=2, "c+t-c" gives 3+2-3 = 2.
        int result = 0, sign = 1;
        bool expectShape = true;
        for (QChar c : asked) {
            if (expectShape) {
                if (!values.contains(c))
                    return std::nullopt;
                result += sign * values.value(c);
            } else if (c == u'+' || c == u'-') {
                sign = c == u'+' ? 1 : -1;
            } else {
                return std::nullopt;
            }
            expectShape = !expectShape;
        }
        // expectShape still true at the end means the line was empty or ended on a sign; a
        // negative result is refused as well.
        return expectShape || result < 0 ? std::nullopt : std::optional<int>(result);
    }
    if (k == u"net") {
        // Faces are characters in rows joined by '/', with '.' for empty places; at() answers '.'
        // for any place off the net as well.
        const QStringList rows = shown.split(u'/');
        const QString asked = p.parts.value(1);
        auto at = [&](qsizetype r, qsizetype c) {
            return r >= 0 && r < rows.size() && c >= 0 && c < rows[r].size() ? rows[r][c]
                                                                             : QChar(u'.');
        };
        // Only the first face that equals the asked one decides the answer; the asked part must be
        // one character.
        for (qsizetype r = 0; r < rows.size(); ++r)
            for (qsizetype c = 0; c < rows[r].size(); ++c) {
                if (asked.size() != 1 || rows[r][c] != asked[0])
                    continue;
                // In a straight run of faces, the one after next is opposite.
                QList<int> opposite;
                const int steps[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
                // In each of the four directions, two faces in a row mean the far one is opposite.
                // For "123" asked about "1", only the step to the right finds 2 then 3, so the
                // answer is 3. No such direction, or more than one, refuses the puzzle.
                for (const auto& s : steps) {
                    const QChar between = at(r + s[0], c + s[1]);
                    const QChar beyond = at(r + 2 * s[0], c + 2 * s[1]);
                    if (between != u'.' && beyond != u'.')
                        opposite.append(beyond.digitValue());
                }
                return opposite.size() == 1 ? std::optional<int>(opposite[0]) : std::nullopt;
            }
        // The asked face is not on the net.
        return std::nullopt;
    }
    return std::nullopt;
}

// The shape a shape-choosing kind asks for.
std::optional<QChar> ShapeOf(const Puzzle& p) {
    const QString shown = p.parts.value(0);
    // A grid of shapes, rows joined by '/', with one '?'. The answer is the only shape of the
    // whole grid that is neither in the '?' row nor in its column: in "cts/tsc/s?t" the row holds
    // s and t and the column holds t and s, leaving c.
    if (p.kind == u"fill") {
        const QStringList rows = shown.split(u'/');
        QSet<QChar> all;
        for (const QString& row : rows)
            for (QChar c : row)
                if (c != u'?')
                    all.insert(c);
        // Only the first row holding a '?' is looked at; the loop returns from it.
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const qsizetype c = rows[r].indexOf(u'?');
            if (c < 0)
                continue;
            QSet<QChar> missing = all;
            for (QChar x : rows[r])
                missing.remove(x);
            // Rows too short to reach the '?' column add nothing to the check.
            for (const QString& other : rows)
                if (c < other.size())
                    missing.remove(other[c]);
            return missing.size() == 1 ? std::optional<QChar>(*missing.begin()) : std::nullopt;
        }
        return std::nullopt;
    }
    if (p.kind == u"next") {
        // The shortest repeat that the row shows at least twice.
        for (qsizetype period = 1; 2 * period <= shown.size(); ++period) {
            bool repeats = true;
            for (qsizetype i = period; i < shown.size() && repeats; ++i)
                repeats = shown[i] == shown[i - period];
            if (repeats)
                return shown[shown.size() - period];
        }
    }
    return std::nullopt;
}

// The row "ctct" repeats as "abab".
QString Signature(const QString& row) {
    // Each new character gets the next letter from 'a' in the order it first appears, so "srsr"
    // also gives "abab" and "cttc" gives "abba"; rows with the same pattern of repeats share a
    // signature.
    QString signature;
    QString seen;
    for (QChar c : row) {
        qsizetype i = seen.indexOf(c);
        if (i < 0) {
            i = seen.size();
            seen.append(c);
        }
        signature.append(QChar(static_cast<char16_t>(u'a' + i)));
    }
    return signature;
}

// The one of four keys that differs from three equal ones, or -1.
int OddOne(const QStringList& keys) {
    if (keys.size() != 4)
        return -1;
    // For {"ab","ab","ba","ab"}, removing index 2 leaves three equal keys different from it, so 2
    // is the answer. Four equal keys or two pairs give -1.
    for (int i = 0; i < 4; ++i) {
        QStringList others = keys;
        others.removeAt(i);
        if (others.count(others[0]) == 3 && keys[i] != others[0])
            return i;
    }
    return -1;
}

int MatchingOption(const Puzzle& p, const QString& value, QString* why) {
    // The answer must be among the options exactly once; the index 0 to 3 is the letter A to D.
    // The comparison is on the text, so "08" never matches 8. why is written without a check, so
    // it must not be null.
    const int found = static_cast<int>(p.options.indexOf(value));
    if (found < 0 || p.options.count(value) != 1) {
        *why = QStringLiteral("the answer %1 is %2 among the options")
                   .arg(value, found < 0 ? QStringLiteral("not") : QStringLiteral("twice"));
        return -1;
    }
    return found;
}

// Kinds whose answer is a number, matched as text against the options.
const QStringList kCountKinds{
    QStringLiteral("cubes"),  QStringLiteral("solids"), QStringLiteral("grid"),
    QStringLiteral("fan"),    QStringLiteral("white"),  QStringLiteral("beads"),
    QStringLiteral("bricks"), QStringLiteral("move"),   QStringLiteral("same"),
    QStringLiteral("sum"),    QStringLiteral("net")};

// How many parts each kind shows before its options.
int PartsOf(const QString& kind) {
    // parts before the options; ParsePuzzle uses 0 instead for odd, rows and sideview, whose
    // options are the picture.
    if (kind == u"white" || kind == u"bricks" || kind == u"same" || kind == u"net" ||
        kind == u"children")
        return 2;
    if (kind == u"sum")
        return 3;
    return 1;
}

// ---- drawing ----

constexpr double kBandTop = 478; // the options' band at the bottom

QColor ColourOf(const QString& name) {
    // Names missing from kColours come out grey.
    return QColor(kColours.value(name, 0x9E9E9E));
}

void DrawShape(QPainter& p, QChar code, const QRectF& box, QColor colour = {}, double angle = 0) {
    // An unknown code draws nothing.
    const ShapeCode* s = FindShape(code);
    if (!s)
        return;
    // Applied to a point in reverse order: the shape's square is moved so its centre is at the
    // origin, scaled to the smaller side of box, turned by angle degrees about that centre, then
    // moved to the centre of box.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.rotate(angle);
    const double scale = std::min(box.width(), box.height()) / kPictureSize;
    t.scale(scale, scale);
    t.translate(-kPictureSize / 2.0, -kPictureSize / 2.0);
    // A default (invalid) colour means the shape's own colour from kShapes.
    FillOutlined(p, t.map(ShapePath(QLatin1String(s->name))),
                 colour.isValid() ? colour : QColor(s->colour), 3);
}

QRectF OptionBox(int index) {
    // Four boxes 145 wide, 155 apart from x=12, so box A starts at 12 and box D at 477.
    return QRectF(12 + index * 155, kBandTop, 145, 148);
}

// Four white cards with the letters A to D; `draw` fills each card's room.
struct CardLayout {
    // Gives the outer rectangle of card i for i from 0 to 3.
    std::function<QRectF(int)> card;
    double radius, edge;
    QMarginsF inset;       // the card's room for `draw`
    double badgeAt, badge; // the badge's centre from the top left corner, its radius
};

void DrawCards(QPainter& p, const CardLayout& layout,
               const std::function<void(int, const QRectF&)>& draw) {
    for (int i = 0; i < 4; ++i) {
        // The card is filled first, then the content, then the badge, so the letter is never
        // covered by what draw paints.
        const QRectF box = layout.card(i);
        QPainterPath card;
        card.addRoundedRect(box, layout.radius, layout.radius);
        p.save();
        p.setPen(QPen(QColor(255, 217, 160), layout.edge));
        p.setBrush(Qt::white);
        p.drawPath(card);
        p.restore();
        draw(i, box.marginsRemoved(layout.inset));
        DrawLetterBadge(p, box.topLeft() + QPointF(layout.badgeAt, layout.badgeAt), i,
                        layout.badge);
    }
}

// The four options in a band along the bottom.
void DrawOptions(QPainter& p, const std::function<void(int, const QRectF&)>& draw) {
    // A thin strip just above the band separates it from the scene.
    p.fillRect(QRectF(0, kBandTop - 12, 640, 4), QColor(255, 217, 160));
    // The large left inset keeps the content clear of the letter badge drawn 20 from the card's
    // corner.
    DrawCards(p, {OptionBox, 16, 3, QMarginsF(34, 14, 10, 10), 20, 17}, draw);
}

void DrawNumberOptions(QPainter& p, const QStringList& options) {
    DrawOptions(
        p, [&](int i, const QRectF& box) { DrawCentredText(p, box.center(), options[i], 56); });
}

void DrawShapeOptions(QPainter& p, const QStringList& options) {
    DrawOptions(p, [&](int i, const QRectF& box) {
        // Only the first character is drawn, which is all a shape option holds once PuzzleAnswer
        // has checked it.
        DrawShape(p, options[i].at(0), box.adjusted(6, 6, -6, -6));
    });
}

// A stack of cubes seen from the front, a little from above and the right.
void DrawStack(QPainter& p, const Heights& h, const QRectF& area, QColor colour) {
    const qsizetype rows = h.size(), columns = rows ? h[0].size() : 0;
    // Starts at 1 so an all-zero stack still gives a finite size.
    int tallest = 1;
    for (const auto& row : h)
        for (int v : row)
            tallest = std::max(tallest, v);
    const double depth = 0.5;
    // Each row further back shifts half a cube right and up, so the drawing needs columns + rows/2
    // cubes of width and tallest + rows/2 of height; 3 columns, 2 rows and height 2 in 400x300
    // give min(400/4, 300/3) = 100 per cube.
    const double s =
        std::min(area.width() / (columns + rows * depth), area.height() / (tallest + rows * depth));
    const double k = s * depth;
    const double width = columns * s + rows * k, height = tallest * s + rows * k;
    const double left = area.center().x() - width / 2;
    const double ground = area.center().y() + height / 2;
    p.save();
    p.setPen(QPen(colour.darker(220), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Back rows first, then bottom layers up, then left to right, so nearer and higher cubes paint
    // over the faces they hide.
    for (qsizetype r = 0; r < rows; ++r) {
        const double d = static_cast<double>(rows - 1 - r); // back rows first
        for (int z = 0; z < tallest; ++z)
            for (qsizetype c = 0; c < columns; ++c) {
                if (h[r][c] <= z)
                    continue;
                const double x = left + c * s + d * k;
                const double y = ground - (z + 1) * s - d * k;
                // Each cube is a front square, a lighter top and a darker right side.
                p.setBrush(colour);
                p.drawRect(QRectF(x, y, s, s));
                p.setBrush(colour.lighter(135));
                p.drawPolygon(QPolygonF{{x, y}, {x + k, y - k}, {x + s + k, y - k}, {x + s, y}});
                p.setBrush(colour.darker(125));
                p.drawPolygon(QPolygonF{
                    {x + s, y}, {x + s + k, y - k}, {x + s + k, y + s - k}, {x + s, y + s}});
            }
    }
    p.restore();
}

// A view: squares stacked in columns, standing on one line.
void DrawView(QPainter& p, const QString& view, const QRectF& box, QColor colour) {
    int tallest = 1;
    for (QChar c : view)
        tallest = std::max(tallest, c.digitValue());
    // The side is sized for at least three columns and three cubes high, so a small view is not
    // drawn oversized.
    const double s = std::min(box.width() / std::max<qsizetype>(3, view.size()),
                              box.height() / std::max(3, tallest));
    const double left = box.center().x() - s * view.size() / 2;
    p.save();
    p.setPen(QPen(colour.darker(200), 2));
    p.setBrush(colour);
    for (qsizetype i = 0; i < view.size(); ++i)
        for (int z = 0; z < view[i].digitValue(); ++z)
            p.drawRect(QRectF(left + i * s, box.bottom() - (z + 1) * s, s, s));
    p.restore();
}

void DrawSolid(QPainter& p, QChar solid, const QRectF& b) {
    p.save();
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // ry is the half-height of the ovals at the top and bottom of a cylinder or cone.
    const double rx = b.width() / 2, ry = b.height() * 0.14;
    // y is a cylinder, c a cube, b a ball and any other letter a cone.
    if (solid == u'y') { // a cylinder: a tube with an oval on top
        p.setBrush(QColor(255, 183, 77));
        QPainterPath body;
        body.moveTo(b.left(), b.top() + ry);
        body.lineTo(b.left(), b.bottom() - ry);
        // The lower half of the bottom oval closes the tube; its top oval is drawn over it after.
        body.arcTo(QRectF(b.left(), b.bottom() - 2 * ry, b.width(), 2 * ry), 180, 180);
        body.lineTo(b.right(), b.top() + ry);
        body.closeSubpath();
        p.drawPath(body);
        p.setBrush(QColor(255, 224, 130));
        p.drawEllipse(QRectF(b.left(), b.top(), b.width(), 2 * ry));
    } else if (solid == u'c') {
        // k is the depth of the sloping faces; the front square is whatever width remains, set on
        // the bottom left of b.
        const double k = b.width() * 0.28, s = b.width() - k;
        const double x = b.left(), y = b.bottom() - s;
        p.setBrush(QColor(129, 199, 132));
        p.drawRect(QRectF(x, y, s, s));
        p.setBrush(QColor(165, 214, 167));
        p.drawPolygon(QPolygonF{{x, y}, {x + k, y - k}, {x + s + k, y - k}, {x + s, y}});
        p.setBrush(QColor(102, 187, 106));
        p.drawPolygon(
            QPolygonF{{x + s, y}, {x + s + k, y - k}, {x + s + k, y + s - k}, {x + s, y + s}});
    } else if (solid == u'b') {
        // A highlight off the centre, up and to the left.
        QRadialGradient shine(b.center() - QPointF(rx * 0.3, rx * 0.3), rx);
        shine.setColorAt(0, QColor(144, 202, 249));
        shine.setColorAt(1, QColor(30, 136, 229));
        p.setBrush(shine);
        // The ball's radius is capped by half the height, and the ball sits on the bottom of b.
        const double r = std::min(rx, b.height() / 2);
        p.drawEllipse(QPointF(b.center().x(), b.bottom() - r), r, r);
    } else { // a cone
        p.setBrush(QColor(206, 147, 216));
        QPainterPath cone;
        cone.moveTo(b.center().x(), b.top());
        cone.lineTo(b.right(), b.bottom() - ry);
        // The front half of the base oval, from the right end round to the left.
        cone.arcTo(QRectF(b.left(), b.bottom() - 2 * ry, b.width(), 2 * ry), 0, -180);
        cone.closeSubpath();
        p.drawPath(cone);
    }
    p.restore();
}

// Places for n things in rows of `perRow` inside `area`.
QRectF Cell(const QRectF& area, int index, int count, int perRow) {
    // Rows are rounded up and places fill left to right, then down: 5 things 4 per row in a
    // 400-wide area give 2 rows of 100-wide cells, and index 4 starts the second row.
    const int rows = (count + perRow - 1) / perRow;
    const double w = area.width() / perRow, h = area.height() / std::max(1, rows);
    return QRectF(area.left() + (index % perRow) * w, area.top() + (index / perRow) * h, w, h);
}

void DrawSumLine(QPainter& p, const QString& expression, const QString& result, double y) {
    const double size = 64;
    double x = 60;
    // Each character takes 64 plus a gap of 8, starting at x=60; any character that is not a shape
    // is drawn as a plus unless it is '-'.
    for (QChar c : expression) {
        if (FindShape(c)) {
            DrawShape(p, c, QRectF(x, y - size / 2, size, size));
        } else {
            DrawCentredText(p, QPointF(x + size / 2, y),
                            c == u'-' ? QStringLiteral("－") : QStringLiteral("＋"), 48);
        }
        x += size + 8;
    }
    // The unknown result '？' is drawn in red, the known ones in ink.
    DrawCentredText(p, QPointF(x + 100, y), QStringLiteral("＝ ") + result, 52,
                    result == u"？" ? QColor(239, 71, 111) : kInk);
}

// The four options as the quarters of the picture.
void DrawPanels(QPainter& p, const std::function<void(int, const QRectF&)>& draw) {
    // Two columns and two rows of 296, so i%2 is the column and i/2 the row.
    const auto quarter = [](int i) {
        return QRectF(16 + (i % 2) * 312, 16 + (i / 2) * 312, 296, 296);
    };
    DrawCards(p, {quarter, 20, 4, QMarginsF(40, 40, 24, 24), 28, 22}, draw);
}

void DrawFigure(QPainter& p, const Figure& f, const QRectF& box) {
    // 1 or 2 copies in one row, 3 or 4 in rows of 2, 5 or 6 in rows of 3.
    const int perRow = f.count <= 2 ? f.count : (f.count <= 4 ? 2 : 3);
    for (int i = 0; i < f.count; ++i) {
        const QRectF cell = Cell(box, i, f.count, perRow);
        // Each copy fills 90% of its cell's smaller side, centred.
        const double side = std::min(cell.width(), cell.height()) * 0.9;
        DrawShape(p, f.shape,
                  QRectF(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side),
                  ColourOf(f.colour), f.angle);
    }
}

} // namespace

std::optional<Puzzle> ParsePuzzle(const QString& text, QString* error) {
    // The error is written only when the caller gives somewhere to put it.
    auto fail = [&](const QString& why) -> std::optional<Puzzle> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // split always returns at least one field, so takeFirst has a kind to take; an empty kind
    // fails the next check.
    QStringList fields = text.split(u';');
    Puzzle puzzle;
    puzzle.kind = fields.takeFirst();
    static const QStringList kinds =
        kCountKinds + QStringList{QStringLiteral("fill"),     QStringLiteral("next"),
                                  QStringLiteral("odd"),      QStringLiteral("rows"),
                                  QStringLiteral("sideview"), QStringLiteral("view"),
                                  QStringLiteral("children")};
    if (!kinds.contains(puzzle.kind))
        return fail(QStringLiteral("a puzzle kind out of %1").arg(kinds.join(u' ')));
    const bool optionsInPicture =
        puzzle.kind == u"odd" || puzzle.kind == u"rows" || puzzle.kind == u"sideview";
    const int parts = optionsInPicture ? 0 : PartsOf(puzzle.kind);
    // For example "grid;3x3;14,12,10,9" has one part and the options; the board holds 9+4+1 = 14
    // squares, so the answer is A.
    if (fields.size() != parts + 1)
        return fail(QStringLiteral("\"%1\" needs %2 parts and the four options")
                        .arg(puzzle.kind)
                        .arg(parts));
    // The options are always the last field; everything between the kind and it is the parts.
    puzzle.parts = fields.mid(0, parts);
    puzzle.options = fields.last().split(u',');
    if (puzzle.options.size() != 4)
        return fail(QStringLiteral("a puzzle has four options"));
    QString why;
    // The answer is worked out with no question. A children puzzle can only be answered once a
    // question names a child, so its failure here is not held against it.
    if (PuzzleAnswer(puzzle, {}, &why) < 0 && puzzle.kind != u"children")
        return fail(why);
    return puzzle;
}

int PuzzleAnswer(const Puzzle& p, const QString& question, QString* why) {
    // why is written on every failing path, so it must not be null.
    if (kCountKinds.contains(p.kind)) {
        const auto count = CountOf(p);
        if (!count) {
            *why = QStringLiteral("\"%1\" does not describe a %2 puzzle")
                       .arg(p.parts.join(u';'), p.kind);
            return -1;
        }
        return MatchingOption(p, QString::number(*count), why);
    }
    if (p.kind == u"fill" || p.kind == u"next") {
        const auto shape = ShapeOf(p);
        // Every option must be a shape before the answer is matched.
        for (const QString& o : p.options)
            if (!IsShapeCode(o)) {
                *why = QStringLiteral("option \"%1\" is not a shape").arg(o);
                return -1;
            }
        if (!shape) {
            *why = QStringLiteral("\"%1\" has no one missing shape").arg(p.parts.value(0));
            return -1;
        }
        return MatchingOption(p, QString(*shape), why);
    }
    // view always asks for the left side.
    if (p.kind == u"view" || p.kind == u"children") {
        const auto h = ParseHeights(p.parts.value(0));
        if (!h) {
            *why = QStringLiteral("\"%1\" is not a stack").arg(p.parts.value(0));
            return -1;
        }
        QString side = QStringLiteral("left");
        if (p.kind == u"children") {
            side.clear();
            // The second part pairs names with sides, e.g. "A=front,B=back". A pair counts when
            // its name occurs anywhere in the question, and a later matching pair replaces an
            // earlier one.
            for (const QString& pair : p.parts.value(1).split(u',')) {
                const QStringList kv = pair.split(u'=');
                if (kv.size() == 2 && !question.isEmpty() && question.contains(kv[0]))
                    side = kv[1];
            }
            if (side.isEmpty()) {
                *why = QStringLiteral("the question names none of the children");
                return -1;
            }
        }
        return MatchingOption(p, View(*h, side), why);
    }
    // Which option is the odd one out.
    QStringList keys;
    QStringList colours, angles;
    for (const QString& o : p.options) {
        // odd: the key is shape and count, with colour and angle kept aside. rows: the key is the
        // row's pattern of repeats. sideview: the key is each stack's view from the left.
        if (p.kind == u"odd") {
            const auto f = ParseFigure(o);
            if (!f) {
                *why = QStringLiteral("\"%1\" is not shape.colour.count.angle").arg(o);
                return -1;
            }
            keys.append(QString(f->shape) + QString::number(f->count));
            colours.append(f->colour);
            angles.append(QString::number(f->angle));
        } else if (p.kind == u"rows") {
            keys.append(Signature(o));
        } else {
            const auto h = ParseHeights(o);
            if (!h) {
                *why = QStringLiteral("\"%1\" is not a stack").arg(o);
                return -1;
            }
            keys.append(View(*h, QStringLiteral("left")));
        }
    }
    const int odd = OddOne(keys);
    if (odd < 0) {
        *why = QStringLiteral("no one option differs from the other three");
        return -1;
    }
    // Colour and turn only decorate: neither may single out another option.
    for (const QStringList& decoration : {colours, angles}) {
        const int other = OddOne(decoration);
        if (other >= 0 && other != odd) {
            *why = QStringLiteral("option %1 stands out by its colour or turn")
                       .arg(QChar(u'A' + other));
            return -1;
        }
    }
    return odd;
}

QImage RenderPuzzle(const Puzzle& puzzle) {
    // The scene takes the area above the options' band.
    QImage image = DrawingCard();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QString& k = puzzle.kind;
    const QString shown = puzzle.parts.value(0);
    const QRectF scene(24, 24, 592, 420);
    const QColor cubes(100, 181, 246);
    // odd, sideview and rows draw their options as the whole picture and return without the band.
    if (k == u"odd") {
        DrawPanels(p, [&](int i, const QRectF& box) {
            if (const auto f = ParseFigure(puzzle.options[i]))
                DrawFigure(p, *f, box);
        });
        return image;
    }
    if (k == u"sideview") {
        DrawPanels(p, [&](int i, const QRectF& box) {
            if (const auto h = ParseHeights(puzzle.options[i]))
                DrawStack(p, *h, box, QColor(255, 183, 77));
        });
        return image;
    }
    if (k == u"rows") {
        for (int i = 0; i < 4; ++i) {
            const double y = 20 + i * 152;
            const QString& row = puzzle.options[i];
            // Each row is 152 tall; long rows shrink their shapes so that all fit in 520 across.
            const double size = std::min(100.0, 520.0 / std::max<qsizetype>(1, row.size()));
            for (qsizetype j = 0; j < row.size(); ++j)
                DrawShape(p, row[j],
                          QRectF(96 + j * size, y + 66 - size / 2, size * 0.9, size * 0.9));
            DrawLetterBadge(p, QPointF(46, y + 66), i, 26);
        }
        return image;
    }
    if (k == u"cubes") {
        if (const auto h = ParseHeights(shown))
            DrawStack(p, *h, scene.adjusted(40, 20, -40, -20), cubes);
    } else if (k == u"solids") {
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QRectF cell = Cell(scene, static_cast<int>(i), static_cast<int>(shown.size()), 4);
            const double side = std::min(cell.width(), cell.height()) * 0.72;
            DrawSolid(
                p, shown[i],
                QRectF(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side));
        }
    } else if (k == u"grid" || k == u"white" || k == u"bricks") {
        // A board or list that does not parse is drawn as one cell with nothing marked.
        const QSize b = ParseBoard(shown).value_or(QSize(1, 1));
        const auto cells = Numbers(puzzle.parts.value(1)).value_or(QList<int>{});
        const QSet<int> marked(cells.begin(), cells.end());
        const bool bricks = k == u"bricks";
        // Bricks are half as tall as wide, so a row of bricks needs only half the height of a
        // square cell.
        const double cw =
            std::min(scene.width() / b.width(), scene.height() / b.height() * (bricks ? 2 : 1));
        const double ch = bricks ? cw / 2 : cw;
        const QPointF origin(scene.center().x() - cw * b.width() / 2,
                             scene.center().y() - ch * b.height() / 2);
        for (int r = 0; r < b.height(); ++r)
            for (int c = 0; c < b.width(); ++c) {
                const QRectF cell(origin.x() + c * cw, origin.y() + r * ch, cw, ch);
                // The same index r*width+c that CountOf checks.
                const bool on = marked.contains(r * b.width() + c);
                p.save();
                // Marked bricks are the missing ones, drawn as dashed gaps; marked white cells are
                // filled dark; grid draws no marks.
                if (bricks && on) {
                    p.setPen(QPen(QColor(189, 189, 189), 3, Qt::DashLine));
                    p.setBrush(Qt::NoBrush);
                } else {
                    p.setPen(QPen(bricks ? QColor(240, 230, 220) : kInk, bricks ? 4 : 5));
                    p.setBrush(k == u"white" && on ? QColor(40, 40, 40)
                               : bricks            ? QColor(198, 90, 60)
                                                   : QColor(Qt::white));
                }
                p.drawRect(cell.adjusted(2, 2, -2, -2));
                p.restore();
            }
    } else if (k == u"fan") {
        const int lines = Number(shown).value_or(0);
        const QPointF top(scene.center().x(), scene.top() + 10);
        const double baseY = scene.bottom() - 10, left = scene.left() + 40,
                     right = scene.right() - 40;
        p.save();
        p.setPen(QPen(kInk, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 236, 179));
        p.drawPolygon(QPolygonF{top, {right, baseY}, {left, baseY}});
        for (int i = 1; i <= lines; ++i)
            p.drawLine(top, QPointF(left + (right - left) * i / (lines + 1), baseY));
        p.restore();
    } else if (k == u"beads") {
        const auto strings = Numbers(shown).value_or(QList<int>{});
        const QColor colours[] = {QColor(239, 83, 80), QColor(66, 165, 245), QColor(255, 202, 40)};
        for (qsizetype s = 0; s < strings.size(); ++s) {
            // Each string sits in the middle of its own band of the scene.
            const double y = scene.top() + scene.height() * (s + 0.5) / strings.size();
            p.setPen(QPen(QColor(141, 110, 99), 4));
            p.drawLine(QPointF(scene.left(), y), QPointF(scene.right(), y));
            const int n = strings[s];
            for (int i = 0; i < n; ++i) {
                QPainterPath bead;
                // Beads are 56 apart, or closer when there are too many to fit in 500.
                bead.addEllipse(QPointF(scene.left() + 50 + i * std::min(56.0, 500.0 / n), y), 24,
                                24);
                // Colours cycle through three, shifted by one on each string.
                FillOutlined(p, bead, colours[(s + i) % 3], 3);
            }
        }
    } else if (k == u"move") {
        const auto sides = Numbers(shown).value_or(QList<int>{0, 0});
        p.fillRect(QRectF(scene.center().x() - 3, scene.top(), 6, scene.height()),
                   QColor(215, 204, 186));
        for (int side = 0; side < 2; ++side) {
            const QRectF half(scene.left() + side * scene.width() / 2 + 10, scene.top() + 70,
                              scene.width() / 2 - 20, scene.height() - 80);
            DrawCentredText(p, QPointF(half.center().x(), scene.top() + 30),
                            side == 0 ? QStringLiteral("左边") : QStringLiteral("右边"), 36);
            const int n = sides.value(side);
            for (int i = 0; i < n; ++i) {
                // Laying out at least nine places keeps three rows and the same apple size however
                // few apples there are.
                const QRectF cell = Cell(half, i, std::max(n, 9), 3);
                QPainterPath apple;
                apple.addEllipse(cell.center(), 30, 28);
                FillOutlined(p, apple, QColor(229, 57, 53), 3);
            }
        }
    } else if (k == u"same") {
        const auto target = ParseFigure(shown);
        const QStringList items = puzzle.parts.value(1).split(u',');
        DrawCentredText(p, QPointF(90, 60), QStringLiteral("①"), 44);
        DrawCentredText(p, QPointF(250, 60), QStringLiteral("②"), 44);
        // The target shape is drawn in its colour; its count and angle are not shown.
        if (target)
            DrawShape(p, target->shape, QRectF(40, 150, 110, 110), ColourOf(target->colour));
        p.fillRect(QRectF(176, 40, 4, 390), QColor(215, 204, 186));
        const QRectF right(200, 100, 410, 330);
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QRectF cell = Cell(right, static_cast<int>(i), static_cast<int>(items.size()), 4);
            if (const auto f = ParseFigure(items[i]))
                DrawShape(p, f->shape, cell.adjusted(10, 10, -10, -10), ColourOf(f->colour));
        }
    } else if (k == u"sum") {
        QHash<QChar, QString> values;
        for (const QString& pair : shown.split(u','))
            values.insert(pair.at(0), pair.section(u'=', 1));
        const QStringList lines = puzzle.parts.value(1).split(u',');
        double y = 70;
        for (const QString& line : lines) {
            // The result of each known line is worked out here: a value adds with the current
            // sign, and any other character sets the sign, minus for '-' and plus otherwise.
            int result = 0, sign = 1;
            for (QChar c : line) {
                if (values.contains(c))
                    result += sign * values.value(c).toInt();
                else
                    sign = c == u'-' ? -1 : 1;
            }
            DrawSumLine(p, line, QString::number(result), y);
            y += 110;
        }
        // The asked line is drawn last with '？' in place of its result.
        DrawSumLine(p, puzzle.parts.value(2), QStringLiteral("？"), y);
    } else if (k == u"net") {
        const QStringList rows = shown.split(u'/');
        const double s = 92;
        // The net is centred as if three faces wide; '.' places are left blank.
        const double left = scene.center().x() - s * 1.5, top = scene.top() + 20;
        for (qsizetype r = 0; r < rows.size(); ++r)
            for (qsizetype c = 0; c < rows[r].size(); ++c) {
                if (rows[r][c] == u'.')
                    continue;
                const QRectF cell(left + c * s, top + r * s, s, s);
                p.save();
                p.setPen(QPen(kInk, 4));
                p.setBrush(QColor(255, 241, 118));
                p.drawRect(cell);
                p.restore();
                DrawCentredText(p, cell.center(), QString(rows[r][c]), 52);
            }
    } else if (k == u"fill") {
        const QStringList rows = shown.split(u'/');
        const double s = 128;
        // Cells are 128 square and the grid is centred as if three cells wide.
        const double left = scene.center().x() - s * 1.5;
        for (qsizetype r = 0; r < rows.size(); ++r)
            for (qsizetype c = 0; c < rows[r].size(); ++c) {
                const QRectF cell(left + c * s, scene.top() + 10 + r * s, s, s);
                p.save();
                p.setPen(QPen(QColor(255, 217, 160), 4));
                p.setBrush(rows[r][c] == u'?' ? QColor(255, 243, 176) : QColor(Qt::white));
                p.drawRect(cell);
                p.restore();
                if (rows[r][c] == u'?')
                    DrawCentredText(p, cell.center(), QStringLiteral("？"), 70,
                                    QColor(239, 71, 111));
                else
                    DrawShape(p, rows[r][c], cell.adjusted(16, 16, -16, -16));
            }
    } else if (k == u"next") {
        // The slot to fill is added as a final '?'.
        const QString row = shown + u'?';
        // At most five places per row.
        const int perRow = static_cast<int>(std::min<qsizetype>(5, row.size()));
        for (qsizetype i = 0; i < row.size(); ++i) {
            const QRectF cell =
                Cell(scene, static_cast<int>(i), static_cast<int>(row.size()), perRow)
                    .adjusted(8, 8, -8, -8);
            const double side = std::min(cell.width(), cell.height());
            const QRectF square(cell.center().x() - side / 2, cell.center().y() - side / 2, side,
                                side);
            if (row[i] == u'?') {
                p.save();
                p.setPen(QPen(QColor(239, 71, 111), 4, Qt::DashLine));
                p.setBrush(QColor(255, 243, 176));
                p.drawRoundedRect(square, 14, 14);
                p.restore();
                DrawCentredText(p, square.center(), QStringLiteral("？"), 64, QColor(239, 71, 111));
            } else {
                DrawShape(p, row[i], square);
            }
        }
    } else if (k == u"view" || k == u"children") {
        if (const auto h = ParseHeights(shown))
            DrawStack(p, *h, scene.adjusted(150, 70, -150, -70), cubes);
        if (k == u"view") {
            // The camera stands on the left.
            p.save();
            // An arrow on the left pointing at the stack.
            p.setPen(QPen(QColor(239, 71, 111), 8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(70, 240), QPointF(150, 240));
            p.drawLine(QPointF(150, 240), QPointF(128, 222));
            p.drawLine(QPointF(150, 240), QPointF(128, 258));
            p.restore();
            DrawCentredText(p, QPointF(80, 190), QStringLiteral("左侧"), 32);
        } else {
            const QHash<QString, QPointF> places{{QStringLiteral("front"), QPointF(320, 430)},
                                                 {QStringLiteral("back"), QPointF(320, 44)},
                                                 {QStringLiteral("left"), QPointF(90, 240)},
                                                 {QStringLiteral("right"), QPointF(550, 240)}};
            // Each name is placed at its side; pairs with an unknown side are skipped.
            for (const QString& pair : puzzle.parts.value(1).split(u',')) {
                const QStringList kv = pair.split(u'=');
                if (kv.size() == 2 && places.contains(kv[1]))
                    DrawCentredText(p, places.value(kv[1]), kv[0], 34, QColor(17, 138, 178));
            }
        }
        // Each option is drawn as a view: columns of squares.
        DrawOptions(p,
                    [&](int i, const QRectF& box) { DrawView(p, puzzle.options[i], box, cubes); });
        return image;
    }
    // fill and next show shape options; every other kind that reaches here shows numbers.
    if (k == u"fill" || k == u"next")
        DrawShapeOptions(p, puzzle.options);
    else
        DrawNumberOptions(p, puzzle.options);
    return image;
}

} // namespace ludora::content
