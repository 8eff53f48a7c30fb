// The comprehensive exercise's question files as the build made them: every
// category of every subject has its file with enough questions the window can
// ask, each key names one of distinct answers, every picture and spoken
// prompt is there, and the keys that can be worked out again (sums, drawn
// and counted pictures, clock faces, letters) are right.
#include "ToolTestSupport.h"

#include "activities/english/ExerciseQuestions.h"
#include "content/PlainFileName.h"
#include "content/UReadXML.h"
#include "tools/content/ContentTable.h"
#include "tools/content/CountingPicture.h"
#include "tools/content/Drawings.h"

#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

using testing::GeneratedData;
using testing::SourceDir;

// Source tables are found under this folder relative to SourceDir(). LoadTable appends the table
// name and ".tsv".
const QString kTables = QStringLiteral("activities/english/zhlx/tables/");

// Reads one source table and turns each reported SourceError into a non-fatal failure. If loading
// yields nothing, an empty ContentTable comes back, so the callers' row-count assertions fail
// instead of reading rows.
ContentTable LoadTable(const QString& name) {
    SourceErrors errors;
    const QString relative = kTables + name + QStringLiteral(".tsv");
    const auto table = LoadContentTable(SourceDir() + u'/' + relative, relative, errors);
    for (const SourceError& e : errors)
        ADD_FAILURE() << e.Text().toStdString();
    return table.value_or(ContentTable{});
}

// One category of one subject, named by the subject word and the category's position in that
// subject's list, counted from 0.
struct Category {
    QString subject;
    int index;
    // Drops the first five characters of ExerciseFile's path and places the rest under
    // GeneratedData(), where the generated question files are read.
    QString File() const { return GeneratedData() + u'/' + ExerciseFile(subject, index).mid(5); }
    // Used in SCOPED_TRACE so a failure names the subject word followed by the index.
    std::string Name() const { return (subject + QString::number(index)).toStdString(); }
};

// Lists every category of every subject in ExerciseSubjects() order, index 0 included, so each
// loop below visits every generated file once.
QList<Category> AllCategories() {
    QList<Category> all;
    for (const ExerciseSubject& s : ExerciseSubjects())
        for (int i = 0; i < s.categories.size(); ++i)
            all.append({s.word, i});
    return all;
}

TEST(ExerciseContent, EveryCategoryHasThirtyQuestionsThatCanBeAsked) {
    const QStringList expectedSubjects{QStringLiteral("百科"), QStringLiteral("数学"),
                                       QStringLiteral("语文"), QStringLiteral("英语")};
    QStringList subjects;
    for (const ExerciseSubject& s : ExerciseSubjects())
        subjects << s.word;
    // Pins the subjects and their order, so a subject added, dropped or reordered fails here
    // before the per-file checks run.
    EXPECT_EQ(subjects, expectedSubjects);
    // These counts fix the index range the other tests rely on: the sum checks read categories 3
    // to 8 of 数学, and 数学10 is the last of its eleven.
    EXPECT_EQ(ExerciseSubjectOf(QStringLiteral("数学")).categories.size(), 11);
    EXPECT_EQ(ExerciseSubjectOf(QStringLiteral("语文")).categories,
              QStringList({QStringLiteral("全部类别"), QStringLiteral("汉语拼音"),
                           QStringLiteral("识字"), QStringLiteral("词语")}));

    for (const Category& c : AllCategories()) {
        SCOPED_TRACE(c.Name());
        const QList<ExerciseQuestion> questions = ReadExerciseQuestions(c.File());
        // Every row of the file is a question the window asks.
        EXPECT_EQ(
            questions.size(),
            ListAttributeDecoded(c.File(), QStringLiteral("list"), QStringLiteral("Topic")).size());
        // Thirty is the floor every category file must reach, on top of every row being readable.
        EXPECT_GE(questions.size(), 30);
        QSet<QString> topics;
        for (const ExerciseQuestion& q : questions) {
            const std::string where = q.topic.toStdString();
            // given counts the non-blank answers, while the set holds them trimmed. Two answers
            // that differ only in surrounding spaces therefore collapse into one entry and make
            // the sizes differ.
            QSet<QString> answers;
            int given = 0;
            for (const QString& a : q.answers) {
                if (a.trimmed().isEmpty())
                    continue;
                ++given;
                answers.insert(a.trimmed());
            }
            // At least three real choices per question; blank answer slots are allowed and
            // skipped.
            EXPECT_GE(given, 3) << where;
            EXPECT_EQ(answers.size(), given) << where << ": answers repeat";
            // KeySlot must point at an answer, and that answer, once trimmed, must be the key text
            // itself.
            EXPECT_GE(q.KeySlot(), 0) << where;
            EXPECT_EQ(q.answers[q.KeySlot()].trimmed(), q.key) << where;
            // Topic, key and picture together identify a question. A second identical row shrinks
            // the set and fails the check after the loop, while the same topic with another
            // picture or key still counts as distinct.
            topics.insert(q.topic + q.key + q.picture);

            // A question about a picture has its picture, and it is there.
            if (q.topic.contains(QStringLiteral("图")) ||
                q.topic.contains(QStringLiteral("钟面"))) {
                EXPECT_FALSE(q.picture.isEmpty()) << where;
            }
            // QImageReader reads only the header. A missing or unreadable file reports an invalid
            // size, which fails the same comparison as a wrong size.
            if (!q.picture.isEmpty()) {
                EXPECT_EQ(QImageReader(GeneratedData() + QStringLiteral("/picture/zhlx/") +
                                       q.picture + QStringLiteral(".jpg"))
                              .size(),
                          QSize(640, 640))
                    << where;
            }
            // Every question is read aloud.
            ASSERT_FALSE(q.speak.isEmpty()) << where;
            // The spoken prompt is looked up as Sound/<folder>/<speak>.mp3 under GeneratedData().
            // Only that the file exists is checked, not its audio.
            EXPECT_TRUE(QFileInfo(GeneratedData() + QStringLiteral("/Sound/") + q.folder + u'/' +
                                  q.speak + QStringLiteral(".mp3"))
                            .isFile())
                << where;
        }
        // Compared once per file, after all its questions have been added to the set.
        EXPECT_EQ(topics.size(), questions.size()) << "a question is there twice";
    }
}

