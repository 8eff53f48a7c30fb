#pragma once
// The character book (Data/XML/学汉字<n>.xml): characters in book order with
// their word, pinyin and sentence.
#include "activities/chinese/CharacterQuestion.h"

#include <QList>
#include <QString>

namespace ludora {

class Program;

struct BookEntry {
    QString hanzi, word, pinyin, sentence;
};

class CharacterBook {
public:
    static QString File(int book) { return QStringLiteral("Data/XML/学汉字%1.xml").arg(book); }
    // A missing or broken file gives an empty book.
    void Load(const Program& program, int book);
    int Count() const { return static_cast<int>(entries_.size()); }
    // Out of range: an entry of blanks, as a failed lookup gives.
    BookEntry At(int index) const;
    QList<BookCharacter> Characters() const;
    const QList<BookEntry>& Entries() const { return entries_; }

private:
    QList<BookEntry> entries_;
};

} // namespace ludora
