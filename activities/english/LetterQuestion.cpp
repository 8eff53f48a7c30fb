/*
 * Draws four different alphabet indices, one of them the spoken answer, and swaps the answer into
 * a random place.
 */
#include "activities/english/LetterQuestion.h"

#include "platform/Random.h"

#include <utility>

namespace ludora {

const QString& LetterQuestion::Alphabet() {
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return alphabet;
}

LetterQuestion LetterQuestion::Draw(Random& random) {
    const int n = Alphabet().size();
    const int a = random.draw(n);
    int d1 = random.draw(n);
    if (d1 == a)
        d1 = a <= 10 ? random.draw(a + 1, n) : random.draw(0, a);
    int d2 = random.draw(n);
    while (d2 == a || d2 == d1)
        d2 = random.draw(n);
    int d3 = random.draw(n);
    while (d3 == a || d3 == d1 || d3 == d2)
        d3 = random.draw(n);

    LetterQuestion q;
    q.answer = a;
    q.answerSlot = random.draw(4);
    q.letters = {a, d1, d2, d3};
    // With slot 2 the order becomes {d2, d1, a, d3}.
    std::swap(q.letters[0], q.letters[q.answerSlot]);
    return q;
}

} // namespace ludora
