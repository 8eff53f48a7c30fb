/*
 * Generates each number question into the public fields and ten text slots, drawing every value
 * from the shared Random. Compare, counting and spoken-number questions list the answer first and
 * pass through PlaceAnswer, which moves it to a random slot and sets the key. The sequence kinds
 * write the answer straight into one of the lettered slots 7..10. Distractors come from DrawApart
 * and DrawDistinct, seeded with the values already taken. Arithmetic also derives a display length
 * from its operands to choose a stage frame.
 */
#include "activities/maths/U_Pub_Chuti.h"

#include "activities/maths/DrawApart.h"
#include "platform/Random.h"

#include <algorithm>

namespace ludora {
namespace {
const QString kLetters = QStringLiteral("abcd");
const QString kGap = QStringLiteral("？");
const QString kPlus = QStringLiteral("＋");
const QString kMinus = QStringLiteral("－");
const QString kTimes = QStringLiteral("×");
const QString kDivide = QStringLiteral("÷");
const QString kEquals = QStringLiteral("＝(     )");

// Counts the decimal characters of all operands; for example, {12, 3, 4} gives 4. The arithmetic
// question adds this to its base length to pick a frame.
int Digits(std::initializer_list<int> operands) {
    int digits = 0;
    for (int v : operands)
        digits += static_cast<int>(QString::number(v).size());
    return digits;
}

QString Num(int v) {
    return QString::number(v);
}
} // namespace

NumberQuestions::NumberQuestions(Random& random, QString pictureFolderUrl)
    : random_(random), pictureFolderUrl_(std::move(pictureFolderUrl)) {}

const QStringList& NumberQuestions::CountingQuestions() {
    static const QStringList table{
        QStringLiteral("竹筐里面有几个球？"),
        QStringLiteral("鸟窝里面有几个鸟蛋？"),
        QStringLiteral("树上有几片树叶？"),
        QStringLiteral("图中有几个桔子？"),
        QStringLiteral("图中有几只小鸡？"),
        QStringLiteral("数一数，图中物体的数量是多少？"),
        QStringLiteral("你知道树上有几只小鸟吗？"),
        QStringLiteral("图中有几颗五角星？"),
        QStringLiteral("图中有几朵小花？"),
        QStringLiteral("图中共有几只小猪？"),
        QStringLiteral("小朋友，图中共有几个人呢？"),
        QStringLiteral("鸟窝里面有几只小鸟？"),
        QStringLiteral("图中有几只小羊？"),
        QStringLiteral("图中蓝色灯泡一共有几个？"),
        QStringLiteral("图中有几只小猪？"),
        QStringLiteral("图中黄色灯泡一共有几个？"),
        QStringLiteral("小朋友，你知道一共有几本书吗？"),
        QStringLiteral("图中一共有几朵小花？"),
        QStringLiteral("数一数，图中一共有几片树叶？"),
        QStringLiteral("图中蓝色灯泡一共有几个？"),
        QStringLiteral("数一数，树上一共有几个桃子？"),
        QStringLiteral("图中一共有几只蝴蝶？"),
        QStringLiteral("图中一共有几朵小花？"),
        QStringLiteral("你知道图中一共有几个小方块吗？"),
        QStringLiteral("数一数，图中物体的数量是多少？"),
        QStringLiteral("一共有多少颗珠子？"),
        QStringLiteral("图中一共有多少只小猪？"),
        QStringLiteral("图中一共有多少只青蛙？"),
        QStringLiteral("图中一共有多少个字母？"),
        QStringLiteral("图中一共有多少个小正方形？"),
        QStringLiteral("数一数，图中物体的数量是多少？"),
        QStringLiteral("数一数，图中物体的数量是多少？"),
        QStringLiteral("图中一共有多少双鞋子？"),
    };
    return table;
}

// Writes the first count values into slots 1..count, then swaps slot 1 with a random slot so the
// answer, values[0], can land anywhere. With count 4 and p = 2, the answer moves to slot 3 and the
// key is the letter c. With six values, the key is the slot number, such as "3".
void NumberQuestions::PlaceAnswer(const std::array<int, 6>& values, int count) {
    for (int i = 0; i < count; ++i)
        SetSlot(i + 1, values[static_cast<size_t>(i)]);
    const int p = random_.draw(count);
    std::swap(slots_[0], slots_[static_cast<size_t>(p)]);
    AnswerKey = count == 6 ? Num(p + 1) : kLetters.at(p);
}

void NumberQuestions::MakeCompareQuestion(int low, int high, int X, int Y) {
    Random& r = random_;
    r.Randomize();
    // Kind 0 asks for the largest, 1 for the smallest, and 2 for the one strictly between X and Y;
    // each fills six values with the answer first.
    const int kind = r.draw(3);
    // answer, d, e, g, f, b
    std::array<int, 6> v{};
    if (kind == 0) {
        QuestionText = QStringLiteral("下面的数字中，哪个数最大？");
        int M = r.draw(X + 4, Y);
        // Five different numbers must fit below the answer; drawing again
        // from the values that leave room keeps the others equally likely.
        if (M - low < 5)
            M = r.draw(low + 5, std::max(Y, low + 6));
        // Distractors start from a draw between low and M. The redraw rule moves a value below
        // half of M upward above itself, toward M, and one at or above half down below half.
        const int h = M / 2;
        QList<int> earlier{M};
        for (int i = 1; i < 6; ++i) {
            const int x = DrawApart(
                r, r.draw(low, M), earlier,
                [&](int w) { return w < h ? r.draw(w + 1, M) : r.draw(h); }, low, M);
            earlier.append(x);
        }
        std::copy(earlier.begin(), earlier.end(), v.begin());
    } else if (kind == 1) {
        QuestionText = QStringLiteral("下面的数字中，哪个数最小？");
        const int m = r.draw(X, Y);
        const int h = (m + high) / 2;
        QList<int> earlier{m};
        for (int i = 1; i < 6; ++i) {
            const int x = DrawApart(
                r, r.draw(m + 1, high), earlier,
                [&](int w) { return w < h ? r.draw(w + 1, high) : r.draw(m + 1, w); }, m + 1, high);
            earlier.append(x);
        }
        std::copy(earlier.begin(), earlier.end(), v.begin());
    } else {
        QuestionText = QStringLiteral("下面的数字中，比") + Num(X) + QStringLiteral("大，比") +
                       Num(Y) + QStringLiteral("小的是哪个？");
        // c is the answer, strictly between X and Y; d, e and b lie outside, with d and b at or
        // above Y and e below X.
        const int c = r.draw(X + 1, Y);
        const int d = r.draw(Y, high);
        const int e = r.draw(X);
        int b = r.draw(Y, high);
        // A clash is redrawn on the wider side of d. With Y 30 and high 100, d 40 sends b above
        // 40, while d 90 sends it between 30 and 90.
        if (b == d)
            b = d - Y < high - d ? r.draw(d + 1, high) : r.draw(Y, d);
        const auto outside = [&](int w) { return w <= X || w >= Y; };
        const QList<int> gf = DrawDistinct(
            r, {c, d, e, b}, 2, [&](int) { return r.draw(high); }, 0, high, outside);
        v = {c, d, e, gf[0], gf[1], b};
    }
    PlaceAnswer(v, 6);
}

// Maps the answer and variant to an index into CountingQuestions. An n of 0 uses k itself. An n of
// 1..9 uses 5 for k up to 2 and otherwise 2n + k + 1, so n 3 with k 4 gives 11. An n above 9 uses
// n + 14, so 12 gives 26.
int NumberQuestions::CountingSentence(int n, int k) {
    if (n == 0)
        return k;
    if (n <= 9)
        return k <= 2 ? 5 : 2 * n + k + 1;
    return n + 14;
}

// For example, n 3 with k 4 names 3_4.png, and n 12 names 12.png.
QString NumberQuestions::CountingPicture(int n, int k) {
    if (n <= 9)
        return Num(n) + QLatin1Char('_') + Num(k) + QStringLiteral(".png");
    return Num(n) + QStringLiteral(".png");
}

void NumberQuestions::MakeCountingQuestion(int P, int Q) {
    Random& r = random_;
    r.Randomize();
    const int n = r.draw(P);
    const int h = Q / 2;
    QList<int> earlier{n};
    for (int i = 0; i < 3; ++i) {
        // The first distractor moves up only from below the middle, the others
        // also from the middle itself.
        const auto redraw = [&](int w) {
            const bool up = i == 0 ? w < h : w <= h;
            return up ? r.draw(w + 1, Q) : r.draw(h);
        };
        earlier.append(DrawApart(r, r.draw(Q), earlier, redraw, 0, Q));
    }
    PlaceAnswer({earlier[0], earlier[1], earlier[2], earlier[3], 0, 0}, 4);

    const int k = r.draw(5);
    const int sentence = CountingSentence(n, k);
    QuestionText = CountingQuestions().value(sentence);
    PicturePath =
        pictureFolderUrl_ + QStringLiteral("DATA/picture/xueshu/") + CountingPicture(n, k);
}

void NumberQuestions::MakeSequenceQuestion(int low, int high, int kind) {
    if (kind == 0)
        MakeMissingNumber(low, high);
    else
        MakeHowManyBetween(low, high);
}

void NumberQuestions::MakeMissingNumber(int low, int high) {
    Random& r = random_;
    QuestionText = QStringLiteral("下面的数字顺序中，少了哪个数字？");
    static constexpr std::array<int, 4> kSteps{1, 10, 1, 5};
    const int s = kSteps[static_cast<size_t>(r.draw(4))];
    const bool descending = r.draw(2) == 1;
    const int start = r.draw(low, low + r.draw(1, 11));
    std::array<int, 6> row{};
    for (int i = 0; i < 6; ++i)
        row[static_cast<size_t>(descending ? 5 - i : i)] = start + i * s;
    for (int i = 0; i < 6; ++i)
        SetSlot(i + 1, row[static_cast<size_t>(i)]);

    const int q = r.draw(6);
    const int answerSlot = r.draw(4);
    QList<int> choices;
    choices.append(row[static_cast<size_t>(q)]);
    // The hidden value stays as the first entry of choices, so every distractor is drawn apart
    // from it and from those before.
    SetSlot(q + 1, kGap);
    for (int i = 0; i < 4; ++i) {
        if (i == answerSlot) {
            SetSlot(7 + i, choices.first());
            continue;
        }
        const int x =
            DrawDistinct(
                r, choices, 1, [&](int) { return r.draw(low, high); }, low, std::max(high, low + 4))
                .first();
        choices.append(x);
        SetSlot(7 + i, x);
    }
    AnswerKey = kLetters.at(answerSlot);
}

void NumberQuestions::MakeHowManyBetween(int low, int high) {
    Random& r = random_;
    QuestionText = QStringLiteral("比") + Num(low) + QStringLiteral("大，比") + Num(high) +
                   QStringLiteral("小的有几个？");
    int count = 0;
    for (int i = 1; i <= 6; ++i) {
        const int x = r.draw(0, 101);
        SetSlot(i, x);
        if (x > low && x < high)
            ++count;
    }
    // With no value inside the bounds, one random slot is overwritten with a value strictly
    // between them, so the answer is at least 1.
    if (count == 0) {
        SetSlot(r.draw(6) + 1, r.draw(low + 1, high));
        count = 1;
    }

    // The first choice is drawn once; the rule takes whatever the other three
    // need to differ from it and from the count.
    std::array<int, 4> choice{r.draw(7), 0, 0, 0};
    int answerSlot = 0;
    for (int round = 0;; ++round) {
        for (int i = 1; i < 4; ++i)
            choice[static_cast<size_t>(i)] = r.draw(7);
        answerSlot = r.draw(4);
        choice[static_cast<size_t>(answerSlot)] = count;
        std::array<int, 4> sorted = choice;
        std::sort(sorted.begin(), sorted.end());
        // Sorting makes equal choices neighbours, so one adjacent_find tells whether all four
        // differ. For example, {3, 5, 2, 6} passes, and {3, 2, 2, 6} draws again.
        if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end())
            break;
        // After 200 failed rounds, the three other choices are taken distinct from the count in
        // one call, so the loop always ends.
        if (round == 200) {
            const QList<int> others = DrawDistinct(
                r, {count}, 3, [&](int) { return r.draw(7); }, 0, 7);
            for (int i = 0, o = 0; i < 4; ++i)
                choice[static_cast<size_t>(i)] = i == answerSlot ? count : others[o++];
            break;
        }
    }
    for (int i = 0; i < 4; ++i)
        SetSlot(7 + i, choice[static_cast<size_t>(i)]);
    AnswerKey = kLetters.at(answerSlot);
}

