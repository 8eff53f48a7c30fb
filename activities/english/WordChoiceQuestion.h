#pragma once
// One question of the word choice practice: the asked entry of a word list,
// three other entries as wrong choices, and the place of the right one.
#include <array>
#include <optional>

namespace ludora {

class Random;

struct WordChoiceQuestion {
    static constexpr int kChoices = 4;

    int question = 0;             // index of the asked entry
    int answerSlot = 0;           // the place that holds it, 0..3
    std::array<int, 4> choices{}; // entry indices, by place
    std::array<int, 3> wrong{};   // the wrong entries, in draw order

    // The asked entry `question` of a list of `count` entries. Four different
    // entries are needed: with fewer (or a question outside the list) there is
    // no question. The wrong choices are drawn from the entries still free, so
    // drawing always ends.
    static std::optional<WordChoiceQuestion> Make(int count, int question, Random& random);
};

} // namespace ludora
