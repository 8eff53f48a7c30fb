#pragma once
// One question of complete the word: the word with one letter blanked out,
// the blanked letter at one of four places and three wrong letters at the
// others.
#include <QString>

#include <array>
#include <optional>

namespace ludora {

class Random;

struct MissingLetterQuestion {
    static const QString& Alphabet(); // the wrong letters: "a".."z"
    static const QString& Gap();      // what stands for the blanked letter

    int blank = 0;                    // position in the word
    int slot = 0;                     // place of the right letter, 0..3
    QString shown;                    // the word with Gap() at `blank`
    std::array<QString, 4> letters{}; // by place
    std::array<QString, 3> wrong{};   // the three wrong letters, in draw order

    QString Key() const { return QString(QChar(u'a' + slot)); }

    // The wrong letters are three different small letters other than the
    // blanked character itself (compared exactly: a blanked "A" does not rule
    // out "a"). An empty word has no question.
    static std::optional<MissingLetterQuestion> Make(const QString& word, Random& random);
};

} // namespace ludora