QString NumberQuestions::MakeNumberQuestion() {
    Random& r = random_;
    const int answer = r.draw(101);
    const QList<int> others = DrawDistinct(
        r, {answer}, 3, [&](int) { return r.draw(101); }, 0, 101);
    PlaceAnswer({answer, others[0], others[1], others[2], 0, 0}, 4);
    return Num(answer);
}

void NumberQuestions::MakeArithmeticQuestion(int N) {
    Random& r = random_;
    r.Randomize();
    const int n = std::max(N, 0);
    // Forms 0..2 (three in ten) give a + b × c, and 3..4 give a × b − d. Form 5 adds two products.
    // Forms 6..8 combine an exact quotient with a sum, a difference or a product, and form 9
    // multiplies by a bracket.
    const int form = r.draw(10);
    int result = 0;
    // 106 is the base length of the three-operand forms; the four-operand and bracketed forms set
    // 108.
    int add = 106;
    QString text;
    int digits = 0;
    if (form <= 2) {
        const int a = r.draw(n + 1), b = r.draw(n + 1), c = r.draw(n / 2 + 1);
        text = Num(a) + kPlus + Num(b) + kTimes + Num(c);
        result = a + b * c;
        digits = Digits({a, b, c});
    } else if (form <= 4) {
        const int a = r.draw(n / 2 + 1), b = r.draw(n + 1);
        int d = r.draw(n + 1);
        // The subtrahend stays within the product; with a zero product there is
        // nothing to take away but 0.
        if (d > a * b)
            d = a * b > 0 ? a * b - r.draw(a) : 0;
        text = Num(a) + kTimes + Num(b) + kMinus + Num(d);
        result = a * b - d;
        digits = Digits({a, b, d});
    } else if (form == 5) {
        const int a = r.draw(n / 2 + 1), b = r.draw(n + 1), c = r.draw(n + 1),
                  d = r.draw(n / 2 + 1);
        text = Num(a) + kTimes + Num(b) + kPlus + Num(c) + kTimes + Num(d);
        result = a * b + c * d;
        add = 108;
        digits = Digits({a, b, c, d});
    } else if (form <= 8) {
        const int v = r.draw(1, 11);
        // u is a multiple of v no larger than n, so the quotient is whole. With n 10 and v 3, u
        // can be 0, 3, 6 or 9, and u 6 gives q 2.
        const int u = v * r.draw(n / v + 1);
        const int q = u / v;
        const QString quotient = Num(u) + kDivide + Num(v);
        if (form == 6) {
            // f stays within n − q, so q + f never exceeds n.
            const int f = r.draw(n - q + 1);
            text = quotient + kPlus + Num(f);
            result = q + f;
            digits = Digits({u, v, f});
        } else if (form == 7) {
            const int m = r.draw(q, n + 1);
            text = Num(m) + kMinus + quotient;
            result = m - q;
            digits = Digits({m, u, v});
        } else {
            const int f = r.draw(n - q + 1), g = r.draw(n - q + 1);
            const QString product = Num(f) + kTimes + Num(g);
            text = r.draw(2) == 0 ? quotient + kPlus + product : product + kPlus + quotient;
            result = q + f * g;
            add = 108;
            digits = Digits({u, v, f, g});
        }
    } else {
        // e is drawn below n + 1 − b, so b + e stays within n; with n 10, a comes from 0..6.
        const int a = r.draw(2 * n / 3 + 1), b = r.draw(n + 1), e = r.draw(n + 1 - b);
        text = Num(a) + kTimes + QLatin1Char('(') + Num(b) + kPlus + Num(e) + QLatin1Char(')');
        result = a * (b + e);
        add = 108;
        digits = Digits({a, b, e});
    }
    QuestionText = text + kEquals;
    AnswerKey = Num(result);
    DisplayLength = digits + add;
    // For example, 3 + 7 × 2 has three digits, so its length is 109 and its frame is 5. Lengths
    // 117..122 share frame 14, and any other length keeps the frame of the previous question.
    if (DisplayLength >= 106 && DisplayLength <= 116)
        DisplayFrame = DisplayLength - 104;
    else if (DisplayLength >= 117 && DisplayLength <= 122)
        DisplayFrame = 14;
}

} // namespace ludora
