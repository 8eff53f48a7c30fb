/*
 * Turns the comprehensive exercise's XML files into questions. ExerciseFile builds a category's
 * file name, and ReadExerciseQuestions reads the "list" attributes as parallel columns joined by
 * index. KeySlot decides which of the four answers the key names, and questions where it names
 * none are dropped.
 */
#include "activities/english/ExerciseQuestions.h"

#include "content/PlainFileName.h"
#include "content/UReadXML.h"

namespace ludora {

int ExerciseQuestion::KeySlot() const {
    // Both the key and each answer are compared without surrounding blanks.
    const QString wanted = key.trimmed();
    if (wanted.isEmpty())
        return -1;
    // A text match wins before the letter reading: answers {"d","c","b","a"} with key "b" give
    // slot 2 by text, not slot 1 by letter.
    for (int i = 0; i < 4; ++i) {
        if (answers[i].trimmed() == wanted)
            return i;
    }
    // Older files name the slot by its letter.
    if (wanted.size() == 1) {
        // A single letter a..d in either case maps to slot 0..3 ("C" gives 2), accepted only when
        // that answer is not blank.
        const int slot = QStringLiteral("abcd").indexOf(wanted.toLower());
        if (slot >= 0 && !answers[slot].trimmed().isEmpty())
            return slot;
    }
    return -1;
}

QString ExerciseQuestion::ShownKey() const {
    const QString wanted = key.trimmed();
    for (const QString& answer : answers) {
        if (answer.trimmed() == wanted)
            return wanted;
    }
    // With no answer text equal to the key, the key is treated as a slot letter and shown in
    // capitals.
    return wanted.toUpper();
}

const QList<ExerciseSubject>& ExerciseSubjects() {
    static const QList<ExerciseSubject> subjects{
        {QStringLiteral("百科"),
         {QStringLiteral("动物世界"), QStringLiteral("植物与自然"), QStringLiteral("生活常识")}},
        {QStringLiteral("数学"),
         {QStringLiteral("实物比较"), QStringLiteral("数数和比较"), QStringLiteral("分类和配对"),
          QStringLiteral("数的分与合"), QStringLiteral(" 5 以内加减法"),
          QStringLiteral("10以内加减法"), QStringLiteral("20以内加减法"),
          QStringLiteral("100以内加减法"), QStringLiteral("混合运算"), QStringLiteral("几何图形"),
          QStringLiteral("认识时间")}},
        {QStringLiteral("语文"),
         {QStringLiteral("全部类别"), QStringLiteral("汉语拼音"), QStringLiteral("识字"),
          QStringLiteral("词语")}},
        {QStringLiteral("英语"),
         {QStringLiteral("看图选单词"), QStringLiteral("单词的意思"), QStringLiteral("字母")}},
    };
    return subjects;
}

const ExerciseSubject& ExerciseSubjectOf(const QString& hint) {
    for (const ExerciseSubject& subject : ExerciseSubjects()) {
        if (subject.word == hint)
            return subject;
    }
    // Any hint that matches no subject falls back to the first one, "百科".
    return ExerciseSubjects().first();
}

QString ExerciseFile(const QString& subject, int category) {
    // The index is appended as a plain number: ("数学", 4) gives "Data/XML/zhlx/数学4.xml".
    return QStringLiteral("Data/XML/zhlx/") + subject + QString::number(category) +
           QStringLiteral(".xml");
}

QList<ExerciseQuestion> ReadExerciseQuestions(const QString& file) {
    ContentDocument document;
    if (!document.Load(file))
        return {};
    auto column = [&](const char* attribute) {
        return ListAttributeOf(document, QStringLiteral("list"), QLatin1String(attribute), true);
    };
    const QStringList topics = column("Topic"), keys = column("strkey"), pictures = column("Pic"),
                      as = column("stra"), bs = column("strb"), cs = column("strc"),
                      ds = column("strd"), speaks = column("speak"), folders = column("sndpath");
    QList<ExerciseQuestion> questions;
    // The topic column sets the question count; value(i) yields an empty string where a shorter
    // column runs out.
    for (qsizetype i = 0; i < topics.size(); ++i) {
        // Answers stay untrimmed here; KeySlot trims them when comparing.
        ExerciseQuestion q{
            topics[i].trimmed(),         keys.value(i).trimmed(),
            pictures.value(i).trimmed(), {as.value(i), bs.value(i), cs.value(i), ds.value(i)},
            speaks.value(i).trimmed(),   folders.value(i).trimmed()};
        if (q.topic.isEmpty() || q.KeySlot() < 0)
            continue;
        if (!PlainFileName(q.picture))
            q.picture.clear();
        // A bad folder name also drops the sound, since speak and folder are used together.
        if (!PlainFileName(q.speak) || !PlainFileName(q.folder))
            q.speak.clear();
        questions.append(q);
    }
    return questions;
}

} // namespace ludora
