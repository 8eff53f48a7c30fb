/*
 * Builds file and media addresses for the English word exercises and reads word lists into
 * BookWord rows. Each path function first checks the name with PlainFileName or PlainRelativePath
 * and returns an empty string when the check fails, so callers must treat empty as no file.
 */
#include "activities/english/WordLists.h"

#include "activities/english/WordBook.h"

#include "content/PlainFileName.h"
#include "shell/Program.h"

namespace ludora {

const QList<WordBookName>& WordBooks() {
    // Built once on the first call; the eight titles pair in order with the lists EngLish_Word_1
    // to EngLish_Word_8.
    static const QList<WordBookName> books = [] {
        QList<WordBookName> all;
        const char* titles[] = {"学前单词 1",   "学前单词 2",   "学前单词 3",   "学前单词 4",
                                "一年级  上册", "一年级  下册", "二年级  上册", "二年级  下册"};
        for (int i = 0; i < 8; ++i)
            all.append(
                {QString::fromUtf8(titles[i]), QStringLiteral("EngLish_Word_%1").arg(i + 1)});
        return all;
    }();
    return books;
}

QString WordListFile(const Program& program, const QString& list) {
    if (!PlainFileName(list))
        return {};
    return program.DataFile(QStringLiteral("Data/XML/") + list + QStringLiteral(".xml"));
}

QList<BookWord> ReadWordList(const QString& file) {
    QList<BookWord> words;
    // An empty path, which WordListFile gives for a rejected name, yields no words without
    // touching the disk.
    if (file.isEmpty())
        return words;
    for (const WordEntry& entry : ReadWordBook(file)) {
        // Rows without English are dropped; Chinese is trimmed, while English and picture are kept
        // as read.
        if (!entry.english.isEmpty())
            words.append({entry.english, entry.chinese.trimmed(), entry.picture});
    }
    return words;
}

QString WordSoundPath(const Program& program, const QString& name) {
    if (!PlainFileName(name))
        return {};
    return program.ProgramFolderURL + QStringLiteral("Data/sound/word/") + name +
           QStringLiteral(".mp3");
}

QString WordPicturePath(const Program& program, const BookWord& word) {
    if (!word.picture.isEmpty()) {
        // A list must not name a file outside Data/.
        if (!PlainRelativePath(word.picture))
            return {};
        return program.ProgramFolderURL + QStringLiteral("Data/") + word.picture;
    }
    if (!PlainFileName(word.english))
        return {};
    return program.ProgramFolderURL + QStringLiteral("Data/picture/word/") + word.english +
           QStringLiteral(".png");
}

} // namespace ludora
