/*
 * Builds one four-choice question from a list of book characters. The answer is drawn at random
 * from the characters in scope that have both a pinyin and a character. The other choices are then
 * drawn first from the scope and then from the rest of the book, under the filter in PickOthers. A
 * random slot a to d is then picked for the right choice, and the four choices are laid out around
 * it.
 */
#include "activities/chinese/CharacterQuestion.h"

#include "platform/Random.h"

namespace ludora {
namespace {

bool Blank(const QString& text) {
    return text.trimmed().isEmpty();
}

// The choices are pinyin when the type is ChoosePinyin; for any other type they are characters.
QString ChoiceOf(const BookCharacter& c, QuestionType type) {
    return type == QuestionType::ChoosePinyin ? c.pinyin : c.hanzi;
}

// Picks up to `wanted` entries of `from` in random order that `usable` accepts.
void PickOthers(const QList<int>& from, const QList<BookCharacter>& book, QuestionType type,
                const QString& pinyin, Random& random, QStringList& chosen, int wanted) {
    // Works on a copy, and each draw removes an index from it, so no entry is tried twice. The
    // loop ends when `chosen` reaches `wanted` or the pool runs out.
    QList<int> pool = from;
    while (chosen.size() < wanted && !pool.isEmpty()) {
        const BookCharacter& c = book[pool.takeAt(random.draw(static_cast<int>(pool.size())))];
        const QString choice = ChoiceOf(c, type);
        // Skips a blank choice, a character whose trimmed pinyin equals the answer's, or a choice
        // already chosen. Because the right choice is already in `chosen`, it is never offered
        // again.
        if (Blank(choice) || c.pinyin.trimmed() == pinyin || chosen.contains(choice))
            continue;
        chosen.append(choice);
    }
}

} // namespace

std::optional<CharacterQuestion> MakeCharacterQuestion(const QList<BookCharacter>& book, int group,
                                                       QuestionScope scope, QuestionType type,
                                                       Random& random) {
    const int count = static_cast<int>(book.size());
    int first = 0, last = count;
    if (scope == QuestionScope::Group) {
        // Groups are five characters wide, counted from 1. Group 1 gives 0..5. Group 3 of a
        // twelve-character book gives 10..12. A group past the end gives first = last = count,
        // which leaves an empty scope and returns nullopt.
        first = qBound(0, 5 * (group - 1), count);
        last = qMin(first + 5, count);
    }
    QList<int> inScope, answers, rest;
    for (int i = 0; i < count; ++i) {
        const bool inside = i >= first && i < last;
        (inside ? inScope : rest).append(i);
        if (inside && !Blank(book[i].pinyin) && !Blank(book[i].hanzi))
            answers.append(i);
    }
    if (answers.isEmpty())
        return std::nullopt;

    const BookCharacter& answer = book[answers[random.draw(static_cast<int>(answers.size()))]];
    CharacterQuestion q;
    q.answerCharacter = answer.hanzi;
    q.answerPinyin = answer.pinyin;
    const bool choosePinyin = type == QuestionType::ChoosePinyin;
    q.topic = choosePinyin ? answer.hanzi : answer.pinyin;
    q.right = ChoiceOf(answer, type);

    QStringList chosen{q.right};
    const QString pinyin = answer.pinyin.trimmed();
    // A `wanted` of 4 counts the right choice plus three others. The second call only fills what
    // the group could not.
    PickOthers(inScope, book, type, pinyin, random, chosen, 4);
    PickOthers(rest, book, type, pinyin, random, chosen, 4);
    q.distractors = chosen.mid(1);
    // value() gives an empty string for an other that could not be found.
    const QString d1 = q.distractors.value(0), d2 = q.distractors.value(1),
                  d3 = q.distractors.value(2);

    // The remainder picks the slot. In slot d the others are laid out as d2, d3, d1.
    switch (random.draw(8) % 4) {
    case 0:
        q.key = QStringLiteral("a");
        q.choices = {q.right, d1, d2, d3};
        break;
    case 1:
        q.key = QStringLiteral("b");
        q.choices = {d1, q.right, d2, d3};
        break;
    case 2:
        q.key = QStringLiteral("c");
        q.choices = {d1, d2, q.right, d3};
        break;
    default:
        q.key = QStringLiteral("d");
        q.choices = {d2, d3, d1, q.right};
        break;
    }
    return q;
}

} // namespace ludora
