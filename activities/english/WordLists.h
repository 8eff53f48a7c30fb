#pragma once
// The word lists of the word exercises: the eight books of complete the word
// and the list the word choice practice is opened with, read as pairs of an
// English word and its Chinese meaning.
#include <QList>
#include <QString>

namespace ludora {

class Program;

struct BookWord {
    QString english;
    QString chinese;
    QString picture; // under Data/ when the list names one
};

struct WordBookName {
    QString title; // as the book picker shows it
    QString list;  // Data/XML/<list>.xml
};

// In the picker's order; the first is the word memorization list.
const QList<WordBookName>& WordBooks();

// Data/XML/<list>.xml of the program, or empty when the name could leave
// that folder.
QString WordListFile(const Program& program, const QString& list);

// The entries of a word list in file order. A missing, unreadable or oversized
// file gives none; an entry without an English word is skipped, since no
// question can be made of it.
QList<BookWord> ReadWordList(const QString& file);

// The address of a word's spoken form ("Data/sound/word/<name>.mp3" under the
// program folder), or empty when the name is no plain file name.
QString WordSoundPath(const Program& program, const QString& name);
// The word's picture: the one its list names, else
// Data/picture/word/<english>.png; empty when neither is a plain path under
// Data/.
QString WordPicturePath(const Program& program, const BookWord& word);

} // namespace ludora
