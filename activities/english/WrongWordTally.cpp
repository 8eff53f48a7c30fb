/*
 * A trimmed word that is already listed has its count raised in place; a new word is appended with
 * a count of one.
 */
#include "activities/english/WrongWordTally.h"

namespace ludora {

void WrongWordTally::Add(const QString& word) {
    const QString w = word.trimmed();
    if (w.isEmpty())
        return;
    const qsizetype at = SListCuoCi.indexOf(w);
    if (at >= 0) {
        ++NListCuoCi[at];
        return;
    }
    SListCuoCi.append(w);
    NListCuoCi.append(1);
}

void WrongWordTally::Clear() {
    SListCuoCi.clear();
    NListCuoCi.clear();
}

} // namespace ludora
