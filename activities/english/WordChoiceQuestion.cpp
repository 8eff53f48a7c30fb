#include "activities/english/WordChoiceQuestion.h"

#include "platform/Random.h"

#include <QList>

#include <algorithm>

#include <utility>

namespace ludora {

std::optional<WordChoiceQuestion> WordChoiceQuestion::Make(int count, int question,
                                                           Random& random) {
    if (count < kChoices || question < 0 || question >= count)
        return std::nullopt;
    random.Randomize();
    WordChoiceQuestion q;
    q.question = question;
    q.answerSlot = random.draw(kChoices);
    // Only three entries are taken out of the list, so a list of any length
    // costs three draws: the k-th wrong choice is the k-th free index.
    QList<int> taken{question};
    for (int k = 1; k < kChoices; ++k) {
        int pick = random.draw(count - static_cast<int>(taken.size()));
        std::sort(taken.begin(), taken.end());
        for (const int t : taken)
            if (pick >= t)
                ++pick;
        taken.append(pick);
        q.wrong[k - 1] = pick;
    }
    // The asked entry trades places with the one at its slot.
    q.choices = {question, q.wrong[0], q.wrong[1], q.wrong[2]};
    std::swap(q.choices[0], q.choices[q.answerSlot]);
    return q;
}

} // namespace ludora
