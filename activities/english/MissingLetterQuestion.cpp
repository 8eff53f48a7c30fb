/*
 * Builds a complete-the-word question. It blanks one random position, then draws three distinct
 * wrong letters from the small alphabet without the blanked character, and places the right letter
 * among them.
 */
#include "activities/english/MissingLetterQuestion.h"

#include "platform/Random.h"

namespace ludora {

const QString& MissingLetterQuestion::Alphabet() {
    static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    return alphabet;
}

const QString& MissingLetterQuestion::Gap() {
    static const QString gap = QStringLiteral("__");
    return gap;
}

std::optional<MissingLetterQuestion> MissingLetterQuestion::Make(const QString& word,
                                                                 Random& random) {
    if (word.isEmpty())
        return std::nullopt;
    MissingLetterQuestion q;
    q.blank = random.draw(static_cast<int>(word.size()));
    // "cat" with blank 1 is shown as "c__t".
    q.shown = word.left(q.blank) + Gap() + word.mid(q.blank + 1);
    q.slot = random.draw(4);
    const QChar right = word.at(q.blank);

    random.Randomize();
    QString free = Alphabet();
    // Removes exact matches only, so a blanked capital or non-letter leaves all 26 letters in the
    // pool.
    free.remove(right, Qt::CaseSensitive);
    for (QString& letter : q.wrong) {
        // Each pick leaves the pool, so the three wrong letters all differ.
        const int at = random.draw(static_cast<int>(free.size()));
        letter = free.at(at);
        free.remove(at, 1);
    }
    // The right letter takes its place; the wrong ones fill the others in order.
    int next = 0;
    for (int place = 0; place < 4; ++place)
        q.letters[place] = place == q.slot ? QString(right) : q.wrong[next++];
    return q;
}

} // namespace ludora
