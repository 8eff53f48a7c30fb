#pragma once
// One question of the letter listening game: the spoken letter and the four
// different letters offered, the spoken one at a random place.
#include <QString>

#include <array>

namespace ludora {

class Random;

struct LetterQuestion {
    static const QString& Alphabet(); // "A".."Z"

    int answer = 0;               // index of the spoken letter in the alphabet
    int answerSlot = 0;           // which of the four places holds it
    std::array<int, 4> letters{}; // alphabet indices, by place

    QString Letter(int slot) const { return Alphabet().at(letters[slot]); }
    QString Spoken() const { return Alphabet().at(answer); }

    static LetterQuestion Draw(Random& random);
};

} // namespace ludora
