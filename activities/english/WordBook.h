#pragma once
// The word book of word memorization: one entry per word in list order, each
// with its meaning, its example sentence in both languages and where that
// sentence lies in the one recording of all sentences. Entries are looked up
// by their place in the list, so a word listed twice shows its own entry.
#include <QList>
#include <QString>

namespace ludora {

struct WordEntry {
    QString english;                  // the word as listed, trimmed
    QString chinese;                  // its meaning
    QString engJuzi;                  // example sentence
    QString chJuzi;                   // its Chinese
    QString sentenceFrom, sentenceTo; // the two marks of the sentence; empty: none
    QString picture;                  // under Data/, as listed; empty: none named
};

// The word with " " -> "__", then "-" -> "_": the name of its movie.
QString WordMovieName(const QString& word);

// Every entry of the book; empty when the file is missing or unreadable.
// A missing attribute is an empty value.
QList<WordEntry> ReadWordBook(const QString& file);

} // namespace ludora