// A word or prompt is a file name: it must stay in its folder, and no two may
// differ in case only, since the program finds data files whatever their case.
TEST(ExerciseContent, SpokenNamesArePlainAndDistinctWhateverTheirCase) {
    QHash<QString, QString> byFolded; // folder/name in lower case -> as written
    for (const Category& c : AllCategories()) {
        for (const ExerciseQuestion& q : ReadExerciseQuestions(c.File())) {
            // PlainFileName is checked before the name is joined into a folder path below.
            EXPECT_TRUE(PlainFileName(q.speak)) << q.speak.toStdString();
            const QString name = q.folder + u'/' + q.speak;
            const QString folded = name.toLower();
            // The same name written the same way may recur, since questions can share a prompt.
            // Only a different spelling of the same lower-case key fails.
            if (byFolded.contains(folded)) {
                EXPECT_EQ(byFolded.value(folded), name) << "names differ in case only";
            }
            // Overwriting keeps the latest spelling; an earlier mismatch has already been reported
            // by then.
            byFolded.insert(folded, name);
        }
    }
    // Spot checks that PlainFileName refuses a separator, a parent reference and a blank name, so
    // the loop above is not passing a check that accepts everything.
    EXPECT_FALSE(PlainFileName(QStringLiteral("a/b")));
    EXPECT_FALSE(PlainFileName(QStringLiteral("..")));
    EXPECT_FALSE(PlainFileName(QStringLiteral(" ")));
}

// The value of "3 + 4 - 2" or "2 × 3 + 1", multiplication first.
int Evaluate(const QString& expression) {
    // Tokens alternate number, operator, number. parts[0] is read unchecked, so the callers pass
    // only a regex capture that starts with digits.
    const QStringList parts = expression.split(u' ', Qt::SkipEmptyParts);
    QList<int> terms{parts[0].toInt()};
    QList<QChar> ops;
    // The first pass folds each × into the term on its left and keeps + and - for later. For "2 ×
    // 3 + 1": terms [2] becomes [6], then + appends 1, giving terms [6, 1] and ops [+].
    for (qsizetype i = 1; i + 1 < parts.size(); i += 2) {
        const QChar op = parts[i][0];
        const int value = parts[i + 1].toInt();
        if (op == u'×')
            terms.last() *= value;
        else {
            ops.append(op);
            terms.append(value);
        }
    }
    // The second pass applies the kept operators left to right, and any operator other than +
    // subtracts. So [6, 1] with [+] gives 7, and "3 + 4 - 2" gives 3 + 4 − 2 = 5.
    int result = terms[0];
    for (qsizetype i = 0; i < ops.size(); ++i)
        result += ops[i] == u'+' ? terms[i + 1] : -terms[i + 1];
    return result;
}

