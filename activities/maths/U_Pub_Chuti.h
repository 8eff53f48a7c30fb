#pragma once
// The number questions of the mathematics park: largest, smallest or between;
// counting the things in a picture; the missing number of a sequence; how many
// numbers lie between two bounds; which number was spoken; mixed sums. Each
// call overwrites the current question; a window copies its fields to its
// stage. Slots a call does not use keep what they held.
#include <QString>
#include <QStringList>

#include <array>

namespace ludora {

class Random;

class NumberQuestions {
public:
    // `pictureFolderUrl`: the program folder as the stage reads it
    // (ProgramFolderURL); counting pictures are named below it.
    NumberQuestions(Random& random, QString pictureFolderUrl);

    // Slots 1..6: the numbers shown as choices or as the sequence; 7..10: the
    // lettered choices of the sequence kinds.
    const QString& ChoiceSlot(int slot) const { return slots_.at(slot - 1); }
    QString AnswerKey;
    QString QuestionText;
    QString PicturePath;
    int DisplayLength = 0;
    int DisplayFrame = 0;

    static const QStringList& CountingQuestions();

    // Largest, smallest or between low..high; the callers pass low 0, high 100,
    // X = draw(11), Y = 10 * (draw(5) + 2). AnswerKey is the slot "1".."6".
    void MakeCompareQuestion(int low, int high, int X, int Y);
    // n = draw(P) things in a picture, four choices draw(Q) in slots 1..4.
    void MakeCountingQuestion(int P, int Q);
    // kind 0: the missing number; kind 1: how many of six lie between.
    void MakeSequenceQuestion(int low, int high, int kind);
    // Four numbers 0..100 in slots 1..4; returns the spoken one.
    QString MakeNumberQuestion();
    // A sum of up to four operands no larger than N, whole and never negative
    // at any step; AnswerKey is the result.
    void MakeArithmeticQuestion(int N);

    // The sentence and picture of a counting question with answer n and
    // picture variant k (0..4); n above 9 has one picture only.
    static int CountingSentence(int n, int k);
    static QString CountingPicture(int n, int k);

private:
    void SetSlot(int slot, int value) { slots_.at(slot - 1) = QString::number(value); }
    void SetSlot(int slot, const QString& text) { slots_.at(slot - 1) = text; }
    void PlaceAnswer(const std::array<int, 6>& values, int count);
    void MakeMissingNumber(int low, int high);
    void MakeHowManyBetween(int low, int high);

    Random& random_;
    QString pictureFolderUrl_;
    std::array<QString, 10> slots_;
};

} // namespace ludora
