#pragma once
// One question of the character practice: a character and three others whose
// pinyin differs from it, in one of four slots.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ludora {

class Random;

struct BookCharacter {
    QString hanzi;
    QString pinyin;
};

struct CharacterQuestion {
    QString answerCharacter;
    QString answerPinyin;
    QString topic;           // what is shown: the pinyin (type 0) or the character (type 1)
    QString right;           // the choice that is right
    QStringList distractors; // three when the book has them, else fewer
    QString key;             // "a" .. "d": the slot of the right choice
    QStringList choices;     // the four slots a .. d in order
};

enum class QuestionScope { Group, Book };
enum class QuestionType { ChooseCharacter = 0, ChoosePinyin = 1 };

// Draws a question from the group `group` (from 1) or the whole book. The
// three others come from the group first, then from the rest of the book; a
// character sharing the answer's pinyin, or repeating a choice, is never
// offered. nullopt when no character of the scope has a pinyin.
std::optional<CharacterQuestion> MakeCharacterQuestion(const QList<BookCharacter>& book, int group,
                                                       QuestionScope scope, QuestionType type,
                                                       Random& random);

} // namespace ludora
