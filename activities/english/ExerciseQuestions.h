#pragma once
// The comprehensive exercise's questions: the subjects with their categories,
// the question file of a category, and the questions read from one.
#include <QList>
#include <QString>
#include <QStringList>

namespace ludora {

struct ExerciseQuestion {
    QString topic;
    QString key; // the right answer's text, or its slot letter "a".."d"
    QString picture;
    QString answers[4];
    QString speak;  // a sound spoken with the question, or empty
    QString folder; // the sound's folder word

    // Slot 0..3 of the right answer; -1 when the key names none of them.
    int KeySlot() const;
    // The right answer as the wrong-answer box shows it: a slot letter in
    // capitals ("c" -> "C"), an answer's text as it stands (the small letter
    // "b" a question asks for must not turn into "B").
    QString ShownKey() const;
};

struct ExerciseSubject {
    QString word; // also the start of its files' names
    QStringList categories;
};

// "百科", "数学", "语文", "英语" in that order.
const QList<ExerciseSubject>& ExerciseSubjects();
// The subject a hint names; any other hint gets the first ("百科").
const ExerciseSubject& ExerciseSubjectOf(const QString& hint);

// "Data/XML/zhlx/" + subject + category index + ".xml".
QString ExerciseFile(const QString& subject, int category);

// The questions of a file in file order, leaving out those that cannot be
// asked (no topic, or no answer the key names); empty when the file is
// missing or unreadable. Unusable picture and sound names are dropped.
QList<ExerciseQuestion> ReadExerciseQuestions(const QString& file);

} // namespace ludora
