/*
 * Reads a word list file into one WordEntry per EnglishName value. Each attribute of the list
 * elements is read as a column, and row i of every column makes entry i. The snd_juzi value splits
 * at a comma into the sentence's two marks.
 */
#include "activities/english/WordBook.h"

#include "content/UReadXML.h"

#include <QStringList>

namespace ludora {

QString WordMovieName(const QString& word) {
    // Example: "ice-cream cone" becomes "ice-cream__cone", then "ice_cream__cone".
    return QString(word).replace(u' ', QStringLiteral("__")).replace(u'-', u'_');
}

QList<WordEntry> ReadWordBook(const QString& file) {
    ContentDocument document;
    if (!document.Load(file))
        return {};
    const auto column = [&](const char* attribute) {
        return ListAttributeOf(document, QStringLiteral("list"), QLatin1String(attribute), true);
    };
    const QStringList english = column("EnglishName");
    const QStringList chinese = column("ChineseName");
    const QStringList engJuzi = column("EngJuzi");
    const QStringList chJuzi = column("ChJuzi");
    const QStringList marks = column("snd_juzi");
    // Paths are written as they are, not encoded.
    const QStringList pictures =
        ListAttributeOf(document, QStringLiteral("list"), QStringLiteral("Picture"), false);
    QList<WordEntry> book;
    book.reserve(english.size());
    for (qsizetype i = 0; i < english.size(); ++i) {
        WordEntry e;
        e.english = english[i].trimmed();
        // value(i) gives an empty string where a column is shorter than EnglishName, so those
        // fields stay empty.
        e.chinese = chinese.value(i);
        e.engJuzi = engJuzi.value(i);
        e.chJuzi = chJuzi.value(i);
        e.picture = pictures.value(i).trimmed();
        const QStringList parts = marks.value(i).split(u',');
        // A mark value with no comma leaves both marks empty; any parts after the second are
        // ignored.
        if (parts.size() >= 2) {
            e.sentenceFrom = parts[0].trimmed();
            e.sentenceTo = parts[1].trimmed();
        }
        book.append(e);
    }
    return book;
}

} // namespace ludora
