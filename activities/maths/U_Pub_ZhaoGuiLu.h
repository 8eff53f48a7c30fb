#pragma once
// The pattern rows of "find the pattern" (two difficulties) and the picture
// puzzles of "observation and imagination", with the current question of each.
#include <QString>

#include <array>
#include <span>

namespace ludora {

class Random;

struct PatternEntry {
    int answer;
    std::array<int, 6> row; // -1 marks the gap
};

struct ObservationEntry {
    int picture; // DATA/picture/GuanCha/<picture>.png
    char key;    // 'a'..'d'
    QString question;
};

std::span<const PatternEntry> PatternTable1();
std::span<const PatternEntry> PatternTable2();
std::span<const ObservationEntry> ObservationQuestions();

class PatternQuestions {
public:
    static constexpr int kGap = -1;
    static constexpr int kOutside = -100;

    // `programFolderUrl`: the program folder as the stage reads it.
    PatternQuestions(Random& random, QString programFolderUrl);

    // Current pattern question.
    int PatternAnswer = 0;
    std::array<int, 8> PatternSlots{
        {kGap, kOutside, kOutside, kOutside, kOutside, kOutside, kOutside, kOutside}};
    std::array<int, 4> PatternChoices{};
    QString PatternKey; // "a".."d"

    // Current observation question.
    QString ObservationKey; // "a".."d"
    QString ObservationText;
    QString ObservationPicture;

    // Difficulty 1 or 2 picks the table; any other keeps the row and answer of
    // the question before (the first of the easy table when there was none).
    void MakePatternQuestion(int difficulty, int range);
    void MakeObservationQuestion();

    // The value behind the key letter.
    int KeyedChoice() const;

private:
    void SetRow(const PatternEntry& entry, bool reversed);

    Random& random_;
    QString programFolderUrl_;
    bool hasRow_ = false;
};

} // namespace ludora