TEST(ExerciseContent, SumsAndNumberPartsAreRight) {
    // Three topic shapes have keys that can be computed: a spaced expression ending in " = ？",
    // "a可以分成b和几？" with key a − b, and "a和b合起来是几？" with key a + b.
    const QRegularExpression sum(QStringLiteral("^(\\d+( [+\\-×] \\d+)+) = ？$"));
    const QRegularExpression split(QStringLiteral("^(\\d+)可以分成(\\d+)和几？$"));
    const QRegularExpression join(QStringLiteral("^(\\d+)和(\\d+)合起来是几？$"));
    // Categories 3 to 8 of 数学 may hold only these shapes; any other topic is reported and skipped.
    for (int category = 3; category <= 8; ++category) {
        const Category c{QStringLiteral("数学"), category};
        SCOPED_TRACE(c.Name());
        for (const ExerciseQuestion& q : ReadExerciseQuestions(c.File())) {
            const std::string where = q.topic.toStdString();
            int value = 0;
            if (const auto m = sum.match(q.topic); m.hasMatch()) {
                value = Evaluate(m.captured(1));
                // A sum must not fall below zero even when its key agrees with it.
                EXPECT_GE(value, 0) << where;
            } else if (const auto s = split.match(q.topic); s.hasMatch()) {
                // E.g. 7可以分成3和几？ gives 7 − 3 = 4.
                value = s.captured(1).toInt() - s.captured(2).toInt();
            } else if (const auto j = join.match(q.topic); j.hasMatch()) {
                value = j.captured(1).toInt() + j.captured(2).toInt();
            } else {
                ADD_FAILURE() << where << ": not a sum";
                continue;
            }
            // Keys are compared as plain decimal text, so padding or any other digit form fails.
            EXPECT_EQ(q.key, QString::number(value)) << where;
        }
    }
    // The sums stay within what their category promises.
    const int limits[][2] = {{4, 5}, {5, 10}, {6, 20}, {7, 100}};
    // Each pair gives a category index and the largest number its topics may contain: category 4
    // up to 5, 5 up to 10, 6 up to 20 and 7 up to 100. Every space-separated token starting with a
    // digit is checked, so operands are bounded, and the key, which is not in the topic, is not.
    for (const auto& limit : limits)
        for (const ExerciseQuestion& q :
             ReadExerciseQuestions(Category{QStringLiteral("数学"), limit[0]}.File()))
            for (const QString& n : q.topic.split(u' ')) {
                if (n[0].isDigit()) {
                    EXPECT_LE(n.toInt(), limit[1]) << q.topic.toStdString();
                }
            }
}

TEST(ExerciseContent, DrawnAndCountedPicturesAgreeWithTheirKeys) {
    // The source table of 数学0: each row's @picture describes a drawing of amounts, and the topic
    // asks for one extreme among them.
    const ContentTable compare = LoadTable(QStringLiteral("数学0"));
    ASSERT_GE(compare.rows.size(), 30);
    for (const TableRow& row : compare.rows) {
        const std::string where = "数学0.tsv:" + std::to_string(row.line);
        QString why;
        // mid drops as many characters as the "drawn:quantity:" prefix has. ParseQuantity parses
        // the rest and fills why when it refuses.
        const auto drawing = ParseQuantity(compare.Value(row, QStringLiteral("@picture"))
                                               .mid(QStringLiteral("drawn:quantity:").size()),
                                           &why);
        ASSERT_TRUE(drawing) << where << why.toStdString();
        const QString topic = compare.Value(row, QStringLiteral("Topic"));
        const bool most =
            QRegularExpression(QStringLiteral("最(多|大|长|高|重)")).match(topic).hasMatch();
        // The comparison is strict, so the first extreme wins a tie. E.g. amounts 3, 7, 7 with the
        // largest sought pick index 1.
        int best = 0;
        for (int i = 1; i < drawing->items.size(); ++i) {
            const int a = drawing->items[i].amount, b = drawing->items[best].amount;
            if (most ? a > b : a < b)
                best = i;
        }
        const QuantityItem& item = drawing->items[best];
        // The key is the winner's colour word followed by the noun for the drawing's kind.
        EXPECT_EQ(compare.Value(row, QStringLiteral("strkey")),
                  ColourWord(item.colour) + QuantityNoun(drawing->kind))
            << where;
        // Every other amount must differ from the winner by two or more, so ties and amounts one
        // apart fail. E.g. 3, 7, 6 fails on 6.
        for (int i = 0; i < drawing->items.size(); ++i) {
            if (i != best) {
                EXPECT_GE(std::abs(drawing->items[i].amount - item.amount), 2) << where;
            }
        }
    }

    // The counting pictures of 数学1: a spec with one group asks for a count, and one with two
    // groups asks which group has more.
    const ContentTable counting = LoadTable(QStringLiteral("数学1"));
    ASSERT_GE(counting.rows.size(), 30);
    for (const TableRow& row : counting.rows) {
        const std::string where = "数学1.tsv:" + std::to_string(row.line);
        QString why;
        const auto spec = ParseCountingSpec(counting.Value(row, QStringLiteral("@picture")), &why);
        ASSERT_TRUE(spec) << where << why.toStdString();
        const QString topic = counting.Value(row, QStringLiteral("Topic"));
        const QString key = counting.Value(row, QStringLiteral("strkey"));
        // With one group the key is the decimal text of the number the spec says is asked.
        if (spec->groups.size() == 1) {
            EXPECT_EQ(key, QString::number(spec->Asked())) << where;
        } else {
            ASSERT_EQ(spec->groups.size(), 2) << where;
            // "甲和乙，哪个多？": the first named is the first group.
            const QStringList named = topic.section(u'，', 0, 0).split(QStringLiteral("和"));
            ASSERT_EQ(named.size(), 2) << where;
            // Index of the larger group. Equal counts pick 1, but EXPECT_NE just below reports the
            // tie. E.g. counts 4 and 6 give more = 1, so the key is the second name plus 多.
            const int more = spec->groups[0].count > spec->groups[1].count ? 0 : 1;
            EXPECT_NE(spec->groups[0].count, spec->groups[1].count) << where;
            EXPECT_EQ(key, named[more] + QStringLiteral("多")) << where;
        }
    }
}

