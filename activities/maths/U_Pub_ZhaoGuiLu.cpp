/*
 * Holds fixed question tables for the pattern game (two difficulties) and for the picture
 * observation puzzles, and builds the current question of each into the public fields of
 * PatternQuestions. MakePatternQuestion draws a key position and takes a row from the table its
 * difficulty selects, or keeps the last row. It then draws three other choices and puts the answer
 * at the key position, and KeyedChoice reads that value back from the key letter.
 * MakeObservationQuestion picks one entry and builds its picture URL, and both makers call
 * Randomize on the shared Random before drawing.
 */
#include "activities/maths/U_Pub_ZhaoGuiLu.h"

#include "activities/maths/DrawApart.h"
#include "platform/Random.h"

namespace ludora {
namespace {
// A choice's position is its index in this string: MakePatternQuestion turns the drawn position
// into PatternKey with at(), and KeyedChoice turns the key back into a position with indexOf.
const QString kLetters = QStringLiteral("abcd");

// Each entry is an answer and a six-value row whose gap is -1; difficulty 1 draws from this table,
// and its first entry is also the fallback row.
const PatternEntry kPatternTable1[] = {
    {1, {-1, 2, 3, 4, 5, 6}},       {11, {-1, 12, 13, 14, 15, 16}}, {2, {1, -1, 3, 4, 5, 6}},
    {12, {11, -1, 13, 14, 15, 16}}, {3, {1, 2, -1, 4, 5, 6}},       {13, {11, 12, -1, 14, 15, 16}},
    {4, {1, 2, 3, -1, 5, 6}},       {14, {11, 12, 13, -1, 15, 16}}, {5, {1, 2, 3, 4, -1, 6}},
    {15, {11, 12, 13, 14, -1, 16}}, {6, {3, 4, 5, -1, 7, 8}},       {16, {13, 14, 15, -1, 17, 18}},
    {7, {3, 4, 5, 6, -1, 8}},       {17, {13, 14, 15, 16, -1, 18}}, {8, {3, 4, 5, 6, 7, -1}},
    {18, {13, 14, 15, 16, 17, -1}}, {9, {5, 6, 7, 8, -1, 10}},      {19, {15, 16, 17, 18, -1, 20}},
    {11, {-1, 10, 9, 8, 7, 6}},     {9, {12, 11, 10, -1, 8, 7}},    {10, {13, 12, 11, -1, 9, 8}},
    {6, {8, 7, -1, 5, 4, 3}},       {1, {1, -1, 2, 2, 3, 3}},       {2, {1, 1, -1, 2, 3, 3}},
    {3, {1, 1, 2, 2, -1, 3}},       {4, {4, -1, 5, 5, 6, 6}},       {5, {4, 4, -1, 5, 6, 6}},
    {6, {4, 4, 5, 5, -1, 6}},       {11, {11, -1, 12, 12, 13, 13}}, {12, {11, 11, -1, 12, 13, 13}},
    {15, {14, 14, 15, -1, 16, 16}}, {9, {9, -1, 10, 10, 11, 11}},   {14, {13, 13, -1, 14, 15, 15}},
    {18, {20, 20, 19, 19, -1, 18}}, {3, {1, -1, 5, 7, 9, 11}},      {5, {1, 3, -1, 7, 9, 11}},
    {7, {11, 9, -1, 5, 3, 1}},      {9, {13, 11, -1, 7, 5, 3}},     {15, {19, 17, -1, 13, 11, 9}},
    {20, {10, 12, 14, 16, 18, -1}}, {8, {14, 12, 10, -1, 6, 4}},    {10, {14, 12, -1, 8, 6, 4}},
    {4, {10, 8, 6, -1, 2, 0}},      {6, {0, 2, 4, -1, 8, 10}},      {12, {10, -1, 14, 16, 18, 20}},
    {0, {-1, 2, 4, 6, 8, 10}},
};

// Same layout as the first table, drawn from for difficulty 2.
const PatternEntry kPatternTable2[] = {
    {1, {-1, 4, 7, 10, 13, 16}},   {4, {1, -1, 7, 10, 13, 16}},  {7, {1, 4, -1, 10, 13, 16}},
    {10, {1, 4, 7, -1, 13, 16}},   {13, {1, 4, 7, 10, -1, 16}},  {16, {1, 4, 7, 10, 13, -1}},
    {13, {4, 7, 10, -1, 16, 19}},  {19, {-1, 16, 13, 10, 7, 4}}, {0, {-1, 4, 8, 12, 16, 20}},
    {4, {0, -1, 8, 12, 16, 20}},   {8, {0, 4, -1, 12, 16, 20}},  {12, {0, 4, 8, -1, 16, 20}},
    {16, {0, 4, 8, 12, -1, 20}},   {20, {0, 4, 8, 12, 16, -1}},  {2, {-1, 5, 8, 11, 14, 17}},
    {5, {2, -1, 8, 11, 14, 17}},   {8, {2, 5, -1, 11, 14, 17}},  {11, {2, 5, 8, -1, 14, 17}},
    {14, {2, 5, 8, 11, -1, 17}},   {17, {2, 5, 8, 11, 14, -1}},  {1, {-1, 11, 2, 12, 3, 13}},
    {11, {1, -1, 2, 12, 3, 13}},   {2, {1, 11, -1, 12, 3, 13}},  {12, {1, 11, 2, -1, 3, 13}},
    {3, {1, 11, 2, 12, -1, 13}},   {13, {1, 11, 2, 12, 3, -1}},  {4, {3, 13, -1, 14, 5, 15}},
    {4, {2, 12, 3, 13, -1, 14}},   {6, {2, 12, 4, 14, -1, 16}},  {4, {16, 6, 14, -1, 12, 2}},
    {3, {-1, 6, 9, 12, 15, 18}},   {6, {3, -1, 9, 12, 15, 18}},  {9, {3, 6, -1, 12, 15, 18}},
    {12, {3, 6, 9, -1, 15, 18}},   {15, {3, 6, 9, 12, -1, 18}},  {18, {3, 6, 9, 12, 15, -1}},
    {4, {-1, 7, 10, 13, 16, 19}},  {7, {4, -1, 10, 13, 16, 19}}, {16, {1, 2, 4, 7, 11, -1}},
    {13, {1, 2, 3, 5, 8, -1}},     {11, {1, 2, 4, 7, -1, 16}},   {10, {20, 19, 17, 14, -1, 5}},
    {5, {20, 19, 17, 14, 10, -1}}, {3, {1, 19, 2, 18, -1, 17}},
};

// Each entry is a picture number, the correct key letter and the question text; picture 17 serves
// four entries with different keys and questions.
const ObservationEntry kObservation[] = {
    {1, 'c', QStringLiteral("空白部分应该填入什么部分补全？")},
    {2, 'a', QStringLiteral("图中，哪个图形与众不同？")},
    {3, 'd', QStringLiteral("看图选择。")},
    {4, 'd', QStringLiteral("下面图形中，与众不同的是哪一个？")},
    {5, 'b', QStringLiteral("仔细观察，与众不同的是哪一个？")},
    {6, 'a', QStringLiteral("观察算式，计算选出结果。")},
    {7, 'c', QStringLiteral("观察算式，计算选出结果。")},
    {8, 'd', QStringLiteral("观察图形，哪一个与众不同？")},
    {9, 'b', QStringLiteral("观察图形，哪一个与众不同？")},
    {10, 'b', QStringLiteral("观察图形，哪一个与众不同？")},
    {11, 'c', QStringLiteral("图中，圆柱的个数是多少个？")},
    {12, 'b', QStringLiteral("观察图形，哪一个与众不同？")},
    {13, 'c', QStringLiteral("仔细观察，哪一排的规律和其他排是不一样的？")},
    {14, 'a', QStringLiteral("仔细观察，哪一幅是从左侧拍的？")},
    {15, 'd', QStringLiteral("如果折成正方体(左边的图形)，2的对面是几？")},
    {16, 'c', QStringLiteral("仔细观察，哪个图形从侧面看与其它的不一样？")},
    {17, 'd', QStringLiteral("仔细观察，小红看到的图形应该是哪一个？")},
    {17, 'b', QStringLiteral("仔细观察，小王看到的图形应该是哪一个？")},
    {17, 'a', QStringLiteral("仔细观察，小华看到的图形应该是哪一个？")},
    {17, 'c', QStringLiteral("仔细观察，小明看到的图形应该是哪一个？")},
    {18, 'b', QStringLiteral("数一数，图中共有多少个小立方体？")},
    {19, 'b', QStringLiteral("数一数，图中共有多少个小立方体？")},
    {20, 'c', QStringLiteral("看图中的问题，选择正确的选项。")},
    {21, 'd', QStringLiteral("数一数，图中共有多少个小立方体？")},
    {22, 'b', QStringLiteral("从左边拿几个到右边，两边个数就一样了？")},
    {23, 'b', QStringLiteral("数数看，白色的方格有多少个？")},
    {24, 'd', QStringLiteral("图中一共有多少颗珠子？")},
    {25, 'c', QStringLiteral("图中共缺了多少块长方形的砖？")},
    {26, 'a', QStringLiteral("图②中和①图相同的图案，有多少个？")},
    {27, 'd', QStringLiteral("图中共有多少个正方形？")},
    {28, 'c', QStringLiteral("图中共有多少个三角形？")},
};
} // namespace

// The spans view static arrays, so they stay valid for the whole run and their size is the array
// length.
std::span<const PatternEntry> PatternTable1() {
    return kPatternTable1;
}

std::span<const PatternEntry> PatternTable2() {
    return kPatternTable2;
}

std::span<const ObservationEntry> ObservationQuestions() {
    return kObservation;
}

// Only a reference to random is kept, so that Random must outlive this object.
PatternQuestions::PatternQuestions(Random& random, QString programFolderUrl)
    : random_(random), programFolderUrl_(std::move(programFolderUrl)) {}

// Reversal copies the row back to front and the gap moves with it: entry {2, {1, -1, 3, 4, 5, 6}}
// becomes slots 6, 5, 4, 3, -1, 1 with the answer still 2.
void PatternQuestions::SetRow(const PatternEntry& entry, bool reversed) {
    for (size_t i = 0; i < 6; ++i)
        PatternSlots[i] = entry.row[reversed ? 5 - i : i];
    // Rows hold six values, so the last two slots are always marked outside.
    PatternSlots[6] = PatternSlots[7] = kOutside;
    PatternAnswer = entry.answer;
    hasRow_ = true;
}

void PatternQuestions::MakePatternQuestion(int difficulty, int range) {
    Random& r = random_;
    r.Randomize();
    // k is both the answer's position among the four choices and, through kLetters, the key
    // letter.
    const int k = r.draw(4);
    PatternKey = kLetters.at(k);
    if (difficulty == 1 || difficulty == 2) {
        const auto table = difficulty == 1 ? PatternTable1() : PatternTable2();
        const PatternEntry& entry =
            table[static_cast<size_t>(r.draw(static_cast<int>(table.size())))];
        // A draw of 1 shows the row reversed.
        SetRow(entry, r.draw(2) == 1);
    } else if (!hasRow_) {
        SetRow(PatternTable1()[0], false);
    }

    // The others, in order of position: one from the lower half of the range,
    // one from the upper half, one anywhere; never the answer, never twice the
    // same.
    const int top = std::max(range, 4) + 1;
    // half is top / 2 rounded up: range 10 gives top 11 and half 6, so the bands passed to draw
    // are 0–6, 6–11 and 0–11; any range below 4 is raised to 4, giving top 5 and half 3.
    const int half = top / 2 + (top % 2);
    const std::array<std::pair<int, int>, 3> bands{{{0, half}, {half, top}, {0, top}}};
    // DrawDistinct gets the answer as the value to avoid, a count of three, a generator called
    // with the index of each value, and the bounds 0 and top.
    const QList<int> others = DrawDistinct(
        r, {PatternAnswer}, 3,
        [&](int i) {
            const auto [lo, hi] = bands[static_cast<size_t>(i)];
            return r.draw(lo, hi);
        },
        0, top);
    // The answer goes to slot k and the others fill the rest in order: with k = 2 the choices are
    // others[0], others[1], the answer, others[2].
    for (int i = 0, o = 0; i < 4; ++i)
        PatternChoices[static_cast<size_t>(i)] = i == k ? PatternAnswer : others[o++];
}

int PatternQuestions::KeyedChoice() const {
    const int k = static_cast<int>(kLetters.indexOf(PatternKey));
    // A key that is not one of the four letters yields the answer itself; otherwise the choice at
    // the key's position, which is the answer when key and choices come from the same
    // MakePatternQuestion call.
    return k < 0 ? PatternAnswer : PatternChoices[static_cast<size_t>(k)];
}

void PatternQuestions::MakeObservationQuestion() {
    random_.Randomize();
    const auto table = ObservationQuestions();
    const ObservationEntry& entry =
        table[static_cast<size_t>(random_.draw(static_cast<int>(table.size())))];
    ObservationKey = QChar::fromLatin1(entry.key);
    ObservationText = entry.question;
    // Joins the program folder, the GuanCha folder and the picture number, so picture 17 gives the
    // folder followed by DATA/picture/GuanCha/17.png.
    ObservationPicture = programFolderUrl_ + QStringLiteral("DATA/picture/GuanCha/") +
                         QString::number(entry.picture) + QStringLiteral(".png");
}

} // namespace ludora
