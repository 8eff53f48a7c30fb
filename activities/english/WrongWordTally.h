#pragma once
// The words a child got wrong, in the order each was first got wrong, with
// how often: entry k of SListCuoCi is a word, entry k of NListCuoCi its count.
#include <QList>
#include <QStringList>

namespace ludora {

class WrongWordTally {
public:
    // A blank word is not a word to practise and is not counted.
    void Add(const QString& word);
    void Clear();
    bool IsEmpty() const { return SListCuoCi.isEmpty(); }

    QStringList SListCuoCi;
    QList<int> NListCuoCi;
};

} // namespace ludora