TEST(ExerciseContent, ClockFacesShowTheTimeTheirKeysSay) {
    // The clock faces of 数学10: @picture holds a code after its first colon, read as hexadecimal.
    const ContentTable clocks = LoadTable(QStringLiteral("数学10"));
    ASSERT_GE(clocks.rows.size(), 30);
    for (const TableRow& row : clocks.rows) {
        const std::string where = "数学10.tsv:" + std::to_string(row.line);
        bool ok = false;
        const uint code =
            clocks.Value(row, QStringLiteral("@picture")).section(u':', 1).toUInt(&ok, 16);
        // Codes outside the 24-code range are refused before any arithmetic on them.
        ASSERT_TRUE(ok && code >= 0x1f550 && code <= 0x1f567) << where;
        // Twemoji's clock faces: 1f550..1f55b one to twelve o'clock, then half past.
        const bool half = code >= 0x1f55c;
        // E.g. 0x1f552 is not half past, has offset 2 and gives hour 3, so the key is "3点".
        // 0x1f55e is half past, also has offset 2, and gives "3点半".
        int hour = int(code - (half ? 0x1f55c : 0x1f550)) + 1;
        // A topic containing 再过一小时 moves the hour on by one and wraps 12 to 1: 12 % 12 + 1 = 1,
        // and 5 % 12 + 1 = 6.
        if (clocks.Value(row, QStringLiteral("Topic")).contains(QStringLiteral("再过一小时")))
            hour = hour % 12 + 1;
        EXPECT_EQ(clocks.Value(row, QStringLiteral("strkey")),
                  QString::number(hour) + (half ? QStringLiteral("点半") : QStringLiteral("点")))
            << where;
    }
}

TEST(ExerciseContent, LetterQuestionsFollowTheAlphabet) {
    // Letters are located by their position in this upper-case alphabet, so the asked letter is
    // upper-cased before the lookup.
    const QString abc = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Category 2 of 英语 may hold only letter questions; a topic without "字母 X " stops the test.
    for (const ExerciseQuestion& q :
         ReadExerciseQuestions(Category{QStringLiteral("英语"), 2}.File())) {
        const std::string where = q.topic.toStdString();
        // The asked letter is one ASCII letter framed by spaces after 字母.
        const QRegularExpression letter(QStringLiteral("字母 ([A-Za-z]) "));
        const auto m = letter.match(q.topic);
        ASSERT_TRUE(m.hasMatch()) << where;
        const QString asked = m.captured(1);
        const int at = abc.indexOf(asked.toUpper());
        QString expected;
        // The first keyword found decides: 后面 takes the next letter, 前面 the previous one, and 的大写
        // and 的小写 take the case forms. E.g. "字母 c 后面" finds index 2 and expects "D".
        if (q.topic.contains(QStringLiteral("后面")))
            expected = abc.mid(at + 1, 1);
        else if (q.topic.contains(QStringLiteral("前面")))
            expected = abc.mid(at - 1, 1);
        else if (q.topic.contains(QStringLiteral("的大写")))
            expected = asked.toUpper();
        else if (q.topic.contains(QStringLiteral("的小写")))
            expected = asked.toLower();
        // A topic matching no keyword leaves expected empty and is reported. Asking for the letter
        // after Z also gives an empty mid, which is reported the same way.
        EXPECT_FALSE(expected.isEmpty()) << where;
        EXPECT_EQ(q.key, expected) << where;
    }
}

} // namespace
} // namespace ludora::content
